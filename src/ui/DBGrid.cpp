#include "ui/DBGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QWheelEvent>

namespace ui {

namespace {

// The row indicator column: a fixed width. Its size hint is that width, not the widest of many
// sections' contents, which the view would otherwise measure again each time the indicator moves
// (every step of the cursor).
class IndicatorHeader : public QHeaderView {
  public:
    explicit IndicatorHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}
    QSize sizeHint() const override { return {width(), defaultSectionSize()}; }
};

} // namespace

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), model_(new DataSetModel(this)) {
    setVerticalHeader(new IndicatorHeader(this));
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    setTabKeyNavigation(false);
    setWordWrap(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setFixedWidth(14); // the row indicator
    verticalHeader()->setHighlightSections(false);
    connect(model_, &DataSetModel::CurrentRowChanged, this, &DBGrid::FollowDataSet);
    connect(model_, &QAbstractItemModel::modelReset, this, &DBGrid::ApplyColumns);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& i) { emit CellClicked(i.row(), i.column()); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { emit CellDoubleClicked(i.row(), i.column()); });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DBGrid::TitleClicked);
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, &DBGrid::ColumnMoved);
}

void DBGrid::SetDataSource(DataSource* source) {
    model_->SetDataSource(source);
    ApplyColumns();
}

void DBGrid::ClearColumns() {
    model_->SetColumns({});
}

int DBGrid::AddColumn(const std::string& field, int width, const QString& title) {
    auto cols = model_->Columns();
    cols.push_back({field, title, width, true});
    model_->SetColumns(cols);
    return static_cast<int>(cols.size()) - 1;
}

void DBGrid::SetColumnWidth(int column, int width) {
    auto cols = model_->Columns();
    cols.at(column).width = width;
    model_->SetColumns(cols);
}

void DBGrid::SetColumnVisible(int column, bool visible) {
    auto cols = model_->Columns();
    cols.at(column).visible = visible;
    model_->SetColumns(cols);
}

void DBGrid::SetTitle(int column, const QString& title) {
    auto cols = model_->Columns();
    cols.at(column).title = title;
    model_->SetColumns(cols);
}

void DBGrid::SetColumnFormat(int column, std::function<QString(const engine::Value&)> format) {
    auto cols = model_->Columns();
    cols.at(column).format = std::move(format);
    model_->SetColumns(cols);
}

void DBGrid::SetColumnsMovable(bool on) {
    horizontalHeader()->setSectionsMovable(on);
}

void DBGrid::ApplyColumns() {
    const auto& cols = model_->Columns();
    engine::DataSet* ds = Source() ? Source()->DataSet() : nullptr;
    for (int c = 0; c < model_->columnCount(); ++c) {
        if (c < static_cast<int>(cols.size())) {
            setColumnHidden(c, !cols[c].visible || cols[c].width <= 0);
            if (cols[c].width > 0)
                setColumnWidth(c, cols[c].width);
        } else if (ds && ds->Active()) {
            // Default columns: the field's display width in characters (or its size).
            QString name = model_->headerData(c, Qt::Horizontal).toString();
            engine::Field* f = ds->FindField(name.toStdString());
            for (int i = 0; !f && i < ds->FieldCount(); ++i)
                if (QString::fromStdString(ds->Fields(i).DisplayLabel()) == name)
                    f = &ds->Fields(i);
            int chars = f ? (f->DisplayWidth > 0 ? f->DisplayWidth : (f->Size() > 0 ? f->Size() : 10)) : 10;
            int w = std::max(chars * fontMetrics().averageCharWidth() + 6,
                             fontMetrics().horizontalAdvance(name) + 10);
            setColumnWidth(c, std::min(w, 400));
        }
    }
    FollowDataSet(model_->CurrentRow());
}

void DBGrid::FollowDataSet(int row) {
    verticalHeader()->viewport()->update(); // the row indicator
    following_ = true;
    if (row >= 0 && row < model_->rowCount()) {
        const QModelIndex at = model_->index(row, std::max(0, currentIndex().column()));
        if (currentIndex() == at)
            scrollTo(at);
        else
            setCurrentIndex(at); // the view scrolls to a new current cell itself
    } else {
        clearSelection();
    }
    following_ = false;
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (following_ || !current.isValid() || current.row() == previous.row())
        return;
    // The user moved the cursor: the dataset follows (not while a record is being edited).
    engine::DataSet* ds = Source() ? Source()->DataSet() : nullptr;
    if (ds && ds->State() == engine::DataSetState::Browse && ds->RecNo() != current.row() + 1)
        ds->SetRecNo(current.row() + 1);
}

bool DBGrid::edit(const QModelIndex&, EditTrigger, QEvent*) {
    return false; // read-only: spares the view preparing an editor at every move of the cursor
}

void DBGrid::keyPressEvent(QKeyEvent* e) {
    bool handled = false;
    emit KeyPressed(e, handled);
    if (handled)
        return;
    QTableView::keyPressEvent(e);
}

void DBGrid::keyReleaseEvent(QKeyEvent* e) {
    emit KeyReleased(e->key());
    QTableView::keyReleaseEvent(e);
}

void DBGrid::wheelEvent(QWheelEvent* e) {
    if (!wheelMovesCursor_) {
        QTableView::wheelEvent(e);
        return;
    }
    int steps = e->angleDelta().y() / 120;
    if (steps == 0)
        return;
    int row = std::clamp(currentIndex().row() - steps, 0, model_->rowCount() - 1);
    if (row >= 0)
        setCurrentIndex(model_->index(row, std::max(0, currentIndex().column())));
    e->accept();
}

} // namespace ui
