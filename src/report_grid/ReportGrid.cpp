/*
 * Keeps a report grid's cells, row heights, column widths, column flags, default font and page
 * set-up, and checks each index and value before changing them. Cells sit row-major in one vector;
 * in a merged area every cell, the anchor included, records the top left anchor in anchorRow and
 * anchorCol, and only the anchor records the far corner in lastRow and lastCol. GridCell,
 * GridRange, GridFont, GridColumn and GridPageSetup are handles holding the grid and their
 * coordinates, so they check those again on each call in case the grid has shrunk. Most changes
 * end in Touch, and each border setting takes a stamp from NextStamp, which EffectiveEdge uses to
 * choose the latest line that reaches a side of an area.
 */
#include "report_grid/ReportGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/system/RuntimeError.h"

namespace report_grid {
namespace {

const QString& kSource = kReportGridErrorSource;

// Raises the subscript-out-of-range error; being noreturn, it lets a check run on past the call
// without a return.
[[noreturn]] void OutOfRange(const QString& what) {
  throw platform::RuntimeError(platform::kErrSubscriptOutOfRange,
                               QStringLiteral("Indice in afara domeniului: %1").arg(what), kSource);
}

// Raises the invalid-argument error for a value outside what a setter accepts.
[[noreturn]] void Invalid(const QString& what) {
  throw platform::RuntimeError(platform::kErrInvalidArgument,
                               QStringLiteral("Argument nepermis: %1").arg(what), kSource);
}

void CheckAlignment(int code) {
  // The code is 4 x h + v: 6 gives h 1 and v 2 and is accepted, 4 gives v 0 and 16 gives h 4, and
  // both are refused, as is any negative code, whose h is 0 or less.
  const int h = code / 4, v = code % 4;
  if (h < 1 || h > 3 || v < 1 || v > 3)
    Invalid(QStringLiteral("alinierea %1 nu este de forma 4 x h + v, cu h si v intre 1 si 3").arg(code));
}

// Accepts each style from kLineNone to kLineDotted, both ends included.
void CheckStyle(int style) {
  if (style < kLineNone || style > kLineDotted)
    Invalid(QStringLiteral("stilul de linie %1 nu exista (0 fara linie, 1 subtire, 2 groasa, 3 punctata)")
                .arg(style));
}

// Only the four sides pass; kEdgeInner lies outside this range, and GridRange::SetBorder skips
// this check for it.
void CheckCellEdge(int edge) {
  if (edge < kEdgeLeft || edge > kEdgeBottom)
    Invalid(QStringLiteral("latura %1 nu exista (0 stanga, 1 dreapta, 2 sus, 3 jos)").arg(edge));
}

// Zero is a valid length, and so is kMaxLength itself.
void CheckLength(int units, const char* what) {
  if (units < 0 || units > kMaxLength)
    Invalid(QStringLiteral("%1 %2 nu este intre 0 si %3").arg(QLatin1String(what)).arg(units).arg(kMaxLength));
}

void CheckFontSize(double points) {
  // Written as a negated test so that NaN fails as well; zero is refused, kMaxFontSize is
  // accepted.
  if (!(points > 0.0 && points <= kMaxFontSize))
    Invalid(QStringLiteral("marimea fontului %1 nu este intre 0 si %2").arg(points).arg(kMaxFontSize));
}

void CheckMargin(float cm) {
  // Margins may be negative down to minus kMaxMarginCm; the negated test also refuses NaN.
  if (!(std::fabs(cm) <= kMaxMarginCm))
    Invalid(QStringLiteral("marginea de %1 cm nu este intre -%2 si %2").arg(cm).arg(kMaxMarginCm));
}

}  // namespace

// ---- ReportGrid ---------------------------------------------------------------------

ReportGrid::ReportGrid(QObject* parent) : QObject(parent) {
  // The default font is set before any cell exists, and Resize then builds the cell store at the
  // design size.
  defaultFont_ = FontState{kDesignFontName, kDesignFontSize, false};
  Resize(kDesignRows, kDesignCols);
}

void ReportGrid::CheckRow(int row) const {
  // Row 0 is addressable here, though the renderer never draws it.
  if (row < 0 || row >= rows_)
    OutOfRange(QStringLiteral("randul %1 nu exista in grila (randuri 0 - %2)").arg(row).arg(rows_ - 1));
}

void ReportGrid::CheckCol(int col) const {
  if (col < 0 || col >= cols_)
    OutOfRange(QStringLiteral("coloana %1 nu exista in grila (coloane 0 - %2)").arg(col).arg(cols_ - 1));
}

void ReportGrid::CheckCell(int row, int col) const {
  CheckRow(row);
  CheckCol(col);
}

CellRect ReportGrid::CheckedRect(int row1, int col1, int row2, int col2) const {
  CheckCell(row1, col1);
  CheckCell(row2, col2);
  // Corners may come in either order: (5, 7) to (2, 3) gives rows 2 to 5 and columns 3 to 7.
  return CellRect{std::min(row1, row2), std::min(col1, col2), std::max(row1, row2), std::max(col1, col2)};
}

void ReportGrid::Touch() {
  // The revision counts every change, even while redraw is off; only the signal waits for redraw.
  ++revision_;
  if (redraw_) emit changed();
}

void ReportGrid::Resize(int rows, int cols) {
  // The same size keeps everything, merged areas included.
  if (rows == rows_ && cols == cols_) return;
  // The cast comes before the multiplication so the product is a size_t.
  std::vector<CellState> cells(static_cast<size_t>(rows) * cols);
  // Only the top left block common to both sizes is moved over, each cell placed by the new column
  // count.
  const int keepRows = std::min(rows, rows_), keepCols = std::min(cols, cols_);
  for (int r = 0; r < keepRows; ++r)
    for (int c = 0; c < keepCols; ++c)
      cells[static_cast<size_t>(r) * cols + c] = std::move(At(r, c));
  // At in the loop above still reads the old vector with the old column count, so the vector and
  // both counts are replaced only after the move.
  cells_ = std::move(cells);
  rows_ = rows;
  cols_ = cols;
  // Growing fills new rows and columns with the defaults; shrinking drops the values of the rows
  // and columns cut off.
  rowHeights_.resize(rows, kDefaultRowHeight);
  colWidths_.resize(cols, kDefaultColumnWidth);
  colFlags_.resize(cols, 0);

  // Merged areas that the new size cuts are cut to what is left of them.
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < cols_; ++c) {
      CellState& s = At(r, c);
      // Only an anchor has a last row of 0 or more.
      if (s.lastRow < 0) continue;
      // An area from (3, 2) to (8, 6) in a grid cut to 5 rows ends at row 4 after this.
      s.lastRow = static_cast<std::int16_t>(std::min<int>(s.lastRow, rows_ - 1));
      s.lastCol = static_cast<std::int16_t>(std::min<int>(s.lastCol, cols_ - 1));
      // An area clamped down to its anchor alone is no area any more, so it is dissolved.
      if (s.lastRow == r && s.lastCol == c) Unmerge(r, c);
    }
  }
}

