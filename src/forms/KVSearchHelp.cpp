#include "forms/KVSearchHelp.h"

#include "common/Dialogs.h"
#include "forms/uKVSearchLanguage.h"
#include "ui/Modal.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace forms {

namespace {

const char* const kSugo =
    "I. GYORSMENÜ (jobb egérgomb)\n"
    "1. -tól (Szűrés)\n"
    "2. -ig (Szűrés)\n"
    "3. Szűrés törlése\n"
    "4. Szűrő feltételek\n"
    "5. Teljes tartalom\n\n"
    "II. BILLENTYŰZET\n"
    "1. ENTER: a kiválasztott sor átvétele\n"
    "2. ESC: kilépés választás nélkül\n"
    "3. Gépelés: keresés az első (félkövér) oszlopban, a beírt szöveggel kezdődő első sorra, kis- és "
    "nagybetű megkülönböztetése nélkül. A beírt szöveg a menü alatt látszik, és 10 másodperc után "
    "törlődik.\n\n"
    "III. EGÉR\n"
    "1. Az oszlopfejlécek áthúzásával a sorrend, így a rendezés is megváltoztatható.\n";

void Show(QWidget* parent, char language, bool sugo) {
    try {
        QDialog d(parent);
        d.setWindowTitle(QString::fromStdString(KVSzoveg(sugo ? "Help" : "About", language)));
        auto* lay = new QVBoxLayout(&d);
        if (sugo) {
            auto* memo = new QPlainTextEdit(QString::fromUtf8(kSugo), &d);
            memo->setReadOnly(true);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            lay->addWidget(memo);
        } else {
            lay->addWidget(
                new QLabel(QString::fromStdString("Táblakereső\n " + KVSzoveg("AboutLine", language)), &d));
        }
        auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok, &d);
        QObject::connect(ok, &QDialogButtonBox::accepted, &d, &QDialog::accept);
        lay->addWidget(ok);
        ui::ShowModal(d);
    } catch (const std::exception& e) {
        common::Dlg().Message(
            {"", KVSzoveg("ErrorUniversal", language) + (sugo ? " (004) :" : " (005) :") + "\r" + e.what(),
             common::MsgIcon::Error});
    }
}

} // namespace

void KVSugoMutat(QWidget* parent, char language) {
    Show(parent, language, true);
}
void KVNevjegyMutat(QWidget* parent, char language) {
    Show(parent, language, false);
}

} // namespace forms
