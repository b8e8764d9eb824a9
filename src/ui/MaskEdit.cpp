#include "ui/MaskEdit.h"

#include "ui/Bevitel.h"

#include <QEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QValidator>

namespace ui {

namespace {

using Kind = common::EditMask::Kind;

// Our mask position -> Qt's input mask character (optional, required).
struct QtChar {
    Kind kind;
    char optional;
    char required;
};
constexpr QtChar kQtChars[] = {
    {Kind::Digit, '0', '9'},    {Kind::DigitOrSign, '#', '#'}, {Kind::Letter, 'a', 'A'},
    {Kind::AlphaNum, 'n', 'N'}, {Kind::AnyChar, 'x', 'X'},
};

// Characters with a meaning in Qt's masks; as literals they are escaped.
constexpr const char* kQtSpecial = "AaNnXx90Dd#HhBb><![]{}\\;";

} // namespace

QString QtInputMask(const common::EditMask& m) {
    if (m.IsEmpty())
        return {};
    QString out;
    auto caseMode = common::EditMask::Case::AsTyped;
    for (const auto& p : m.Positions()) {
        if (p.caseMode != caseMode) {
            caseMode = p.caseMode;
            out += caseMode == common::EditMask::Case::Upper   ? QChar('>')
                   : caseMode == common::EditMask::Case::Lower ? QChar('<')
                                                               : QChar('!');
        }
        if (p.kind == Kind::Literal) {
            QString lit = QString::fromStdU32String(std::u32string(1, p.literal));
            if (lit.size() == 1 && QString::fromLatin1(kQtSpecial).contains(lit[0]))
                out += QChar('\\');
            out += lit;
            continue;
        }
        for (const auto& q : kQtChars)
            if (q.kind == p.kind)
                out += QChar(p.required ? q.required : q.optional);
    }
    out += QChar(';');
    out += QString::fromStdU32String(std::u32string(1, m.Blank()));
    return out;
}

// A click past the typed part of a masked edit would put the cursor where typing is lost (a mask
// takes a character only in its own position): when the click ends the cursor goes to the first
// unfilled position instead. A click inside the typed part stays where it is, for correcting one character.
class KattintasSzuro : public QObject {
  public:
    explicit KattintasSzuro(MaskEdit* e) : QObject(e), e_(e) {}

  protected:
    bool eventFilter(QObject* o, QEvent* ev) override {
        // The press has placed the cursor by then; a drag has selected text, which stays.
        if (o != e_ || ev->type() != QEvent::MouseButtonRelease)
            return false;
        const auto* m = static_cast<QMouseEvent*>(ev);
        if (e_->Mask().IsEmpty() || m->button() != Qt::LeftButton || (m->modifiers() & Qt::ShiftModifier) ||
            e_->hasSelectedText())
            return false;
        const int ures = ElsoUresPozicio();
        if (ures >= 0 && e_->cursorPosition() > ures)
            e_->setCursorPosition(ures);
        return false;
    }

  private:
    // The first input position that shows the blank; -1 when every one is filled.
    int ElsoUresPozicio() const {
        const common::EditMask& mask = e_->Mask();
        const auto& pos = mask.Positions();
        const std::u32string u = common::Utf8ToU32(e_->displayText().toStdString());
        for (size_t i = 0; i < pos.size() && i < u.size(); ++i)
            if (pos[i].kind != Kind::Literal && (u[i] == mask.Blank() || u[i] == U' '))
                return static_cast<int>(i);
        return -1;
    }

    MaskEdit* e_;
};

// Qt's mask takes any script's digit where the mask asks for one ("١٢" passes a "9"); the program
// reads 0-9 only (common::EditMask), so a digit of another script is refused as it is typed or
// pasted, masked or not: it would be stored as text no form or file reads as a number.
class LatinSzamjegy : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& szoveg, int&) const override {
        for (const QChar c : szoveg)
            if (c.isDigit() && (c < QLatin1Char('0') || c > QLatin1Char('9')))
                return Invalid;
        return Acceptable;
    }
};

MaskEdit::MaskEdit(QWidget* parent) : QLineEdit(parent) {
    installEventFilter(new KattintasSzuro(this));
    HosszFigyeles(this);
    setValidator(new LatinSzamjegy(this));
}

void MaskEdit::SetEditMask(const std::string& mask) {
    std::string value = Value();
    mask_ = common::EditMask(mask);
    setInputMask(QtInputMask(mask_));
    SetValue(mask_.IsEmpty() ? value : std::string());
}

void MaskEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (!mask_.IsEmpty() && e->reason() != Qt::MouseFocusReason)
        selectAll();
}

std::string MaskEdit::Value() const {
    if (mask_.IsEmpty())
        return text().toStdString();
    // An edit the clerk emptied holds no value: its literals alone ("        -        -" of an
    // account) are no account, no code and no day, and would be stored as if they were.
    if (IsBlank())
        return {};
    return mask_.Value(displayText().toStdString());
}

void MaskEdit::SetValue(const std::string& value) {
    if (mask_.IsEmpty())
        setText(QString::fromStdString(value));
    else
        setText(QString::fromStdString(mask_.EditText(value)));
}

bool MaskEdit::IsBlank() const {
    if (mask_.IsEmpty())
        return text().trimmed().isEmpty();
    const auto& pos = mask_.Positions();
    // Only the input positions count: literals are not something the user entered.
    std::u32string u = common::Utf8ToU32(displayText().toStdString());
    for (size_t i = 0; i < pos.size() && i < u.size(); ++i)
        if (pos[i].kind != Kind::Literal && u[i] != mask_.Blank() && u[i] != U' ')
            return false;
    return true;
}

} // namespace ui
