// The main menu: every item with its caption, its state in the window's resource and what
// choosing it does; the dispatcher FormHiv shared with the tool buttons.
#include "app/CegKival.h"
#include "app/Fomenu.h"
#include "app/MentesBeallitas.h"
#include "app/Naplo.h"
#include "common/Dialogs.h"
#include "common/ScopeGuard.h"
#include "data/DataModule1.h"
#include "forms/MentesZipForm.h"
#include "ui/Modal.h"
#include "ui/Vedett.h"

#include <QMenu>
#include <QMenuBar>

namespace app {

namespace {

// E and EH items start enabled, D and DH disabled; the H states keep the item out of the menu (see
// 188) while it still gets an action, a name entry and a click handler.
enum Allapot { E, D, EH, DH }; // enabled / disabled, H: hidden

// One menu item: nev is at once the action's object name, its key in menuk_ and the string
// MenuClick dispatches on, so renaming it here changes what a click does.
struct Tetel {
    const char* nev;     // component name; nullptr: separator
    const char* felirat; // caption (the year-dependent ones are set by FormCreate)
    Allapot allapot;
};

// One top-level menu: tag is a pointer to the form's QMenu member, so MenuLetrehoz can store each
// created menu into its named field without a per-menu line of code.
struct FoMenu {
    QMenu* TFomenuForm::*tag;
    const char* nev;
    const char* felirat;
    // False greys the menu's title action at start (see 175); its items keep their own states.
    bool engedelyezett;
    std::vector<Tetel> tetelek;
};

// A separator is marked only by a null nev; MenuLetrehoz never reads its caption or state.
const Tetel Vonal{nullptr, nullptr, E};

// Built once, on the first call, and returned by reference; the vector's order is the order of the
// menu bar, and each tetelek order is the order of that menu's items.
const std::vector<FoMenu>& Menuk() {
    static const std::vector<FoMenu> m = {
        {&TFomenuForm::MNU_Torzsk,
         "MNU_Torzsk",
         "Törzskezelés",
         true,
         {{"MNU_Torzsk_CegKival", "Cég kiválasztása", E},
          {"MNU_Torzsk_CG", "Cégek karbantartása", E},
          {"MNU_Torzsk_KH", "Kifizetőhely", D},
          {"MNU_Torzsk_MH", "Munkahely", D},
          {"MNU_Torzsk_DG", "Dolgozó", D},
          {"MNU_Torzsk_JC", "Jogcím", D},
          {"MNU_Torzsk_RJ", "Rendszeres jogcím", D},
          {"MNU_Torzskez_HozottAdatok", "Hozott Adatok", D},
          Vonal,
          {"MNU_Torzsk_Kilep", "Kilépés", E}}},
        {&TFomenuForm::MNU_Szamf,
         "MNU_Szamf",
         "Számfejtés",
         true,
         {{"MNU_Szamf_Egyedi", "Egyedi", D}, {"MNU_Szamf_Csop", "Csoportos", D}}},
        {&TFomenuForm::MNU_LIST_Kifiz,
         "MNU_LIST_Kifiz",
         "Kifizetési listák",
         true,
         {{"MNU_LIST_Kifiz_Berlap", "Bérlap", D},
          {"MNU_LIST_Kifiz_Jogcimenkent", "Listázás jogcímenként", D},
          {"MNU_LIST_Kifiz_MNYP", "Magán-nyugdíjpénztári lista", DH},
          {"MNU_LIST_Kifiz_Cimletjegyz", "Címletjegyzék", D},
          {"MNU_LIST_Kifiz_MNYPbevall", "Magán-nyugdíjpénztári tagdíjbevallás", DH},
          {"MNU_LIST_Kifiz_EVMNYPbevall", "EV Magán-nyugdíjpénztári tagdíjbevallás", DH},
          {"MNU_LIST_Kifiz_Kifiz", "Kifizetési lista", D}}},
        {&TFomenuForm::MNU_LIST_Ossz,
         "MNU_LIST_Ossz",
         "Összesítő listák",
         true,
         {{"MNU_LIST_Ossz_Jogc", "Jogcím összesítő", D},
          {"MNU_LIST_Ossz_Jarul", "Járulék összesítő", D},
          {"MNU_LIST_Ossz_KoltsFel", "Költségfelosztás", DH},
          {"MNU_LIST_Ossz_BevalSeg", "Bevallás segédlet", D},
          {"MNU_LIST_Ossz_BevEll", "Bevallás ellenőrző - Utalandó tételek", D},
          {"MNU_LIST_Ossz_FokFel", "Főkönyvi feladás", D},
          {"MNU_LIST_Ossz_UtalTetel", "Utalandó tételek", DH},
          {"MNU_LIST_Ossz_MunkidoKedvOssz", "Munkaidő kedvezmény összesítő", D},
          {"MNU_LIST_Ossz_Stat", "Munkaügyi adatok", D}}},
        {&TFomenuForm::MNU_LIST_Eseti,
         "MNU_LIST_Eseti",
         "Eseti listák",
         true,
         {{"MNU_LIST_Eseti_Adatlap", "Adatlap", D},
          {"MNU_LIST_Eseti_Berkart", "Bérkarton", D},
          {"MNU_LIST_Eseti_Foglig", "Foglalkoztatói igazolás", D},
          {"MNU_LIST_Eseti_Szab", "Szabadság lista", D},
          {"MNU_LIST_Eseti_SzabKeretFelh", "Szabadság keret felhasználás", D},
          {"MNU_LIST_Eseti_NYENYI", "NYENYI", D},
          {"MNU_LIST_Eseti_Munkig", "Munkáltatói igazolás", D},
          {"MNU_LIST_Eseti_MunkidoKedv", "Munkaidő kedvezmény", D},
          {"MNU_LIST_Eseti_PenztarVal", "Adatszolgáltatás a pénztártagok pénztárválasztásáról", DH},
          {"MNU_LIST_Eseti_EKHO", "EKHO igazolás", D},
          {"MNU_LIST_Eseti_EFO", "EFO igazolás", D}}},
        {&TFomenuForm::MNU_Szerviz,
         "MNU_Szerviz",
         "Szerviz",
         true,
         {{"MNU_Szerviz_Naptar", "Naptár", E},
          {"MNU_Szerviz_EK", "Értékkészlet karbantartás", D},
          Vonal,
          {"MNU_ProgParam", "Program paraméterek", E},
          {"MNU_ProgNaploz", "Program állapotának naplózása", E},
          Vonal,
          {"MNU_Szerviz_CsalkedvNyil", "Családi kedvezmény nyilatkozat", D},
          {"MNU_Szerviz_AdoelolegElsoHazasNyil", "Első házas kedvezmény nyilatkozat", D},
          {"MNU_Szerviz_AdoelolegSzamNyil", "Adóelőleg számítás nyilatkozat", D},
          {"MNU_Szerviz_AdoelolegKedvNyil", "Adóelőleg kedvezmény nyilatkozat", D},
          Vonal,
          {"MNU_Szerviz_UtTetKarb", "Utalandó tételek karbantartása", D},
          {"MNU_Szerviz_NyugPKarb", "Nyugdíjpénztárak karbantartása", DH},
          Vonal,
          {"MNU_Szerviz_BankiUt", "Banki utalás - OTP", D},
          {"MNU_Szerviz_BankiUtMKB", "Munkabér átutalás - MKB", D},
          {"MNU_Szerviz_BankiUtBPB", "Munkabér utalás - BPB", D},
          {"MNU_Szerviz_EvgyONYPadatsz", "Évgyűrűk ÖNYP adatszolgáltatás", D},
          {"MNU_Szerviz_MNYPadatszolg", "MNYP adatszolgáltatás", DH},
          {"MNU_Szerviz_NYENYIadatszolg", "NYENYI adatszolgáltatás", DH},
          Vonal,
          {"MNU_Szerviz_Jav", "Javítás", EH},
          Vonal,
          {"MNU_Szerviz_Ment", "Mentés", E}}},
        {&TFomenuForm::MNU_Ado,
         "MNU_Ado",
         "Adó",
         false, // greyed, title and items, until the first company is chosen (then hidden)
         {{"MNU_Ado_Nyil", "Nyilatkozat", D},
          Vonal,
          {"MNU_Ado_M30ossz", "M30 összesítés", D},
          {"MNU_Ado_M30mod", "M30 módosítás", D},
          {"MNU_Ado_K30ossz", "K30,32 összesítés", DH},
          {"MNU_Ado_K30mod", "K30 módosítás", DH},
          {"MNU_Ado_K32mod", "K32 módosítás", DH},
          {"MNU_Ado_LIST_M30", "M30 lista", D},
          {"MNU_Ado_LIST_K30", "K30,32 lista", DH},
          {"MNU_Ado_AdatszolgK", "Adatszolgáltatás K30,32", DH},
          Vonal,
          {"MNU_Ado_NyilRog", "Nyilatkozat rögzítése", D},
          {"MNU_Ado_Gyerm", "Gyermekek", D},
          {"MNU_Ado_Adost", "Adóstárs", DH},
          {"MNU_Ado_M29ossz", "M29 összesítés", D},
          {"MNU_Ado_M29mod", "M29 módosítás", D},
          {"MNU_Ado_LIST_M29", "M29 lista", D},
          {"MNU_Ado_AdatszolgM", "Adatszolgáltatás M29", D}}},
        {&TFomenuForm::MNU_MAdo,
         "MNU_MAdo",
         "Havi adó",
         false,
         {{"MNU_MAdo_MABosszesites", "08M összesítés", E},
          {"MNU_MAdo_MABmod", "08M módosítás", E},
          {"MNU_MAdo_MABOSZosszesites", "08A összesítés", E},
          {"MNU_MAdo_MABOSZmod", "08A módosítás", E},
          {"MNU_MAdo_MABadatsz", "Adatszolgáltatás", E},
          {"MNU_MAdo_MABEVadatsz", "EV adatszolgáltatás", E},
          {"MNU_MAdo_MABadatszSzakkepzesi", "Szakképzési hozzájárulás", DH}}},
        {&TFomenuForm::MNU_Segitseg, "MNU_Segitseg", "Segítség", true, {{"MNU_Segits_Sugo", "Súgó", E}}},
    };
    return m;
}

} // namespace

// Walks Menuk() in order, creating each title menu and then its items, and records every title
// action and item action by name in menuk_. tetelek_ gets each menu's actions in table order,
// hidden ones included. A name given twice would leave menuk_ pointing at the later action.
void TFomenuForm::MenuLetrehoz() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    for (const FoMenu& fm : Menuk()) {
        QMenu* m = bar->addMenu(QString::fromUtf8(fm.felirat));
        m->setObjectName(QString::fromUtf8(fm.nev));
        m->menuAction()->setObjectName(QString::fromUtf8(fm.nev));
        m->menuAction()->setEnabled(fm.engedelyezett);
        // Fills the form member named by tag, for example MNU_Torzsk, with the menu just made.
        this->*(fm.tag) = m;
        // The title's action is filed under the menu's name beside the items, so a title can be
        // looked up and switched the same way as an item.
        menuk_[fm.nev] = m->menuAction();
        for (const Tetel& t : fm.tetelek) {
            if (!t.nev) {
                m->addSeparator();
                continue;
            }
            // A hidden item is never put into the menu: it keeps its enabled state (which the
            // company switch still sets) but can never be reached.
            auto* a = new QAction(QString::fromUtf8(t.felirat), this);
            a->setObjectName(QString::fromUtf8(t.nev));
            // Enabled only for E and EH; for example MNU_Szerviz_Jav (EH) is enabled yet never
            // shown, and MNU_Ado_K30mod (DH) is neither.
            a->setEnabled(t.allapot == E || t.allapot == EH);
            if (t.allapot == E || t.allapot == D)
                m->addAction(a);
            // Hidden items go into tetelek_ too, so the per-menu list always matches the table
            // rather than what the clerk sees.
            tetelek_[m].push_back(a);
            // Copied into a std::string captured by value, so the handler holds its own name after
            // the loop variable is gone.
            const std::string nev = t.nev;
            // Each click runs inside ui::Vedett with the triggering action, and only then reaches
            // MenuClick with the item's name.
            connect(a, &QAction::triggered, this, [this, a, nev] { ui::Vedett(a, [&] { MenuClick(nev); }); });
            menuk_[nev] = a;
        }
    }
}

