#include "ui/DateEdit.h"

#include "ui/Bevitel.h"

#include "common/Datum.h"
#include "common/Dialogs.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QStyle>

#include <iterator>
#include <utility>

namespace ui {

QDate ParseDate(const QString& text) {
    // As the field's rule reads the text when it is written, so that what the edit calls a day is
    // the day the field gets.
    const std::optional<engine::Date> d = common::ParseDate(text.toStdString());
    if (!d)
        return {};
    const common::Ymd v = common::SplitDate(*d);
    return QDate(v.year, v.month, v.day);
}

namespace {

// The places of the year, the month and the day in the mask's text ("2015.03.01"): from, to.
constexpr std::pair<int, int> kSzamok[] = {{0, 4}, {5, 7}, {8, 10}};

} // namespace

QString FormatDate(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("yyyy.MM.dd")) : QString();
}

DateEdit::DateEdit(QWidget* parent) : MaskEdit(parent) {
    // Blank as the empty character: the empty text is four blanks, point, two blanks, point, two
    // blanks, which the master-data windows test for.
    SetEditMask("9999/99/99;1; ");
    calendar_ = new QCalendarWidget(this);
    calendar_->setWindowFlags(Qt::Popup);
    calendar_->setGridVisible(true);
    calendar_->setLocale(QLocale(QLocale::Hungarian, QLocale::Hungary)); // the users' month and day names
    calendar_->setFirstDayOfWeek(Qt::Monday);
    calendar_->hide();
    connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate d) {
        calendar_->hide();
        SetDate(d);
        emit DateChosen(d);
    });
    QAction* drop = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    drop->setObjectName(QStringLiteral("DropDown"));
    connect(drop, &QAction::triggered, this, &DateEdit::ShowCalendar);
    // Installed after the masked edit's own watch of the keys (ui/Bevitel.h), so that it sees the
    // point and the blank first.
    installEventFilter(this);
}

bool DateEdit::eventFilter(QObject* o, QEvent* e) {
    if (o == this && e->type() == QEvent::KeyPress && !isReadOnly() && !hasSelectedText()) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const auto mod = k->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        if (mod == Qt::NoModifier && (k->text() == QStringLiteral(".") || k->text() == QStringLiteral(" ")))
            return SzamVege(k->text() == QStringLiteral("."));
    }
    return MaskEdit::eventFilter(o, e);
}

// A point or a blank typed after a number of the date: the mask takes a digit only in its own place,
// so a point typed after one digit of the month would jump to the day and leave a blank inside the
// month, and the digits after it would stand in the wrong places ("2012.1.15" as "2012.11.5"). A
// month or a day ended early is the number typed, with a leading zero ("2012.1." is "2012.01."), and
// the typing goes on with the next number; a blank around a number, and the day's closing point,
// change nothing, as the reading of a date ignores them. A year is not filled up: "12." is no year a
// clerk means, and the mask's word tells the digits missing. Returns true when the key was taken.
bool DateEdit::SzamVege(bool pont) {
    QString t = displayText();
    const int poz = cursorPosition();
    const auto ures = [&](int i) { return i >= t.size() || t.at(i) == QLatin1Char(' '); };
    for (std::size_t n = 0; n < std::size(kSzamok); ++n) {
        const auto [tol, ig] = kSzamok[n];
        if (poz < tol || poz > ig)
            continue;
        const bool utolso = n + 1 == std::size(kSzamok);
        QString jegyek;
        for (int i = tol; i < poz; ++i)
            if (!ures(i))
                jegyek += t.at(i);
        // Nothing typed of the number yet, or all of it: a blank around it, or the closing point.
        if (jegyek.isEmpty() || poz == ig)
            return !pont || (utolso && poz == ig);
        bool maradekUres = true;
        for (int i = poz; i < ig; ++i)
            maradekUres = maradekUres && ures(i);
        if (n == 0 || !maradekUres || jegyek.size() != poz - tol)
            return false;
        t.replace(tol, ig - tol, QString(ig - tol - jegyek.size(), QLatin1Char('0')) + jegyek);
        setText(t);
        setCursorPosition(utolso ? ig : ig + 1);
        return true;
    }
    return false;
}

DateEdit::TextKind DateEdit::Kind() const {
    if (IsBlank())
        return TextKind::Empty;
    return ParseDate(displayText()).isValid() ? TextKind::Date : TextKind::NoDate;
}

std::optional<QDate> DateEdit::Date() const {
    QDate d = ParseDate(displayText());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

void DateEdit::SetDate(std::optional<QDate> d) {
    if (d && d->isValid())
        SetValue(FormatDate(*d).toStdString());
    else
        SetValue(std::string());
}

void DateEdit::ShowCalendar() {
    if (isReadOnly() || !isEnabled())
        return;
    auto d = Date();
    calendar_->setSelectedDate(d ? *d : QDate::currentDate());
    calendar_->move(mapToGlobal(QPoint(0, height())));
    calendar_->show();
    calendar_->setFocus();
}

std::optional<std::string> DateEdit::SajatBeillesztes(const QString& szoveg) {
    const QString s = szoveg.trimmed();
    if (!common::DateForm(s.toStdString()))
        return std::nullopt;
    const QDate d = ParseDate(s);
    if (!d.isValid())
        return std::string(common::kMsgNoSuchDate);
    SetDate(d);
    setCursorPosition(displayText().size());
    return std::string();
}

void DateEdit::focusOutEvent(QFocusEvent* e) {
    // What was typed is shown as the day it stands for ("2012.1.1 " as "2012.01.01"), as the field
    // shows the day once it is written.
    if (!isReadOnly())
        if (const std::optional<QDate> d = Date(); d && FormatDate(*d) != displayText())
            setText(FormatDate(*d));
    MaskEdit::focusOutEvent(e);
}

void DateEdit::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier)) {
        ShowCalendar();
        return;
    }
    MaskEdit::keyPressEvent(e);
}

const char* DatumHiba(const DateEdit& edit) {
    switch (edit.Kind()) {
    case DateEdit::TextKind::Empty:
        return nullptr;
    case DateEdit::TextKind::NoDate:
        return common::kMsgNoSuchDate;
    case DateEdit::TextKind::Date: {
        const QDate d = *edit.Date();
        const common::Ymd v{d.year(), d.month(), d.day()};
        if (v < common::kDateEntryRange.first || v > common::kDateEntryRange.last)
            return common::kMsgCheckDate;
        return nullptr;
    }
    }
    return nullptr;
}

bool CheckDateOnExit(DateEdit& edit) {
    const char* hiba = DatumHiba(edit);
    if (!hiba)
        return true;
    // The text stays for mending: clearing it would let the window take "no day" for the day the
    // field held. Told once for one leaving: the save that a click began checks the day again.
    Elutasitas(&edit, MezoHiba(Felirat(&edit), hiba));
    return false;
}

} // namespace ui
