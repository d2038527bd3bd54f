/*
 * Builds and fills read-only QTableWidget grids of fixed-height rows, used as caption/value
 * tables: column 0 holds captions and column 1 values. Every cell is given an item through cell(),
 * so later text and style calls always find one. Row style helpers set fonts and the value
 * background. fit_caption_column sizes the two columns from caption text widths, measured through
 * a process-wide cache.
 */
#include "ui/widgets/string_grid.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QPalette>
#include <QTableWidget>

#include <algorithm>

namespace qv {
namespace {

constexpr int row_height = 24;

// Items are created on demand, enabled and selectable but without the editable flag.
QTableWidgetItem* cell(QTableWidget* grid, int row, int column) {
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(row, column, item);
    }
    return item;
}

void set_row_style(QTableWidget* grid, int row, bool caption_bold, bool caption_emphasised, bool value_face) {
    for (int column = 0; column < grid->columnCount(); ++column) {
        QTableWidgetItem* item = cell(grid, row, column);
        QFont font = grid->font();
        // Bold applies to the whole row; italic and underline only to the caption cell.
        const bool emphasised = column == 0 && caption_emphasised;
        font.setBold(caption_bold || emphasised);
        font.setItalic(emphasised);
        font.setUnderline(emphasised);
        item->setFont(font);
        if (column == 1 && value_face) {
            item->setBackground(QApplication::palette().color(QPalette::Button));
        } else {
            // An empty brush restores the default background, undoing a previous value face.
            item->setBackground(QBrush());
        }
    }
}

// The width of a text in a font, each text measured once: the captions of
// the results grid come back with every change of the design code, and
// measuring shapes the whole text.
int text_width(const QFont& font, const QString& text) {
    // Static and never cleared, so it is shared by every grid and grows with each new font and
    // text pair.
    static QHash<QString, int> widths;
    // The newline separates the font key from the text in the cache key.
    const QString key = font.key() + QLatin1Char('\n') + text;
    const auto known = widths.constFind(key);
    if (known != widths.cend()) return *known;
    const int width = QFontMetrics(font).horizontalAdvance(text);
    widths.insert(key, width);
    return width;
}

}  // namespace

QTableWidget* make_string_grid(const QString& name, int rows, std::initializer_list<int> column_widths,
                               QWidget* parent) {
    auto* grid = new QTableWidget(rows, static_cast<int>(column_widths.size()), parent);
    grid->setObjectName(name);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(row_height);
    grid->verticalHeader()->setMinimumSectionSize(row_height);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setWordWrap(false);
    int column = 0;
    for (const int width : column_widths) grid->setColumnWidth(column++, width);
    // Creates an item in every cell and fixes the row heights.
    set_grid_rows(grid, rows);
    return grid;
}

void set_grid_rows(QTableWidget* grid, int rows) {
    // Existing items are kept; only rows added by the new count get new items.
    grid->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        grid->setRowHeight(row, row_height);
        for (int column = 0; column < grid->columnCount(); ++column) cell(grid, row, column);
    }
}

void set_cell_text(QTableWidget* grid, int row, int column, const QString& text) {
    // Cells outside the grid are ignored silently.
    if (row < 0 || row >= grid->rowCount() || column < 0 || column >= grid->columnCount()) return;
    cell(grid, row, column)->setText(text);
}

QString cell_text(const QTableWidget* grid, int row, int column) {
    // Reads without creating an item: a missing cell gives an empty string.
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

void clear_grid_values(QTableWidget* grid) {
    // Row 0, the header row, and the caption column are left as they are.
    for (int row = 1; row < grid->rowCount(); ++row) set_cell_text(grid, row, 1, QString());
}

void clear_grid(QTableWidget* grid) {
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) set_cell_text(grid, row, column, QString());
    }
}

// Example: caption_width 100, longest caption 150 px, total 300: column 0 becomes 162 and column 1
// 138. Column 1 never goes below 0.
void fit_caption_column(QTableWidget* grid, int caption_width, int total_width) {
    int width = caption_width;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QTableWidgetItem* item = grid->item(row, 0);
        if (!item) continue;
        // The text and the cell's margins on both sides.
        width = std::max(width, text_width(item->font(), item->text()) + 12);
    }
    grid->setColumnWidth(0, width);
    grid->setColumnWidth(1, std::max(0, total_width - width));
}

void style_header_row(QTableWidget* grid) { set_row_style(grid, 0, true, false, false); }
void style_group_row(QTableWidget* grid, int row) { set_row_style(grid, row, false, true, true); }
void style_plain_row(QTableWidget* grid, int row) { set_row_style(grid, row, false, false, false); }

}  // namespace qv
