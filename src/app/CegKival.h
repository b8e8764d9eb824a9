// The company selection dialog ("Törzskezelés/Cég kiválasztása"): moves on the data module's open
// Cegek table and switches to the shown company on "OK".
#pragma once

#include <QDialog>

class QLabel;

namespace ui {
class Button;
class DataSource;
class DBEdit;
class DBText;
} // namespace ui

namespace forms {
class TKivalasztForm;
}

namespace app {

class TCegKivalForm : public QDialog {
    Q_OBJECT
  public:
    explicit TCegKivalForm(QWidget* parent = nullptr);
    ~TCegKivalForm() override;

    QLabel *Label1, *Label2, *Label3;
    ui::DBEdit* DBEdit1;
    ui::DBText *DBText1, *DBText2;
    ui::Button *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4; // "-", "+", "Home", "End"
    ui::Button* BitBtn6;                               // "OK"
    ui::Button* BitBtn5;                               // "Kilépés"
    ui::DataSource* DataSourceCegek;
    forms::TKivalasztForm* KivalasztForm; // the pick dialog of F2, made with the window

    void FormKeyDown(int key, Qt::KeyboardModifiers mods);
    void BitBtnClick(int tag);
    void BitBtn6Click();
    void BitBtn5Click();

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace app
