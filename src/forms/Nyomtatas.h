// The report preview window every list of the program shows: pages arrive while the report is
// prepared (a wait window counts them and can stop it), the user pages and zooms through them,
// prints them through the printer set-up dialog and exports them to PDF.
#pragma once

#include "report/Report.h"

#include <QDialog>

#include <exception>
#include <functional>

class QLabel;
class QPrinter;
class QPushButton;
class QRPreview;
class TVarjonForm;

class TNyomtatasForm : public QDialog {
    Q_OBJECT
  public:
    explicit TNyomtatasForm(QWidget* parent = nullptr);
    ~TNyomtatasForm() override;

    QWidget* Panel1;
    QLabel* Label1;        // "current/count"
    QLabel* Label2;        // the warning of a stopped preparation
    QPushButton* BitBtn1;  // tag 1 "Nyomtat"
    QPushButton* BitBtn2;  // tag 2 "Kilépés"
    QPushButton* BitBtn3;  // tag 3 whole page
    QPushButton* BitBtn4;  // tag 4 100 %
    QPushButton* BitBtn5;  // tag 5 page width
    QPushButton* BitBtn6;  // tag 6 first page
    QPushButton* BitBtn7;  // tag 7 previous page
    QPushButton* BitBtn8;  // tag 8 next page
    QPushButton* BitBtn9;  // tag 9 last page
    QPushButton* BitBtn10; // tag 10 "PDF"
    QPushButton* BitBtn11; // tag 11 "E-mail", never visible
    QRPreview* QRPreview1;
    TVarjonForm* VarjonForm = nullptr;

    // The report whose pages are shown (set by the report form's preview handler).
    void SetReport(report::Report* r) { quickRep_ = r; }
    report::Report* Report() const { return quickRep_; }

    void BitBtnClick(int tag);
    void QRPreview1PageAvailable();
    bool KeyPreview() const { return keyPreview_; }
    // Whether the window may close now ("Kilépés" enabled, the report not being prepared).
    bool CanClose() const;

    // Seams. The printer set-up dialog: fills printer (printer, copies, orientation, range within
    // 1..pageCount) and returns false when cancelled; default QPrintDialog.
    static std::function<bool(QPrinter&, int pageCount, QWidget* parent)> PrintSetupHook;
    // The PDF export, wired by the export's own unit; errors it throws are shown in a box.
    static std::function<void(TNyomtatasForm&)> PdfExportHook;
    // Where an error of the preparation goes (the report form rethrows it after the window closed).
    std::function<void(std::exception_ptr)> OnPreparationError;

  signals:
    void pageAvailable(int pageCount); // after each page notification was handled
    void preparationEnded();

  protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

  private:
    void FormShow();
    void StartPreparation();
    void PlaceExitButton();
    void SetPageLabel();
    void SetButtonsEnabled(bool on);
    void Print();
    void ExportPdf();
    QList<QPushButton*> Buttons() const;

    report::Report* quickRep_ = nullptr;
    bool keyPreview_ = false;
    bool shownOnce_ = false;
    bool preparing_ = false;
    bool prepared_ = false;
};
