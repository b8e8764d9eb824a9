#include "ui/DBControls.h"

#include "common/Datum.h"
#include "ui/Bevitel.h"

#include <QFocusEvent>
#include <QRegularExpressionValidator>

namespace ui {

namespace {
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
} // namespace

QDate ToQDate(engine::Date d) {
    int y = 0, m = 0, day = 0;
    d.ToYmd(y, m, day);
    return QDate(y, m, day);
}

engine::Date FromQDate(const QDate& d) {
    return engine::Date::FromYmd(d.year(), d.month(), d.day());
}

// --- the typed text

namespace {
// Leaving a data-bound edit writes what the clerk typed, or refuses it (ui/Bevitel.h). Leaving
// for another window (a message box, the pick dialog) is not leaving the field, nor is leaving for
// the button that gives the edit up; a refusal already told in this leaving (a window's own handling
// of it gave the focus back) is not told twice.
void Elhagyas(QWidget* w, FieldLink& link, QFocusEvent* e) {
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    if (w->hasFocus() || ElvetesFele(e->reason()))
        return;
    link.Veglegesit();
}
// Leaving a control that has no focus handler of its own (an editable combo box, whose line edit
// passes the focus to the box).
class ElhagyasFigyelo : public QObject {
  public:
    ElhagyasFigyelo(QWidget* w, FieldLink& link) : QObject(w), w_(w), link_(link) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == w_ && e->type() == QEvent::FocusOut)
            Elhagyas(w_, link_, static_cast<QFocusEvent*>(e));
        return false;
    }

  private:
    QWidget* w_;
    FieldLink& link_;
};
} // namespace

// --- DBEdit

DBEdit::DBEdit(QWidget* parent) : MaskEdit(parent) {
    link_ = new FieldLink(
        this,
        [this](engine::Field* f) {
            // The field's mask, once the field is there (the dataset may open after binding).
            if (f && UseFieldMask && Mask().Source() != f->EditMask())
                SetEditMask(f->EditMask());
            if (f && Mask().IsEmpty() && BevitelHossz(*f) > 0)
                setMaxLength(BevitelHossz(*f));
            SetValue(f ? BevitelSzoveg(*f) : std::string());
        },
        [this](bool editable) { setReadOnly(!editable); });
    // Every key stays; the whole text is read when the field is left or the record saved.
    link_->SetOlvaso([this](engine::Field& f) { return BevitelOlvasas(f, Felirat(this, &f), Value()); });
    connect(this, &QLineEdit::textChanged, this, [this] { link_->Modosult(); });
}

void DBEdit::focusOutEvent(QFocusEvent* e) {
    MaskEdit::focusOutEvent(e);
    Elhagyas(this, *link_, e);
}

void DBEdit::Bind(DataSource* source, const std::string& fieldName) {
    link_->Bind(source, fieldName);
}

// --- DBText

DBText::DBText(QWidget* parent) : QLabel(parent) {
    link_ = new FieldLink(
        this, [this](engine::Field* f) { setText(f ? Q(f->AsString()) : QString()); }, nullptr);
}

void DBText::Bind(DataSource* source, const std::string& fieldName) {
    link_->Bind(source, fieldName);
}

// --- DBCheckBox

DBCheckBox::DBCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
    link_ = new FieldLink(
        this,
        [this](engine::Field* f) {
            QString v = f ? Q(f->AsString()).trimmed() : QString();
            setChecked(v.compare(Q(ValueChecked), Qt::CaseInsensitive) == 0);
        },
        nullptr);
    connect(this, &QCheckBox::toggled, this, [this](bool on) {
        link_->Write([this, on](engine::Field& f) { f.SetAsString(on ? ValueChecked : ValueUnchecked); });
    });
}

void DBCheckBox::Bind(DataSource* source, const std::string& fieldName) {
    link_->Bind(source, fieldName);
}

void DBCheckBox::nextCheckState() {
    if (!link_->CanWrite())
        return; // no automatic edit: the box keeps the stored value
    QCheckBox::nextCheckState();
}

