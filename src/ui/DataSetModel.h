// A table model over a dataset of the engine, for the grids. Rows are the dataset's records in its
// order (as filtered); columns are the fields the grid chose. A change of the dataset (opened,
// refreshed, sorted, filtered, posted) only counts the records again; rows are read when the view
// shows them, a block at a time and only the shown fields, without moving the dataset's cursor. So
// a post on a table of 50 000 rows costs what it costs on 1 000, and a grid of three columns never
// reads a 200-field row. The current record's values come from the record itself while it is
// edited.
#pragma once

#include "ui/DataSource.h"
#include "ui/GridRows.h"

#include <QAbstractTableModel>
#include <QPointer>

#include <functional>
#include <vector>

namespace ui {

struct GridColumn {
    std::string field;
    QString title;  // empty: the field's display label
    int width = 64; // pixels
    bool visible = true;
    // The cell's text from the value (a number picture such as "## ### ##0"); empty: the value's
    // own text. An empty value always shows as an empty cell.
    std::function<QString(const engine::Value&)> format;
};

class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit DataSetModel(QObject* parent = nullptr);

    void SetDataSource(DataSource* source);
    DataSource* Source() const { return source_; }

    // The columns; empty: every visible field of the dataset, in order.
    void SetColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& Columns() const { return columns_; }
    // The column whose title is bold (the searched one); -1: none.
    void SetBoldColumn(int column);
    int BoldColumn() const { return bold_; }

    // The row of the dataset's current record; -1 when none.
    int CurrentRow() const { return current_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Counts the records again and forgets the rows read (done by itself on every change of the
    // dataset).
    void Reload();

  signals:
    // The dataset's current record moved to row (or -1).
    void CurrentRowChanged(int row);

  private:
    void OnRecordChanged();
    void OnStateChanged();
    std::vector<std::string> ColumnFields() const;
    QVariant Cell(const engine::Value& v, int column) const;
    engine::DataSet* ActiveDataSet() const;

    QPointer<DataSource> source_;
    std::vector<GridColumn> columns_;
    std::vector<std::string> fields_; // the fields shown, one per column
    std::vector<int> fieldIdx_;       // their indexes in the dataset (-1: no such field)
    std::vector<bool> numeric_;
    GridRows rows_;
    int bold_ = 0;
    int current_ = -1;
    bool reading_ = false;
    QList<QMetaObject::Connection> connections_;
};

} // namespace ui
