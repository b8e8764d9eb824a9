// The January allowance repair window ("Szerviz/Javítás"), a one-off service over the stored payroll
// of the current company: "Javítás" asks first, then recodes to "999X" the January relief items
// ("327L", "327M", "328L", "328M") of every employee whose January was not full
// (payroll::JanuariKedvezmenyJavitas, one transaction) and lists each recoded item. Its menu item is
// kept hidden by the main window.
#pragma once

#include "ui/Button.h"
#include "ui/MaskEdit.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QProgressBar;

namespace payroll {

class TSzervizJavForm : public QDialog {
    Q_OBJECT
  public:
    explicit TSzervizJavForm(QWidget* parent = nullptr);

    ui::Button* BitBtn1; // "Javítás"
    ui::Button* BitBtn2; // "Kilépés"
    QProgressBar* ProgressBar1;
    QListWidget* ListBox1;
    // Hidden: the range of workplaces and employees of the payroll table; "Javítás" is enabled only
    // when all four hold a value (an empty payroll table leaves it disabled).
    ui::MaskEdit *MaskEdit1, *MaskEdit2, *MaskEdit5, *MaskEdit6;
    QLabel *Label3, *Label4, *Label7, *Label8; // the names beside them

    void BitBtn1Click();

  private:
    void Hatarok();
};

// The menu entry point: "Javítás" of the service menu.
void SzervizJavMegnyit();

} // namespace payroll
