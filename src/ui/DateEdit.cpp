#include "ui/DateEdit.h"

#include "ui/Bevitel.h"

#include "common/Datum.h"
#include "common/Dialogs.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLocale>
#include <QStyle>

namespace ui {

QDate ParseDate(const QString& text) {
    // Every position filled: a half-typed "2015.02.3 " is no day yet.
    const std::string s = text.toStdString();
    if (s.size() != 10 || s[4] != '.' || s[7] != '.' || s.find(' ') != std::string::npos)
        return {};
    const std::optional<engine::Date> d = common::ParseDate(s);
    if (!d)
        return {};
    const common::Ymd v = common::SplitDate(*d);
    return QDate(v.year, v.month, v.day);
}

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
