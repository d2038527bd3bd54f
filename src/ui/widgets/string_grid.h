#pragma once

#include <QString>

#include <initializer_list>

class QTableWidget;
class QWidget;

// Read-only text grids of two columns: captions in column 0, values in
// column 1, row 0 the header. Rows are 24 pixels high; the grid has no
// headers of its own and no scroll bars.

namespace qv {

QTableWidget* make_string_grid(const QString& name, int rows, std::initializer_list<int> column_widths,
                               QWidget* parent);

// Sets the row count, keeping a cell item in every cell.
void set_grid_rows(QTableWidget* grid, int rows);
void set_cell_text(QTableWidget* grid, int row, int column, const QString& text);
QString cell_text(const QTableWidget* grid, int row, int column);
// Column 1 of rows 1 to the last set to empty text.
void clear_grid_values(QTableWidget* grid);
// Every cell of the grid set to empty text.
void clear_grid(QTableWidget* grid);

// Column 0 at least `caption_width` wide and wide enough for every caption
// in its font; column 1 takes the rest of `total_width`.
void fit_caption_column(QTableWidget* grid, int caption_width, int total_width);

// Cell styles of the grids: the header row in bold; a group caption in bold
// italic underlined; a group row's value cell filled with the button face.
void style_header_row(QTableWidget* grid);
void style_group_row(QTableWidget* grid, int row);
void style_plain_row(QTableWidget* grid, int row);

}  // namespace qv