void ReportGrid::SetRows(int rows) {
  // At least one row is kept, up to kMaxRows.
  if (rows < 1 || rows > kMaxRows)
    Invalid(QStringLiteral("numarul de randuri %1 nu este intre 1 si %2").arg(rows).arg(kMaxRows));
  Resize(rows, cols_);
  Touch();
}

void ReportGrid::SetCols(int cols) {
  if (cols < 1 || cols > kMaxCols)
    Invalid(QStringLiteral("numarul de coloane %1 nu este intre 1 si %2").arg(cols).arg(kMaxCols));
  Resize(rows_, cols);
  Touch();
}

int ReportGrid::RowHeight(int row) const {
  CheckRow(row);
  return rowHeights_[row];
}

void ReportGrid::SetRowHeight(int row, int units) {
  CheckRow(row);
  CheckLength(units, "inaltimea");
  rowHeights_[row] = units;
  Touch();
}

int ReportGrid::ColumnWidth(int col) const {
  CheckCol(col);
  return colWidths_[col];
}

GridCell ReportGrid::Cell(int row, int col) {
  // The cell is checked here, and again by each GridCell method, since the grid may shrink while
  // the handle is held.
  CheckCell(row, col);
  return GridCell(this, row, col);
}

GridRange ReportGrid::Range(int row1, int col1, int row2, int col2) {
  return GridRange(this, CheckedRect(row1, col1, row2, col2));
}

