#pragma once
// The columns of the grids sized so that their headings read whole. A
// heading is measured in the font it is drawn in: a header that highlights
// sections draws the heading of a column holding the selection in bold
// (every heading, in a grid that selects whole rows), so it is measured bold.
class QHeaderView;

namespace ui {

// The width the column needs for its heading: the heading's text in the
// font it is drawn in, the header's margins and the section's frame lines.
int HeadingWidth(const QHeaderView* header, int section);

// Sizes the column to `width` pixels, or to what its heading needs when that
// is more; a width of 0 (the column's text hidden) stays 0.
void SizeColumn(QHeaderView* header, int section, int width);

}  // namespace ui
