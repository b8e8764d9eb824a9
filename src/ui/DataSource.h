// The data source: binds the controls of a window to one dataset of the engine and tells them when
// the dataset opens, closes, moves, changes a value or changes state. Automatic editing is off and
// cannot be switched on: a control never puts its dataset into edit state; only the window's own
// operations (Append, Edit) do. The dataset must outlive the data source (the data module lives for
// the whole run; windows and their data sources come and go).
#pragma once

#include "engine/Dataset.h"

#include <QObject>
#include <functional>
#include <string>

namespace ui {

class DataSource : public QObject, private engine::DataSetObserver {
    Q_OBJECT
  public:
    explicit DataSource(engine::DataSet* dataSet = nullptr, QObject* parent = nullptr);
    ~DataSource() override;

    void SetDataSet(engine::DataSet* dataSet);
    engine::DataSet* DataSet() const { return dataSet_; }

    // Controls write only while the dataset is in edit or insert state.
    bool Editing() const;
    // The field of the open dataset, or nullptr (no dataset, closed, no such field).
    engine::Field* FindField(const std::string& name) const;

  signals:
    void dataSetChanged(); // opened, closed, refreshed, rows changed, another dataset bound
    void recordChanged();  // the current record moved or one of its values changed
    void stateChanged();   // browse / edit / insert / inactive

  private:
    void DataSetChanged(engine::DataSet&) override { emit dataSetChanged(); }
    void RecordChanged(engine::DataSet&) override { emit recordChanged(); }
    void StateChanged(engine::DataSet&) override { emit stateChanged(); }

    engine::DataSet* dataSet_ = nullptr;
};

// What a data-aware control shares: the field it shows, reloading on every change of the dataset,
// the guard that keeps a control's own write from reloading it, and read-only outside editing.
class FieldLink : public QObject {
    Q_OBJECT
  public:
    // load shows the field's value (field is nullptr when there is none to show);
    // editable is told whether the user may change the control now.
    FieldLink(QObject* owner, std::function<void(engine::Field*)> load, std::function<void(bool)> editable);

    void Bind(DataSource* source, const std::string& fieldName);
    DataSource* Source() const { return source_; }
    const std::string& FieldName() const { return fieldName_; }
    engine::Field* Field() const;
    // The dataset is in edit or insert state and the field may be written.
    bool CanWrite() const;
    // Writes through write() when CanWrite; a conversion error leaves the field as it was.
    // Returns true when written.
    bool Write(const std::function<void(engine::Field&)>& write);
    // True while load() runs: the control's change signals then are not the user's.
    bool Loading() const { return loading_; }
    void Reload();

  private:
    void UpdateEditable();

    DataSource* source_ = nullptr;
    std::string fieldName_;
    std::function<void(engine::Field*)> load_;
    std::function<void(bool)> editable_;
    bool loading_ = false;
    bool writing_ = false;
    QList<QMetaObject::Connection> connections_;
};

} // namespace ui
