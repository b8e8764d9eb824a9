// A box of the dialog seam is up (ui::QtDialogs: a notice, a question, an input box, a wait): a word
// the program says or asks on the way of the work a key or a click started, not a window that work
// opened for its own sake. ui::Button reads it: the Enter that closes such a box leaves the button
// that started the work aimed at.
#pragma once

namespace ui {

// For as long as it lives, a box of the seam is up.
class DobozAlatt {
  public:
    DobozAlatt() { ++Szam(); }
    ~DobozAlatt() { --Szam(); }
    DobozAlatt(const DobozAlatt&) = delete;
    DobozAlatt& operator=(const DobozAlatt&) = delete;

    static bool Fent() { return Szam() > 0; }

  private:
    static int& Szam() {
        static int n = 0;
        return n;
    }
};

} // namespace ui
