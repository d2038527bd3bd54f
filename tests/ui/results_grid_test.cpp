#include "ui/main_window/results_grid.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPalette>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "analysis/number_text.h"
#include "ui/widgets/string_grid.h"
#include "separator_scope.h"
#include "platform/qt_printers.h"

namespace qv {
namespace {

std::vector<QString> value_column(const QTableWidget& grid) {
    std::vector<QString> values;
    for (int row = 1; row < grid.rowCount(); ++row) values.push_back(cell_text(&grid, row, 1));
    return values;
}

// Every value different, so that a row showing another row's value shows. The
// erection section at an exact tie (1000.5 rounds away from zero) and a ratio
// held just above one (0.755).
ResultsGridValues distinct_values() {
    ResultsGridValues v;
    v.sections.erection = GoverningRatio{1000.5, 0.755};
    v.sections.bending = GoverningBending{2000, 0.11, 0.22, 0.33};
    v.sections.rigid_plastic = GoverningRatio{3000, 0.44};
    v.sections.shear = GoverningRatio{4000, 0.55};
    v.stud_row = GoverningRatio{5000, 0.66};
    return v;
}

struct Code {
    const char* name;
    std::span<const ResultsGridRow> rows;
    std::set<int> group_rows;
    std::vector<QString> values;  // rows 1 to the last
};

const Code codes[] = {
    {"SP266",
     results_grid_rows_sp266(),
     {1, 4, 9, 12, 15},
     {"", "1001", "0.76", "", "2000", "0.11", "0.22", "0.33", "", "3000", "0.44", "", "4000", "0.55", "", "5000",
      "0.66"}},
    // No rigid-plastic check.
    {"SP35",
     results_grid_rows_sp35(),
     {1, 4, 9, 12},
     {"", "1001", "0.76", "", "2000", "0.11", "0.22", "0.33", "", "4000", "0.55", "", "5000", "0.66"}},
};

std::unique_ptr<QTableWidget> results_grid() {
    return std::unique_ptr<QTableWidget>(make_string_grid(QStringLiteral("strng_grd_results"), 18, {513, 349}, nullptr));
}

TEST(ResultsGrid, EachRowShowsItsOwnValueAndTheGroupRowsAreStyled) {
    const testing::SeparatorScope point(".");
    for (const Code& code : codes) {
        SCOPED_TRACE(code.name);
        const auto grid = results_grid();
        lay_out_results_grid(grid.get(), code.rows);
        ASSERT_EQ(grid->rowCount(), static_cast<int>(code.values.size()) + 1);
        EXPECT_EQ(cell_text(grid.get(), 0, 0), QStringLiteral("Проверка"));
        EXPECT_EQ(cell_text(grid.get(), 0, 1), QStringLiteral("Коэффициенты Использования (КИ) "));
        EXPECT_TRUE(grid->item(0, 0)->font().bold());
        EXPECT_EQ(value_column(*grid), std::vector<QString>(code.values.size()));

        show_results_grid_values(grid.get(), code.rows, distinct_values());
        EXPECT_EQ(value_column(*grid), code.values);

        for (int row = 1; row < grid->rowCount(); ++row) {
            SCOPED_TRACE(row);
            const bool group = code.group_rows.contains(row);
            const QFont font = grid->item(row, 0)->font();
            EXPECT_EQ(font.bold() && font.italic() && font.underline(), group);
            EXPECT_EQ(grid->item(row, 1)->background().color() == QApplication::palette().color(QPalette::Button),
                      group);
            // The rows under a group caption are indented by six blanks.
            EXPECT_EQ(cell_text(grid.get(), row, 0).startsWith(QStringLiteral("      ")), !group);
        }

        // A set that holds no run blanks the values it showed.
        show_results_grid_values(grid.get(), code.rows, ResultsGridValues{});
        EXPECT_EQ(value_column(*grid), std::vector<QString>(code.values.size()));
    }
}

// A grid taking the focus (as the results page does when it is entered)
// makes its first cell current; the header cell is still drawn as a header,
// white like the value title beside it, and a click selects neither.
TEST(ResultsGrid, TheHeaderIsNeverDrawnAsSelected) {
    for (const Code& code : codes) {
        SCOPED_TRACE(code.name);
        const auto grid = results_grid();
        lay_out_results_grid(grid.get(), code.rows);
        grid->setFixedWidth(513 + 349 + 2 * grid->frameWidth());
        grid->show();
        grid->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(grid.get()));
        grid->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(grid->hasFocus());
        ASSERT_EQ(grid->currentRow(), 0);
        ASSERT_EQ(grid->currentColumn(), 0);

        const QImage shot = grid->grab().toImage();
        const QPoint viewport = grid->viewport()->mapTo(grid.get(), QPoint(0, 0));
        const QColor base = grid->palette().color(QPalette::Base);
        // Each header cell, but the text at its left: the base colour up to
        // its borders.
        for (int column = 0; column < 2; ++column) {
            const QRect cell = grid->visualItemRect(grid->item(0, column)).translated(viewport);
            const QTableWidgetItem* item = grid->item(0, column);
            const int text_end = cell.left() + QFontMetrics(item->font()).horizontalAdvance(item->text()) + 12;
            int other = 0;
            for (int y = cell.top() + 1; y < cell.bottom(); ++y) {
                if (shot.pixelColor(cell.left() + 1, y) != base) ++other;
                for (int x = text_end; x < cell.right(); ++x) {
                    if (shot.pixelColor(x, y) != base) ++other;
                }
            }
            EXPECT_EQ(other, 0) << "column " << column;
        }

        for (int column = 0; column < 2; ++column) {
            const QRect cell = grid->visualItemRect(grid->item(0, column));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            EXPECT_TRUE(grid->selectedItems().isEmpty()) << "column " << column;
        }
        // A value cell is selected by a click as before.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(2, 1)).center());
        EXPECT_EQ(grid->selectedItems().size(), 1);
    }
}

TEST(ResultsGrid, ValueTextsFollowTheUserSeparator) {
    const testing::SeparatorScope comma(",");
    const ResultsGridValues v = distinct_values();
    EXPECT_EQ(results_grid_text(ResultsRowKind::erection_x, v), QStringLiteral("1001"));
    EXPECT_EQ(results_grid_text(ResultsRowKind::erection_ratio, v), QStringLiteral("0,76"));
    EXPECT_EQ(results_grid_text(ResultsRowKind::lower_flange_ratio, v), QStringLiteral("0,22"));

    // No number that is not finite reaches the grid as "inf" or "nan".
    ResultsGridValues odd;
    odd.sections.shear = GoverningRatio{0, std::numeric_limits<double>::infinity()};
    EXPECT_EQ(results_grid_text(ResultsRowKind::shear_ratio, odd), QString::fromUtf8(not_finite_text));
    EXPECT_EQ(results_grid_text(ResultsRowKind::shear_x, odd), QStringLiteral("0"));
}

}  // namespace
}  // namespace qv
