/*
 * Gives a screen reader a table view of a ListView. Children are numbered with the column headers
 * first, as 0 to columns−1, then each row's cells at (row+1)·columns+column. child() makes each
 * child only when it is first asked for and keeps its registered id in children_ under that
 * number. A header cell holds a column, and a row cell holds a persistent model index, so it moves
 * with its row. modelChange re-keys the kept children or drops them when rows come or go, and
 * drops all of them on a reset. CurrentChanged and SelectionChanged send events only while a
 * screen reader is active.
 */
#include "platform/controls/ListViewAccessible.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <algorithm>
#include <climits>

#include "platform/controls/ListView.h"

namespace platform {

namespace {

// The list's interface comes from the accessibility registry, so a child's parent is the table the
// factory made; a destroyed list gives null.
QAccessibleInterface* TableOf(ListView* list) { return list ? QAccessible::queryAccessibleInterface(list) : nullptr; }

// A rectangle of a widget's, on screen.
QRect OnScreen(const QWidget* widget, const QRect& rect) {
  // An invalid rectangle, such as visualRect of a removed row, stays invalid instead of becoming a
  // point on screen.
  return rect.isValid() ? QRect(widget->mapToGlobal(rect.topLeft()), rect.size()) : QRect();
}

// The children of a table are its own; they have neither an object nor children.
class ChildOfList : public QAccessibleInterface {
 public:
  // The QPointer becomes null when the list is destroyed, which makes every child invalid from
  // then on.
  explicit ChildOfList(ListView* list) : list_(list) {}
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    QAccessibleInterface* table = TableOf(list_);
    return table ? table->window() : nullptr;
  }
  QAccessibleInterface* parent() const override { return TableOf(list_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  QPointer<ListView> list_;
};

// The header of a column.
class HeaderCell : public ChildOfList {
 public:
  HeaderCell(ListView* list, int column) : ChildOfList(list), column_(column) {}
  int column() const { return column_; }
  // A header made for column 3 turns invalid once the list has three or fewer columns.
  bool isValid() const override { return list_ && column_ < list_->ColumnCount(); }
  QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
  QString text(QAccessible::Text t) const override {
    return isValid() && t == QAccessible::Name ? list_->HeaderText(column_) : QString();
  }
  QRect rect() const override {
    if (!isValid()) return {};
    const QHeaderView* header = list_->horizontalHeader();
    // The section's viewport position already accounts for horizontal scrolling; the rectangle is
    // then mapped from the header widget to the screen.
    return OnScreen(header, QRect(header->sectionViewportPosition(column_), 0, header->sectionSize(column_),
                                  header->height()));
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid() || list_->horizontalHeader()->isHidden()) state.invisible = true;
    return state;
  }

 private:
  int column_;
};

// A cell of a row; it follows its row when rows before it are removed.
class Cell : public ChildOfList, public QAccessibleTableCellInterface {
 public:
  Cell(ListView* list, const QModelIndex& index) : ChildOfList(list), index_(index) {}
  const QPersistentModelIndex& index() const { return index_; }
  bool isValid() const override { return list_ && index_.isValid(); }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  // What the list paints in the cell.
  QString text(QAccessible::Text t) const override {
    // The display text of the index, as the list paints it.
    return isValid() && t == QAccessible::Name ? index_.data().toString() : QString();
  }
  QRect rect() const override { return isValid() ? OnScreen(list_->viewport(), list_->visualRect(index_)) : QRect(); }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    const Qt::ItemFlags flags = index_.flags();
    // A row that cannot be chosen is reported as neither selectable nor focusable.
    state.selectable = state.focusable = bool(flags & Qt::ItemIsSelectable);
    state.disabled = !(flags & Qt::ItemIsEnabled);
    state.selected = isSelected();
    state.focused = list_->currentIndex() == index_;
    // A cell scrolled out of the viewport, in either direction, reports itself invisible.
    state.invisible = !list_->viewport()->rect().intersects(list_->visualRect(index_));
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
  }

  bool isSelected() const override { return isValid() && list_->selectionModel()->isSelected(index_); }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    QAccessibleInterface* table = TableOf(list_);
    // By the child numbering, a cell's column header is the table's child with the same number as
    // the column.
    QAccessibleInterface* header = isValid() && table ? table->child(index_.column()) : nullptr;
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return isValid() ? index_.column() : -1; }
  int rowIndex() const override { return isValid() ? index_.row() : -1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return TableOf(list_); }

