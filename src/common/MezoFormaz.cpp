// MezoFormaz lives apart from the other field routines because it reads engine fields: a file
// writer that formats plain values links no dataset code.
#include "common/Dialogs.h"
#include "common/FileKezelesUnit.h"
#include "common/Szoveg.h"

namespace common {

std::string MezoFormaz(const engine::Field& field, uint16_t width, std::string_view pad, uint8_t flag) {
    switch (field.DataType()) {
    case engine::FieldType::String:
        if (width == 0)
            return field.IsNull() ? std::string() : JelzoMezo(field.AsString());
        return SzovegMezo(field.IsNull() ? std::string() : common::Trim(field.AsString()), width, pad, flag);
    case engine::FieldType::SmallInt:
    case engine::FieldType::Integer:
        return SzamMezo(width, field.IsNull() ? 0.0 : static_cast<double>(field.AsInteger()));
    case engine::FieldType::Float:
        return SzamMezo(width, field.IsNull() ? 0.0 : field.AsFloat());
    case engine::FieldType::Date:
        return field.IsNull() ? SzovegMezo("", width, pad, flag) : DatumMezo(width, field.AsDate());
    default:
        // The file is still written (with an empty field); the message tells which field to look at.
        Dlg().ShowMessage("Nem található a mező típusa: " + field.FieldName());
        return {};
    }
}

} // namespace common
