#include "forms/QRPreview.h"

#include "common/Errors.h"
#include "report/Render.h"

#include <QPainter>
#include <QScrollBar>

namespace {
// Screen pixels per 0.1 mm at 100 %.
double PixelsPerUnit(int zoom) {
    return 96.0 / 254.0 * zoom / 100.0;
}
} // namespace

class QRPreviewPage : public QWidget {
  public:
    explicit QRPreviewPage(QRPreview* owner) : QWidget(owner), owner_(owner) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const auto& pr = owner_->printer_;
        const int n = owner_->pageNumber_;
        if (!pr || n < 1 || n > pr->PageCount())
            return;
        try {
            report::RenderPage(p, pr->GetPage(n - 1), QRectF(0, 0, width(), height()));
        } catch (const std::exception& e) {
            // A page that cannot be read back (its temporary file gone bad): the reason where the
            // page would be, since no message box may open inside a paint.
            p.setPen(Qt::red);
            p.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                       QString::fromStdString(common::HibaSzoveg(e)));
        }
    }

  private:
    QRPreview* owner_;
};

QRPreview::QRPreview(QWidget* parent) : QScrollArea(parent), page_(new QRPreviewPage(this)) {
    setObjectName(QStringLiteral("QRPreview1"));
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWidget(page_);
    UpdatePageSize();
}

void QRPreview::SetPrinter(std::shared_ptr<report::PreparedPages> printer) {
    printer_ = std::move(printer);
    pageNumber_ = 1;
    UpdatePageSize();
}

void QRPreview::SetPageNumber(int n) {
    if (n < 1 || n > PageCount())
        return;
    pageNumber_ = n;
    UpdatePageSize();
    page_->update();
}

void QRPreview::SetZoom(int percent) {
    zoom_ = std::clamp(percent, 5, 800);
    UpdatePageSize();
}

namespace {
QSize PageUnits(const std::shared_ptr<report::PreparedPages>& pr, int n) {
    if (pr && n >= 1 && n <= pr->PageCount())
        return QSize(pr->PageWidth(n - 1), pr->PageHeight(n - 1));
    if (pr && pr->PageOrientation() == report::Orientation::Landscape)
        return QSize(2970, 2100);
    return QSize(2100, 2970);
}
} // namespace

void QRPreview::ZoomToFit() {
    const QSize u = PageUnits(printer_, pageNumber_);
    const QSize vp = maximumViewportSize();
    const double zx = (vp.width() - 4) / (u.width() * PixelsPerUnit(100));
    const double zy = (vp.height() - 4) / (u.height() * PixelsPerUnit(100));
    SetZoom(static_cast<int>(std::min(zx, zy) * 100));
}

void QRPreview::ZoomTo100() {
    SetZoom(100);
}

void QRPreview::ZoomToWidth() {
    const QSize u = PageUnits(printer_, pageNumber_);
    const int w = maximumViewportSize().width() - verticalScrollBar()->sizeHint().width() - 4;
    SetZoom(static_cast<int>(w / (u.width() * PixelsPerUnit(100)) * 100));
}

void QRPreview::PagesChanged() {
    const int count = PageCount();
    if (count < laidOutCount_ || ShownPageExists() != laidOutShown_)
        UpdatePageSize();
    else
        laidOutCount_ = count;
}

void QRPreview::PreparationEnded() {
    UpdatePageSize();
}

void QRPreview::UpdatePageSize() {
    laidOutCount_ = PageCount();
    laidOutShown_ = ShownPageExists();
    const QSize u = PageUnits(printer_, pageNumber_);
    const double s = PixelsPerUnit(zoom_);
    page_->resize(static_cast<int>(u.width() * s), static_cast<int>(u.height() * s));
    page_->update();
}
