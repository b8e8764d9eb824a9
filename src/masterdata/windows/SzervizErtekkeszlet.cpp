#include "masterdata/windows/SzervizErtekkeszlet.h"

#include "common/Dialogs.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "forms/KVSearch.h"
#include "masterdata/windows/VedettParameterek.h"
#include "ui/Vedett.h"

#include <QKeyEvent>

namespace masterdata {

TSzervizErtekkeszletForm::TSzervizErtekkeszletForm(QWidget* parent)
    : TTorzskezForm(data::DM1->TableErtekkeszlet, QStringLiteral("Szerviz/Értékkészlet karbantartás"),
                    parent) {
    setObjectName("SzervizErtekkeszletForm");
    DBEdit1 = Edit(QStringLiteral("Típus :"), "EK_TIPUS", "DBEdit1", 0);
    DBEdit2 = Edit(QStringLiteral("Típus név :"), "EK_TIPUSNEV", "DBEdit2", 0);
    DBEdit3 = Edit(QStringLiteral("Értek :"), "EK_ERTEK", "DBEdit3", 0);
    DBEdit4 = Edit(QStringLiteral("Érték név :"), "EK_ERTEKNEV", "DBEdit4", 0);
    DBEdit5 = Edit(QStringLiteral("Szöveg :"), "EK_ERTEKCHAR", "DBEdit5", 0);
    DBEdit6 = Edit(QStringLiteral("Szám :"), "EK_ERTEKNUM", "DBEdit6", 0);
    DBEdit1->setMaxLength(1);
    DBEdit2->setMaxLength(20);
    DBEdit3->setMaxLength(4);
    DBEdit4->setMaxLength(40);
    DBEdit5->setMaxLength(26);
    DBEdit6->setMaxLength(10);
    DBEdit1->setFixedWidth(40);
    DBEdit2->setFixedWidth(200);
    DBEdit3->setFixedWidth(60);
    DBEdit4->setMinimumWidth(360);
    DBEdit5->setFixedWidth(250);
    DBEdit6->setFixedWidth(120);

    KulcsEdit = DBEdit1;
    TovabbiKulcsEditek = {DBEdit3};
    ElsoEdit = DBEdit2;
    KotelezoEditek = {DBEdit1, DBEdit3};
    KilepesKerdes = "Valóban kilép az értékkészlet karbantartásából?";
    BitBtn8->setVisible(false); // the value sets have no list
    // A key typed with a blank before or after it could never be found by the readers: both parts
    // of the key are kept without them (the type is the table's first field, trimmed by the base).
    PostElott = [this] {
        engine::Field& ertek = Tabla.FieldByName("EK_ERTEK");
        if (!ertek.IsNull())
            ertek.SetAsString(common::Trim(ertek.AsString()));
    };
    TorlesEngedely = [this] { return TorolhetoSor(); };
    Kereses = [this] { KVKereses(); };
    FormCreate();
}

TSzervizErtekkeszletForm::~TSzervizErtekkeszletForm() {
    // Freed without being closed: the base closes the table, but only this window knows that the
    // data module keeps it read-only.
    try {
        if (Tabla.Active() && Szerkesztes())
            Tabla.Cancel();
        Tabla.Close();
        Tabla.ReadOnly = true;
    } catch (...) {
    }
}

void TSzervizErtekkeszletForm::TableNyitZar(int mit) {
    if (mit == 0) {
        Tabla.ReadOnly = false;
        try {
            Tabla.Open();
        } catch (...) {
            Tabla.ReadOnly = true;
            throw;
        }
    } else {
        Tabla.Close();
        Tabla.ReadOnly = true;
    }
}

bool TSzervizErtekkeszletForm::TorolhetoSor() {
    const std::string tipus = Tabla.FieldByName("EK_TIPUS").AsString();
    const std::string ertek = Tabla.FieldByName("EK_ERTEK").AsString();
    if (!VedettParameter(tipus, ertek))
        return true;
    common::Dlg().ShowMessage("A(z) \"" + tipus + "\"/\"" + ertek +
                              "\" paramétert a program használja, nem törölhető!");
    return false;
}

void TSzervizErtekkeszletForm::KVKereses() {
    const forms::KVTalalat talalat = forms::KVSearchRecord(
        {"EK_TIPUS", "EK_TIPUSNEV", "EK_ERTEK", "EK_ERTEKNEV", "EK_ERTEKCHAR", "EK_ERTEKNUM"},
        {1, 1, 1, 1, 1, 1}, {"Típus :", "Típus név :", "Értek :", "Érték név :", "Szöveg :", "Szám :"},
        data::DM1->GetDatabase(), Tabla.TableName(), &Tabla, Tabla.GetBookmark(), "#NoAbout#", 'H');
    if (talalat)
        talalat.Raall(Tabla);
}

void TSzervizErtekkeszletForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && Szerkesztes()) {
        ui::Vedett(this, [&] { Megsem(); });
        return;
    }
    TTorzskezForm::keyPressEvent(e);
}

} // namespace masterdata
