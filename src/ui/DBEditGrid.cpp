#include "ui/DBEditGrid.h"

#include "common/Dialogs.h"
#include "ui/Bevitel.h"
#include "ui/GridRows.h"
#include "ui/MaskEdit.h"
#include "ui/Vedett.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>

#include <algorithm>
#include <functional>

namespace ui {

struct EditGridColumn {
    std::string field;
    QString title;
    int width = 64;
    bool readOnly = false;
    QStringList pickList;
    DBEditGrid::CellCheck check;
};

// The rows of the dataset as the grid shows them: counted in browse state and read when shown, a
// block at a time and only the columns' fields, without moving the dataset's cursor (GridRows, as
// the browsing grid reads them); the current record's values taken from the record itself while it
// is edited, and the record being added shown after the last row.
class EditGridModel : public QAbstractTableModel {
  public:
    explicit EditGridModel(DBEditGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

    std::vector<EditGridColumn> columns;
    std::function<void(int)> OnCurrentRow; // the dataset's current record moved to this row
    bool refused = false;                  // a text typed into a cell was refused since last reset

    void SetDataSource(DataSource* source) {
        for (const auto& c : connections_)
            disconnect(c);
        connections_.clear();
        source_ = source;
        if (source_) {
            connections_ << connect(source_, &DataSource::dataSetChanged, this,
                                    [this] { OnDataSetChanged(); });
            connections_ << connect(source_, &DataSource::recordChanged, this, [this] { OnRecordChanged(); });
            connections_ << connect(source_, &DataSource::stateChanged, this, [this] { OnStateChanged(); });
        }
        Reset();
    }
    DataSource* Source() const { return source_; }

    // Every typed cell is checked whole before it is written: the column's own check, then a number
    // or a day against the field's type and range, an account by its check digits (ui/Bevitel.h).
    // A pick-list cell holds one of its entries.
    bool HasCheck(int column) const {
        return column >= 0 && column < columnCount() &&
               columns[static_cast<size_t>(column)].pickList.isEmpty();
    }
    std::string Hiba(int column, const QString& text) const {
        const EditGridColumn& col = columns[static_cast<size_t>(column)];
        // The window's own check speaks first: its range is the narrower one.
        if (col.check)
            if (std::string hiba = col.check(text.toStdString()); !hiba.empty())
                return hiba;
        engine::DataSet* ds = ActiveDataSet();
        engine::Field* f = ds ? ds->FindField(col.field) : nullptr;
        if (!f)
            return {};
        const std::string felirat =
            headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
        return BevitelOlvasas(*f, felirat, text.toStdString()).hiba;
    }
    // The check of a typed text: true when it refuses the text (the user has been told).
    bool Refused(int column, const QString& text) {
        if (!HasCheck(column))
            return false;
        const std::string hiba = Hiba(column, text);
        if (hiba.empty())
            return false;
        refused = true;
        refusing_ = true;
        // Told once for one leaving, as every refusal of a typed text.
        Vedett(grid_, [&] { Elutasitas(grid_->CellEditor(), hiba); });
        refusing_ = false;
        return true;
    }

    engine::DataSet* ActiveDataSet() const {
        engine::DataSet* ds = source_ ? source_->DataSet() : nullptr;
        return ds && ds->Active() ? ds : nullptr;
    }
    // The dataset's record is being added or modified.
    bool Editing() const {
        engine::DataSet* ds = ActiveDataSet();
        return ds &&
               (ds->State() == engine::DataSetState::Edit || ds->State() == engine::DataSetState::Insert);
    }
    int CurrentRow() const { return current_; }

    // Counts the records again and starts the view afresh; change runs inside (a column added).
    void Reset(const std::function<void()>& change = {}) {
        beginResetModel();
        if (change)
            change();
        appended_ = false;
        rows_.Clear();
        current_ = -1;
        if (engine::DataSet* ds = ActiveDataSet()) {
            if (ds->State() == engine::DataSetState::Browse) {
                reading_ = true;
                try {
                    rows_.Count(*ds, FieldIndexes(*ds));
                    current_ = ds->RecNo() - 1;
                } catch (...) {
                    reading_ = false;
                    endResetModel();
                    throw;
                }
                reading_ = false;
                if (current_ >= rows_.Size())
                    current_ = -1;
            }
        }
        endResetModel();
        if (OnCurrentRow)
            OnCurrentRow(current_);
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : rows_.Size() + (appended_ ? 1 : 0);
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
            return {};
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        const size_t c = static_cast<size_t>(index.column());
        if (index.row() == current_ && Editing()) {
            engine::Field* f = ActiveDataSet()->FindField(columns[c].field);
            return f ? Text(f->AsValue()) : QString();
        }
        engine::DataSet* ds = ActiveDataSet();
        const std::vector<engine::Value>* r = ds ? rows_.Row(*ds, index.row()) : nullptr;
        return r ? Text((*r)[c]) : QString();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Vertical) // the row indicator
            return section == current_ ? QStringLiteral("▶") : QString();
        if (section < 0 || section >= columnCount())
            return {};
        const EditGridColumn& col = columns[static_cast<size_t>(section)];
        if (!col.title.isEmpty())
            return col.title;
        // The field's caption also while its dataset is closed (a window before its first run): the
        // declared fields carry it.
        if (engine::DataSet* ds = source_ ? source_->DataSet() : nullptr)
            if (engine::Field* f = ds->FindField(col.field))
                return QString::fromStdString(f->DisplayLabel());
        return QString::fromStdString(col.field);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid())
            return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        engine::DataSet* ds = ActiveDataSet();
        if (!grid_->CellEditing() || columns[static_cast<size_t>(index.column())].readOnly || !ds ||
            !ds->CanModify())
            return f;
        // A value the program derives (the field's rule) is shown, never typed over.
        if (const engine::Field* mezo = ds->FindField(columns[static_cast<size_t>(index.column())].field);
            mezo && !mezo->Def().szabaly.gepelheto)
            return f;
        if (Editing() ? index.row() == current_ : grid_->AutoEdit())
            f |= Qt::ItemIsEditable;
        return f;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::EditRole || !index.isValid() || !(flags(index) & Qt::ItemIsEditable))
            return false;
        // The refusal's message takes the focus from the cell's editor, which commits the same text
        // again: it has been answered already.
        if (refusing_)
            return false;
        engine::DataSet* ds = ActiveDataSet();
        const EditGridColumn& col = columns[static_cast<size_t>(index.column())];
        engine::Field* f = ds->FindField(col.field);
        if (!f || index.row() != current_)
            return false;
        QString text = value.toString();
        // Checked whole, as typed: a number is never cut to fit.
        if (Refused(index.column(), text))
            return false;
        // A text is stored as its field's rule read it (a code without the blanks typed around it),
        // never cut to the field's width; a pick list's entry is the program's own.
        if (f->DataType() == engine::FieldType::String) {
            if (HasCheck(index.column())) {
                const engine::Value v = BevitelOlvasas(*f, {}, text.toStdString()).ertek;
                text = v.IsNull() ? QString() : QString::fromStdString(v.AsString());
            } else if (f->Size() > 0) {
                text = text.left(f->Size());
            }
        }
        bool written = false, unchanged = false;
        refusing_ = true;
        Vedett(grid_, [&] {
            if (!Editing()) {
                // Automatic editing: a cell left as it was does not start an edit.
                if (text == Text(f->AsValue())) {
                    unchanged = true;
                    return;
                }
                ds->Edit();
            }
            // The value the checked text stands for ("12,5" is 12.5); a text the field cannot hold
            // is refused by the field with its own message, and the field keeps its value.
            if (f->DataType() == engine::FieldType::String)
                f->SetAsString(text.toStdString());
            else
                f->SetValue(BevitelOlvasas(*f, {}, text.toStdString()).ertek);
            written = true;
        });
        refusing_ = false;
        if (written)
            emit dataChanged(index, index);
        else if (!unchanged)
            refused = true;
        return written;
    }

  private:
    // A value as the clerk reads and types it: a number with its decimal comma (ui/Bevitel.h).
    static QString Text(const engine::Value& v) { return QString::fromStdString(BevitelSzoveg(v)); }

    // The dataset's index of each column's field (-1: no such field).
    std::vector<int> FieldIndexes(engine::DataSet& ds) const {
        std::vector<int> idx;
        for (const auto& c : columns) {
            engine::Field* f = ds.FindField(c.field);
            idx.push_back(f ? f->Index() : -1);
        }
        return idx;
    }

    void SetCurrent(int row) {
        if (row == current_)
            return;
        const int old = current_;
        current_ = row;
        if (old >= 0 && old < rowCount())
            emit headerDataChanged(Qt::Vertical, old, old);
        if (current_ >= 0 && current_ < rowCount())
            emit headerDataChanged(Qt::Vertical, current_, current_);
        if (OnCurrentRow)
            OnCurrentRow(current_);
    }

    void EmitRow(int row) {
        if (row >= 0 && row < rowCount() && !columns.empty())
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }

    void OnDataSetChanged() {
        if (reading_)
            return;
        if (Editing())
            EmitRow(current_);
        else
            Reset();
    }

    void OnRecordChanged() {
        if (reading_)
            return;
        engine::DataSet* ds = ActiveDataSet();
        if (!ds)
            return;
        if (ds->State() == engine::DataSetState::Insert) {
            EmitRow(current_);
            return;
        }
        const int row = ds->RecNo() - 1;
        if (row >= 0 && row < rows_.Size() && ds->State() == engine::DataSetState::Edit)
            EmitRow(row);
        SetCurrent(row < rows_.Size() ? row : -1);
    }

    void OnStateChanged() {
        if (reading_)
            return;
        engine::DataSet* ds = ActiveDataSet();
        if (!ds) {
            Reset();
            return;
        }
        switch (ds->State()) {
        case engine::DataSetState::Insert: {
            if (!appended_) {
                const int n = rows_.Size();
                beginInsertRows({}, n, n);
                appended_ = true;
                endInsertRows();
            }
            SetCurrent(rows_.Size());
            EmitRow(current_);
            break;
        }
        case engine::DataSetState::Edit:
            EmitRow(current_);
            break;
        default: {
            // Back in browse state: a modified record keeps its place, so the rows shown are read
            // again in place; anything else (a record added or gone) starts the view afresh.
            if (appended_) {
                Reset();
                break;
            }
            const int shown = rows_.Size();
            reading_ = true;
            try {
                rows_.Count(*ds, FieldIndexes(*ds));
            } catch (...) {
                reading_ = false;
                beginResetModel(); // the rows are gone with the count
                current_ = -1;
                endResetModel();
                throw;
            }
            reading_ = false;
            if (rows_.Size() != shown) {
                Reset();
                break;
            }
            if (rows_.Size() > 0 && !columns.empty())
                emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
            SetCurrent(ds->RecNo() - 1);
            break;
        }
        }
    }

    DBEditGrid* grid_;
    QPointer<DataSource> source_;
    GridRows rows_;
    bool appended_ = false;
    int current_ = -1;
    bool reading_ = false;
    bool refusing_ = false;
    QList<QMetaObject::Connection> connections_;
};

