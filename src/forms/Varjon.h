// The wait window shown while a report is being prepared: the number of pages prepared so far,
// a sign of life, and "Megszakít" to stop the preparation.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class TVarjonForm : public QDialog {
    Q_OBJECT
  public:
    explicit TVarjonForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QProgressBar* ProgressBar1;
    QTimer* Timer1;
    QPushButton* BitBtn1;
    int Abort = 0; // 1 once "Megszakít" was pressed

    void Timer1Timer();
    void BitBtn1Click();
    // Closes the window from the program (the user cannot close it: it has no title-bar buttons
    // and ignores Esc).
    void CloseWindow();

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

  private:
    bool closingByProgram_ = false;
};
