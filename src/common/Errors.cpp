#include "common/Errors.h"

#include "common/AtomicFile.h"
#include "engine/Errors.h"

#include <filesystem>
#include <limits>
#include <new>
#include <stdexcept>
#include <system_error>

namespace common {

namespace {
constexpr const char* kTulcsordulas = "Egész szám túlcsordulás!";
constexpr const char* kTartomanyon = "Az érték kívül esik a megengedett tartományon!";

std::string WithContext(const char* text, const std::string& context) {
    return context.empty() ? std::string(text) : std::string(text) + " (" + context + ")";
}
} // namespace

OverflowError::OverflowError(const std::string& context)
    : CheckedArithmeticError(WithContext(kTulcsordulas, context)) {}

RangeError::RangeError(const std::string& context)
    : CheckedArithmeticError(WithContext(kTartomanyon, context)) {}

ConversionError::ConversionError(const std::string& text, Kind kind)
    : CheckedArithmeticError("'" + text + "' nem érvényes " +
                             (kind == Kind::Integer ? "egész szám" : "szám")) {}

std::string HibaSzoveg(const std::exception& e) {
    // The most derived kinds first: length_error and out_of_range are logic errors, overflow_error
    // and range_error runtime errors; the program's own errors derive from none of these.
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return engine::kNincsMemoria;
    // A folder or a file the system refused (a full disk, no permission): the path and the cause.
    if (const auto* f = dynamic_cast<const std::filesystem::filesystem_error*>(&e))
        return "A művelet nem sikerült a(z) " + f->path1().string() +
               " útvonalon: " + FajlHibaOka(f->code().value()) + ".";
    // Any other refusal of the system (a stream's, a thread's, a lock's): the library's words are
    // English, the system's cause is told in the program's.
    if (const auto* r = dynamic_cast<const std::system_error*>(&e))
        return r->code().category() == std::generic_category() ||
                       r->code().category() == std::system_category()
                   ? "A művelet nem sikerült: " + FajlHibaOka(r->code().value()) + "."
                   : std::string("A fájl olvasása vagy írása nem sikerült.");
    if (dynamic_cast<const std::out_of_range*>(&e) || dynamic_cast<const std::length_error*>(&e) ||
        dynamic_cast<const std::range_error*>(&e))
        return WithContext(kTartomanyon, e.what());
    if (dynamic_cast<const std::overflow_error*>(&e) || dynamic_cast<const std::underflow_error*>(&e))
        return WithContext(kTulcsordulas, e.what());
    if (dynamic_cast<const std::invalid_argument*>(&e))
        return WithContext("Érvénytelen érték!", e.what());
    return e.what();
}

int32_t CheckedInt32(int64_t v) {
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw RangeError(std::to_string(v) + " nem fér el 32 biten");
    return static_cast<int32_t>(v);
}

} // namespace common
