/*
 * Writes case values into report grid cells in the FontDrav font, and formats today's date as
 * dd.mm.yyyy text.
 */
#include "grid_documents/LetterFill.h"

#include "core/Fonts.h"
#include "platform/system/Clock.h"

using report_grid::ReportGrid;

namespace grid_documents {

void SetFontDrav(ReportGrid& grid, int row, int col) {
  grid.Cell(row, col).SetFont(core::fonts::CreatedOnFirstUse(core::fonts::FontDrav));
}

// rowOffset shifts every row, so one cell table can be placed at several heights: row 3 with
// offset 20 writes row 23. Each cell gets the font first, then the box text followed by the cell's
// suffix.
void FillValues(ReportGrid& grid, const core::CaseBoxes& boxes, std::span<const ValueCell> cells, int rowOffset) {
  for (const ValueCell& v : cells) {
    SetFontDrav(grid, v.row + rowOffset, v.col);
    grid.Cell(v.row + rowOffset, v.col).SetText(boxes.Text(v.box) + QString::fromUtf8(v.suffix));
  }
}

void FillFontOnly(ReportGrid& grid, std::span<const FontOnlyCell> cells, int rowOffset) {
  for (const FontOnlyCell& c : cells) SetFontDrav(grid, c.row + rowOffset, c.col);
}

QString TodayText() { return platform::FormatDdMmYyyy(platform::Today()); }

}  // namespace grid_documents
