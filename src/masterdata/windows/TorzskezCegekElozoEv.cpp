// The company window's group "Előző évi adatok másolása": a company brought over from the previous
// year, and its recurring pay items brought over again.
#include "common/Clock.h"
#include "common/DbSetup.h"
#include "common/Dialogs.h"
#include "data/TableDefs.h"
#include "engine/EngineConfig.h"
#include "engine/Table.h"
#include "forms/KivalasztSQL.h"
#include "masterdata/Cegek.h"
#include "masterdata/ElozoEviCeg.h"
#include "masterdata/windows/TorzskezCegek.h"
#include "ui/Modal.h"

#include <QLabel>
#include <QProgressBar>

#include <filesystem>
#include <optional>

namespace masterdata {

namespace fs = std::filesystem;

namespace {

void Uzenet(const std::string& szoveg, common::MsgIcon ikon = common::MsgIcon::Information) {
    common::Dlg().Message({"Üzenet", szoveg, ikon, {common::MsgButton::Ok}, common::MsgButton::Ok});
}
bool AzonosFajl(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

// The step's name and the progress bar while a transfer runs (painted at once: the window takes
// no input meanwhile).
ElozoEviFolyamat Folyamatjelzo(QLabel* felirat, QProgressBar* sav) {
    return [felirat, sav](const std::string& lepes, std::size_t kesz, std::size_t osszes) {
        if (kesz == 0) {
            felirat->setText(QString::fromStdString(lepes));
            sav->setRange(0, static_cast<int>(std::max<std::size_t>(osszes, 1)));
            felirat->repaint();
        }
        sav->setValue(static_cast<int>(kesz));
        if (kesz == 0 || kesz == osszes || kesz % 50 == 0)
            sav->repaint();
    };
}

void Alaphelyzet(QLabel* felirat, QProgressBar* sav) {
    felirat->clear();
    sav->setRange(0, 1);
    sav->setValue(0);
}

} // namespace

std::string TTorzskezCegekForm::ElozoEviAlapKonyvtar() const {
    try {
        if (!beallitas_.elozoEviAlias.empty() &&
            engine::EngineConfig::Load().AliasExists(beallitas_.elozoEviAlias))
            return common::AliasUtvonal(beallitas_.elozoEviAlias);
    } catch (const std::exception&) {
        // an unreadable configuration: as if there were no alias
    }
    if (beallitas_.alapKonyvtar.empty() || beallitas_.programEv <= 0)
        return {};
    const fs::path p = fs::path(beallitas_.alapKonyvtar) / std::to_string(beallitas_.programEv - 1);
    std::error_code ec;
    return fs::is_directory(p, ec) ? p.string() : std::string();
}

std::string TTorzskezCegekForm::ElozoEviAdatbazis() {
    std::error_code ec;
    if (!elozoKonyvtar_.empty() && fs::is_regular_file(engine::DatabasePathInFolder(elozoKonyvtar_), ec))
        return engine::DatabasePathInFolder(elozoKonyvtar_);
    const auto valasztott = common::Dlg().ChooseFolder(
        "Az előző évi adatok mappája", elozoKonyvtar_.empty() ? beallitas_.alapKonyvtar : elozoKonyvtar_);
    if (!valasztott || valasztott->empty())
        return {};
    const std::string utvonal = engine::DatabasePathInFolder(*valasztott);
    if (!fs::is_regular_file(utvonal, ec)) {
        Hiba("A kiválasztott mappában nincsenek előző évi adatok!\r" + *valasztott);
        return {};
    }
    if (AzonosFajl(utvonal, Tabla.GetDatabase()->Path())) {
        Hiba("A kiválasztott mappa az idei adatokat tartalmazza!\r" + *valasztott);
        return {};
    }
    elozoKonyvtar_ = *valasztott;
    // The whole program reaches the previous year through its alias: a folder chosen where none
    // was configured becomes it.
    if (!beallitas_.elozoEviAlias.empty())
        common::AliasLetrehoz(beallitas_.elozoEviAlias, elozoKonyvtar_);
    return utvonal;
}

void TTorzskezCegekForm::EgyCegreClick() {
    const std::string utvonal = ElozoEviAdatbazis();
    if (utvonal.empty())
        return;
    std::string kod;
    try {
        ElozoEviCsatolas cs(*Tabla.GetDatabase(), utvonal);
        engine::Table cegek(Tabla.GetDatabase(), cs.Sema() + ".Cegek");
        cegek.Name = "TableElozoEviCegek";
        cegek.ReadOnly = true;
        cegek.SetFieldDefs(data::TablaDefinicio("Cegek").fields);
        cegek.Open();
        {
            forms::TKivalasztSQLForm f(this);
            f.KivalasztSQLBeallit(cegek, {&cegek.FieldByName("CG_KOD"), &cegek.FieldByName("CG_NEV")},
                                  {25, 336}, "", 0);
            ui::ShowModal(f);
            if (f.ValasztasTortent())
                kod = cegek.FieldByName("CG_KOD").AsString();
        }
        cegek.Close();
    } catch (const std::exception& e) {
        Hiba(std::string("HIBA történt! #02\r") + e.what());
        return;
    }
    if (!kod.empty())
        ElozoEviCegAtvitel(kod);
}

void TTorzskezCegekForm::ElozoEviCegAtvitel(const std::string& elozoKod) {
    engine::Database& db = *Tabla.GetDatabase();
    const std::string utvonal = ElozoEviAdatbazis();
    if (utvonal.empty())
        return;
    const engine::Date ma = Ma();
    std::optional<ElozoEviCsatolas> cs;
    std::optional<MezoErtekek> mezok;
    std::vector<KihagyottSzamla>
        cegSzamla; // the company's own values its fields refuse, its account among them
    ElozoEviAdatok ev;
    try {
        cs.emplace(db, utvonal);
        mezok = ElozoEviCegMezok(db, cs->Sema(), elozoKod, ma, cegSzamla);
        if (!mezok) {
            Hiba("HIBA történt! #04\rA Cég nem található!");
            return;
        }
        std::string adoszam;
        for (const auto& [mezo, ertek] : *mezok)
            if (mezo == "CG_ADOSZAM")
                adoszam = ertek.AsString();
        if (AdoszamLetezik(db, adoszam)) {
            Uzenet(kAdoszamLetezik);
            return;
        }
        // Asked before the transaction takes the database's write lock.
        if (!common::Dlg().Confirm("Valóban végrehajtja a rögzítést?"))
            return;
        ev = ElozoEviAdatokBetolt(db, beallitas_.programEv, ma);
    } catch (const std::exception& e) {
        Hiba(std::string("HIBA történt! #03\r") + e.what());
        return;
    }

    // The company, its tables and everything copied: one transaction, so that a failure leaves the
    // year as it was and the company can be brought over again.
    bool postolva = false;
    ElozoEviEredmeny eredmeny;
    try {
        engine::Database::Transaction tx(db);
        if (!FelvitelMezokkel(*mezok))
            return; // no code left: said so
        if (!Postazas(false)) {
            // A record last year's program let through without a required field: the window keeps
            // adding it, to be completed or cancelled. A company whose tables could not be made was
            // rolled back by the saving, which said so.
            if (Allapot == forms::AblakAllapot::Hozzaadas)
                Hiba("HIBA történt! #02\r" + postHiba_);
            return;
        }
        postolva = true;
        const std::string ujKod = Tabla.FieldByName("CG_KOD").AsString();
        eredmeny =
            ElozoEviAdatokAtvitele(db, cs->Sema(), elozoKod, ujKod, ev, Folyamatjelzo(Label15, ProgressBar1));
        tx.Commit();
    } catch (const std::exception& e) {
        if (postolva || Szerkesztes())
            Visszaallit();
        Alaphelyzet(Label15, ProgressBar1);
        Hiba(std::string("HIBA történt! #03\r") + e.what());
        return;
    }
    Alaphelyzet(Label15, ProgressBar1);
    // Every employee left behind is named with the reason, every account left out with its own.
    eredmeny.szamlak.insert(eredmeny.szamlak.begin(), cegSzamla.begin(), cegSzamla.end());
    const std::string jelentes = ElozoEviJelentes(eredmeny);
    Uzenet(jelentes.empty() ? std::string("Cég létrehozva...") : "Cég létrehozva...\r" + jelentes);
}

void TTorzskezCegekForm::RendszJogcClick() {
    const bool athozott = Tabla.Active() && !Tabla.IsEmpty() &&
                          Tabla.FieldByName("CG_NYITMOD").AsString() == "E" &&
                          !Tabla.FieldByName("CG_ELOZOEVIKOD").AsString().empty();
    if (!athozott) {
        Uzenet("A kiválasztott cég nem az előző évi programból lett áthozva!");
        return;
    }
    common::Dlg().Message(
        {"Üzenet",
         "Figyelem! A program csak azokat a rendszeres jogcímeket fogja átvinni, amik az idei "
         "jogcím törzsben is szerepelnek!\rAz átvitelt cégenként kell elvégezni. A kiválasztott "
         "céget a \"Cég neve :\" mező jelöli.",
         common::MsgIcon::Information,
         {common::MsgButton::Ok},
         common::MsgButton::Ok});
    const std::string utvonal = ElozoEviAdatbazis();
    if (utvonal.empty())
        return;
    const std::string kod = Tabla.FieldByName("CG_KOD").AsString();
    const std::string elozoKod = Tabla.FieldByName("CG_ELOZOEVIKOD").AsString();
    ElozoEviEredmeny eredmeny;
    try {
        ElozoEviCsatolas cs(*Tabla.GetDatabase(), utvonal);
        eredmeny = RendszeresJogcimekAtvitele(*Tabla.GetDatabase(), cs.Sema(), elozoKod, kod,
                                              beallitas_.programEv, Folyamatjelzo(Label15, ProgressBar1));
    } catch (const std::exception& e) {
        Alaphelyzet(Label15, ProgressBar1);
        Hiba(std::string("HIBA történt! #03\r") + e.what());
        return;
    }
    Alaphelyzet(Label15, ProgressBar1);
    const std::string szamlak = KihagyottSzamlakSzovege(eredmeny.szamlak);
    Uzenet(szamlak.empty() ? std::string("Az átvitel megtörtént...")
                           : "Az átvitel megtörtént...\r" + szamlak);
}

} // namespace masterdata
