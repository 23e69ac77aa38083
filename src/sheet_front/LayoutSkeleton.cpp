/*
 * Lays out a report grid in a fixed order: it clears the old contents, sets the size and default
 * font with redraw off, applies the whole-grid format ranges, the column widths and the row
 * heights, then runs an optional cells hook, the option chosen for before the fill and an optional
 * fill hook, and finally redraws. LayDocument drives that order. The width and height counts are
 * checked against the rows and columns that SetupGrid has just set. A wrong count throws a
 * RuntimeError with kErrInvalidArgument. Redraw stays off from SetupGrid until FinishGrid.
 */
#include "sheet_front/LayoutSkeleton.h"

#include "platform/system/RuntimeError.h"

using report_grid::ReportGrid;

namespace sheet_front {
namespace {

// A coordinate at or below kLast counts back from the end and becomes count plus the coordinate.
// Any larger coordinate is taken as it stands.
int Resolved(int coordinate, int count) { return coordinate <= kLast ? count + coordinate : coordinate; }

// Never returns. The message carries the count given, what was counted and the count wanted, with
// "LayoutSkeleton" as the source.
[[noreturn]] void WrongCount(const char* what, int given, int wanted) {
  throw platform::RuntimeError(platform::kErrInvalidArgument,
                               QStringLiteral("Argument nepermis: %1 valori pentru %2, trebuie %3")
                                   .arg(given)
                                   .arg(QLatin1String(what))
                                   .arg(wanted),
                               QStringLiteral("LayoutSkeleton"));
}

}  // namespace

// Returns without clearing when the grid has fewer than three rows. The range starts at 1,1, so
// row 0 and column 0 keep their contents.
void ClearGrid(ReportGrid& grid, Clearing clearing) {
  if (grid.Rows() - 1 <= 1) return;
  if (clearing == Clearing::kTextThenAll) grid.Range(1, 1, grid.Rows() - 1, grid.Cols() - 1).ClearText();
  grid.Range(1, 1, grid.Rows() - 1, grid.Cols() - 1).ClearAll();
}

// Rows and columns are set first because the flag loop and the later width and height checks read
// the new counts.
void SetupGrid(ReportGrid& grid, const LayoutParameters& p) {
  grid.SetRows(p.rows);
  grid.SetCols(p.cols);
  grid.SetRedraw(false);
  for (int i = 1; i <= grid.Cols() - 1; ++i) grid.Column(i).SetColumnFlag(false);
  grid.DefaultFont().SetName(kLayoutFontName);
  grid.DefaultFont().SetSize(p.fontSize);
  grid.DefaultFont().SetBold(p.fontBold);
  grid.SetGridOptionA(false);
  grid.SetGridOptionB(true);
  if (p.copyGridValueB) grid.SetGridValueA(grid.GridValueB());
  grid.ShowFromTop();
}

// A format sets only what it asks for (bold true, a nonzero alignment, a positive size), so it can
// never switch bold off. The range is built again for each property.
void FormatWholeGrid(ReportGrid& grid, const LayoutParameters& p) {
  for (const WholeGridFormat& f : p.wholeGridFormats) {
    auto range = [&] {
      return grid.Range(Resolved(f.row1, grid.Rows()), Resolved(f.col1, grid.Cols()), Resolved(f.row2, grid.Rows()),
                        Resolved(f.col2, grid.Cols()));
    };
    if (f.bold) range().SetFontBold(true);
    if (f.alignment) range().SetAlignment(f.alignment);
    if (f.fontSize > 0) range().SetFontSize(f.fontSize);
  }
}

// Needs one width for each column, column 0 included: widths[c] goes to column c.
void SetColumnWidths(ReportGrid& grid, std::span<const int> widths) {
  if (static_cast<int>(widths.size()) != grid.Cols())
    WrongCount("latimile coloanelor", static_cast<int>(widths.size()), grid.Cols());
  for (int c = 0; c < grid.Cols(); ++c) grid.Column(c).SetWidth(widths[c]);
}

// Heights cover rows 1 to Rows()-1. With 5 rows, 4 heights are needed and heights[0] sizes row 1.
// Row 0 follows the parameters, and an entry equal to kSizedLater keeps that row's height.
void SetRowHeights(ReportGrid& grid, const LayoutParameters& p, std::span<const int> heights) {
  if (static_cast<int>(heights.size()) != grid.Rows() - 1)
    WrongCount("inaltimile randurilor", static_cast<int>(heights.size()), grid.Rows() - 1);
  if (p.row0Height != kKeepRow0) grid.SetRowHeight(0, p.row0Height);
  for (int r = 1; r < grid.Rows(); ++r)
    if (heights[r - 1] != kSizedLater) grid.SetRowHeight(r, heights[r - 1]);
}

void BeforeTheFill(ReportGrid& grid, const LayoutParameters& p) {
  switch (p.beforeFill) {
    case BeforeFill::kNothing: break;
    case BeforeFill::kGridValueC255: grid.SetGridValueC(255); break;
    case BeforeFill::kColumnFlagOfColumn1: grid.Column(1).SetColumnFlag(true); break;
  }
}

void FinishGrid(ReportGrid& grid) {
  grid.SetRedraw(true);
  grid.Refresh();
}

// Either hook may be absent. The cells hook runs before the pre-fill option and the fill after it.
void LayDocument(ReportGrid& grid, const DocumentLayout& d) {
  ClearGrid(grid, d.parameters.clearing);
  SetupGrid(grid, d.parameters);
  FormatWholeGrid(grid, d.parameters);
  SetColumnWidths(grid, d.widths);
  SetRowHeights(grid, d.parameters, d.heights);
  if (d.cells) d.cells(grid);
  BeforeTheFill(grid, d.parameters);
  if (d.fill) d.fill(grid);
  FinishGrid(grid);
}

}  // namespace sheet_front
