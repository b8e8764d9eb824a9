// The masked edit: a line edit that speaks the program's mask language (common/EditMask.h).
// Qt's input masks use other letters ("9" is a required digit there, an optional one here), so the
// translation to Qt's form happens in QtInputMask and nowhere else; the value is computed from the
// shown text by the parsed mask itself, so blanks and literals behave as the program expects.
#pragma once

#include "common/EditMask.h"

#include <QLineEdit>
#include <optional>
#include <string>

namespace ui {

// The Qt input mask for a parsed mask ("" for no mask).
QString QtInputMask(const common::EditMask& m);

class MaskEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
  public:
    explicit MaskEdit(QWidget* parent = nullptr);

    int Tag() const { return tag_; }
    void SetTag(int t) { tag_ = t; }

    // Sets the mask ("" for none); the edit then shows the mask's empty text.
    void SetEditMask(const std::string& mask);
    const common::EditMask& Mask() const { return mask_; }

    // The value the edit holds (the platform's Text): with a mask, unfilled positions read as
    // blanks and literals are kept or dropped as the mask says, and an edit with no input position
    // filled holds "" (not its literals); without one, the text as typed.
    std::string Value() const;
    void SetValue(const std::string& value);
    // What the user sees, blank characters included (the platform's EditText).
    std::string EditText() const { return displayText().toStdString(); }
    // True when the value holds nothing but blanks (and literals).
    bool IsBlank() const;

    // A paste the edit reads in a form of its own (the date edit: a whole date in any form the
    // program reads one), before the mask takes it character by character: "" when taken, the
    // refusal when the text is of that form but refused (told naming the field, the text staying
    // as it was), nullopt when it is of no such form.
    virtual std::optional<std::string> SajatBeillesztes(const QString& szoveg) {
        (void)szoveg;
        return std::nullopt;
    }

  protected:
    // Entering a masked edit selects its whole text, so typing starts at the first position
    // whatever the edit holds (the old platform's AutoSelect); a mouse click places the cursor.
    void focusInEvent(QFocusEvent* e) override;

  private:
    common::EditMask mask_;
    int tag_ = 0;
};

} // namespace ui
