// The calendar window: the year's days in a grid, the day's kind in general and for nine work
// schedules. "Törlés" rebuilds the year (weekends rest days), "Feltöltés" copies the general kind
// into the schedules, and a typed 0, 1 or 2 sets one day of one schedule. Every change is written at
// once; on closing, "Menti a módosításokat?" answered No puts back the calendar as it was when the
// window opened, when the window changed anything.
#pragma once

#include "masterdata/NaptarKarbantartas.h"
#include "ui/Button.h"
#include "ui/DBEditGrid.h"
#include "ui/MaskEdit.h"

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;

namespace masterdata {

class TSzervizNaptarForm : public QDialog {
    Q_OBJECT
  public:
    explicit TSzervizNaptarForm(QWidget* parent = nullptr);
    ~TSzervizNaptarForm() override;

    ui::MaskEdit* MaskEdit1; // the year, not editable
    ui::DataSource* DataSource1;
    ui::DBEditGrid* DBGrid1;
    ui::Button* BitBtn1; // "Törlés": the rebuild
    ui::Button* BitBtn3; // "Feltöltés": the schedules from the general kind
    ui::Button* BitBtn2; // "Kilépés"
    QProgressBar* ProgressBar1;
    QLabel* Panel1; // the "Munkarend" heading over the nine schedule columns

    void MaskEdit1Change();
    void BitBtn1Click();
    void BitBtn3Click();
    // The window has written to the calendar since it opened (a posted cell, a rebuild, a fill).
    bool Valtozott() const { return valtozott_; }

  protected:
    void done(int r) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    void FormCreate();
    void FormClose();
    void GridKeyDown(QKeyEvent* e, bool& handled);
    // A cell being edited is given up (the rebuild and the fill rewrite every day anyway).
    void SzerkesztesElvet();
    void MunkarendFejlec();

    NaptarPillanatkep pillanatkep_;
    bool valtozott_ = false;
    bool nyitva_ = false;
    std::function<void(engine::DataSet&)> afterPost_; // the data module's, put back on closing
};

} // namespace masterdata
