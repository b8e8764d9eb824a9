// The totalling window of the monthly return's employee part ("Havi adó/Havi adóbevallás
// összesítés", menu "Havi adó / 08M összesítés"): the month, the range of register numbers (F2 picks)
// and the kind of declaration; "Összesítés" builds the month's employee sheets from the payroll
// (monthlydecl/MabOsszesites.h), "Jogcímek aktualizálása" refreshes the company's placement of its pay
// item codes from the year's standard table (monthlydecl/HaviJogcimAktualizalas.h), which also runs by
// itself when the window opens on a company whose placement was never refreshed. The notices of a run
// are listed at the bottom; two bars show the run's progress within a pass and over the passes.
#pragma once

#include "data/AblakTablai.h"
#include "ui/Button.h"
#include "ui/MaskEdit.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;

namespace forms {
class KodBevitel;
}

namespace monthlydecl {

class TMABosszesitesForm : public QDialog {
    Q_OBJECT
  public:
    explicit TMABosszesitesForm(QWidget* parent = nullptr);
    ~TMABosszesitesForm() override;

    ui::MaskEdit* MaskEdit1; // "Hónap :"
    ui::MaskEdit* MaskEdit5; // "Dolgozó (F2) :" from
    ui::MaskEdit* MaskEdit6; // to
    QLabel* Label9;          // the from employee's name, "-tól" (Label19) after it
    QLabel* Label10;         // the to employee's name, "-ig" (Label20) after it
    QLabel* Label19;
    QLabel* Label20;
    QComboBox* ComboBox1;       // "Jelleg :"
    ui::Button* BitBtn1;        // "Összesítés"
    ui::Button* BitBtn3;        // "Jogcímek aktualizálása"
    ui::Button* BitBtn2;        // "Kilépés"
    QProgressBar* ProgressBar1; // within a pass
    QProgressBar* ProgressBar2; // the passes
    QListWidget* ListBox1;      // the notices

    void FormShow();
    void BitBtn1Click();
    void BitBtn3Click();
    void SzerkesztesExit(QWidget* w);
    void DolgozoNevKiir();
    void GombEngedelyez();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

  private:
    void JogcimekAktualizalasa();
    void Kivalaszt(ui::MaskEdit* e);

    data::AblakTablai tablak_;
    bool shown_ = false;
    bool kilepes_ = false;
    // The employee range's codes, checked on leaving and before the summary runs.
    forms::KodBevitel* tolKod_ = nullptr;
    forms::KodBevitel* igKod_ = nullptr;
};

// The menu's entry: the window, shown modally.
void MABosszesitesMegnyit();

} // namespace monthlydecl
