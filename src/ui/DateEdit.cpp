#include "ui/DateEdit.h"

#include "common/Dialogs.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QStyle>

namespace ui {

QDate ParseDate(const QString& text) {
    const QStringList parts = text.split(QChar('.'));
    if (parts.size() != 3)
        return {};
    // Every position filled with a digit: a half-typed "2015.02.3 " is no day yet.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (parts[0].size() != 4 || parts[1].size() != 2 || parts[2].size() != 2)
        return {};
    for (const QString& p : parts)
        if (!digits.match(p).hasMatch())
            return {};
    int y = parts[0].toInt();
    int m = parts[1].toInt();
    int d = parts[2].toInt();
    return QDate(y, m, d); // invalid when the day does not exist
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

bool CheckDateOnExit(DateEdit& edit) {
    switch (edit.Kind()) {
    case DateEdit::TextKind::Empty:
        return true;
    case DateEdit::TextKind::NoDate:
        common::Dlg().ShowMessage("Ilyen dátum nem létezik!");
        edit.ClearDate();
        edit.setFocus();
        return false;
    case DateEdit::TextKind::Date: {
        QDate d = *edit.Date();
        if (d < QDate(1900, 1, 1) || d > QDate(2020, 12, 31)) {
            common::Dlg().ShowMessage("Ellenőrizze le helyesen írta-e be a dátumot!");
            edit.setFocus();
            return false;
        }
        return true;
    }
    }
    return true;
}

} // namespace ui