GridColumn ReportGrid::Column(int col) {
  CheckCol(col);
  return GridColumn(this, col);
}

void ReportGrid::SetRedraw(bool redraw) {
  // Turning redraw back on emits changed once, so changes made while it was off show in one
  // redraw.
  const bool resumed = redraw && !redraw_;
  redraw_ = redraw;
  if (resumed) emit changed();
}

void ReportGrid::Refresh() {
  if (redraw_) emit refreshRequested();
}

void ReportGrid::ShowFromTop() { emit showFromTopRequested(); }

void ReportGrid::SetGridOptionA(bool value) { optionA_ = value; }
void ReportGrid::SetGridOptionB(bool value) { optionB_ = value; }
void ReportGrid::SetGridValueA(int value) { valueA_ = value; }
void ReportGrid::SetGridValueB(int value) { valueB_ = value; }
void ReportGrid::SetGridValueC(int value) { valueC_ = value; }

// The lines replace the previous ones whole.
void ReportGrid::SetSheetLines(std::vector<PaperLine> lines) {
  sheetLines_ = std::move(lines);
  Touch();
}

const CellState& ReportGrid::State(int row, int col) const {
  CheckCell(row, col);
  return At(row, col);
}

CellRect ReportGrid::AreaOf(int row, int col) const {
  const CellState& s = State(row, col);
  // A cell outside any merged area is its own one-cell area.
  if (s.anchorRow < 0) return CellRect{row, col, row, col};
  const CellState& a = At(s.anchorRow, s.anchorCol);
  return CellRect{s.anchorRow, s.anchorCol, a.lastRow, a.lastCol};
}

const CellState& ReportGrid::ShownState(int row, int col) const {
  const CellState& s = State(row, col);
  // A cell of a merged area shows the anchor's state, not its own.
  return s.anchorRow < 0 ? s : At(s.anchorRow, s.anchorCol);
}

const FontState& ReportGrid::FontOf(int row, int col) const {
  const CellState& s = State(row, col);
  // Reads the cell's own font without looking at merged areas; a cell without a font of its own
  // shows the default.
  return s.hasFont ? s.font : defaultFont_;
}

FontState& ReportGrid::OwnFont(int row, int col) {
  // Copies the default into the cell on first use, so later changes to the default no longer reach
  // it; callers check the coordinates first.
  CellState& s = At(row, col);
  if (!s.hasFont) {
    s.font = defaultFont_;
    s.hasFont = true;
  }
  return s.font;
}

void ReportGrid::SetEdge(int row, int col, int edge, int style, EdgeSource source, std::uint32_t stamp) {
  // Nothing is checked here; every caller validates row, column, side and style first.
  EdgeState& e = At(row, col).edges[edge];
  e.style = static_cast<std::uint8_t>(style);
  e.source = source;
  e.stamp = stamp;
}

