// The pay item entry dialog ("Új jogcím"): one item of the payroll window's list added or changed by
// hand. It edits a copy of the item (payroll::TetelBevitel): the list changes only when the payroll
// window takes Tetel() after "OK"; "Mégsem" (Esc) always closes and drops the change.
//
//   TUjJogcimForm f(k, lista, this);
//   f.UjJogcimBeallit(0);                      // 0 add, 1 modify (with the item)
//   if (ui::ShowModal(f) == QDialog::Accepted) // then add or replace f.Tetel() and recalculate
//
// Keys: Enter in the code field takes the code, in the bank account moves to "OK", elsewhere moves on;
// F2 picks the code or the workplace. Leaving a field fills what follows from it (TetelBevitel.h); a
// figure the clerk typed stays, or is computed anew only with a word naming both figures.
#pragma once

#include "masterdata/ErtekHatarok.h"
#include "payroll/Kornyezet.h"
#include "payroll/TetelBevitel.h"
#include "payroll/TetelLista.h"
#include "ui/Button.h"
#include "ui/DateEdit.h"
#include "ui/MaskEdit.h"
#include "ui/NumEdit.h"

#include <QDialog>

#include <memory>

class QLabel;

namespace payroll {

class TUjJogcimForm : public QDialog {
    Q_OBJECT
  public:
    // k and l are the payroll window's open calculation; both must outlive the dialog.
    TUjJogcimForm(const Kornyezet& k, const TetelLista& l, QWidget* parent = nullptr);
    ~TUjJogcimForm() override;

    // mode 0: a new item; 1: the item `aktualis` of the list (required then). The entrepreneur
    // member's minimum base is computed here, so its errors come from here.
    void UjJogcimBeallit(int mode, const Tetel* aktualis = nullptr);

    // The item as the dialog left it (what "OK" hands back).
    const Tetel& tetel() const { return bevitel_->tetel; }
    const TetelBevitel& Bevitel() const { return *bevitel_; }

    ui::MaskEdit* MaskEdit1;   // code
    QLabel* Label13;           // the code's name
    ui::NumEdit* DBEdit2;      // amount
    ui::NumEdit* DBEdit3;      // days
    ui::NumEdit* DBEdit4;      // hours
    ui::DateEdit* DBDateEdit1; // "Tól"
    ui::DateEdit* DBDateEdit2; // "Ig"
    ui::NumEdit* DBEdit7;      // percentage
    ui::MaskEdit* DBEdit8;     // workplace
    QLabel* Label14;           // the workplace's name
    ui::MaskEdit* DBEdit9;     // job number
    ui::MaskEdit* DBEdit10;    // cost collector
    ui::NumEdit* DBEdit11;     // tax base
    ui::NumEdit* DBEdit13;     // contribution base
    ui::MaskEdit* DBEdit12;    // bank account
    ui::NumEdit* DBEdit1;      // EHO percentage deduction
    ui::Button* BitBtn1;       // "OK"
    ui::Button* BitBtn2;       // "Mégsem"

    void Frissit();
    // "OK": true when the dialog may close (the period dates are in order).
    bool FormCloseQuery();
    // The typed numbers checked against their fields' declared rules: false when one is
    // refused (told, the focus on it), which is not taken.
    bool SzamokRendben();
    // The days field holds no more days than the month has; otherwise says so and goes back to it.
    bool NapokRendben();
    // The figure in the amount, hours or percentage edit `e` within the entry rules' bounds
    // (TetelBevitel::OsszegHiba, OraHiba, SzazalekHiba); otherwise says so and goes back to it.
    bool KorlatRendben(ui::NumEdit* e);
    // The item's account ("Számla :"), when one is given, is one that can exist; else says why.
    bool SzamlaRendben();
    // The workplace, when one is given, is a code of the company's; else says so and goes back to it.
    bool MunkahelyRendben();

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void accept() override;
    void done(int r) override;

  private:
    void FormShow();
    void SzerkesztesExit(QWidget* w);
    bool SzerkesztesKeyDown(QWidget* w, int key);
    void KodExit();
    // An unknown code refused: told, the focus back on its edit with the text kept.
    void KodElutasit(ui::MaskEdit* e);
    bool SzamRendben(ui::NumEdit* e);
    // A number field's text read against its range, and taken into the item only when accepted.
    masterdata::SzamBevitel SzamBevitel(const ui::NumEdit* e) const;
    void SzamBe(const ui::NumEdit* e, std::optional<double>& mezo) const;
    std::vector<ui::NumEdit*> SzamMezok() const;
    void AdatMezokEngedelyez(bool be);
    // The controls into the item, and the item into the controls (a control whose value is already
    // the item's keeps its text as typed).
    void Beolvas();
    void Kiir();
    // The figures the clerk typed that the last field routine computed anew, told.
    void FelulirasTudatas();
    std::vector<QWidget*> AdatMezok() const;

    const Kornyezet& k_;
    const TetelLista& l_;
    std::unique_ptr<TetelBevitel> bevitel_;
    bool zaras_ = false;
    bool shown_ = false;
};

} // namespace payroll
