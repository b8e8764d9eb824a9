#include "report/Band.h"

#include "report/Report.h"

namespace report {

Band::Band(Report& report, BandType type, std::string name, double height)
    : Height(height), report_(&report), type_(type), name_(std::move(name)) {}

Band::~Band() = default;

Item* Band::Adopt(std::unique_ptr<Item> item) {
    item->band_ = this;
    items_.push_back(std::move(item));
    return items_.back().get();
}

Label* Band::AddLabel(const std::string& name, const std::string& caption, double left, double top,
                      double width, double height) {
    auto l = std::make_unique<Label>();
    l->Name = name;
    l->Caption = caption;
    l->SetBounds(left, top, width, height);
    l->AutoSize = width <= 0;
    return static_cast<Label*>(Adopt(std::move(l)));
}

DBText* Band::AddDBText(const std::string& name, const std::string& field, double left, double top,
                        double width, double height, CellFormat format) {
    auto t = std::make_unique<DBText>();
    t->Name = name;
    t->DataField = field;
    t->Format = format;
    t->SetBounds(left, top, width, height);
    t->AutoSize = width <= 0;
    return static_cast<DBText*>(Adopt(std::move(t)));
}

SysData* Band::AddSysData(const std::string& name, SysDataKind data, double left, double top, double width,
                          double height) {
    auto s = std::make_unique<SysData>();
    s->Name = name;
    s->Data = data;
    s->SetBounds(left, top, width, height);
    s->AutoSize = width <= 0;
    return static_cast<SysData*>(Adopt(std::move(s)));
}

Shape* Band::AddShape(const std::string& name, ShapeKind shape, double left, double top, double width,
                      double height) {
    auto s = std::make_unique<Shape>();
    s->Name = name;
    s->ShapeType = shape;
    s->SetBounds(left, top, width, height);
    return static_cast<Shape*>(Adopt(std::move(s)));
}

Image* Band::AddImage(const std::string& name, std::shared_ptr<const QImage> picture, double left, double top,
                      double width, double height) {
    auto im = std::make_unique<Image>();
    im->Name = name;
    im->Picture = std::move(picture);
    im->SetBounds(left, top, width, height);
    return static_cast<Image*>(Adopt(std::move(im)));
}

Item* Band::FindItem(const std::string& name) const {
    for (const auto& i : items_)
        if (i->Name == name)
            return i.get();
    return nullptr;
}

} // namespace report