EdgeState ReportGrid::EffectiveEdge(int row, int col, int edge) const {
  CheckCellEdge(edge);
  const CellRect a = AreaOf(row, col);
  const bool single = a.row1 == a.row2 && a.col1 == a.col2;
  // An edge wins only with a larger stamp than the best so far, so on equal stamps the earlier
  // cell in row-major order keeps it.
  EdgeState best;
  for (int r = a.row1; r <= a.row2; ++r) {
    for (int c = a.col1; c <= a.col2; ++c) {
      const EdgeState& e = At(r, c).edges[edge];
      if (e.stamp <= best.stamp) continue;
      // A lone cell's own edge always counts.
      bool reaches = single;
      if (!reaches) {
        switch (e.source) {
          case EdgeSource::kRange: reaches = true; break;  // any cell of the area
          // A border set on the anchor reaches every side of the area, since a handle on the
          // anchor speaks for the whole area.
          case EdgeSource::kCell: reaches = (r == a.row1 && c == a.col1); break;  // the anchor
          case EdgeSource::kCovered:  // only where the cell's edge is the area's own edge
          case EdgeSource::kInner:
            // In an area of columns 2 to 4, a right edge set on a cell of column 4 reaches, one
            // set on column 3 does not.
            reaches = (edge == kEdgeLeft && c == a.col1) || (edge == kEdgeRight && c == a.col2) ||
                      (edge == kEdgeTop && r == a.row1) || (edge == kEdgeBottom && r == a.row2);
            break;
        }
      }
      if (reaches) best = e;
    }
  }
  return best;
}

void ReportGrid::Unmerge(int anchorRow, int anchorCol) {
  CellState& anchor = At(anchorRow, anchorCol);
  // Clamping keeps the loop inside the grid when the area reaches past a shrunk edge.
  const int lastRow = std::min<int>(anchor.lastRow, rows_ - 1);
  const int lastCol = std::min<int>(anchor.lastCol, cols_ - 1);
  for (int r = anchorRow; r <= lastRow; ++r)
    for (int c = anchorCol; c <= lastCol; ++c) {
      CellState& s = At(r, c);
      // Only cells pointing at this anchor are freed; a cell of another area in the rectangle
      // stays as it is.
      if (s.anchorRow == anchorRow && s.anchorCol == anchorCol) s.anchorRow = s.anchorCol = -1;
    }
  anchor.lastRow = anchor.lastCol = -1;
  anchor.anchorRow = anchor.anchorCol = -1;
}

// ---- GridFont -----------------------------------------------------------------------

const FontState& GridFont::Shown() const {
  // A handle with a negative row stands for the grid's default font.
  return row_ < 0 ? grid_->defaultFont_ : grid_->FontOf(row_, col_);
}

QString GridFont::Name() const { return Shown().name; }
double GridFont::Size() const { return Shown().size; }
bool GridFont::Bold() const { return Shown().bold; }
bool GridFont::Italic() const { return Shown().italic; }
bool GridFont::Underline() const { return Shown().underline; }

FontState& GridFont::Target() {
  // The default font needs no cell check.
  if (row_ < 0) return grid_->defaultFont_;
  // The coordinates are checked again here, as the grid may have shrunk since the handle was made.
  grid_->CheckCell(row_, col_);
  return grid_->OwnFont(row_, col_);
}

void GridFont::SetName(const QString& name) {
  Target().name = name;
  grid_->Touch();
}

void GridFont::SetSize(double points) {
  // The size is checked before Target, which may copy the default into the cell, so a refused size
  // changes nothing.
  CheckFontSize(points);
  Target().size = points;
  grid_->Touch();
}

void GridFont::SetBold(bool bold) {
  Target().bold = bold;
  grid_->Touch();
}

void GridFont::SetItalic(bool italic) {
  Target().italic = italic;
  grid_->Touch();
}

void GridFont::SetUnderline(bool underline) {
  Target().underline = underline;
  grid_->Touch();
}

// ---- GridCell -----------------------------------------------------------------------

QString GridCell::Text() const { return grid_->State(row_, col_).text; }

void GridCell::SetText(const QString& text) {
  // At does not check, so the check must come first.
  grid_->CheckCell(row_, col_);
  grid_->At(row_, col_).text = text;
  grid_->Touch();
}

int GridCell::Alignment() const { return grid_->State(row_, col_).alignment; }

void GridCell::SetAlignment(int code) {
  grid_->CheckCell(row_, col_);
  // Both checks run before the write, so a refused code leaves the cell as it was.
  CheckAlignment(code);
  grid_->At(row_, col_).alignment = static_cast<std::int8_t>(code);
  grid_->Touch();
}

