// The base of every list's selection window: entry fields in from-to ranges (each with the looked-up
// name and a "-tól"/"-ig" suffix 9 pixels after it), a month and a payment date, option check
// boxes, a progress bar, the run button "Lekérdezés" (enabled only while every field is filled) and
// "Kilépés" (Esc). Defaults come from the smallest and largest stored values; a code typed by hand
// is checked on leaving its field and again by the run (forms/KodBevitel.h: an unknown code stays for
// mending and the run waits until it is mended); F2 in a code field opens the pick dialog; Enter moves on,
// and from the last field to the run button when it is enabled.
//
// Two run protocols: a query list (Query1 with bound values, an optional record filter, the
// preview) and a work-table list (a fill routine, Table1 on the work table, the preview); both
// always clean up, also after an error: the query is closed and cleared, the filter switched off,
// Table1 detached, the run button enabled again.
//
//   class TList_TorzsKifhelyForm : public forms::TListForm {
//       TList_TorzsKifhelyForm() : TListForm("Listázás/Kifizető hely") {
//           auto [tol, ig] = Tartomany(forms::kKifizetohely, {"MaskEdit3", 1, "Label7", "Label15"},
//                                      {"MaskEdit4", 2, "Label8", "Label16"}, &DM1->TableKifhely, "KH_KOD");
//           MesterTablak = {&DM1->TableKifhely, &DM1->TableCegek};
//           FormCreate();
//       }
//       void BitBtn1Click() override { LekerdezesFuttat(QRForm, [&](engine::Query& q) { ... }); }
//   };
#pragma once

#include "data/Feltetelek.h"
#include "engine/Query.h"
#include "engine/Table.h"
#include "engine/Value.h"
#include "forms/Kivalaszt.h"
#include "forms/KodBevitel.h"
#include "forms/KodMezo.h"
#include "forms/ListQRForm.h"
#include "ui/Button.h"
#include "ui/DateEdit.h"
#include "ui/MaskEdit.h"
#include "ui/NumEdit.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QProgressBar;

namespace forms {

// The kinds of entry field the lists share: the month, the payment date, a code of a declared code
// field (forms/KodMezo.h), a free code of no master table (a job number, a cost collector: not
// checked, not picked, not needed to run), and a free text the run needs (an identifier, a sequence
// number: not checked, not picked, needed to run).
enum class MezoFajta { Honap, KifizDatum, Kod, Szabad, Kotelezo };

class TListForm : public QDialog {
    Q_OBJECT
  public:
    explicit TListForm(const QString& caption, QWidget* parent = nullptr);
    ~TListForm() override;

    ui::Button* BitBtn1;                        // "Lekérdezés"
    ui::Button* BitBtn2;                        // "Kilépés"
    QProgressBar* ProgressBar1 = nullptr;       // when the list asked for one (Folyamatjelzo)
    QCheckBox* AktualisDatumCheckBox = nullptr; // "Aktuális dátum megjelenítése :", when asked for

    // One entry field.
    struct Mezo {
        MezoFajta fajta;
        const KodMezo* kod = nullptr;  // the code field (MezoFajta::Kod)
        QLineEdit* edit = nullptr;     // ui::MaskEdit, ui::NumEdit (month) or ui::DateEdit
        QLabel* nevLabel = nullptr;    // the name of the code (code fields)
        QLabel* utoLabel = nullptr;    // "-tól" / "-ig"
        KodBevitel* bevitel = nullptr; // the check of its code (MezoFajta::Kod)
    };
    const std::vector<Mezo>& Mezok() const { return mezok_; }

    // The tables opened read-only while the window is open (KifHely, MHely, Jogcim, Dolgozo,
    // Szamfejt, Cegek as the list reads them); the value sets are opened too, for the user name.
    std::vector<engine::Table*> MesterTablak;
    // Also disabled while a work-table list runs (further run buttons; the exit button when asked).
    std::vector<QWidget*> FutasAlattTiltva;
    // Leaving a month field moves the payment date to the month's latest payment (not in the lists
    // whose payment dates stand on their own).
    bool HonapDatumotKovet = true;
    // Further run buttons of a window with several reports (FuttatoGomb): beside "Lekérdezés",
    // enabled together with it.
    std::vector<ui::Button*> TovabbiFuttatoGombok;
    // Fields the run may go without (a fund range left blank lists every fund).
    std::vector<const QLineEdit*> ElhagyhatoMezok;

    // --- reading the fields for a run: every list reads its selection through these, so that a
    // code, a month and a date mean the same in every list.
    // A code is its field's text without the mask's blanks around it ("12    " is "12"); a blank
    // inside stays. An empty field gives an empty code: most lists cannot run then (Kitoltve), a
    // range the list lets the clerk leave blank (ElhagyhatoMezok, SzabadTartomany) opens that side.
    static std::string Kod(const ui::MaskEdit& e);
    // A from-to pair as typed: a from code above the to code is kept (the list comes out empty),
    // never swapped.
    static data::KodTartomany Kodok(const ui::MaskEdit& tol, const ui::MaskEdit& ig);
    static int Honap(const ui::NumEdit& e);           // 0 when empty
    static engine::Date Datum(const ui::DateEdit& e); // the empty date when none