// Registers or replaces the opener for one item name; MenuClick uses it only for names it does not
// handle itself.
void TFomenuForm::AblakBekot(const std::string& itemName, std::function<void()> open) {
    ablakok_[itemName] = std::move(open);
}

// The fixed names are tested first, so an opener registered through AblakBekot for one of them is
// never called. Any other name runs its registered opener if that is non-empty; otherwise
// NemKeszult runs. For example, MNU_Torzsk_KH with nothing registered shows the not-ready message.
void TFomenuForm::MenuClick(const std::string& n) {
    if (n == "MNU_Torzsk_CegKival")
        FormHiv(0);
    else if (n == "MNU_Torzsk_DG")
        FormHiv(1);
    else if (n == "MNU_Szamf_Egyedi")
        FormHiv(2);
    else if (n == "MNU_Szamf_Csop")
        FormHiv(3);
    else if (n == "MNU_Szerviz_Ment")
        FormHiv(4);
    else if (n == "MNU_Torzsk_Kilep")
        MNU_Torzsk_KilepClick();
    else if (n == "MNU_ProgParam")
        MNU_ProgParamClick();
    else if (n == "MNU_ProgNaploz")
        MNU_ProgNaplozClick();
    else if (n == "MNU_Segits_Sugo")
        MNU_Segits_SugoClick();
    else if (n == "MNU_Torzsk_CG")
        Megnyit(CegekAblak, n);
    else if (auto it = ablakok_.find(n); it != ablakok_.end() && it->second)
        it->second();
    else
        NemKeszult(n);
}

