// The payroll window ("Számfejtés"): the month's pay of one employee (single mode, 0) or of the
// employees of one workplace one after the other (workplace mode, 1).
//
// The clerk gives the month (the payment date is proposed from the pay day, value set "30"), then the
// employee (F2, or F3 for those not yet calculated in the month) or the workplace (F2), and Enter. The
// window checks the employee, loads the stored items of the month and payment date or, when there are
// none, runs the full calculation (payroll::Szamf); then Ins, F2 and Del add, change and delete items
// through the entry dialog (TUjJogcimForm) with the partial recalculation (payroll::UjraSzamol), and
// "Rögzítés" stores the list in one transaction, with the month's other payments whose shares of the
// month the store or delete changed (payroll::SzamfejtesRogzitese), and names those; when the window's
// trial of what the store writes was refused at the last recalculation (another workstation held the
// year), it runs it again first and shows and asks for figures other than those shown, or refuses in
// words (payroll::ElmaradtProbatarolas); when the store would write the payment other than the window
// shows it (another workstation changed the month's other payments since), nothing is stored and the
// window shows those figures and asks (payroll::TarolasEltert). In workplace mode
// "Rögzítés" and "Mégsem" go on to the next employee of the workplace until "Nincs több dolgozó!".
//
// The calculation works on the window's own list (payroll::TetelLista); the grid shows it through the
// data module's RxMemory1, refilled after every change. The record filters that read the window's
// month, payment date and workplace (data::TDM1::MunkahelyFilter, ...) find it through
// data::FilterControls while it is open.
#pragma once

#include "data/DataModule1.h"
#include "payroll/CegAdatok.h"
#include "payroll/Kornyezet.h"
#include "payroll/Szamf.h"
#include "payroll/TetelLista.h"
#include "payroll/TetelTarolas.h"
#include "ui/Button.h"
#include "ui/DateEdit.h"
#include "ui/MaskEdit.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QSpinBox>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QProgressBar;

namespace forms {
class KodBevitel;
}

namespace ui {
class DBGrid;
class DataSource;
} // namespace ui

namespace payroll {

// The month edit: 1 to 12, shown with two digits ("03").
class HonapEdit : public QSpinBox {
    Q_OBJECT
  public:
    explicit HonapEdit(QWidget* parent = nullptr);

  protected:
    QString textFromValue(int v) const override;
};

class TSzamfejtForm : public QDialog, public data::FilterControls {
    Q_OBJECT
  public:
    explicit TSzamfejtForm(QWidget* parent = nullptr);
    ~TSzamfejtForm() override;

    // 0 single employee, 1 workplace; any other value leaves the mode as it is.
    void SzamfejtBeallit(int mode);
    int Mode() const { return mode_; }

    // --- components
    HonapEdit* CurrencyEdit1; // the month
    ui::DateEdit* DateEdit1;  // the payment date
    ui::MaskEdit* MaskEdit3;  // workplace (workplace mode)
    ui::MaskEdit* MaskEdit4;  // employee register number (single mode)
    QLabel *Label3, *Label4;  // the captions of the workplace and employee fields
    QLabel *Label5, *Label6;  // the names of the workplace and the employee
    ui::DBGrid* DBGrid1;      // the items
    ui::DataSource* DataSourceRxMemory1;
    ui::Button *BitBtn5, *BitBtn6, *BitBtn7, *BitBtn11, *BitBtn9, *BitBtn12, *BitBtn10;
    QLabel *Label16, *Label17, *Label18, *Label19, *Label20, *Label21, *Label22, *Label23, *Label24;
    QLabel* Label15; // the caption of Label24: "Kifizetendő :", or "A dolgozó tartozása :" for a debt
    QLabel* Label27; // "Törv. szerinti adó :", never filled
    QLabel* Label28; // the F3 hint
    QProgressBar* ProgressBar1;
    QListWidget* ListBox1; // hidden; Ctrl+F1 shows it

    // --- state
    bool SzamfejtesNyitott = false; // an employee's calculation is open, not yet stored
    bool InditasKert = false;       // Enter or a pick asked to start on the workplace or employee
    std::string ModositottKod;      // the code of the item last added, changed or deleted
    std::string FizNap;             // the pay day, as the value set holds it
    // The open calculation: the list, and what it was calculated with.
    const TetelLista& Lista() const { return lista_; }
    const Kornyezet* Szamfejtes() const { return k_ ? &*k_ : nullptr; }
    bool KeyPreview() const { return keyPreview_; }

    // --- behaviour
    void KifizDatumSzam();
    void Frissit();
    void GombLetilt();
    void GombEngedelyez();
    void DolgFelvitel();
    void Kovetkezo();
    // Opens the employee of the employee field; false when nothing opened.
    bool SzamfejtesMehet();
    void Felvitel();
    void Modositas();
    void Torles();
    void BitBtnClick(int tag);
    void BitBtn10Click();
    bool FormCloseQuery();

    // --- data::FilterControls
    std::string MonthText() const override;
    std::string PaymentDateText() const override;
    std::string WorkplaceText() const override;

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void done(int r) override;

  private:
    void FormShow();
    void FormClose();
    bool FormKeyDown(QKeyEvent* e);
    bool SzerkesztesKeyDown(QWidget* w, QKeyEvent* e);
    void SzerkesztesExit(QWidget* w);
    void MunkahelyKivalasztas();
    void DolgozoKivalasztas(bool csakSzamfejtetlen);
    void DolgozoValasztva();
    void Inditas(QWidget* mezo);
    bool MunkahelySzures();
    // The workplace's employee the window is on (workplace mode), or nullptr.
    const Rekord* MunkahelyDolgozo() const;
    // The progress bar's callback of a run.
    FolyamatJelzo Folyamat();
    // The first (or next) employee of the workplace: skipped with the reason when outside employment.
    bool ElsoDolgozoMehet();
    std::optional<engine::Date> KifizDatum() const;
    engine::Table& Dolgozo() const;
    // Runs the full or the partial calculation over `uj`; the list becomes `uj` only when it succeeded.
    bool Futtat(TetelLista& uj, const std::optional<std::string>& modositottKod);
    void Rogzites();
    void KozosVeg();
    void ListaMutat(int sor = 0);
    // The totals panel of the list `lista_`.
    void VegosszegMutat(Vegosszegek v);
    void VegosszegTorol();
    int AktualisSor() const;
    // The notices of one run, or of the opening, in one box (FigyelmeztetesekEgyben, Szamf.h).
    void Figyelmeztetesek(const std::vector<std::string>& f);

    // The workplace's and the employee's code, checked on leaving and before a calculation opens.
    forms::KodBevitel* munkahelyKod_ = nullptr;
    forms::KodBevitel* dolgozoKod_ = nullptr;
    int mode_ = 0;
    bool keyPreview_ = false;
    bool shown_ = false;
    bool closing_ = false;
    std::unique_ptr<CegAdatok> ceg_;
    std::optional<Kornyezet> k_;
    TetelLista lista_;
    // The payment's stored rows the list was built from: "Rögzítés" stores only over these.
    TaroltAllapot alap_;
    // Workplace mode: the workplace's employees in register-number order, read by the key once when
    // the workplace is given, and the one the window is on.
    std::vector<Rekord> munkahelyDolgozoi_;
    std::size_t munkahelyIndex_ = 0;
    QElapsedTimer folyamatIdo_;
    static constexpr qint64 kFolyamatFrissites = 200; // ms between two repaints of the progress bar
};

} // namespace payroll