    // --- handlers
    void FormCreate();             // after the fields are built: opens the tables
    virtual void FormShow();       // defaults, then Frissit and NyomtatasMehet
    void Frissit();                // name labels and suffixes
    virtual void NyomtatasMehet(); // the run button's enabling (a window with more run buttons adds them)
    // Every field filled (a hidden field is not asked for), and no code field holding a code that does
    // not exist.
    bool Kitoltve() const;
    // The first code field's refusal while it holds an unknown code (the run button says it); empty
    // when none.
    std::string KodHiba() const;
    // Before a run: false, the first unknown code's refusal told, while a code field holds one.
    bool KodokRendben();
    virtual void BitBtn1Click() {} // the run; a list calls one of the protocols below
    void BitBtn2Click() { reject(); }
    void SzerkesztesExit(QLineEdit* edit);

    // --- the two run protocols
    // Query list: lines adds the statement's lines to Query1 and binds its values; a record filter
    // of the data module (szuro on szurtTabla) is switched on for the preview and off afterwards.
    // An error goes to the application's error handling, after the clean-up.
    void LekerdezesFuttat(TListQRForm& form, const std::function<void(engine::Query&)>& lines,
                          engine::DataSet* szurtTabla = nullptr,
                          std::function<bool(engine::DataSet&)> szuro = {});
    // Work-table list: fill creates and fills the table named munkatabla and says whether to show
    // it; the report form is made for the run and freed after it; options sets the form up.
    // An error shows "HIBA történt a lista megjelenítésekor! " and the error's text.
    void MunkatablaFuttat(const std::string& munkatabla, const std::function<bool()>& fill,
                          const std::function<std::unique_ptr<TListQRForm>()>& makeForm,
                          const std::function<void(TListQRForm&)>& options = {});

  protected:
    struct Nevek {
        const char* edit;
        int tag;
        const char* nevLabel;
        const char* utoLabel;
    };
    // A from-to pair of edits of a declared code field (mask, caption, check, name and pick from its
    // declaration). Defaults from alapTabla's alapMezo (default: the payroll table and the field's
    // payroll field).
    std::pair<ui::MaskEdit*, ui::MaskEdit*> Tartomany(const KodMezo& kod, Nevek tol, Nevek ig,
                                                      engine::Table* alapTabla = nullptr,
                                                      const std::string& alapMezo = {});
    // A single code field of a declared code field (no default, no suffix).
    ui::MaskEdit* EgyKod(const KodMezo& kod, Nevek n);
    // A from-to pair of free codes (MezoFajta::Szabad): a suffix but no name. The defaults are the
    // smallest and largest stored value of the payroll field, the from value empty when a row has
    // none (data::HatarokUresElol).
    std::pair<ui::MaskEdit*, ui::MaskEdit*> SzabadTartomany(const QString& caption, const char* maszk,
                                                            Nevek tol, Nevek ig, const std::string& alapMezo);
    // A month or a payment date; a range's second field has no caption, and uto ("-tól", "-ig")
    // names the end of a range.
    ui::NumEdit* HonapMezo(const char* name, int tag,
                           const QString& caption = "Hónap :", const QString& uto = {});
    ui::DateEdit* DatumMezo(const char* name, int tag,
                            const QString& caption = "Kifizetés dátuma :", const QString& uto = {});
    // A free text the run needs (MezoFajta::Kotelezo): through the mask, or without one at most
    // hossz characters (0: any).
    ui::MaskEdit* KotelezoMezo(const QString& caption, const char* maszk, const char* name, int tag,
                               int hossz = 0, int szelesseg = 90);
    // An option (a check box, a drop-down) that ends the fields' Enter chain: Enter in the last field
    // moves on to it as Tab does, and Enter on it focuses the run button when that is enabled.
    void EnterLancVege(QWidget* opcio);
    QCheckBox* Opcio(const QString& caption, const char* name, bool checked);
    QCheckBox* AktualisDatumOpcio(const char* name = "CheckBox1");
    // A row of the list's own (a row of check boxes, a read-only field, a message box): the caption
    // in the captions' column, the widget in the fields' column, taking sorok rows.
    void SajatSor(const QString& caption, QWidget* w, int sorok = 1);
    QProgressBar* Folyamatjelzo();
    // A further run button after "Lekérdezés"; click runs under the window's error guard.
    ui::Button* FuttatoGomb(const QString& caption, const char* name, std::function<void()> click);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

  private:
    struct Tartomanyadat {
        ui::MaskEdit* tol;
        ui::MaskEdit* ig;
        engine::Table* tabla;
        std::string mezo;
        bool uresElol = false; // rows without a value count first (HatarokUresElol)
    };
    KodBevitel* KodEllenorzes(ui::MaskEdit* e, const KodMezo& kod, const QString& uto);
    QLabel* Utotag(const QString& uto, QWidget* edit);
    const Mezo* MezoOf(QObject* o) const;
    void SzerkesztesKeyDown(const Mezo& m, QKeyEvent* e, bool& handled);
    void Kivalaszt(const Mezo& m);
    void Sor(const QString& caption, QWidget* a, QLabel* nev = nullptr, QLabel* uto = nullptr);
    void Elhelyez();
    void FormClose();

    std::vector<Mezo> mezok_;
    std::vector<Tartomanyadat> tartomanyok_;
    struct Megnyitott {
        engine::DataSet* ds;
        bool readOnly;
    };
    std::vector<Megnyitott> megnyitott_;
    QWidget* enterVege_ = nullptr;
    bool kilepes_ = false; // a field's exit is being handled
    int sor_ = 0;
    bool shown_ = false;
    bool nyitva_ = false;
};

} // namespace forms