// The dynamic property of a cell's editor that holds its column.
constexpr const char* kOszlop = "EditGridColumn";

// A cell's editor: a drop-down of the column's pick list, or a masked edit with the field's mask.
class EditGridDelegate : public QStyledItemDelegate {
  public:
    EditGridDelegate(DBEditGrid* grid, EditGridModel* model) : QStyledItemDelegate(grid), model_(model) {}

    // The text of a checked column leaves its editor only when the check accepts it. A focus lost
    // to a button or to a message keeps the text in the editor (the save's own commit checks it and
    // stops there), and the keys that would write it and leave the cell are swallowed while it is
    // refused, so that the clerk corrects what was typed instead of finding the old value again.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* e = qobject_cast<MaskEdit*>(watched);
        const QVariant oszlop = e ? e->property(kOszlop) : QVariant();
        if (oszlop.isValid() && model_->HasCheck(oszlop.toInt())) {
            if (event->type() == QEvent::FocusOut)
                return false;
            if (event->type() == QEvent::KeyPress) {
                const int k = static_cast<QKeyEvent*>(event)->key();
                const bool kilep =
                    k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Return || k == Qt::Key_Enter;
                if (kilep && model_->Refused(oszlop.toInt(), QString::fromStdString(e->Value())))
                    return true;
            }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        const EditGridColumn& col = model_->columns[static_cast<size_t>(index.column())];
        if (!col.pickList.isEmpty()) {
            auto* cb = new QComboBox(parent);
            cb->setEditable(true);
            cb->setInsertPolicy(QComboBox::NoInsert);
            cb->addItems(col.pickList);
            // A chosen entry is the value: written into the record at once, as a typed one on Enter.
            connect(cb, &QComboBox::activated, this, [this, cb] {
                auto* self = const_cast<EditGridDelegate*>(this);
                emit self->commitData(cb);
                emit self->closeEditor(cb);
            });
            return cb;
        }
        auto* e = new MaskEdit(parent);
        e->setProperty(kOszlop, index.column());
        if (engine::DataSet* ds = model_->ActiveDataSet())
            if (engine::Field* f = ds->FindField(col.field)) {
                e->SetEditMask(f->EditMask());
                if (f->EditMask().empty() && BevitelHossz(*f) > 0)
                    e->setMaxLength(BevitelHossz(*f));
            }
        return e;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const QString text = index.data(Qt::EditRole).toString();
        if (auto* cb = qobject_cast<QComboBox*>(editor)) {
            cb->setCurrentIndex(-1);
            cb->setEditText(text);
            // As in a text cell, the first key typed replaces the value rather than adding to it.
            if (cb->lineEdit())
                cb->lineEdit()->selectAll();
        } else if (auto* e = qobject_cast<MaskEdit*>(editor)) {
            e->SetValue(text.toStdString());
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* cb = qobject_cast<QComboBox*>(editor))
            model->setData(index, cb->currentText(), Qt::EditRole);
        else if (auto* e = qobject_cast<MaskEdit*>(editor))
            model->setData(index, QString::fromStdString(e->Value()), Qt::EditRole);
    }

