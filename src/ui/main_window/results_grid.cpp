/*
 * Builds and fills the main window's results grid from a row table for each design code.
 * lay_out_results_grid writes the captions and styles the rows, and installs a delegate that keeps
 * row 0 looking like a header. show_results_grid_values then fills only the value cells, taking
 * each text from results_grid_text by the row's kind. Values come from optional governing results,
 * so a set without a run leaves its cells empty.
 */
#include "ui/main_window/results_grid.h"

#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "analysis/number_text.h"
#include "ui/widgets/string_grid.h"

namespace qv {
namespace {

using enum ResultsRowKind;

// The table's order is the grid's row order, and row 0 must be the header, because the delegate
// treats grid row 0 as the header.
constexpr ResultsGridRow rows_sp266[] = {
    {"Проверка", header},
    {"На действие изгибающих моментов при монтаже", group},
    {"Координата критического сечения, мм", erection_x},
    {"Прочность", erection_ratio},
    {"На действие изгибающих моментов, раздел 6.2.1:", group},
    {"Координата критического сечения, мм", bending_x},
    {"Прочность верхнего пояса стального сечения", upper_flange_ratio},
    {"Прочность нижнего пояса стального сечения", lower_flange_ratio},
    {"Прочность железобетона", concrete_ratio},
    {"На действие изгибающих моментов (жёсткопластический материал), пункт 6.2.1.6:", group},
    {"Координата критического сечения, мм", rigid_plastic_x},
    {"Прочность балки", rigid_plastic_ratio},
    {"Прочности на действие поперечной силы:", group},
    {"Координата критического сечения, мм", shear_x},
    {"Прочность сечения, раздел 6.2.2", shear_ratio},
    {"Упоров объединения, раздел 9.1.2", group},
    {"Координата критического упора, мм", stud_row_x},
    {"Прочность упора", stud_row_ratio},
};

// No rigid-plastic check.
constexpr ResultsGridRow rows_sp35[] = {
    {"Проверка", header},
    {"На действие изгибающих моментов при монтаже", group},
    {"Координата критического сечения, мм", erection_x},
    {"Прочность", erection_ratio},
    {"На действие изгибающих моментов, раздел", group},
    {"Координата критического сечения, мм", bending_x},
    {"Прочность верхнего пояса стального сечения", upper_flange_ratio},
    {"Прочность нижнего пояса стального сечения", lower_flange_ratio},
    {"Прочность железобетона", concrete_ratio},
    {"Прочности на действие поперечной силы", group},
    {"Координата критического сечения, мм", shear_x},
    {"Прочность сечения, раздел", shear_ratio},
    {"Упоров объединения", group},
    {"Координата критического упора, мм", stud_row_x},
    {"Прочность упора", stud_row_ratio},
};

// The value column's heading, written into the second cell of the header row.
const QString value_title = QStringLiteral("Коэффициенты Использования (КИ) ");
// Put before a value row's caption so it reads as part of the group above it.
const QString value_row_indent = QStringLiteral("      ");

// The grid's two columns, as the main window builds it.
constexpr int caption_width = 513;
constexpr int value_width = 349;
constexpr int row_height = 24;

// Header and group rows carry no value; every other kind fills one value cell.
bool is_value_row(ResultsRowKind kind) { return kind != header && kind != group; }

// The header row is drawn as a header whatever the grid's current cell: a
// grid taking the focus makes its first cell current, and the style would
// draw that cell framed and tinted, as if selected.
class ResultsGridDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Only row 0 loses the focus and selection states, after the base has filled the option,
        // so the other rows keep their normal drawing.
        if (index.row() == 0) option->state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
    }
};

QString position_text(double x) { return QString::fromStdString(format_coordinate(x, 0, 1)); }
QString ratio_text(double ratio) { return QString::fromStdString(format_ratio(ratio, 2)); }

