// The three menu items that do their work in the main window: the program parameters, the state
// log on request and the user manual.
#include "app/Fomenu.h"
#include "app/Naplo.h"
#include "app/Program.h"
#include "common/DbSetup.h"
#include "common/Dialogs.h"
#include "engine/EngineConfig.h"
#include "ui/Modal.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <filesystem>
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

std::string IgenNem(const std::string& alias) {
    return engine::EngineConfig::Load().AliasExists(alias) ? "IGEN" : "NEM";
}

// A first year has no previous year: that is said in the list, not reported as an error.
std::string ElozoEviUtvonal() {
    if (!engine::EngineConfig::Load().AliasExists(ElozoEviAliasNev))
        return "nincs (az előző évnek nincs adatkönyvtára)";
    return common::AliasUtvonal(ElozoEviAliasNev);
}

} // namespace

// The database engine's values under the labels the list has always had: the engine version is
// SQLite's version number, the private directory is where SQLite keeps its temporary files, the
// network control directory is the folder of the engine configuration (aliases, shared access).
void TFomenuForm::MNU_ProgParamClick() {
    const std::vector<Parameter> lista = {
        {"2. BDE verzió : ", "2. BDE verzió :", [] { return std::to_string(sqlite3_libversion_number()); }},
        {"3. Alias : ", "3. Alias", [] { return AliasNev; }},
        {"4. Alias létezik : ", "4. Alias létezik", [] { return IgenNem(AliasNev); }},
        {"5. Alias PATH : ", "5. Alias PATH", [] { return common::AliasUtvonal(AliasNev); }},
        {"6. Előző évi Alias : ", "6. Előző évi Alias", [] { return ElozoEviAliasNev; }},
        {"7. Előző évi Alias létezik : ", "7. Előző évi Alias létezik",
         [] { return IgenNem(ElozoEviAliasNev); }},
        {"8. Előző évi Alias PATH : ", "8. Előző évi Alias PATH", [] { return ElozoEviUtvonal(); }},
        {"9. PrivateDir : ", "9. PrivateDir", [] { return std::filesystem::temp_directory_path().string(); }},
        {"10. NetFileDir : ", "10. NetFileDir",
         [] { return std::filesystem::path(engine::EngineConfig::DefaultPath()).parent_path().string(); }},
    };
    std::string szoveg;
    for (size_t i = 0; i < lista.size(); ++i) {
        std::string ertek;
        try {
            ertek = lista[i].ertek();
        } catch (const std::exception& e) {
            ertek = "nem hozzáférhető";
            common::Dlg().Message(
                {"Üzenetkezelő",
                 std::string("\"") + lista[i].hibaCimke + "\" paraméter nem hozzáférhető\r" + e.what(),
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
