/*
 * Switches the program to the company `kod` in a fixed order, and puts it all back when a database
 * error stops the switch. Atallas points each company table of the data module at the company's
 * copy and opens and closes it, so an unreadable table throws at once. It copies any annual-tax or
 * monthly-declaration table the company lacks from its template with CegTablaBiztosit, and turns
 * on the menu items whose tables exist. It then names the company on the main window. CegAtallas
 * catches engine::DatabaseError and calls Sikertelen, which clears the company code, the table
 * names, the menus and the labels.
 */
#include "app/CegAtallas.h"

#include "app/Fomenu.h"
#include "common/Dialogs.h"
#include "data/DataModule1.h"
#include "data/TableDefs.h"
#include "engine/Errors.h"
#include "ui/Button.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace app {

namespace {

// Dereferences data::DM1 unchecked, so every function here needs the data module to exist.
data::TDM1& DM() {
    return *data::DM1;
}

// To "name" a table: give it the company's name, open it and close it (it must be readable).
void Nevez(engine::Table& t, const std::string& base, const std::string& kod) {
    // Open and Close are done only to make an unreadable or missing company table throw here; the
    // engine::DatabaseError goes up to CegAtallas and runs Sikertelen.
    t.SetTableName(data::CegTablaNev(base, kod));
    t.Open();
    t.Close();
}

// The item is looked up by its object name through TFomenuForm::Menu.
void Engedelyez(TFomenuForm& w, const char* nev, bool be) {
    w.Menu(nev)->setEnabled(be);
}
bool Engedelyezett(TFomenuForm& w, const char* nev) {
    return w.Menu(nev)->isEnabled();
}

// The 18 bases of the monthly declaration; each one is also the data module's table "Table" + base
// (BevallasTabla).
const char* const kBevallasTablak[] = {
    "MAB00", "MAB04", "MAB05", "MAB06",  "MAB07",    "MAB08",     "MAB09",    "MAB09a",    "MAB10",
    "MAB11", "MAB12", "MAB13", "MABOSZ", "MABOSZ01", "MABOSZ01b", "MABOSZ02", "MABOSZ02b", "MABOSZ02c"};

// The FindTable result is dereferenced unchecked, so every entry of kBevallasTablak needs a
// data-module table of that name.
engine::Table& BevallasTabla(const char* base) {
    return *DM().FindTable(std::string("Table") + base);
}

// Items Atallas turns on for any company; Sikertelen turns them off again.
const char* const kCegesEngedelyez[] = {"MNU_Torzsk_KH",
                                        "MNU_Torzsk_MH",
                                        "MNU_Torzsk_DG",
                                        "MNU_Torzsk_JC",
                                        "MNU_Torzsk_RJ",
                                        "MNU_Torzskez_HozottAdatok",
                                        "MNU_Szamf_Egyedi",
                                        "MNU_Szamf_Csop",
                                        "MNU_LIST_Kifiz_Berlap",
                                        "MNU_LIST_Kifiz_Jogcimenkent",
                                        "MNU_LIST_Kifiz_Cimletjegyz",
                                        "MNU_LIST_Ossz_Jogc",
                                        "MNU_Szerviz_EK",
                                        "MNU_LIST_Eseti_Adatlap",
                                        "MNU_LIST_Eseti_Berkart",
                                        "MNU_LIST_Eseti_Foglig",
                                        "MNU_LIST_Kifiz_Kifiz",
                                        "MNU_LIST_Eseti_Szab",
                                        "MNU_LIST_Ossz_BevalSeg",
                                        "MNU_LIST_Ossz_BevEll",
                                        "MNU_LIST_Eseti_NYENYI",
                                        "MNU_LIST_Eseti_Munkig",
                                        "MNU_LIST_Ossz_FokFel",
                                        "MNU_LIST_Ossz_MunkidoKedvOssz",
                                        "MNU_LIST_Ossz_Stat",
                                        "MNU_LIST_Eseti_MunkidoKedv",
                                        "MNU_Szerviz_UtTetKarb",
                                        "MNU_LIST_Eseti_SzabKeretFelh",
                                        "MNU_Szerviz_BankiUt",
                                        "MNU_Szerviz_BankiUtMKB",
                                        "MNU_Szerviz_BankiUtBPB",
                                        "MNU_Szerviz_EvgyONYPadatsz",
                                        "MNU_LIST_Ossz_Jarul",
                                        "MNU_Szerviz_AdoelolegKedvNyil",
                                        "MNU_Szerviz_CsalkedvNyil",
                                        "MNU_Szerviz_AdoelolegSzamNyil",
                                        "MNU_Szerviz_AdoelolegElsoHazasNyil",
                                        "MNU_LIST_Eseti_EKHO",
                                        "MNU_LIST_Eseti_EFO"};

// Items that stay off with a company chosen as well as without one.
const char* const kCegesTilt[] = {
    "MNU_LIST_Kifiz_MNYP",         "MNU_LIST_Kifiz_MNYPbevall",   "MNU_LIST_Ossz_UtalTetel",
    "MNU_LIST_Kifiz_EVMNYPbevall", "MNU_Szerviz_NyugPKarb",       "MNU_LIST_Ossz_KoltsFel",
    "MNU_Szerviz_MNYPadatszolg",   "MNU_Szerviz_NYENYIadatszolg", "MNU_LIST_Eseti_PenztarVal"};

// The annual-tax items, each disabled by Sikertelen; Atallas sets them one by one from the tables
// it finds.
const char* const kAdoTetelek[] = {
    "MNU_Ado_Nyil",     "MNU_Ado_NyilRog", "MNU_Ado_M30ossz",    "MNU_Ado_M30mod",
    "MNU_Ado_LIST_M30", "MNU_Ado_M29ossz", "MNU_Ado_M29mod",     "MNU_Ado_LIST_M29",
    "MNU_Ado_K30ossz",  "MNU_Ado_K30mod",  "MNU_Ado_K32mod",     "MNU_Ado_LIST_K30",
    "MNU_Ado_Gyerm",    "MNU_Ado_Adost",   "MNU_Ado_AdatszolgK", "MNU_Ado_AdatszolgM"};

void Atallas(TFomenuForm& w, const std::string& kod) {
    data::TDM1& d = DM();
    // 1. the tables every company has
    Nevez(d.TableErtekkeszlet, "Ertekkeszlet", kod);
    Nevez(d.TableKifhely, "KifHely", kod);
    Nevez(d.TableMhely, "MHely", kod);
    Nevez(d.TableDolgozo, "Dolgozo", kod);
    Nevez(d.TableDolgRegi, "DolgRegi", kod);
    Nevez(d.TableJogcim, "Jogcim", kod);
    Nevez(d.TableRJogcim, "RJogcim", kod);
    d.TableJogcim.Close();
    d.TableDolgozo.Close();
    Nevez(d.TableSzamfejt, "Szamfejt", kod);
    Nevez(d.TableUtal, "Utal", kod);
    d.TableJogcim.Close();

    // 2.-8. the annual-tax tables and their items
    w.MNU_Ado->menuAction()->setVisible(false);
    Engedelyez(w, "MNU_Ado_Nyil", false);
    // The item's enabled state holds CegTablaBiztosit's result; the next line reads it back from
    // the menu instead of keeping a bool.
    Engedelyez(w, "MNU_Ado_NyilRog", CegTablaBiztosit("Nyilat", kod));
    if (Engedelyezett(w, "MNU_Ado_NyilRog"))
        Nevez(d.TableNyilat, "Nyilat", kod);
    Engedelyez(w, "MNU_Ado_M30ossz", CegTablaBiztosit("M30", kod));
    if (Engedelyezett(w, "MNU_Ado_M30ossz")) {
        Engedelyez(w, "MNU_Ado_M30mod", true);
        Engedelyez(w, "MNU_Ado_LIST_M30", true);
        Nevez(d.TableM30, "M30", kod);
        d.TableDolgozo.Close();
    }
    Engedelyez(w, "MNU_Ado_M29ossz", CegTablaBiztosit("M29", kod));
    if (Engedelyezett(w, "MNU_Ado_M29ossz")) {
        Engedelyez(w, "MNU_Ado_M29mod", true);
        Engedelyez(w, "MNU_Ado_LIST_M29", true);
        Nevez(d.TableM29, "M29", kod);
        d.TableDolgozo.Close();
    }
    // K30 and K32 are one pair: K32 is looked for only when K30 exists, and a K30 made now is taken
    // back when K32 cannot be made, so a company never has one without the other. When not both,
    // the item keeps its state.
    {
        // k30Volt is taken before CegTablaBiztosit, so that a K30 copied just now can be told from
        // one the company already had and only the new one is dropped.
        engine::Database* db = d.Table1.GetDatabase();
        const bool k30Volt = db && db->TableExists(data::CegTablaNev("K30", kod));
        if (CegTablaBiztosit("K30", kod)) {
            if (CegTablaBiztosit("K32", kod))
                Engedelyez(w, "MNU_Ado_K30ossz", true);
            else if (!k30Volt && db)
                db->DropTable(data::CegTablaNev("K30", kod));
        }
    }
    // Reads the item's state, which may still be what an earlier company left when K30 and K32 are
    // not both present.
    if (Engedelyezett(w, "MNU_Ado_K30ossz")) {
        Engedelyez(w, "MNU_Ado_K30mod", true);
        Engedelyez(w, "MNU_Ado_K32mod", true);
        Engedelyez(w, "MNU_Ado_LIST_K30", true);
        Nevez(d.TableK30, "K30", kod);
        d.TableDolgozo.Close();
        Nevez(d.TableK32, "K32", kod);
        d.TableDolgozo.Close();
    }
    Engedelyez(w, "MNU_Ado_Gyerm", CegTablaBiztosit("M292", kod));
    if (Engedelyezett(w, "MNU_Ado_Gyerm")) {
        Nevez(d.TableM292, "M292", kod);
        d.TableDolgozo.Close();
    }
    Engedelyez(w, "MNU_Ado_Adost", CegTablaBiztosit("M294", kod));
    if (Engedelyezett(w, "MNU_Ado_Adost")) {
        Nevez(d.TableM294, "M294", kod);
        d.TableDolgozo.Close();
    }
    Engedelyez(w, "MNU_Ado_AdatszolgK", false);
    Engedelyez(w, "MNU_Ado_AdatszolgM", false);

    // 9. the monthly declaration: every one of the 18 tables is made sure of, also after a failure
    bool havi = true;
    // The call comes before `&& havi`, so a failure does not skip the rest: if MAB05 cannot be
    // made, havi becomes false but the remaining 15 tables are still copied.
    for (const char* b : kBevallasTablak)
        havi = CegTablaBiztosit(b, kod) && havi;
    w.MNU_MAdo->menuAction()->setEnabled(havi);
    if (havi)
        for (const char* b : kBevallasTablak)
            Nevez(BevallasTabla(b), b, kod);

    // 10. the company's master tables once more
    d.TableCegek.Close();
    TablakProbaNyitasa();
    d.TableCegek.Open();

    // 11. menu and tool buttons
    for (const char* n : kCegesEngedelyez)
        Engedelyez(w, n, true);
    for (const char* n : kCegesTilt)
        Engedelyez(w, n, false);
    for (ui::Button* b : {w.BitBtn2, w.BitBtn3, w.BitBtn4, w.BitBtn5})
        b->setEnabled(true);

    // 12. the company on the main window, looked up by key; from here on it is the current company
    d.SetCegKod(kod);
    w.Label2->setText(QString::fromStdString(kod));
    // Both names are looked up by CG_KOD in the reopened Cegek and shown as their AsString text.
    const engine::Value nev = d.TableCegek.Lookup("CG_KOD", {engine::Value(kod)}, "CG_NEV");
    const engine::Value rnev = d.TableCegek.Lookup("CG_KOD", {engine::Value(kod)}, "CG_RNEV");
    w.Label4->setText(QString::fromStdString(nev.AsString()));
    w.Label6->setText(QString::fromStdString(rnev.AsString()));
}

// Undoes Atallas whatever step it reached: the code is cleared first, then each company table is
// closed and unnamed.
void Sikertelen(TFomenuForm& w) {
    common::Dlg().ShowMessage("Hiba az átállás során!");
    DM().SetCegKod({});
    for (const data::TDM1::CegesTabla& c : DM().CegesTablak()) {
        // Each table has its own try, so one that fails to close does not stop the others from
        // being reset.
        try {
            c.tabla->Close();
            c.tabla->SetTableName("");
        } catch (const engine::DatabaseError&) {
            // a table that cannot be closed keeps its name; nothing more can be done here
        }
    }
    for (const char* n : kCegesEngedelyez)
        Engedelyez(w, n, false);
    for (const char* n : kCegesTilt)
        Engedelyez(w, n, false);
    w.MNU_Ado->menuAction()->setEnabled(false);
    for (const char* n : kAdoTetelek)
        Engedelyez(w, n, false);
    w.MNU_MAdo->menuAction()->setEnabled(false);
    for (ui::Button* b : {w.BitBtn2, w.BitBtn3, w.BitBtn4, w.BitBtn5})
        b->setEnabled(false);
    w.Label2->clear();
    w.Label4->clear();
    w.Label6->clear();
}

} // namespace

