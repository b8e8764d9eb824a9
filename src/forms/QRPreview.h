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

    // A further page arrived. The page shown is laid out and drawn again only when that changes
    // what it shows: the page shown came into existence, or the pages began anew (fewer than
    // before). Drawing the page shown anew for each of a thousand arriving pages was most of what
    // preparing a long report cost.
    void PagesChanged();
    // The preparation ended (finished, stopped or failed): the page shown is laid out and drawn as
    // the pages now stand, whatever arrived before.
    void PreparationEnded();

  private:
    friend class QRPreviewPage;
    void UpdatePageSize();
    bool ShownPageExists() const { return pageNumber_ <= PageCount(); }
    std::shared_ptr<report::PreparedPages> printer_;
    QRPreviewPage* page_;
    int pageNumber_ = 1;
    int zoom_ = 100;
    // What the page shown was last laid out for: the page count then, and whether the page shown
    // was among those pages.
    int laidOutCount_ = 0;
    bool laidOutShown_ = false;
};