bool GridCell::Locked() const { return grid_->State(row_, col_).locked; }

void GridCell::SetLocked(bool locked) {
  grid_->CheckCell(row_, col_);
  grid_->At(row_, col_).locked = locked;
  grid_->Touch();
}

int GridCell::Border(int edge) const {
  CheckCellEdge(edge);
  return grid_->State(row_, col_).edges[edge].style;
}

void GridCell::SetBorder(int edge, int style) {
  grid_->CheckCell(row_, col_);
  CheckCellEdge(edge);
  CheckStyle(style);
  const CellState& s = grid_->At(row_, col_);
  // A cell of a merged area other than its anchor; its border then reaches only the side of the
  // area it lies on.
  const bool covered = s.anchorRow >= 0 && (s.anchorRow != row_ || s.anchorCol != col_);
  // Each call takes a fresh stamp, so the latest border set wins in EffectiveEdge.
  grid_->SetEdge(row_, col_, edge, style, covered ? EdgeSource::kCovered : EdgeSource::kCell, grid_->NextStamp());
  grid_->Touch();
}

int GridCell::CellType() const { return grid_->State(row_, col_).cellType; }

void GridCell::SetCellType(int type) {
  grid_->CheckCell(row_, col_);
  // Only the text and tick box types are accepted.
  if (type != kCellText && type != kCellTickBox)
    Invalid(QStringLiteral("tipul de celula %1 nu exista (0 text, 2 caseta de bifat)").arg(type));
  grid_->At(row_, col_).cellType = static_cast<std::int8_t>(type);
  grid_->Touch();
}

GridFont GridCell::Font() const {
  grid_->CheckCell(row_, col_);
  return GridFont(grid_, row_, col_);
}

// Only the family name is taken from the QFont; the size, bold, italic and underline are left as
// they were.
void GridCell::SetFont(const QFont& value) { Font().SetName(value.family()); }

bool GridCell::Printable() const { return grid_->State(row_, col_).printable; }

void GridCell::SetPrintable(bool printable) {
  grid_->CheckCell(row_, col_);
  grid_->At(row_, col_).printable = printable;
  grid_->Touch();
}

bool GridCell::WrapText() const { return grid_->State(row_, col_).wrap; }

void GridCell::SetWrapText(bool wrap) {
  grid_->CheckCell(row_, col_);
  grid_->At(row_, col_).wrap = wrap;
  grid_->Touch();
}

// ---- GridRange ----------------------------------------------------------------------

namespace {

// Runs `f` on every cell of the rectangle, after checking that it still fits the grid.
template <class F>
void ForEachCell(ReportGrid& grid, const CellRect& r, F&& f) {
  (void)grid.State(r.row2, r.col2);  // raises when the grid has shrunk since
  // The cells are visited row by row, left to right.
  for (int row = r.row1; row <= r.row2; ++row)
    for (int col = r.col1; col <= r.col2; ++col) f(row, col);
}

}  // namespace

void GridRange::SetAlignment(int code) {
  // The code is checked before any cell changes, so a refused code leaves the whole range
  // untouched.
  CheckAlignment(code);
  ForEachCell(*grid_, rect_, [&](int r, int c) { grid_->At(r, c).alignment = static_cast<std::int8_t>(code); });
  grid_->Touch();
}

void GridRange::SetLocked(bool locked) {
  ForEachCell(*grid_, rect_, [&](int r, int c) { grid_->At(r, c).locked = locked; });
  grid_->Touch();
}

void GridRange::SetPrintable(bool printable) {
  ForEachCell(*grid_, rect_, [&](int r, int c) { grid_->At(r, c).printable = printable; });
  grid_->Touch();
}

void GridRange::SetLinesPrintable(bool printable) {
  ForEachCell(*grid_, rect_, [&](int r, int c) { grid_->At(r, c).linesPrintable = printable; });
  grid_->Touch();
}