// --- DBComboBox

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent) {
    link_ = new FieldLink(
        this,
        [this](engine::Field* f) {
            QString v = f ? Q(f->AsString()) : QString();
            if (isEditable()) {
                setEditText(v);
            } else {
                int i = findText(v);
                setCurrentIndex(i);
            }
        },
        [this](bool editable) {
            if (lineEdit())
                lineEdit()->setReadOnly(!editable);
        });
    // A choice from the list is the clerk's choice, written at once; a text typed into an editable
    // box follows the input rule: kept as typed, checked whole on leaving and at the save.
    link_->SetOlvaso([this](engine::Field& f) {
        return BevitelOlvasas(f, Felirat(this, &f), currentText().toStdString());
    });
    connect(this, &QComboBox::currentTextChanged, this, [this] {
        if (isEditable())
            link_->Modosult();
        else
            Write();
    });
    connect(this, &QComboBox::activated, this, [this] {
        if (!link_->CanWrite())
            link_->Reload(); // a choice outside editing is taken back
        else if (isEditable())
            link_->Veglegesit();
    });
    installEventFilter(new ElhagyasFigyelo(this, *link_));
}

void DBComboBox::Bind(DataSource* source, const std::string& fieldName) {
    link_->Bind(source, fieldName);
}

void DBComboBox::Write() {
    link_->Write([this](engine::Field& f) { f.SetAsString(currentText().toStdString()); });
}

// --- DBDateEdit

DBDateEdit::DBDateEdit(QWidget* parent) : DateEdit(parent) {
    link_ = new FieldLink(
        this,
        [this](engine::Field* f) {
            if (!f || f->IsNull())
                ClearDate();
            else
                SetDate(ToQDate(f->AsDate()));
        },
        [this](bool editable) { setReadOnly(!editable); });
    link_->SetOlvaso([this](engine::Field& f) -> Bevitel {
        if (Kind() == TextKind::Empty)
            return {};
        // A text that is no day, or a day outside the years a clerk types, is refused as it is.
        if (const char* hiba = DatumHiba(*this))
            return {{}, MezoHiba(Felirat(this, &f), hiba)};
        return {engine::Value(FromQDate(*Date())), {}};
    });
    connect(this, &QLineEdit::textChanged, this, [this] { link_->Modosult(); });
    // A day taken from the calendar is the clerk's choice, written at once.
    connect(this, &DateEdit::DateChosen, this, [this] { link_->Veglegesit(); });
}

void DBDateEdit::focusOutEvent(QFocusEvent* e) {
    DateEdit::focusOutEvent(e);
    Elhagyas(this, *link_, e);
}

void DBDateEdit::Bind(DataSource* source, const std::string& fieldName) {
    link_->Bind(source, fieldName);
}

// --- DBNumEdit

DBNumEdit::DBNumEdit(QWidget* parent) : NumEdit(parent) {
    link_ = new FieldLink(
        this,
        [this](engine::Field* f) {
            if (!f || f->IsNull())
                SetValue(std::nullopt);
            else
                SetValue(f->AsFloat());
        },
        [this](bool editable) { setReadOnly(!editable); });
    SetSzabadBevitel();
    link_->SetOlvaso(
        [this](engine::Field& f) { return BevitelOlvasas(f, Felirat(this, &f), text().toStdString()); });
    connect(this, &QLineEdit::textChanged, this, [this] { link_->Modosult(); });
}

void DBNumEdit::focusOutEvent(QFocusEvent* e) {
    NumEdit::focusOutEvent(e);
    Elhagyas(this, *link_, e);
}

void DBNumEdit::Bind(DataSource* source, const std::string& fieldName) {
    link_->Bind(source, fieldName);
    if (auto* f = link_->Field()) {
        if (f->DataType() == engine::FieldType::SmallInt || f->DataType() == engine::FieldType::Integer)
            SetDecimals(0);
        link_->Reload();
    }
}

} // namespace ui