// Runs the window opener when one is set; an empty one turns into the not-ready message for
// itemName.
void TFomenuForm::Megnyit(const std::function<void()>& ablak, const std::string& itemName) {
    if (ablak)
        ablak();
    else
        NemKeszult(itemName);
}

void TFomenuForm::NemKeszult(const std::string& itemName) {
    // The item's caption as the clerk sees it in the menu.
    const QAction* a = Menu(itemName);
    common::Dlg().ShowMessage(NemKeszultUzenet(a ? a->text().toStdString() : itemName));
}

// Wraps the caption in quotes; for example "Munkahely" gives A(z) "Munkahely" ablak még nem
// készült el.
std::string NemKeszultUzenet(const std::string& felirat) {
    return "A(z) \"" + felirat + "\" ablak még nem készült el.";
}

// Tool-button tags 1 to 5 call FormHiv with the tag minus one, the same numbers MenuClick uses;
// tag 6 closes the window and any other tag does nothing.
void TFomenuForm::BitBtnClick(int tag) {
    switch (tag) {
    case 1:
        FormHiv(0);
        break;
    case 2:
        FormHiv(1);
        break;
    case 3:
        FormHiv(2);
        break;
    case 4:
        FormHiv(3);
        break;
    case 5:
        FormHiv(4);
        break;
    case 6:
        close();
        break;
    default:
        break;
    }
}

