/*
 * Builds the hand-filled date lines: an empty year gives an empty line, otherwise the year
 * followed by dotted month and day.
 */
#include "documents/Kelt.h"

namespace documents {

std::string DatumSor(const std::string& ev) {
    return ev.empty() ? std::string() : ev + ". ............hó ......nap";
}

std::string KeltSor(const std::string& ev) {
    return ev.empty() ? std::string() : "......................... " + DatumSor(ev);
}

} // namespace documents
