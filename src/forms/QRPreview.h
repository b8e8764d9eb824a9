// The preview control: shows one prepared page of a report at a zoom, inside a scroll area.
#pragma once

#include "report/Report.h"

#include <QScrollArea>

#include <memory>

class QRPreviewPage;

class QRPreview : public QScrollArea {
    Q_OBJECT
  public:
    explicit QRPreview(QWidget* parent = nullptr);

    // The prepared pages shown (the report's printer); null: none.
    void SetPrinter(std::shared_ptr<report::PreparedPages> printer);
    const std::shared_ptr<report::PreparedPages>& Printer() const { return printer_; }
    int PageCount() const { return printer_ ? printer_->PageCount() : 0; }

    int PageNumber() const { return pageNumber_; }
    // A page number below 1 or above the page count is ignored.
    void SetPageNumber(int n);

    int Zoom() const { return zoom_; } // percent
    void SetZoom(int percent);
    void ZoomToFit(); // the whole page in the window
    void ZoomTo100();
    void ZoomToWidth(); // the page's width fills the window

    // A further page arrived (the page shown may have come into existence).
    void PagesChanged();

  private:
    friend class QRPreviewPage;
    void UpdatePageSize();
    std::shared_ptr<report::PreparedPages> printer_;
    QRPreviewPage* page_;
    int pageNumber_ = 1;
    int zoom_ = 100;
};