// Works on the global FomenuForm, so the main window must exist.
bool CegAtallas(const std::string& kod) {
    return CegAtallas(*FomenuForm, kod);
}

bool CegAtallas(TFomenuForm& w, const std::string& kod) {
    // The selection dialog moves on Cegek: a failed switch must not leave it closed under the dialog.
    const bool cegekNyitva = DM().TableCegek.Active();
    try {
        Atallas(w, kod);
        return true;
    } catch (const engine::DatabaseError&) {
        Sikertelen(w);
        // Cegek is reopened only when it was open before; a reopen that fails is ignored and the
        // result stays false.
        if (cegekNyitva && !DM().TableCegek.Active()) {
            try {
                DM().TableCegek.Open();
            } catch (const engine::DatabaseError&) {
            }
        }
        return false;
    }
}

// Uses Table1 as a scratch table and leaves it named as the company table or the template, so each
// caller names Table1 again before using it.
bool CegTablaBiztosit(const std::string& base, const std::string& kod) {
    engine::Table& t = DM().Table1;
    engine::Database* db = t.GetDatabase();
    const std::string nev = data::CegTablaNev(base, kod);
    t.SetTableName(nev);
    // A company table that already exists is kept as it is, and nothing is copied.
    if (db && db->TableExists(nev))
        return true;
    t.SetTableName(base);
    // False without a database or without the template `base`: nothing can be copied then.
    if (!db || !db->TableExists(base))
        return false;
    try {
        t.Open();
        // The template is copied while Table1 has it open; any exception, from Open or CopyTable,
        // shows the message and returns false.
        db->CopyTable(base, nev);
        t.Close();
        return true;
    } catch (const std::exception&) {
        common::Dlg().ShowMessage("Nem hozható létre a tábla! #02");
        t.Close();
        return false;
    }
}

