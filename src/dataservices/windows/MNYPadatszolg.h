// "Szerviz/MNYP adatszolgáltatás": the private pension fund's monthly data service of the current
// company. The clerk chooses the month, the fund (F2 picks), the return's kind and type and the
// folder, collects the month ("Lekérdezés"), checks or corrects the figures in the two grids (the
// summary above, the members below), writes the three files ("Adatszolg.") and prints the summary
// sheet ("Összesítő"). The folder defaults to ADATSZLG/<year>/MNYP_<fund>/<month> beside the year's
// data, following the month and the fund until the clerk chooses another with "...".
#pragma once

#include "data/AblakTablai.h"

#include "dataservices/MnypFajlok.h"
#include "engine/MemTable.h"
#include "ui/Button.h"
#include "ui/DBEditGrid.h"
#include "ui/DataSource.h"
#include "ui/MaskEdit.h"

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace engine {
class Table;
}

namespace forms {
class KodBevitel;
}

namespace dataservices {

class TMNYPadatszolgForm : public QDialog {
    Q_OBJECT
  public:
    explicit TMNYPadatszolgForm(QWidget* parent = nullptr);
    ~TMNYPadatszolgForm() override;

    ui::MaskEdit* CurrencyEdit1; // "Hónap :", tag 0
    ui::MaskEdit* MaskEdit7;     // "MNYP (F2) :", tag 0
    QLabel* Label2;              // the fund's name
    QComboBox* ComboBox1;        // "Bevallás jellege :", tag 0
    QComboBox* ComboBox2;        // "Bevallás fajtája :", tag 1
    QLabel* Label4;              // the kind's code
    QLabel* Label5;              // the type's code
    QLineEdit* Edit1;            // "Adatszolgáltatás könyvtára :"
    ui::Button* BitBtn5;         // "..."
    QLineEdit* Edit4;            // "Fájlnév kontroll :"
    QLineEdit* Edit5;            // "Alkönyvtár :"
    QLineEdit* Edit2;            // "Fájlnév fej :"
    QLineEdit* Edit3;            // "Fájlnév tétel :"
    ui::Button* BitBtn1;         // "Lekérdezés"
    ui::Button* BitBtn4;         // "Adatszolg."
    ui::Button* BitBtn3;         // "Összesítő"
    ui::Button* BitBtn2;         // "Kilépés"
    QLabel* Label3;              // the status
    QProgressBar* ProgressBar1;
    ui::DBEditGrid* DBGrid1; // the summary (mdFoglOssz)
    ui::DBEditGrid* DBGrid2; // the members (mdHaviForg)

    engine::MemTable mdHaviForg, mdFoglOssz;

    // --- handlers
    void FormShow();
    void Frissit();
    void MnypFajlnevek();
    void NyomtatasMehet();
    void SzerkesztesExit(QLineEdit* e);
    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

  private:
    int Honap() const;
    std::string Penztar() const;
    std::string CegKod() const; // the current company when it is in Cegek, else ""
    // Posts an edit still open in a grid; false (its message shown) when the post is refused.
    bool SzerkesztesRogzitese();
    bool Gyujtve() const;
    void FormClose();

    ui::DataSource* DataSource1;
    ui::DataSource* DataSource2;
    std::string valasztottKonyvtar_; // the folder chosen with "..." ("" : the default)
    dataservices::MnypFajlnevek nevek_;
    data::AblakTablai megnyitott_;
    bool shown_ = false;
    bool kilepes_ = false;
    forms::KodBevitel* penztarKod_ = nullptr; // the fund, checked on leaving and before the run
};

// Opens the window modally (the menu's "MNYP adatszolgáltatás").
void MNYPadatszolgMegnyit();

} // namespace dataservices
