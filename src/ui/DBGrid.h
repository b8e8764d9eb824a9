// The read-only grid over a dataset: column titles, widths in pixels, hidden columns, the bold
// title of the searched column, whole-row selection, and the keys and clicks that the pick and
// search dialogs act on. The grid's cursor and the dataset's current record move together.
#pragma once

#include "ui/DataSetModel.h"

#include <QTableView>

namespace ui {

class DBGrid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
  public:
    explicit DBGrid(QWidget* parent = nullptr);

    void SetDataSource(DataSource* source);
    DataSource* Source() const { return model_->Source(); }
    DataSetModel* Model() const { return model_; }

    // Columns. Without any, the grid shows every visible field of the dataset.
    void ClearColumns();
    int AddColumn(const std::string& field, int width, const QString& title = {});
    int ColumnCount() const { return static_cast<int>(model_->Columns().size()); }
    const std::string& ColumnField(int column) const { return model_->Columns().at(column).field; }
    void SetColumnWidth(int column, int width);
    void SetColumnVisible(int column, bool visible);
    void SetTitle(int column, const QString& title);
    // The cell text of a column from its value (GridColumn::format).
    void SetColumnFormat(int column, std::function<QString(const engine::Value&)> format);
    // The bold title marks the column that type-ahead searches and the rows are sorted by.
    void SetBoldColumn(int column) { model_->SetBoldColumn(column); }
    int BoldColumn() const { return model_->BoldColumn(); }
    // Columns can be dragged to another place (ColumnMoved tells where).
    void SetColumnsMovable(bool on);
    // The mouse wheel moves the cursor row by row instead of scrolling the view.
    void SetWheelMovesCursor(bool on) { wheelMovesCursor_ = on; }

    int Tag() const { return tag_; }
    void SetTag(int t) { tag_ = t; }

  signals:
    // Before the grid handles a key; set handled to keep the grid from handling it.
    void KeyPressed(QKeyEvent* event, bool& handled);
    void KeyReleased(int key);
    void CellClicked(int row, int column);
    void CellDoubleClicked(int row, int column);
    void TitleClicked(int column);
    // A column dragged from one place to another (model columns, in view order positions).
    void ColumnMoved(int column, int fromPosition, int toPosition);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

  private:
    void ApplyColumns();
    void FollowDataSet(int row);

    DataSetModel* model_;
    bool wheelMovesCursor_ = false;
    bool following_ = false;
    int tag_ = 0;
};

} // namespace ui
