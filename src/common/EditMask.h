// The edit-mask language of the program's fields and masked edits, and the formatting of a value
// through a mask. Masks are written as the users of the original platform knew them:
//
//   "999999;1;_"   six optional digits; literals kept in the value; "_" shown in unfilled places
//   "9999/99/99"   "/" is the date separator (shown as "."), ":" the time separator
//   "ll;0; "       two optional letters; literals dropped from the value; blank shown as " "
//
// Mask characters: 0 required digit, 9 optional digit, # optional digit or sign, L/l letter
// (required/optional), A/a letter or digit, C/c any character, > upper case from here on,
// < lower case, <> case as typed, \ the next character is a literal, _ a literal blank,
// ! (alignment of optional characters) is accepted and ignored. Any other character is a literal.
// The optional parts after ";": 0 drops the literals from the value (anything else keeps them),
// and the last part is the character shown in an unfilled position (default "_").
//
// Plain C++ (no Qt): the file writers format values with FormatMaskText, the masked edit of the
// window kit translates the same parsed mask into its widget's behaviour.
#pragma once

#include <string>
#include <vector>

namespace common {

class EditMask {
  public:
    enum class Kind { Literal, Digit, DigitOrSign, Letter, AlphaNum, AnyChar };
    enum class Case { AsTyped, Upper, Lower };

    struct Position {
        Kind kind = Kind::Literal;
        bool required = false;
        Case caseMode = Case::AsTyped;
        char32_t literal = 0; // for Kind::Literal
    };

    EditMask() = default;
    explicit EditMask(const std::string& mask);

    bool IsEmpty() const { return positions_.empty(); }
    const std::string& Source() const { return source_; }
    const std::vector<Position>& Positions() const { return positions_; }
    bool SaveLiterals() const { return saveLiterals_; }
    char32_t Blank() const { return blank_; }
    int Length() const { return static_cast<int>(positions_.size()); }

    // Whether ch may stand in an input position (the blank is accepted in optional positions).
    bool Accepts(const Position& p, char32_t ch) const;

    // The text the edit shows for a field value (UTF-8). A value saved with literals carries them
    // at their places; one saved without literals fills the input positions only. Blanks in the
    // value and positions past its end show the blank character.
    std::string EditText(const std::string& value) const;

    // The value an edit's text stands for: input positions with the blank character read as " ",
    // literals kept or dropped as the mask says. Trailing blanks stay (the store drops them).
    std::string Value(const std::string& editText) const;

    // The edit text of an untouched edit: literals, and the blank in every input position.
    std::string EmptyEditText() const;

    // True when every required position of the edit text is filled.
    bool IsComplete(const std::string& editText) const;

    // The value laid into the mask with fill in the unfilled input positions.
    std::string Lay(const std::string& value, char32_t fill) const;

  private:
    std::string source_;
    std::vector<Position> positions_;
    bool saveLiterals_ = true;
    char32_t blank_ = U'_';
};

// The platform's FormatMaskText: lays value into the mask, literals inserted, unfilled positions
// shown as blanks. FormatMaskText("9999-99-99;0;*", "20150131") == "2015-01-31".
std::string FormatMaskText(const std::string& mask, const std::string& value);

// UTF-8 <-> UTF-32, used where text is counted in characters.
std::u32string Utf8ToU32(const std::string& s);
std::string U32ToUtf8(const std::u32string& s);

} // namespace common