void GridRange::SetWrapText(bool wrap) {
  ForEachCell(*grid_, rect_, [&](int r, int c) { grid_->At(r, c).wrap = wrap; });
  grid_->Touch();
}

void GridRange::SetBorder(int edge, int style) {
  // The inner edge is allowed here only, as it needs a rectangle.
  if (edge != kEdgeInner) CheckCellEdge(edge);
  CheckStyle(style);
  (void)grid_->State(rect_.row2, rect_.col2);
  // One stamp serves the whole call, so all its lines count as one setting.
  const std::uint32_t stamp = grid_->NextStamp();
  const CellRect& r = rect_;
  switch (edge) {
    case kEdgeLeft:
    case kEdgeRight: {
      // Only the outer column takes the line: for rows 2 to 4 and columns 3 to 6, the right edge
      // goes on (2, 6), (3, 6) and (4, 6).
      const int col = edge == kEdgeLeft ? r.col1 : r.col2;
      for (int row = r.row1; row <= r.row2; ++row) grid_->SetEdge(row, col, edge, style, EdgeSource::kRange, stamp);
      break;
    }
    case kEdgeTop:
    case kEdgeBottom: {
      const int row = edge == kEdgeTop ? r.row1 : r.row2;
      for (int col = r.col1; col <= r.col2; ++col) grid_->SetEdge(row, col, edge, style, EdgeSource::kRange, stamp);
      break;
    }
    // For rows 1 to 2 and columns 1 to 2, this writes the right edges of column 1, the left edges
    // of column 2, the bottom edges of row 1 and the top edges of row 2: eight writes for four
    // boundaries.
    default:  // inner lines: each boundary between two cells of the rectangle, held by both
      for (int row = r.row1; row <= r.row2; ++row)
        for (int col = r.col1; col <= r.col2; ++col) {
          if (col < r.col2) {
            grid_->SetEdge(row, col, kEdgeRight, style, EdgeSource::kInner, stamp);
            grid_->SetEdge(row, col + 1, kEdgeLeft, style, EdgeSource::kInner, stamp);
          }
          if (row < r.row2) {
            grid_->SetEdge(row, col, kEdgeBottom, style, EdgeSource::kInner, stamp);
            grid_->SetEdge(row + 1, col, kEdgeTop, style, EdgeSource::kInner, stamp);
          }
        }
      break;
  }
  grid_->Touch();
}

void GridRange::SetFontSize(double points) {
  CheckFontSize(points);
  // Each cell gets its own copy of the font, so the other properties keep what the cell showed
  // before.
  ForEachCell(*grid_, rect_, [&](int r, int c) { grid_->OwnFont(r, c).size = points; });
  grid_->Touch();
}

void GridRange::SetFontBold(bool bold) {
  ForEachCell(*grid_, rect_, [&](int r, int c) { grid_->OwnFont(r, c).bold = bold; });
  grid_->Touch();
}

void GridRange::Merge() {
  (void)grid_->State(rect_.row2, rect_.col2);
  const CellRect& r = rect_;
  // Returns before Touch, so nothing is signalled.
  if (r.row1 == r.row2 && r.col1 == r.col2) return;  // one cell is no area
  // Any area that overlaps the rectangle is dissolved whole first, including its cells outside the
  // rectangle: merging (3, 3) to (4, 4) over an area from (1, 1) to (3, 3) frees all nine of that
  // area's cells.
  ForEachCell(*grid_, r, [&](int row, int col) {
    const CellState& s = grid_->At(row, col);
    if (s.anchorRow >= 0) grid_->Unmerge(s.anchorRow, s.anchorCol);
  });
  // Every cell, the anchor too, points at the anchor; covered cells keep their own text and
  // formatting, which ShownState does not show.
  ForEachCell(*grid_, r, [&](int row, int col) {
    CellState& s = grid_->At(row, col);
    s.anchorRow = static_cast<std::int16_t>(r.row1);
    s.anchorCol = static_cast<std::int16_t>(r.col1);
  });
  // Only the anchor holds the far corner.
  CellState& anchor = grid_->At(r.row1, r.col1);
  anchor.lastRow = static_cast<std::int16_t>(r.row2);
  anchor.lastCol = static_cast<std::int16_t>(r.col2);
  grid_->Touch();
}

