#include "forms/DataSetRowSource.h"

namespace forms {

report::Cell DataSetRowSource::ToCell(const engine::Value& v) {
    if (v.IsNull())
        return {};
    if (v.IsInteger())
        return report::Cell(v.Int());
    if (v.IsFloat())
        return report::Cell(v.Dbl());
    if (v.IsDate()) {
        report::CellDate d;
        v.Dt().ToYmd(d.year, d.month, d.day);
        return report::Cell(d);
    }
    return report::Cell(v.AsString());
}

report::Cell DataSetRowSource::Value(const std::string& field) const {
    return ToCell(ds_->FieldByName(field).AsValue());
}

} // namespace forms
