#include "ui/DataSource.h"

namespace ui {

DataSource::DataSource(engine::DataSet* dataSet, QObject* parent) : QObject(parent) {
    SetDataSet(dataSet);
}

DataSource::~DataSource() {
    if (dataSet_)
        dataSet_->RemoveObserver(this);
}

void DataSource::SetDataSet(engine::DataSet* dataSet) {
    if (dataSet_ == dataSet)
        return;
    if (dataSet_)
        dataSet_->RemoveObserver(this);
    dataSet_ = dataSet;
    if (dataSet_)
        dataSet_->AddObserver(this);
    emit dataSetChanged();
}

bool DataSource::Editing() const {
    if (!dataSet_)
        return false;
    auto s = dataSet_->State();
    return s == engine::DataSetState::Edit || s == engine::DataSetState::Insert;
}

engine::Field* DataSource::FindField(const std::string& name) const {
    if (!dataSet_ || !dataSet_->Active() || name.empty())
        return nullptr;
    return dataSet_->FindField(name);
}

FieldLink::FieldLink(QObject* owner, std::function<void(engine::Field*)> load,
                     std::function<void(bool)> editable)
    : QObject(owner), load_(std::move(load)), editable_(std::move(editable)) {}

void FieldLink::Bind(DataSource* source, const std::string& fieldName) {
    for (const auto& c : connections_)
        disconnect(c);
    connections_.clear();
    source_ = source;
    fieldName_ = fieldName;
    if (source_) {
        connections_ << connect(source_, &DataSource::dataSetChanged, this, &FieldLink::Reload);
        connections_ << connect(source_, &DataSource::recordChanged, this, &FieldLink::Reload);
        connections_ << connect(source_, &DataSource::stateChanged, this, &FieldLink::Reload);
        connections_ << connect(source_, &QObject::destroyed, this, [this] {
            source_ = nullptr;
            connections_.clear();
        });
    }
    Reload();
}

engine::Field* FieldLink::Field() const {
    return source_ ? source_->FindField(fieldName_) : nullptr;
}

bool FieldLink::CanWrite() const {
    auto* f = Field();
    return f && source_->Editing() && !f->ReadOnly && !f->IsLookup();
}

bool FieldLink::Write(const std::function<void(engine::Field&)>& write) {
    if (loading_ || !CanWrite())
        return false;
    writing_ = true;
    bool ok = true;
    try {
        write(*Field());
    } catch (const std::exception&) {
        // Text that is not yet a value of the field's type (a half-typed number): the field keeps
        // its value until the text becomes one; the window's checks speak to the user.
        ok = false;
    }
    writing_ = false;
    return ok;
}

void FieldLink::Reload() {
    UpdateEditable();
    if (writing_)
        return; // our own write: the control already shows it
    loading_ = true;
    load_(Field());
    loading_ = false;
}

void FieldLink::UpdateEditable() {
    if (editable_)
        editable_(CanWrite());
}

} // namespace ui