void GridRange::ClearText() {
  ForEachCell(*grid_, rect_, [&](int r, int c) { grid_->At(r, c).text.clear(); });
  grid_->Touch();
}

void GridRange::ClearAll() {
  // Areas are dissolved first, so that no area reaching outside the range keeps cells pointing
  // into the reset ones.
  ForEachCell(*grid_, rect_, [&](int r, int c) {
    const CellState& s = grid_->At(r, c);
    if (s.anchorRow >= 0) grid_->Unmerge(s.anchorRow, s.anchorCol);
  });
  ForEachCell(*grid_, rect_, [&](int r, int c) { grid_->At(r, c) = CellState{}; });
  // Every row of the range gets its default height back, while the column widths stay.
  for (int row = rect_.row1; row <= rect_.row2; ++row) grid_->rowHeights_[row] = kDefaultRowHeight;
  grid_->Touch();
}

// ---- GridColumn ---------------------------------------------------------------------

int GridColumn::Width() const { return grid_->ColumnWidth(col_); }

void GridColumn::SetWidth(int units) {
  // The column is checked again, as the grid may have shrunk since the handle was made.
  grid_->CheckCol(col_);
  CheckLength(units, "latimea");
  grid_->colWidths_[col_] = units;
  grid_->Touch();
}

bool GridColumn::ColumnFlag() const {
  grid_->CheckCol(col_);
  return grid_->colFlags_[col_] != 0;
}

void GridColumn::SetColumnFlag(bool flag) {
  grid_->CheckCol(col_);
  grid_->colFlags_[col_] = flag ? 1 : 0;
}

// ---- GridPageSetup ------------------------------------------------------------------

float GridPageSetup::LeftMargin() const { return grid_->page_.leftMargin; }
float GridPageSetup::RightMargin() const { return grid_->page_.rightMargin; }
float GridPageSetup::TopMargin() const { return grid_->page_.topMargin; }
float GridPageSetup::BottomMargin() const { return grid_->page_.bottomMargin; }

// Margins are in centimetres and are checked before they are stored.
void GridPageSetup::SetLeftMargin(float cm) { CheckMargin(cm); grid_->page_.leftMargin = cm; }
void GridPageSetup::SetRightMargin(float cm) { CheckMargin(cm); grid_->page_.rightMargin = cm; }
void GridPageSetup::SetTopMargin(float cm) { CheckMargin(cm); grid_->page_.topMargin = cm; }
void GridPageSetup::SetBottomMargin(float cm) { CheckMargin(cm); grid_->page_.bottomMargin = cm; }

int GridPageSetup::PaperSize() const { return grid_->page_.paperSize; }

void GridPageSetup::SetPaperSize(int code) {
  // The accepted paper codes are Letter, Legal, A3, A4 and A5; any other raises and leaves the
  // paper size as it was.
  switch (code) {
    case kPaperLetter: case kPaperLegal: case kPaperA3: case kPaperA4: case kPaperA5: break;
    default:
      Invalid(QStringLiteral("formatul de hartie %1 nu este cunoscut (1 Letter, 5 Legal, 8 A3, 9 A4, 11 A5)")
                  .arg(code));
  }
  grid_->page_.paperSize = code;
}

int GridPageSetup::Orientation() const { return grid_->page_.orientation; }

void GridPageSetup::SetOrientation(int code) {
  // Only portrait and landscape are accepted.
  if (code != kPortrait && code != kLandscape)
    Invalid(QStringLiteral("orientarea %1 nu exista (1 portret, 2 peisaj)").arg(code));
  grid_->page_.orientation = code;
}

int GridPageSetup::PageOption() const { return grid_->page_.pageOption; }
// The value is stored as given, with no check.
void GridPageSetup::SetPageOption(int value) { grid_->page_.pageOption = value; }

}  // namespace report_grid
