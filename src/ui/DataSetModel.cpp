#include "ui/DataSetModel.h"

#include <QFont>

namespace ui {

DataSetModel::DataSetModel(QObject* parent) : QAbstractTableModel(parent) {}

void DataSetModel::SetDataSource(DataSource* source) {
    for (const auto& c : connections_)
        disconnect(c);
    connections_.clear();
    source_ = source;
    if (source_) {
        connections_ << connect(source_, &DataSource::dataSetChanged, this, &DataSetModel::Reload);
        connections_ << connect(source_, &DataSource::recordChanged, this, &DataSetModel::OnRecordChanged);
        connections_ << connect(source_, &DataSource::stateChanged, this, &DataSetModel::OnStateChanged);
    }
    Reload();
}

void DataSetModel::SetColumns(std::vector<GridColumn> columns) {
    columns_ = std::move(columns);
    if (bold_ >= static_cast<int>(columns_.size()))
        bold_ = columns_.empty() ? 0 : -1;
    Reload();
}

void DataSetModel::SetBoldColumn(int column) {
    bold_ = column;
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

std::vector<std::string> DataSetModel::ColumnFields() const {
    std::vector<std::string> out;
    if (!columns_.empty()) {
        for (const auto& c : columns_)
            out.push_back(c.field);
        return out;
    }
    engine::DataSet* ds = source_ ? source_->DataSet() : nullptr;
    if (ds && ds->Active())
        for (int i = 0; i < ds->FieldCount(); ++i)
            if (ds->Fields(i).Visible)
                out.push_back(ds->Fields(i).FieldName());
    return out;
}

void DataSetModel::Reload() {
    if (reading_)
        return;
    beginResetModel();
    rows_.clear();
    fields_ = ColumnFields();
    numeric_.assign(fields_.size(), false);
    current_ = -1;
    engine::DataSet* ds = source_ ? source_->DataSet() : nullptr;
    if (ds && ds->Active()) {
        std::vector<engine::Field*> fs;
        for (size_t c = 0; c < fields_.size(); ++c) {
            engine::Field* f = ds->FindField(fields_[c]);
            fs.push_back(f);
            if (f) {
                auto t = f->DataType();
                numeric_[c] = t == engine::FieldType::Float || t == engine::FieldType::Integer ||
                              t == engine::FieldType::SmallInt;
            }
        }
        auto readCurrent = [&] {
            std::vector<engine::Value> row;
            row.reserve(fs.size());
            for (auto* f : fs)
                row.push_back(f ? f->AsValue() : engine::Value());
            return row;
        };
        if (ds->State() == engine::DataSetState::Browse) {
            // Walk the rows without telling the controls, and come back to the current record.
            reading_ = true;
            int recNo = ds->RecNo();
            ds->DisableControls();
            try {
                for (ds->First(); !ds->Eof(); ds->Next())
                    rows_.push_back(readCurrent());
                if (recNo > 0)
                    ds->SetRecNo(recNo);
                else
                    ds->First();
            } catch (...) {
                ds->EnableControls();
                reading_ = false;
                endResetModel();
                throw;
            }
            ds->EnableControls();
            reading_ = false;
            current_ = ds->RecNo() - 1;
        }
    }
    endResetModel();
    emit CurrentRowChanged(current_);
}

void DataSetModel::OnRecordChanged() {
    if (reading_)
        return;
    engine::DataSet* ds = source_ ? source_->DataSet() : nullptr;
    if (!ds || !ds->Active())
        return;
    int row = ds->RecNo() - 1;
    if (row >= 0 && row < static_cast<int>(rows_.size())) {
        // The values of the current record may have changed (an edit in progress).
        for (size_t c = 0; c < fields_.size(); ++c)
            if (engine::Field* f = ds->FindField(fields_[c]))
                rows_[row][c] = f->AsValue();
        if (!fields_.empty())
            emit dataChanged(index(row, 0), index(row, static_cast<int>(fields_.size()) - 1));
    }
    if (row != current_ && row < static_cast<int>(rows_.size())) {
        int old = current_;
        current_ = row;
        if (old >= 0)
            emit headerDataChanged(Qt::Vertical, old, old);
        if (current_ >= 0)
            emit headerDataChanged(Qt::Vertical, current_, current_);
        emit CurrentRowChanged(current_);
    }
}

void DataSetModel::OnStateChanged() {
    engine::DataSet* ds = source_ ? source_->DataSet() : nullptr;
    // Back in browse state (posted, cancelled, opened, closed): the rows may be others now.
    if (!ds || ds->State() == engine::DataSetState::Browse || ds->State() == engine::DataSetState::Inactive)
        Reload();
}

int DataSetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(fields_.size());
}

QVariant DataSetModel::Cell(const engine::Value& v, int column) const {
    if (v.IsNull())
        return QString();
    if (column < static_cast<int>(columns_.size()) && columns_[static_cast<size_t>(column)].format)
        return columns_[static_cast<size_t>(column)].format(v);
    return QString::fromStdString(v.AsString());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return Cell(rows_[index.row()][index.column()], index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(
            Qt::Alignment((numeric_[index.column()] ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    return {};
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        // The row indicator: a mark on the current record.
        if (role == Qt::DisplayRole)
            return section == current_ ? QStringLiteral("▶") : QString();
        return {};
    }
    if (section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole) {
        if (section < static_cast<int>(columns_.size()) && !columns_[section].title.isEmpty())
            return columns_[section].title;
        engine::DataSet* ds = source_ ? source_->DataSet() : nullptr;
        if (ds && ds->Active())
            if (engine::Field* f = ds->FindField(fields_[section]))
                return QString::fromStdString(f->DisplayLabel());
        return QString::fromStdString(fields_[section]);
    }
    if (role == Qt::FontRole) {
        QFont f;
        f.setBold(section == bold_);
        return f;
    }
    return {};
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable; // read-only
}

} // namespace ui