void TablakProbaNyitasa() {
    data::TDM1& d = DM();
    auto nyitZar = [](engine::Table& t) {
        t.Open();
        t.Close();
    };
    // Opened writable and set read-only afterwards; if Open throws, ReadOnly stays false (NyugP
    // below behaves the same).
    d.TableErtekkeszlet.ReadOnly = false;
    nyitZar(d.TableErtekkeszlet);
    d.TableErtekkeszlet.ReadOnly = true;
    for (engine::Table* t :
         {&d.TableKifhely, &d.TableMhely, &d.TableDolgozo, &d.TableJogcim, &d.TableRJogcim})
        nyitZar(*t);
    d.TableJogcim.Close();
    d.TableDolgozo.Close();
    nyitZar(d.TableSzamfejt);
    nyitZar(d.TableUtal);
    d.TableJogcim.Close();
    nyitZar(d.TableCegek);
    nyitZar(d.TableNaptar);
    nyitZar(d.TableFEOR);
    d.TableNyugP.ReadOnly = false;
    nyitZar(d.TableNyugP);
    d.TableNyugP.ReadOnly = true;
}

// Takes the three characters at offset 9 of the Szamfejt table's name, so the result is meant only
// for names of 12 characters or more; a shorter name, such as the empty one Sikertelen leaves,
// gives an empty code.
std::string AktualisCegKod() {
    const std::string& n = DM().TableSzamfejt.TableName();
    return n.size() >= 12 ? n.substr(9, 3) : std::string();
}

} // namespace app
