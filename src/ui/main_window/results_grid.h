#pragma once

#include <QString>

#include <optional>
#include <span>

#include "analysis/results_common.h"

class QTableWidget;

// The results grid of the main window: one table of rows per design code,
// each row a caption and what its value cell shows. The row count, the
// captions, the styling of the group rows and the values all come from the
// table.

namespace qv {

// What a row of the results grid is: the header, the caption of a group of
// checks (its value cell stays empty), or a row showing one governing value.
enum class ResultsRowKind {
    header,
    group,
    erection_x,
    erection_ratio,
    bending_x,
    upper_flange_ratio,
    lower_flange_ratio,
    concrete_ratio,
    rigid_plastic_x,
    rigid_plastic_ratio,
    shear_x,
    shear_ratio,
    stud_row_x,
    stud_row_ratio,
};

struct ResultsGridRow {
    const char* caption;  // UTF-8; written indented by six blanks in a value row
    ResultsRowKind kind;
};

// The rows of each code's grid, row 0 (the header) first.
std::span<const ResultsGridRow> results_grid_rows_sp266();
std::span<const ResultsGridRow> results_grid_rows_sp35();

// The values the grid shows of one code's results sets.
struct ResultsGridValues {
    GoverningValues sections;                // the strength check
    std::optional<GoverningRatio> stud_row;  // the most loaded stud row
};

template <class Results, class Studs>
ResultsGridValues results_grid_values(const Results& results, const Studs& studs) {
    return {results.find_governing_values(), studs.find_critical_row_values()};
}

// The text of the value cell of a row of `kind`: a position in whole
// millimetres, a ratio with two decimals; empty for the header, a group row
// and a value the sets do not hold (a set without a run).
QString results_grid_text(ResultsRowKind kind, const ResultsGridValues& values);

// Lays the grid out for `rows`: every cell emptied, one grid row per table
// row with its caption and the header's value title, the header and the group
// rows styled, the caption column fitted and the height fitted to the rows.
// The header cells cannot be selected and are never drawn as the current
// cell.
void lay_out_results_grid(QTableWidget* grid, std::span<const ResultsGridRow> rows);

// Writes the value cell of every value row of `rows`; the header and the
// group rows are left as they are.
void show_results_grid_values(QTableWidget* grid, std::span<const ResultsGridRow> rows,
                              const ResultsGridValues& values);

}  // namespace qv
