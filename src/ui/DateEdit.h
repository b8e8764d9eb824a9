// The date edit: "YYYY.MM.DD" through a mask whose empty text "    .  .  " means no date, with a
// drop-down calendar (the button at its right end, or Alt+Down). It takes a date as every other door
// of the program reads one (common::ParseDate): a month or a day of one digit ended by its point
// ("2012.1.1", shown as it is read, "2012.01.01"), blanks around a number ("2012. 01. 01."), the
// day's closing point; a whole date pasted in any of these forms.
#pragma once

#include "ui/MaskEdit.h"

#include <QDate>
#include <optional>

class QCalendarWidget;

namespace ui {

class DateEdit : public MaskEdit {
    Q_OBJECT
  public:
    explicit DateEdit(QWidget* parent = nullptr);

    enum class TextKind { Empty, Date, NoDate };
    // What the text holds: nothing (the empty mask text), a real day, or something that is no day.
    TextKind Kind() const;
    // The day shown; nullopt when the text is empty or no day.
    std::optional<QDate> Date() const;
    // nullopt (or an invalid QDate) empties the edit.
    void SetDate(std::optional<QDate> d);
    void ClearDate() { SetDate(std::nullopt); }

    // The drop-down calendar: shown under the edit, a click on a day takes it. Not in a read-only
    // or disabled edit. Tests reach the calendar through Calendar().
    void ShowCalendar();
    QCalendarWidget* Calendar() const { return calendar_; }

    static constexpr const char* kEmptyText = "    .  .  ";

    // A whole date pasted in any form the program reads one: that day; one of that form that is no
    // day ("2012.1.32") is refused as a typed one is.
    std::optional<std::string> SajatBeillesztes(const QString& szoveg) override;

  signals:
    // A day was taken from the calendar (the text has changed).
    void DateChosen(QDate d);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    bool SzamVege(bool pont);
    QCalendarWidget* calendar_ = nullptr;
};

// The day a "YYYY.MM.DD" text stands for, read as every door reads a date (common::ParseDate: blanks
// around a number, a month or a day of one digit, the day's closing point); an invalid QDate when
// it stands for none.
QDate ParseDate(const QString& text);
QString FormatDate(const QDate& d);

// What is wrong with the edit's text: "Ilyen dátum nem létezik!" for a text that is no day,
// "Ellenőrizze le helyesen írta-e be a dátumot!" for a day outside 1900.01.01-2079.12.31; nullptr
// for a day in that range or an empty text (no date).
const char* DatumHiba(const DateEdit& edit);

// The check on leaving a date edit that is bound to no field (a list's or a run's date): the refusal
// of DatumHiba is shown and the focus given back to the edit; the text is kept for mending (a
// run it would start stays disabled while it is no day). Returns true when the text was
// accepted. A data-bound date edit checks itself and keeps its text (ui/Bevitel.h).
bool CheckDateOnExit(DateEdit& edit);

} // namespace ui