 private:
  QPersistentModelIndex index_;
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  // Answers only for the ListView class name; any other name returns null, so other factories can
  // answer.
  if (className != QLatin1String(ListView::staticMetaObject.className())) return nullptr;
  auto* list = qobject_cast<ListView*>(object);
  return list ? new ListViewAccessible(list) : nullptr;
}

void Send(ListView* list, QAccessible::Event type, const QModelIndex& index) {
  // No event is sent for an invalid index or a column the list does not have.
  const int child = ListViewAccessible::ChildIndex(*list, index);
  if (child < 0) return;
  QAccessibleEvent event(list, type);
  event.setChild(child);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

ListViewAccessible::ListViewAccessible(ListView* list) : QAccessibleWidget(list, QAccessible::Table) {}

ListViewAccessible::~ListViewAccessible() {
  for (QAccessible::Id id : std::as_const(children_)) QAccessible::deleteAccessibleInterface(id);
}

void ListViewAccessible::InstallFactory() {
  // The static local's initializer runs once, so repeated calls install the factory only once.
  static const bool installed = (QAccessible::installFactory(&Factory), true);
  (void)installed;
}

ListView* ListViewAccessible::list() const { return static_cast<ListView*>(widget()); }

int ListViewAccessible::ChildIndex(const ListView& list, const QModelIndex& index) {
  const int columns = list.ColumnCount();
  if (!index.isValid() || index.column() >= columns) return -1;
  // With 3 columns, row 0 column 2 gives (0+1)·3+2 = 5, after header children 0 to 2. The product
  // is computed in 64 bits, and a result beyond INT_MAX gives -1.
  const qint64 child = (qint64(index.row()) + 1) * columns + index.column();
  return child <= INT_MAX ? int(child) : -1;
}

void ListViewAccessible::CurrentChanged(ListView* list, const QModelIndex& current) {
  // Clearing the current row sends nothing.
  if (QAccessible::isActive() && current.isValid()) Send(list, QAccessible::Focus, current);
}

void ListViewAccessible::SelectionChanged(ListView* list, const QItemSelection& selected,
                                          const QItemSelection& deselected) {
  if (!QAccessible::isActive()) return;
  // The first cell of each, as the rows are selected whole.
  if (!selected.isEmpty()) Send(list, QAccessible::SelectionAdd, selected.first().topLeft());
  if (!deselected.isEmpty()) Send(list, QAccessible::SelectionRemove, deselected.first().topLeft());
}

int ListViewAccessible::childCount() const {
  // The +1 counts the header row: 10 rows of 3 columns give 33 children, clamped to INT_MAX.
  const qint64 count = (qint64(list()->Count()) + 1) * list()->ColumnCount();
  return int(std::min<qint64>(count, INT_MAX));
}

QAccessibleInterface* ListViewAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  // A kept child's persistent index may have moved, or become invalid, with rows removed since it
  // was made, so its number is checked again.
  if (auto kept = children_.find(index); kept != children_.end()) {
    QAccessibleInterface* child = QAccessible::accessibleInterface(kept.value());
    if (child && indexOfChild(child) == index) return child;
    // The rows changed while no screen reader was told: the child is made anew.
    if (child) QAccessible::deleteAccessibleInterface(kept.value());
    children_.erase(kept);
  }
  const int columns = list()->ColumnCount();
  // With 3 columns, child 5 is row 0, column 2, and child 1 is row −1, which is header column 1.
  // With 0 columns, childCount is 0, so this division is never reached.
  const int row = index / columns - 1;
  const int column = index % columns;
  QAccessibleInterface* made = row < 0 ? static_cast<QAccessibleInterface*>(new HeaderCell(list(), column))
                                       : new Cell(list(), list()->model()->index(row, column));
  // The registry holds the new interface; it is deleted through its id, here or in modelChange and
  // the destructor.
  children_.insert(index, QAccessible::registerAccessibleInterface(made));
  return made;
}

int ListViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // Only children that report this table as their parent are counted.
  if (!child || child->parent() != this) return -1;
  // A header's number is its column.
  if (const auto* header = dynamic_cast<const HeaderCell*>(child)) return header->isValid() ? header->column() : -1;
  if (const auto* cell = dynamic_cast<const Cell*>(child)) return ChildIndex(*list(), cell->index());
  return -1;
}

