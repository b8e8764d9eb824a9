// The start-up sequence of the main window: shared file access, the year's alias and data
// directory, a first opening of every table, the user name, and the first company.
#include "app/Adatbazis.h"
#include "app/CegAtallas.h"
#include "app/CegKival.h"
#include "app/Fomenu.h"
#include "app/Program.h"
#include "common/DbSetup.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "engine/EngineConfig.h"
#include "engine/Errors.h"
#include "files/ElhagyottIrasok.h"
#include "ui/Modal.h"

#include <QString>

namespace app {

namespace {

bool AliasLetezik(const std::string& nev) {
    try {
        return engine::EngineConfig::Load().AliasExists(nev);
    } catch (const std::exception&) {
        return false;
    }
}

// The reason first, then what follows from it, then the cause when there is one.
void CsokkentettHiba(TFomenuForm& w, const std::string& elso, const std::string& ok) {
    common::Dlg().Message(
        {"Üzenet",
         elso + "\rA program csökkentett módban fog elindulni!" + (ok.empty() ? "" : "\r" + ok),
         common::MsgIcon::Error,
         {common::MsgButton::Ok},
         common::MsgButton::Ok});
    w.CsokkentettMod();
}

// The heading of a refusal to open the year that is no damage of its data.
constexpr const char* kNemNyithato = "Az év adatai nem nyithatók meg!";

void ErtekkeszletZar(data::TDM1& d) {
    d.TableErtekkeszlet.Close();
    d.TableErtekkeszlet.ReadOnly = true;
}

} // namespace

bool TFomenuForm::FormShow() {
    data::TDM1& d = *data::DM1;

    // 0. A configuration file that is there is the office's word, read as written and never written
    // over where the program could not read all of it: the clerk's settings there (the office's shared
    // year folder) would go. Where it names no folder for the year, or one that is not there, the
    // program ends, naming what to write: it makes no year of the clerk's own in place of the office's.
    const common::BeallitasAllapot beallitas =
        common::BeallitasVizsgal(AliasNev, {AliasNev, ElozoEviAliasNev}, EvesKonyvtar());
    if (!beallitas.hiba.empty()) {
        common::Dlg().Warning(beallitas.hiba);
        if (!beallitas.evMegvan) {
            ProgramBefejez();
            return false;
        }
    }

    // 1. Several workstations share the data directory: switched on, and told where the clerk's file
    // said otherwise. Left to the clerk where the file could not be read: the box above tells what
    // to mend.
    if (beallitas.hiba.empty() && !common::LocalShareVizsgal())
        if (const std::string uzenet = common::LocalShareBekapcsol(); !uzenet.empty())
            common::Dlg().Warning(uzenet);

    // 2. The year's alias: the clerk's own year, made only where there was no configuration file.
    if (!AliasLetezik(AliasNev) && !beallitas.fajlVan)
        common::AliasLetrehoz(AliasNev, EvesKonyvtar());
    if (!AliasLetezik(AliasNev)) {
        common::Dlg().ShowMessage("Nem létező Alias!");
        ProgramBefejez();
        return false;
    }

    // A year's folder another account of the machine may write in, or replace, is refused before
    // anything in it is read or made.
    if (const std::string nyitott = EvMappaElutasitas(common::AliasUtvonal(AliasNev)); !nyitott.empty()) {
        common::Dlg().Error(nyitott);
        ProgramBefejez();
        return false;
    }

    // A year where the system empties it goes with the next restart, or its old backups do: the
    // clerk is told at every start where the year belongs and how it is moved. Opened all the same:
    // refused, the year could not even be backed up from the program before it is moved.
    if (const std::string urul =
            EvMappaUrul(common::AliasUtvonal(AliasNev), engine::EngineConfig::DefaultPath());
        !urul.empty())
        common::Dlg().Warning(urul);

    // 3.-4. Every dataset on the alias's database; every table opened once.
    try {
        AdatbazisNyit(common::AliasUtvonal(AliasNev));
        for (engine::Table* t : {&d.TableErtekkeszlet, &d.TableNyugP, &d.TableKifhely, &d.TableMhely,
                                 &d.TableDolgozo, &d.TableJogcim, &d.TableRJogcim, &d.TableSzamfejt,
                                 &d.TableCegek, &d.TableNaptar, &d.TableFokFel, &d.TableFEOR, &d.TableUtal}) {
            t->Open();
            t->Close();
            if (t == &d.TableRJogcim) {
                d.TableJogcim.Close();
                d.TableDolgozo.Close();
            }
        }
        d.TableJogcim.Close();
        TablakProbaNyitasa();
        // No company table can be opened before a company is chosen.
        for (engine::Table* t :
             {&d.TableErtekkeszlet, &d.TableKifhely, &d.TableMhely, &d.TableDolgozo, &d.TableDolgRegi,
              &d.TableJogcim, &d.TableRJogcim, &d.TableSzamfejt, &d.TableUtal, &d.TableNyilat, &d.TableM30,
              &d.TableM29, &d.TableK30, &d.TableK32, &d.TableM292, &d.TableM294})
            t->SetTableName("");
    } catch (const engine::EngineError& e) {
        // A year another workstation holds past the wait is busy, not damaged: the refusal says so
        // and names it. A file the program refuses to open (no rights, a link or another account's
        // file at its place, a file replaced since the opening) is no damage either: the heading says
        // what happened, the text names the file and why.
        if (e.Code() == engine::ecLocked)
            CsokkentettHiba(*this, e.what(), {});
        else if (e.Code() == engine::ecCannotOpen || e.Code() == engine::ecReadOnlyDatabase)
            CsokkentettHiba(*this, kNemNyithato, common::HibaSzoveg(e));
        else
            CsokkentettHiba(*this, "Hiba az adatállományban!", common::HibaSzoveg(e));
    } catch (const engine::DatabaseError& e) {
        // A table that lacks what the program declares.
        CsokkentettHiba(*this, "Hiba az adatállományban!", common::HibaSzoveg(e));
    } catch (const std::exception& e) {
        // The year's folder or the program's own files in it refused by the system or by the program.
        CsokkentettHiba(*this, kNemNyithato, common::HibaSzoveg(e));
    }

    // Files a kill interrupted, in the output folders and wherever the clerk chose to write them: a
    // set of files that belong together is whole again before anyone takes them. The record of them
    // is in the program's folder of the year, which the opening above opened for the run.
    files::AdatszolgKonyvtarakRendezese();

    // 6. The value-set template holds the user name. When the year database itself could not be
    // opened (damaged, unreadable) the box above said so, and a second one about the value sets
    // would only confuse: the step is left out and the program stays in reduced mode.
    bool ertekkeszletNyitva = false;
    if (Adatbazis()) {
        try {
            d.TableErtekkeszlet.Close();
            d.TableErtekkeszlet.SetTableName("Ertekkeszlet");
            d.TableErtekkeszlet.ReadOnly = false;
            d.TableErtekkeszlet.Open();
            ertekkeszletNyitva = true;
        } catch (const std::exception& e) {
            CsokkentettHiba(*this, "Hiba az értékkészletben!", common::HibaSzoveg(e));
        }
    }

    // 7. The user name, asked once. Without the template open the step cannot read it, and the
    // program stays in reduced mode.
    if (ertekkeszletNyitva) {
        engine::Table& ek = d.TableErtekkeszlet;
        if (ek.Locate("EK_TIPUS;EK_ERTEK", {engine::Value("0"), engine::Value("02")})) {
            if (common::Trim(ek.FieldByName("EK_ERTEKCHAR").AsString()).empty()) {
                // The box stops the typing at the field's length, so that no part of the name is
                // lost unseen.
                auto nev = common::Dlg().Input("Felhasználó", "Felhasználó neve :", "",
                                               ek.FieldByName("EK_ERTEKCHAR").Size());
                if (!nev || common::Trim(*nev).empty()) {
                    common::Dlg().Warning("A felhasználó neve nélkül a program nem indul el: a név minden "
                                          "listán megjelenik. Indítsa újra a programot, és adja meg a "
                                          "nevet.");
                    ErtekkeszletZar(d);
                    ProgramBefejez();
                    return false;
                }
                ek.Edit();
                ek.FieldByName("EK_ERTEKCHAR").SetAsString(*nev);
                ek.Post();
            }
        } else {
            common::Dlg().ShowMessage("Az értékkészletből hiányzik a felhasználó!");
            ErtekkeszletZar(d);
            ProgramBefejez();
            return false;
        }
    }

    // 8.
    ErtekkeszletZar(d);
    d.TableErtekkeszlet.SetTableName("");

    // 9. Reduced mode: no company.
    if (Csokkentett())
        return true;

    // 10. The first company.
    d.TableCegek.Open();
    const int db = d.TableCegek.RecordCount();
    if (db == 0) {
        if (CegekAblak)
            CegekAblak();
        d.TableCegek.Close();
        d.TableCegek.Open();
        if (d.TableCegek.RecordCount() == 1) {
            d.TableCegek.First();
            CegAtallas(*this, d.TableCegek.FieldByName("CG_KOD").AsString());
        }
    } else if (db == 1) {
        d.TableCegek.First();
        CegAtallas(*this, d.TableCegek.FieldByName("CG_KOD").AsString());
    } else {
        TCegKivalForm dlg(this);
        ui::ShowModal(dlg);
    }
    // 11.
    d.TableCegek.Close();
    return true;
}

} // namespace app
