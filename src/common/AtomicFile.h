// Writing a whole file so that the chosen name holds either the previous file or the complete new
// one, never a half-written one: the data go to a temporary file beside it, which is renamed over
// the name at the end.
#pragma once

#include <string>
#include <string_view>

namespace common {

// Throws std::runtime_error naming the file and the system's reason when anything fails; the
// temporary file is removed then.
void WriteFileAtomically(const std::string& path, std::string_view data);

} // namespace common