QAccessibleInterface* ListViewAccessible::childAt(int x, int y) const {
  const QPoint at(x, y);
  const QHeaderView* header = list()->horizontalHeader();
  // The header lies outside the viewport, so a point on it is checked first, in the header's own
  // coordinates.
  if (header->isVisible() && header->rect().contains(header->mapFromGlobal(at))) {
    const int column = header->logicalIndexAt(header->mapFromGlobal(at));
    return column >= 0 ? child(column) : nullptr;
  }
  const QWidget* viewport = list()->viewport();
  if (!viewport->rect().contains(viewport->mapFromGlobal(at))) return nullptr;
  // Empty space below the rows gives an invalid index; ChildIndex then gives -1, and child(-1)
  // gives null.
  return child(ChildIndex(*list(), list()->indexAt(viewport->mapFromGlobal(at))));
}

QAccessibleInterface* ListViewAccessible::focusChild() const {
  // With no current row, there is no focused child.
  return child(ChildIndex(*list(), list()->currentIndex()));
}

void* ListViewAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* ListViewAccessible::cellAt(int row, int column) const {
  // Returns null for a position outside the rows or columns.
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
  return child(ChildIndex(*list(), list()->model()->index(row, column)));
}

QString ListViewAccessible::columnDescription(int column) const { return list()->HeaderText(column); }

int ListViewAccessible::columnCount() const { return list()->ColumnCount(); }

int ListViewAccessible::rowCount() const { return list()->Count(); }

// Counts cells, not rows: one selected row of 3 columns counts 3.
int ListViewAccessible::selectedCellCount() const { return int(list()->selectionModel()->selectedIndexes().size()); }

int ListViewAccessible::selectedColumnCount() const { return int(selectedColumns().size()); }

int ListViewAccessible::selectedRowCount() const { return int(selectedRows().size()); }

QList<QAccessibleInterface*> ListViewAccessible::selectedCells() const {
  QList<QAccessibleInterface*> cells;
  for (const QModelIndex& index : list()->selectionModel()->selectedIndexes())
    if (QAccessibleInterface* cell = child(ChildIndex(*list(), index))) cells << cell;
  return cells;
}

// A column is selected when every row is.
QList<int> ListViewAccessible::selectedColumns() const {
  QList<int> columns;
  // With no rows, no column counts as selected.
  if (rowCount() == 0 || selectedRowCount() != rowCount()) return columns;
  for (int column = 0; column < columnCount(); ++column) columns << column;
  return columns;
}

QList<int> ListViewAccessible::selectedRows() const {
  QList<int> rows;
  // selectedRows lists only rows that are selected in full. They are sorted because the selection
  // model gives them in no set order.
  for (const QModelIndex& index : list()->selectionModel()->selectedRows()) rows << index.row();
  std::sort(rows.begin(), rows.end());
  return rows;
}

bool ListViewAccessible::isColumnSelected(int column) const {
  return column >= 0 && column < columnCount() && rowCount() > 0 && selectedRowCount() == rowCount();
}

bool ListViewAccessible::isRowSelected(int row) const {
  return row >= 0 && row < rowCount() && list()->selectionModel()->isRowSelected(row, {});
}

// As a click on the row: it becomes the current and the only selected row, unless it
// cannot be chosen.
bool ListViewAccessible::selectRow(int row) {
  if (row < 0 || row >= rowCount()) return false;
  // Item counts from 1.
  const ListItem item = list()->Item(row + 1);
  // A row that cannot be chosen is left as it is and reported as not selected.
  if (!item.isSelectable()) return false;
  list()->SetCurrentItem(item);
  return true;
}

// No click leaves the list without a selected row: the selected row stays selected.
bool ListViewAccessible::unselectRow(int row) { return row >= 0 && row < rowCount() && !isRowSelected(row); }

void ListViewAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
  switch (event->modelChangeType()) {
    // Texts are read on demand, so changed data leaves every child valid.
    case QAccessibleTableModelChangeEvent::DataChanged: return;
    case QAccessibleTableModelChangeEvent::ModelReset:
      // After a reset, no kept index points to a row, so every child is dropped.
      for (QAccessible::Id id : std::as_const(children_)) QAccessible::deleteAccessibleInterface(id);
      children_.clear();
      return;
    default: break;
  }
  // Rows came or went: the children still standing are where their rows stand now,
  // the others are dropped.
  QHash<int, QAccessible::Id> standing;
  for (auto it = children_.constBegin(); it != children_.constEnd(); ++it) {
    QAccessibleInterface* child = QAccessible::accessibleInterface(it.value());
    // Persistent indexes have already moved with the rows, so recomputing the number puts each
    // surviving cell under its new number. Cells of removed rows, and headers past the last
    // column, give -1 and are deleted.
    const int index = child ? indexOfChild(child) : -1;
    if (index >= 0)
      standing.insert(index, it.value());
    else
      QAccessible::deleteAccessibleInterface(it.value());
  }
  children_ = std::move(standing);
}

}  // namespace platform
