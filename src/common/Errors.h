// The checked-arithmetic errors of the program: one family, so that a caller that abandons an
// operation on any of them catches CheckedArithmeticError once.
//
// The program's integer arithmetic, indexing and number conversions are checked everywhere: an
// overflow, an index or count outside its range, or a text that is not a number raises one of these
// and the operation is abandoned. The texts are the platform's own short wording, followed by the
// context that tells a reader of the log where it happened.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace common {

class CheckedArithmeticError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A result that does not fit its integer type.
class OverflowError : public CheckedArithmeticError {
  public:
    explicit OverflowError(const std::string& context = {});
};

// A value, index or length outside the range its target allows.
class RangeError : public CheckedArithmeticError {
  public:
    explicit RangeError(const std::string& context = {});
};

// A text that should be a number but is not.
class ConversionError : public CheckedArithmeticError {
  public:
    // The message names the offending text: "'abc' is not a valid integer value".
    explicit ConversionError(const std::string& text);
};

// The checked conversion of a 64-bit value (a rounded amount) into 32 bits: RangeError outside
// the signed 32-bit range.
int32_t CheckedInt32(int64_t v);

} // namespace common
