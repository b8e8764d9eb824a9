// The error of the pension insurance data service's collection and of the record sheet: they cannot
// be made, and the text (the user's message) says why, naming the value-set parameter at fault.
#pragma once

#include <stdexcept>

namespace dataservices {

struct NyenyiHiba : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace dataservices