// Takes any optional-like value with an x member, so GoverningRatio and GoverningBending positions
// both go through it.
QString position_text(const auto& governing) { return governing ? position_text(governing->x) : QString(); }
QString ratio_text(const std::optional<GoverningRatio>& governing) {
    return governing ? ratio_text(governing->ratio) : QString();
}
// The member pointer picks which of the bending check's three ratios the cell shows.
QString ratio_text(const std::optional<GoverningBending>& bending, double GoverningBending::*ratio) {
    return bending ? ratio_text((*bending).*ratio) : QString();
}

}  // namespace

std::span<const ResultsGridRow> results_grid_rows_sp266() { return rows_sp266; }
std::span<const ResultsGridRow> results_grid_rows_sp35() { return rows_sp35; }

// The rigid-plastic kinds occur only in the sp266 table, so for sp35 they are never asked for
// through show_results_grid_values.
QString results_grid_text(ResultsRowKind kind, const ResultsGridValues& values) {
    const GoverningValues& v = values.sections;
    switch (kind) {
        case header:
        case group:
            return QString();
        case erection_x:
            return position_text(v.erection);
        case erection_ratio:
            return ratio_text(v.erection);
        case bending_x:
            return position_text(v.bending);
        case upper_flange_ratio:
            return ratio_text(v.bending, &GoverningBending::upper_flange);
        case lower_flange_ratio:
            return ratio_text(v.bending, &GoverningBending::lower_flange);
        case concrete_ratio:
            return ratio_text(v.bending, &GoverningBending::concrete);
        case rigid_plastic_x:
            return position_text(v.rigid_plastic);
        case rigid_plastic_ratio:
            return ratio_text(v.rigid_plastic);
        case shear_x:
            return position_text(v.shear);
        case shear_ratio:
            return ratio_text(v.shear);
        case stud_row_x:
            return position_text(values.stud_row);
        case stud_row_ratio:
            return ratio_text(values.stud_row);
    }
    // Reached only for a kind value outside the enumerators, since the switch has no default.
    return QString();
}

void lay_out_results_grid(QTableWidget* grid, std::span<const ResultsGridRow> rows) {
    // The delegate is installed once; a repeated layout finds it by type and keeps it. The grid is
    // its parent, so Qt deletes it with the grid.
    if (!dynamic_cast<ResultsGridDelegate*>(grid->itemDelegate())) grid->setItemDelegate(new ResultsGridDelegate(grid));
    // Emptying the grid first removes the previous code's rows and values, so switching between
    // the 18-row and 15-row tables leaves none behind.
    clear_grid(grid);
    set_grid_rows(grid, static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const ResultsGridRow& r = rows[static_cast<std::size_t>(row)];
        const QString caption = QString::fromUtf8(r.caption);
        switch (r.kind) {
            case header:
                set_cell_text(grid, row, 0, caption);
                set_cell_text(grid, row, 1, value_title);
                style_header_row(grid);
                // A click selects no header cell.
                for (int column = 0; column < grid->columnCount(); ++column) {
                    // Leaving only the enabled flag means a click cannot select a header cell.
                    grid->item(row, column)->setFlags(Qt::ItemIsEnabled);
                }
                break;
            case group:
                set_cell_text(grid, row, 0, caption);
                style_group_row(grid, row);
                break;
            default:
                set_cell_text(grid, row, 0, value_row_indent + caption);
                style_plain_row(grid, row);
                break;
        }
    }
    // 513 pixels for captions out of 513 + 349 = 862 in all.
    fit_caption_column(grid, caption_width, caption_width + value_width);
    // For example, 18 rows give 18 × 24 + 2 = 434 pixels and 15 rows give 362.
    grid->setFixedHeight(grid->rowCount() * row_height + 2);
}

void show_results_grid_values(QTableWidget* grid, std::span<const ResultsGridRow> rows,
                              const ResultsGridValues& values) {
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const ResultsRowKind kind = rows[static_cast<std::size_t>(row)].kind;
        // Only column 1 of the value rows is written, so the captions and the header title stay.
        // `rows` must be the same table the grid was laid out with, or the values land under other
        // captions.
        if (is_value_row(kind)) set_cell_text(grid, row, 1, results_grid_text(kind, values));
    }
}

}  // namespace qv
