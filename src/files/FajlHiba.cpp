#include "files/FajlHiba.h"

#include "common/AtomicFile.h"
#include "engine/Errors.h"

#include <cctype>

namespace files {

namespace {

// The cause as a sentence of its own (its first letter is ASCII).
std::string Mondat(std::string s) {
    s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s + ".";
}

} // namespace

std::string RendszerHibaSzoveg(int hibaszam) {
    return Mondat(common::FajlHibaOka(hibaszam));
}

std::string SajatFajlHibaSzoveg(int hibaszam) {
    return Mondat(engine::SajatFajlHibaOka(hibaszam));
}

} // namespace files