  private:
    EditGridModel* model_;
};

DBEditGrid::DBEditGrid(QWidget* parent) : QTableView(parent), model_(new EditGridModel(this)) {
    setModel(model_);
    setItemDelegate(new EditGridDelegate(this, model_));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(true);
    setWordWrap(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setFixedWidth(14); // the row indicator
    verticalHeader()->setHighlightSections(false);
    model_->OnCurrentRow = [this](int row) { FollowDataSet(row); };
    connect(model_, &QAbstractItemModel::modelReset, this, &DBEditGrid::ApplyColumns);
}

void DBEditGrid::SetDataSource(DataSource* source) {
    model_->SetDataSource(source);
}

DataSource* DBEditGrid::Source() const {
    return model_->Source();
}

int DBEditGrid::AddColumn(const std::string& field, int width, const QString& title) {
    model_->Reset([&] { model_->columns.push_back({field, title, width, false, {}}); });
    return static_cast<int>(model_->columns.size()) - 1;
}

int DBEditGrid::ColumnCount() const {
    return static_cast<int>(model_->columns.size());
}

const std::string& DBEditGrid::ColumnField(int column) const {
    return model_->columns.at(static_cast<size_t>(column)).field;
}

void DBEditGrid::SetColumnReadOnly(int column, bool readOnly) {
    model_->columns.at(static_cast<size_t>(column)).readOnly = readOnly;
}

void DBEditGrid::SetPickList(int column, const QStringList& entries) {
    model_->columns.at(static_cast<size_t>(column)).pickList = entries;
}

QStringList DBEditGrid::PickList(int column) const {
    return model_->columns.at(static_cast<size_t>(column)).pickList;
}

void DBEditGrid::SetColumnCheck(int column, CellCheck check) {
    model_->columns.at(static_cast<size_t>(column)).check = std::move(check);
}

void DBEditGrid::SetCellEditing(bool on) {
    cellEditing_ = on;
    if (!on)
        if (QWidget* ed = CellEditor())
            closeEditor(ed, QAbstractItemDelegate::RevertModelCache);
    setEditTriggers(on ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                             QAbstractItemView::EditKeyPressed
                       : QAbstractItemView::NoEditTriggers);
}

void DBEditGrid::SetAutoEdit(bool on) {
    autoEdit_ = on;
}

QWidget* DBEditGrid::CellEditor() const {
    return currentIndex().isValid() ? indexWidget(currentIndex()) : nullptr;
}

bool DBEditGrid::CommitEdit() {
    QWidget* ed = CellEditor();
    if (!ed)
        return true;
    model_->refused = false;
    commitData(ed);
    if (!model_->refused) {
        if (CellEditor() == ed)
            closeEditor(ed, QAbstractItemDelegate::NoHint);
        return true;
    }
    // A checked cell keeps the refused text in its editor for the correction. A text the field
    // itself refused leaves its cell, which shows again the value it holds (the message's box has
    // closed the editor already where it took the focus).
    if (CellEditor() == ed && model_->HasCheck(currentIndex().column())) {
        ed->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(ed))
            e->selectAll();
        return false;
    }
    if (CellEditor() == ed)
        closeEditor(ed, QAbstractItemDelegate::RevertModelCache);
    setFocus();
    return false;
}

