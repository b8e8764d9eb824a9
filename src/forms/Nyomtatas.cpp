#include "forms/Nyomtatas.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/ScopeGuard.h"
#include "forms/QRPreview.h"
#include "forms/ReportPrinting.h"
#include "forms/Varjon.h"
#include "ui/Modal.h"
#include "ui/Vedett.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

std::function<bool(QPrinter&, int, QWidget*)> TNyomtatasForm::PrintSetupHook;
std::function<void(TNyomtatasForm&)> TNyomtatasForm::PdfExportHook;

namespace {
constexpr int kMinWidth = 451;
constexpr int kPanelHeight = 40;
constexpr int kButtonHeight = 30;
} // namespace

TNyomtatasForm::TNyomtatasForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("NyomtatasForm"));
    setWindowTitle(QStringLiteral("Nyomtatás"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    setMinimumWidth(kMinWidth);
    resize(1000, 760);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(kPanelHeight);
    QRPreview1 = new QRPreview(this);
    lay->addWidget(Panel1);
    lay->addWidget(QRPreview1, 1);

    auto make = [&](int tag, const QString& caption, QStyle::StandardPixmap icon, int width) {
        auto* b = new QPushButton(caption, Panel1);
        b->setObjectName(QStringLiteral("BitBtn%1").arg(tag));
        b->setProperty("Tag", tag);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        if (icon != QStyle::SP_CustomBase)
            b->setIcon(style()->standardIcon(icon));
        b->resize(width, kButtonHeight);
        connect(b, &QPushButton::clicked, this, [this, tag] { ui::Vedett(this, [&] { BitBtnClick(tag); }); });
        return b;
    };
    BitBtn1 = make(1, QStringLiteral("Nyomtat"), QStyle::SP_CustomBase, 90);
    BitBtn3 = make(3, QStringLiteral("▣"), QStyle::SP_CustomBase, 34);
    BitBtn4 = make(4, QStringLiteral("1:1"), QStyle::SP_CustomBase, 34);
    BitBtn5 = make(5, QStringLiteral("↔"), QStyle::SP_CustomBase, 34);
    BitBtn6 = make(6, {}, QStyle::SP_MediaSkipBackward, 34);
    BitBtn7 = make(7, {}, QStyle::SP_MediaSeekBackward, 34);
    BitBtn8 = make(8, {}, QStyle::SP_MediaSeekForward, 34);
    BitBtn9 = make(9, {}, QStyle::SP_MediaSkipForward, 34);
    BitBtn10 = make(10, QStringLiteral("PDF"), QStyle::SP_CustomBase, 60);
    BitBtn11 = make(11, QStringLiteral("E-mail"), QStyle::SP_CustomBase, 60);
    BitBtn11->setVisible(false);
    BitBtn2 = make(2, QStringLiteral("Kilépés"), QStyle::SP_DialogCloseButton, 90);
    int x = 8;
    for (QPushButton* b :
         {BitBtn1, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7, BitBtn8, BitBtn9, BitBtn10}) {
        b->move(x, (kPanelHeight - kButtonHeight) / 2);
        x += b->width() + 4;
    }
    Label1 = new QLabel(QStringLiteral("/"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(x + 6, 0, 70, kPanelHeight);
    Label2 = new QLabel(QStringLiteral("A lista nem teljes! A felgyűjtés megszakadt."), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    Label2->setGeometry(x + 80, 0, 320, kPanelHeight);

    // FormCreate: the wait window lives as long as this window.
    VarjonForm = new TVarjonForm(this);
    Label2->setVisible(false);
    connect(VarjonForm, &QDialog::finished, this, [this] { PlaceExitButton(); });
    PlaceExitButton();
}

TNyomtatasForm::~TNyomtatasForm() {
    // FormClose: the preview no longer holds the report's pages.
    QRPreview1->SetPrinter(nullptr);
}

QList<QPushButton*> TNyomtatasForm::Buttons() const {
    return {BitBtn1, BitBtn2, BitBtn3, BitBtn4,  BitBtn5, BitBtn6,
            BitBtn7, BitBtn8, BitBtn9, BitBtn10, BitBtn11};
}

void TNyomtatasForm::PlaceExitButton() {
    BitBtn2->move(Panel1->width() - BitBtn2->width() - 8, (kPanelHeight - kButtonHeight) / 2);
}

void TNyomtatasForm::SetPageLabel() {
    Label1->setText(QStringLiteral("%1/%2").arg(QRPreview1->PageNumber()).arg(QRPreview1->PageCount()));
}

void TNyomtatasForm::SetButtonsEnabled(bool on) {
    for (QPushButton* b : Buttons())
        b->setEnabled(on);
}

void TNyomtatasForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!shownOnce_) {
        shownOnce_ = true;
        setWindowState(windowState() | Qt::WindowMaximized);
        // After the show has finished: the wait window goes modal on top of this one.
        QTimer::singleShot(0, this, [this] { FormShow(); });
    }
}

void TNyomtatasForm::FormShow() {
    // The preparation starts once the wait window is up (inside its modal loop).
    QTimer::singleShot(0, this, [this] { StartPreparation(); });
    ui::ShowModal(*VarjonForm);
    PlaceExitButton();
}

void TNyomtatasForm::StartPreparation() {
    if (preparing_ || prepared_)
        return;
    prepared_ = true;
    if (!quickRep_) {
        VarjonForm->CloseWindow();
        keyPreview_ = true;
        emit preparationEnded();
        return;
    }
    QRPreview1->SetPrinter(quickRep_->Printer());
    preparing_ = true;
    std::exception_ptr error;
    try {
        quickRep_->Prepare([this](const report::Page&, int) {
            QRPreview1PageAvailable();
            QCoreApplication::processEvents();
            return true;
        });
    } catch (...) {
        error = std::current_exception();
    }
    preparing_ = false;
    QRPreview1PageAvailable(); // the report is finished (or stopped)
    QRPreview1->PreparationEnded();
    emit preparationEnded();
    if (error) {
        if (OnPreparationError)
            OnPreparationError(error);
        close();
    }
}

void TNyomtatasForm::QRPreview1PageAvailable() {
    QRPreview1->PagesChanged();
    SetPageLabel();
    const auto printer = quickRep_ ? quickRep_->Printer() : nullptr;
    if (printer && printer->Busy()) {
        if (VarjonForm->Abort == 1) {
            if (!printer->CancelRequested()) {
                printer->Cancel();
                Label2->setVisible(true);
                VarjonForm->CloseWindow();
            }
        } else {
            VarjonForm->Label3->setText(QString::number(printer->PageCount()));
            if (!VarjonForm->BitBtn1->isEnabled() && printer->PageCount() >= 1)
                VarjonForm->BitBtn1->setEnabled(true);
        }
        emit pageAvailable(printer->PageCount());
    } else {
        VarjonForm->CloseWindow();
        keyPreview_ = true;
    }
}

void TNyomtatasForm::BitBtnClick(int tag) {
    switch (tag) {
    case 1:
        Print();
        break;
    case 2:
        close();
        break;
    case 3:
        QRPreview1->ZoomToFit();
        break;
    case 4:
        QRPreview1->ZoomTo100();
        break;
    case 5:
        QRPreview1->ZoomToWidth();
        break;
    case 6:
        QRPreview1->SetPageNumber(1);
        SetPageLabel();
        break;
    case 7:
        QRPreview1->SetPageNumber(QRPreview1->PageNumber() - 1);
        SetPageLabel();
        break;
    case 8:
        QRPreview1->SetPageNumber(QRPreview1->PageNumber() + 1);
        SetPageLabel();
        break;
    case 9:
        QRPreview1->SetPageNumber(QRPreview1->PageCount());
        SetPageLabel();
        break;
    case 10:
        ExportPdf();
        break;
    default:
        break; // 11, "E-mail": no action
    }
}

void TNyomtatasForm::Print() {
    if (!quickRep_)
        return;
    SetButtonsEnabled(false);
    // A page that cannot be read back stops the print with its reason; the buttons work again.
    const common::ScopeGuard ujra([this] { SetButtonsEnabled(true); });
    const auto printer = quickRep_->Printer();
    QPrinter qp(QPrinter::HighResolution);
    qp.setFullPage(true);
    qp.setPageSize(QPageSize(QPageSize::A4));
    qp.setPageOrientation(printer->PageOrientation() == report::Orientation::Landscape
                              ? QPageLayout::Landscape
                              : QPageLayout::Portrait);
    qp.setDocName(QString::fromStdString(quickRep_->ReportTitle));
    const int count = printer->PageCount();
    bool ok;
    if (PrintSetupHook) {
        ok = PrintSetupHook(qp, count, this);
    } else {
        QPrintDialog dlg(&qp, this);
        dlg.setOption(QAbstractPrintDialog::PrintPageRange, count > 0);
        dlg.setOption(QAbstractPrintDialog::PrintToFile, true);
        dlg.setMinMax(1, std::max(1, count));
        ok = dlg.exec() == QDialog::Accepted;
    }
    quickRep_->Tag = ok ? 0 : 1;
    if (ok)
        forms::PrintPages(qp, *printer);
}

void TNyomtatasForm::ExportPdf() {
    SetButtonsEnabled(false);
    try {
        if (PdfExportHook)
            PdfExportHook(*this);
    } catch (const std::exception& e) {
        common::Dlg().Error(common::HibaSzoveg(e));
    }
    SetButtonsEnabled(true);
}

bool TNyomtatasForm::CanClose() const {
    return BitBtn2->isEnabled() && !preparing_;
}

void TNyomtatasForm::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (width() <= 450)
        resize(kMinWidth, height());
    PlaceExitButton();
}

void TNyomtatasForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Esc acts only once the report is complete.
        if (keyPreview_)
            close();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TNyomtatasForm::reject() {
    // Closing by the title bar or by the program comes here too; the window's rules decide.
    if (CanClose())
        QDialog::reject();
}

void TNyomtatasForm::closeEvent(QCloseEvent* e) {
    if (!CanClose()) {
        e->ignore();
        return;
    }
    VarjonForm->CloseWindow();
    QDialog::closeEvent(e);
}
