#include "common/Errors.h"

#include <limits>

namespace common {

namespace {
std::string WithContext(const char* text, const std::string& context) {
    return context.empty() ? std::string(text) : std::string(text) + " (" + context + ")";
}
} // namespace

OverflowError::OverflowError(const std::string& context)
    : CheckedArithmeticError(WithContext("Integer overflow", context)) {}

RangeError::RangeError(const std::string& context)
    : CheckedArithmeticError(WithContext("Range check error", context)) {}

ConversionError::ConversionError(const std::string& text, Kind kind)
    : CheckedArithmeticError("'" + text + "' is not a valid " +
                             (kind == Kind::Integer ? "integer" : "floating point") + " value") {}

int32_t CheckedInt32(int64_t v) {
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw RangeError(std::to_string(v) + " does not fit in 32 bits");
    return static_cast<int32_t>(v);
}

} // namespace common