bool DBEditGrid::Veglegesit() {
    if (!CommitEdit())
        return false;
    engine::DataSet* ds = model_->ActiveDataSet();
    if (ds && (ds->State() == engine::DataSetState::Edit || ds->State() == engine::DataSetState::Insert))
        ds->Post();
    return true;
}

void DBEditGrid::ApplyColumns() {
    for (int c = 0; c < ColumnCount(); ++c) {
        const int w = model_->columns[static_cast<size_t>(c)].width;
        setColumnHidden(c, w <= 0);
        if (w > 0)
            setColumnWidth(c, w);
    }
}

void DBEditGrid::SetCurrentQuietly(int row, int column) {
    following_ = true;
    if (row >= 0 && row < model_->rowCount()) {
        const QModelIndex i = model_->index(row, std::clamp(column, 0, std::max(0, ColumnCount() - 1)));
        setCurrentIndex(i);
        scrollTo(i);
    } else {
        clearSelection();
    }
    following_ = false;
    verticalHeader()->viewport()->update();
}

void DBEditGrid::FollowDataSet(int row) {
    SetCurrentQuietly(row, currentIndex().column());
}

void DBEditGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The cell being left writes its text first. A refused text keeps its editor and its cell
    // current, however the cell was left (a click on another cell of its row too), so that the save
    // never finds the old value without a word.
    if (!following_ && previous.isValid())
        if (QWidget* ed = indexWidget(previous)) {
            model_->refused = false;
            commitData(ed);
            if (model_->refused && indexWidget(previous) == ed) {
                SetCurrentQuietly(previous.row(), previous.column());
                ed->setFocus();
                return;
            }
            if (indexWidget(previous) == ed)
                closeEditor(ed, QAbstractItemDelegate::NoHint);
        }
    // The base closes what is left of the editor of the cell being left.
    QTableView::currentChanged(current, previous);
    if (following_ || !current.isValid() || current.row() == previous.row())
        return;
    engine::DataSet* ds = model_->ActiveDataSet();
    if (!ds)
        return;
    const int target = current.row();
    if (model_->Editing()) {
        bool posted = false;
        if (autoEdit_)
            Vedett(this, [&] {
                ds->Post();
                posted = true;
            });
        if (!posted) { // the edited record keeps the cursor (a failed post has told why)
            SetCurrentQuietly(model_->CurrentRow(), current.column());
            return;
        }
    }
    if (target < model_->rowCount())
        Vedett(this, [&] {
            if (ds->RecNo() != target + 1)
                ds->SetRecNo(target + 1);
        });
    SetCurrentQuietly(model_->CurrentRow(), current.column());
}

