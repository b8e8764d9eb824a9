// How a writer of the room fails: the failure of the file itself and the system's causes in the
// user's words. Every unit of the room throws it, from the locks and hidden files up to the writers,
// so it stands below them all.
#pragma once

#include <stdexcept>
#include <string>

namespace files {

// A failure of the file itself; the text is the cause in the user's words ("Nincs elég hely a
// lemezen.").
struct FajlHiba : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The user's words for a system error number ("Nincs elég hely a lemezen.").
std::string RendszerHibaSzoveg(int hibaszam);
// The same of a file the program keeps for itself (engine::SajatFajlHibaOka).
std::string SajatFajlHibaSzoveg(int hibaszam);

} // namespace files
