#include "report/RowSource.h"

#include <charconv>
#include <stdexcept>

namespace report {

bool Cell::AsNumber(double& out) const {
    if (IsInteger()) { out = static_cast<double>(Integer()); return true; }
    if (IsFloat()) { out = Float(); return true; }
    if (IsText()) {
        std::string s = Text();
        for (auto& c : s) if (c == ',') c = '.';
        size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
        if (b == std::string::npos) return false;
        s = s.substr(b, e - b + 1);
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size();
    }
    return false;
}

Cell MemoryRowSource::Value(const std::string& field) const {
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i] == field) {
            if (pos_ >= rows_.size()) return Cell();
            const auto& row = rows_[pos_];
            return i < row.size() ? row[i] : Cell();
        }
    }
    throw std::runtime_error("Field '" + field + "' not found");
}

} // namespace report