// The shared dispatcher: 0 chooses a company, 1 opens employees, 2 and 3 open payroll, 4 opens the
// backup window; any other number is ignored.
void TFomenuForm::FormHiv(int n) {
    switch (n) {
    case 0: {
        // The company table must be open while the choice dialog reads it; the guard below is set
        // up only after this Open has returned.
        data::DM1->TableCegek.Open();
        // Cegek is closed again whether the dialog chose a company or failed.
        const common::ScopeGuard zar(common::NoThrow([] {
            if (data::DM1)
                data::DM1->TableCegek.Close();
        }));
        TCegKivalForm dlg(this);
        ui::ShowModal(dlg);
        break;
    }
    case 1:
        Megnyit(DolgozoAblak, "MNU_Torzsk_DG");
        break;
    case 2:
    case 3:
        if (SzamfejtAblak)
            SzamfejtAblak(n - 2);
        else
            NemKeszult(n == 2 ? "MNU_Szamf_Egyedi" : "MNU_Szamf_Csop");
        break;
    case 4: {
        // The backup settings are built afresh from this window on every call; the dialog lives
        // only until the end of this case.
        forms::TMentesZipForm w(MentesZipBeallitasKeszit(*this), this);
        ui::ShowModal(w);
        break;
    }
    default:
        break;
    }
}

// Closes the main window, the same as tool button 6.
void TFomenuForm::MNU_Torzsk_KilepClick() {
    close();
}

} // namespace app
