// The printable items of a band: labels, data-bound texts, system data (page number, date),
// shapes (lines and boxes) and images. Positions are millimetres from the band's top-left corner.
// Band handlers change an item's text, visibility (Enabled), position, width, alignment and
// boldness between two prints; the next print of the band uses the new values.
#pragma once

#include "report/Format.h"
#include "report/PageModel.h"

#include <memory>
#include <string>

class QImage;

namespace report {

class Band;
class RowSource;

enum class ItemKind { Label, DBText, SysData, Shape, Image };

// Sides of a frame drawn around an item (column headings in boxes, form cells).
struct Frame {
    bool top = false, bottom = false, left = false, right = false;
    double width = 0.2; // mm
    void All(bool on = true) { top = bottom = left = right = on; }
    bool Any() const { return top || bottom || left || right; }
};

class Item {
  public:
    virtual ~Item() = default;
    virtual ItemKind Kind() const = 0;

    std::string Name;
    double Left = 0, Top = 0, Width = 0, Height = 0; // mm within the band
    bool Enabled = true;                             // a disabled item does not print
    report::Frame Frame;

    void SetBounds(double left, double top, double width, double height) {
        Left = left;
        Top = top;
        Width = width;
        Height = height;
    }
    Band* Parent() const { return band_; }

  private:
    friend class Band;
    Band* band_ = nullptr;
};

// The common part of every item that prints text.
class TextItem : public Item {
  public:
    Align Alignment = Align::Left; // within the item's width
    bool WordWrap = false;         // break at word boundaries within the width
    bool AutoSize = false;         // width from the text (also when Width is 0)
    bool AutoStretch = false;      // wrapped text taller than the item makes the band taller
    // Font: the report's font unless set here.
    std::string FontFamily; // empty: the report's
    double FontSize = 0;    // points; 0: the report's
    bool Bold = false, Italic = false, Underline = false;
};

// A fixed or computed text (QRLabel): Caption is set at design time or by a handler.
class Label : public TextItem {
  public:
    ItemKind Kind() const override { return ItemKind::Label; }
    std::string Caption;
};

// The value of a field of the current row (QRDBText), formatted.
class DBText : public TextItem {
  public:
    ItemKind Kind() const override { return ItemKind::DBText; }
    std::string DataField;
    RowSource* DataSet = nullptr; // null: the band's own rows (sub-detail) or the report's
    CellFormat Format = CellFormat::AsStored;
    std::string Mask; // number picture for CellFormat::Mask
};

enum class SysDataKind { PageNumber, Date, Time, ReportTitle };

// Data of the report itself: the page number, the date of the program's clock ("YYYY.MM.DD").
class SysData : public TextItem {
  public:
    ItemKind Kind() const override { return ItemKind::SysData; }
    SysDataKind Data = SysDataKind::PageNumber;
    std::string Prefix; // printed before the value
};

enum class ShapeKind { HorizontalLine, VerticalLine, Rectangle };

// Lines are drawn through the middle of the item's rectangle (a rule of height 0 at its Top).
class Shape : public Item {
  public:
    ItemKind Kind() const override { return ItemKind::Shape; }
    ShapeKind ShapeType = ShapeKind::HorizontalLine;
    double Pen = 0.2; // mm
};

class Image : public Item {
  public:
    ItemKind Kind() const override { return ItemKind::Image; }
    std::shared_ptr<const QImage> Picture;
};

} // namespace report
