// The three menu items that do their work in the main window: the program parameters, the state
// log on request and the user manual.
#include "app/Adatbazis.h"
#include "app/Fomenu.h"
#include "app/Naplo.h"
#include "app/Program.h"
#include "common/DbSetup.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "engine/EngineConfig.h"
#include "ui/Modal.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>
#include <sqlite3.h>
#include <string>

namespace app {

namespace {

struct Parameter {
    const char* cimke;     // as shown in the list
    const char* hibaCimke; // as named in the error box
    std::function<std::string()> ertek;
};

// A first year has no previous year: that is said in the list, not reported as an error.
std::string ElozoEviUtvonal() {
    if (!engine::EngineConfig::Load().AliasExists(ElozoEviAliasNev))
        return "nincs (az előző évnek nincs adatkönyvtára)";
    return common::AliasUtvonal(ElozoEviAliasNev);
}

// The version of the open year's data (the steps of the upgrade it has had) beside this build's.
std::string EvValtozata() {
    engine::Database* db = Adatbazis();
    if (!db)
        return "nincs megnyitva (az év adatbázisa nem nyílt meg)";
    engine::Statement st(*db, "PRAGMA user_version");
    const std::string v = st.Step() ? st.Column(0).AsString() : std::string("?");
    return v + " (a program által ismert változat: " + std::to_string(data::kEvValtozat) + ")";
}

} // namespace

// The program's own settings that a clerk or the support asks for: where the year's data are, which
// file holds them, the version of the year's data and the SQLite version the program runs on.
void TFomenuForm::MNU_ProgParamClick() {
    const std::vector<Parameter> lista = {
        {"1. Az év adatkönyvtára : ", "Az év adatkönyvtára", [] { return common::AliasUtvonal(AliasNev); }},
        {"2. Az év adatbázisfájlja : ", "Az év adatbázisfájlja",
         [] { return engine::DatabasePathInFolder(common::AliasUtvonal(AliasNev)); }},
        {"3. Az év adatainak változata : ", "Az év adatainak változata", [] { return EvValtozata(); }},
        {"4. SQLite változat : ", "SQLite változat", [] { return std::string(sqlite3_libversion()); }},
        {"5. Az előző év adatkönyvtára : ", "Az előző év adatkönyvtára", [] { return ElozoEviUtvonal(); }},
    };
    std::string szoveg;
    for (size_t i = 0; i < lista.size(); ++i) {
        std::string ertek;
        try {
            ertek = lista[i].ertek();
        } catch (const std::exception& e) {
            ertek = "nem hozzáférhető";
            common::Dlg().Message({"Üzenetkezelő",
                                   std::string("\"") + lista[i].hibaCimke +
                                       "\" paraméter nem hozzáférhető\r" + common::HibaSzoveg(e),
                                   common::MsgIcon::Error,
                                   {common::MsgButton::Ok},
                                   common::MsgButton::Ok});
        }
        szoveg += lista[i].cimke + ertek;
        if (i + 1 < lista.size())
            szoveg += "\r\r";
    }
    common::Dlg().ShowMessage(szoveg);
}

void TFomenuForm::MNU_ProgNaplozClick() {
    const auto megjegyzes = common::Dlg().Input("Adatbekérő", "Megjegyzés: ", "");
    Naplozas("Felhasználó által kért naplózás. " + megjegyzes.value_or(""));
}

namespace {
// The notice of "Súgó" when the year's manual (its path) is missing: where the README is. It is
// named as the README of the program's folder: the folder the program was built in is no place a
// clerk's installation has.
std::string SugoHianyUzenet(const std::string& kezikonyv) {
    return "Felhasználói kézikönyv nincs (" + kezikonyv +
           ").\rA program használatát a program mappájában lévő README.md írja le.";
}
} // namespace

// The year's user manual, an HTML file in the base folder, shown in a window of its own; the item
// returns when that window is closed. Without one the item says so and names the README the program
// comes with, where its use is described: an item that does nothing would leave the clerk guessing.
void TFomenuForm::MNU_Segits_SugoClick() {
    const std::string fajl = AlapKonyvtar + "/PELONAR" + KetjegyuEv() + "_FELHASZNALOI_KEZIKONYV.html";
    if (!QFile::exists(QString::fromStdString(fajl))) {
        common::Dlg().ShowMessage(SugoHianyUzenet(fajl));
        return;
    }
    QDialog ablak(this);
    ablak.setObjectName(QStringLiteral("SugoForm"));
    ablak.setWindowTitle(QStringLiteral("Súgó"));
    ablak.resize(800, 600);
    auto* l = new QVBoxLayout(&ablak);
    auto* b = new QTextBrowser(&ablak);
    b->setOpenExternalLinks(true);
    b->setSource(QUrl::fromLocalFile(QString::fromStdString(fajl)));
    l->addWidget(b);
    auto* gombok = new QDialogButtonBox(QDialogButtonBox::Close, &ablak);
    QObject::connect(gombok, &QDialogButtonBox::rejected, &ablak, &QDialog::reject);
    l->addWidget(gombok);
    ui::ShowModal(ablak);
}

} // namespace app