bool DBEditGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool opened = QTableView::edit(index, trigger, event);
    // The open editor's keys pass the window's key handling first (after the delegate's own filter
    // was installed, so that this one is asked before it).
    if (opened)
        if (QWidget* ed = indexWidget(index)) {
            ed->installEventFilter(this);
            if (auto* cb = qobject_cast<QComboBox*>(ed); cb && cb->lineEdit())
                cb->lineEdit()->installEventFilter(this);
        }
    return opened;
}

void DBEditGrid::keyPressEvent(QKeyEvent* e) {
    bool handled = false;
    emit KeyPressed(e, handled);
    if (!handled)
        QTableView::keyPressEvent(e);
}

bool DBEditGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched != viewport()) {
        QWidget* ed = CellEditor();
        if (ed && (watched == ed || ed->isAncestorOf(qobject_cast<QWidget*>(watched)))) {
            auto* k = static_cast<QKeyEvent*>(event);
            bool handled = false;
            emit KeyPressed(k, handled);
            if (handled)
                return true;
            // The row keys leave the cell for another row, as in the grid itself (Alt+Down opens
            // a drop-down instead).
            const bool sorValtas = k->key() == Qt::Key_Up || k->key() == Qt::Key_Down ||
                                   k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown;
            if (sorValtas && !(k->modifiers() & Qt::AltModifier)) {
                // A refused text keeps the cell (and the row).
                if (CommitEdit()) {
                    setFocus();
                    QTableView::keyPressEvent(k);
                }
                return true;
            }
        }
    }
    return QTableView::eventFilter(watched, event);
}

} // namespace ui
