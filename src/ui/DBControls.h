// The data-aware controls. Each shows one field of its data source's current record, follows every
// move and change, and is read-only outside the dataset's edit or insert state (automatic editing is
// off: typing in browse state changes nothing). The edits keep every key the clerk types and write
// the text when they are left or the record is saved, checked whole (ui/Bevitel.h); a check box, a
// combo box's choice and a day taken from the calendar are written at once. Each carries its Tag;
// component names are object names.
//
//   DBEdit1 = ui::Named(new ui::DBEdit(this), "DBEdit1");
//   DBEdit1->Bind(DataSourceKifhely, "KH_KOD");   // takes the field's edit mask
#pragma once

#include "ui/DataSource.h"
#include "ui/DateEdit.h"
#include "ui/MaskEdit.h"
#include "ui/NumEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace ui {

// Edit of a text (or any) field; with the field's edit mask unless SetEditMask chose another. A number
// field keeps every key ("1e15" is refused whole when the field is left, never made "115").
class DBEdit : public MaskEdit {
    Q_OBJECT
  public:
    explicit DBEdit(QWidget* parent = nullptr);
    void Bind(DataSource* source, const std::string& fieldName);
    FieldLink& Link() { return *link_; }
    // Off: the edit keeps the mask the window gave it (SetEditMask) instead of the field's.
    bool UseFieldMask = true;

  protected:
    void focusOutEvent(QFocusEvent* e) override;

  private:
    FieldLink* link_;
};

// The field's value as text (the name label beside a code, a read-only value).
class DBText : public QLabel {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
  public:
    explicit DBText(QWidget* parent = nullptr);
    void Bind(DataSource* source, const std::string& fieldName);
    int Tag() const { return tag_; }
    void SetTag(int t) { tag_ = t; }
    FieldLink& Link() { return *link_; }

  private:
    FieldLink* link_;
    int tag_ = 0;
};

// A yes/no field: checked holds ValueChecked ("I"), unchecked ValueUnchecked ("N"). Any other
// content (also no value) shows unchecked. Outside editing a click changes nothing (the clicked
// signal still comes, as the windows expect).
class DBCheckBox : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
  public:
    explicit DBCheckBox(const QString& caption = {}, QWidget* parent = nullptr);
    void Bind(DataSource* source, const std::string& fieldName);
    int Tag() const { return tag_; }
    void SetTag(int t) { tag_ = t; }
    std::string ValueChecked = "I";
    std::string ValueUnchecked = "N";
    FieldLink& Link() { return *link_; }

  protected:
    void nextCheckState() override;

  private:
    FieldLink* link_;
    int tag_ = 0;
};

// A field chosen from a list (drop-down list) or typed with suggestions (editable).
class DBComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
  public:
    explicit DBComboBox(QWidget* parent = nullptr);
    void Bind(DataSource* source, const std::string& fieldName);
    int Tag() const { return tag_; }
    void SetTag(int t) { tag_ = t; }
    FieldLink& Link() { return *link_; }

  private:
    void Write();
    FieldLink* link_;
    int tag_ = 0;
};

// A date field: the field holds the day the edit shows, no value for an empty edit; a text that is
// no day is refused when the edit is left and stays for mending.
class DBDateEdit : public DateEdit {
    Q_OBJECT
  public:
    explicit DBDateEdit(QWidget* parent = nullptr);
    void Bind(DataSource* source, const std::string& fieldName);
    FieldLink& Link() { return *link_; }

  protected:
    void focusOutEvent(QFocusEvent* e) override;

  private:
    FieldLink* link_;
};

// A number field: empty is no value (NULL), distinct from 0.
class DBNumEdit : public NumEdit {
    Q_OBJECT
  public:
    explicit DBNumEdit(QWidget* parent = nullptr);
    void Bind(DataSource* source, const std::string& fieldName);
    FieldLink& Link() { return *link_; }

  protected:
    void focusOutEvent(QFocusEvent* e) override;

  private:
    FieldLink* link_;
};

// Conversions between the engine's days and Qt's.
QDate ToQDate(engine::Date d);
engine::Date FromQDate(const QDate& d);

} // namespace ui
