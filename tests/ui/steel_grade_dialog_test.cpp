/*
 * Checks the steel grade dialog against its record: the standard and grade combo boxes, the grid
 * of strengths per thickness range, the read-only constants and the editable material factor. The
 * fixture shows the dialog once. fill_controls refills the controls from the record, and
 * prepare_store returns a step that writes the controls back. OK commits after validation, and
 * Cancel returns the controls to the record. Message boxes are recorded instead of shown, and a
 * SeparatorScope built from the user's decimal separator lives for each test.
 */
#include "ui/dialogs/steel_grade_dialog.h"

#include "analysis/number_text.h"
#include "platform/locale_text.h"

#include "dialog_checks.h"
#include "record_changes.h"
#include "separator_scope.h"
#include "platform/qt_printers.h"

#include <QLabel>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace qv {
namespace {

using testing::click;
using testing::control;
using testing::pick;
using testing::RecordingMessageBoxes;
using testing::ShownBox;
using testing::text_of;

class SteelGradeDialog : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.show();
    }

    // The strength grid, a row of texts per thickness range.
    std::vector<QStringList> strengths() const {
        const auto* grid = control<QTableWidget>(dialog, "StringGrid_Prop");
        std::vector<QStringList> rows;
        for (int row = 0; row < grid->rowCount(); ++row) {
            rows.push_back({grid->item(row, 0)->text(), grid->item(row, 1)->text(), grid->item(row, 2)->text()});
        }
        return rows;
    }
    QComboBox* standards() const { return control<QComboBox>(dialog, "cmb_bx_standard"); }
    QComboBox* grades() const { return control<QComboBox>(dialog, "cmb_bx_steel_grades"); }

    // Declared first, so it is in place before the dialog is built and is destroyed after it.
    testing::SeparatorScope separator{user_decimal_separator()};
    RecordingMessageBoxes boxes;
    TDefineSteelForm dialog;
};

TEST_F(SteelGradeDialog, ShowsTheDefaultRecord) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Выбор стали"));
    EXPECT_EQ(dialog.size(), QSize(532, 265));
    EXPECT_EQ(standards()->currentText(), QStringLiteral("Таблица В.4, СП 16.13330.2017"));
    EXPECT_EQ(standards()->itemText(1), QStringLiteral("Таблица 5, ГОСТ 27772-2015"));
    EXPECT_EQ(grades()->currentText(), QStringLiteral("С390Б"));
    const auto* grid = control<QTableWidget>(dialog, "StringGrid_Prop");
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Толщина проката, мм"));
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("  Ryn"));
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), QStringLiteral("  Run"));
    const std::vector<QStringList> expected = {
        {"От 0 до 30", "390", "520"}, {"От 30 до 60", "370", "490"}, {"От 60 до 80", "360", "480"},
        {"От 80 до 100", "350", "480"}, {"Cв. 100", "330", "470"},  // Latin C in "Cв."
    };
    EXPECT_EQ(strengths(), expected);
    EXPECT_EQ(text_of(dialog, "edt_E"), QStringLiteral("206000"));
    EXPECT_EQ(text_of(dialog, "edt_G"), QStringLiteral("79200"));
    EXPECT_EQ(text_of(dialog, "edt_nu"), QStringLiteral("0,3"));
    EXPECT_EQ(text_of(dialog, "edt_dens"), QStringLiteral("7850"));
    EXPECT_EQ(text_of(dialog, "edt_gamma_m"), QStringLiteral("1,025"));
    for (const char* shown : {"edt_E", "edt_G", "edt_nu", "edt_dens"}) {
        EXPECT_TRUE(control<QLineEdit>(dialog, shown)->isReadOnly()) << shown;
    }
    // Of the shown fields, only the material factor can be typed into.
    EXPECT_FALSE(control<QLineEdit>(dialog, "edt_gamma_m")->isReadOnly());
    EXPECT_EQ(dialog.get_summary(), QStringLiteral("С390Б"));
}

TEST_F(SteelGradeDialog, AnotherStandardShowsItsFirstGradeUntilCancelled) {
    pick(dialog, "cmb_bx_standard", 1);
    EXPECT_EQ(grades()->currentText(), QStringLiteral("С245"));
    // Fewer ranges than before: no row is left over.
    EXPECT_EQ(strengths(), (std::vector<QStringList>{{"От 4 до 20", "245", "370"}, {"От 20 до 40", "235", "370"}}));
    EXPECT_EQ(dialog.get_summary(), QStringLiteral("С390Б"));  // the summary is the record's
    // Picking in the combo boxes changes only the controls. The record stays default until OK.
    EXPECT_EQ(dialog.record(), SteelRecord());

    click(dialog, "btn_cancel");
    // Cancel refills from the record, bringing back the first standard and its five ranges.
    EXPECT_EQ(standards()->currentIndex(), 0);
    EXPECT_EQ(grades()->currentText(), QStringLiteral("С390Б"));
    EXPECT_EQ(strengths().size(), 5u);
}

// ГОСТ 27772 lists "С355" twice (R_un 470 and 480); the second survives
// every refill by its position.
TEST_F(SteelGradeDialog, TheSecondOfTwoEqualGradesStaysChosen) {
    pick(dialog, "cmb_bx_standard", 1);
    pick(dialog, "cmb_bx_steel_grades", 5);
    click(dialog, "btn_ok");
    EXPECT_EQ(dialog.record().standard_index, 1);
    EXPECT_EQ(dialog.record().grade_index, 5);
    EXPECT_EQ(dialog.record().steel_grade, "С355");

    // When the name at the stored position matches the stored grade, refilling selects by
    // position, so index 5 keeps the variant with R_un 480.
    dialog.fill_controls();
    EXPECT_EQ(grades()->currentIndex(), 5);
    EXPECT_EQ(strengths().front(), (QStringList{"От 8 до 16", "355", "480"}));
    // prepare_store returns a callable. Calling it writes the current selection back, which is
    // still index 5.
    dialog.prepare_store()();
    EXPECT_EQ(dialog.record().grade_index, 5);

    // A position that does not hold the name: the first "С355".
    testing::change_record(dialog, [](auto& r) { r.grade_index = 7; });
    dialog.fill_controls();
    // Falls back to matching by name, which takes the first С355, at index 4, whose R_un is 470.
    EXPECT_EQ(grades()->currentIndex(), 4);
    EXPECT_EQ(strengths().front(), (QStringList{"От 8 до 16", "355", "470"}));
}

// The window draws the γ of the material factor over a gap in its label;
// the message about the field names it whole.
TEST_F(SteelGradeDialog, TheMaterialFactorIsNamedWholeInItsMessage) {
    EXPECT_EQ(control<QLabel>(dialog, "lbl_gamma_m")->text(), QStringLiteral("Коэффициент надежности по материалу    m"));
    EXPECT_EQ(control<QLabel>(dialog, "lbl_gamma_m_symbol")->text(), QStringLiteral("γ"));
    // 1e17 is above the upper bound of 1e16, so OK refuses it with the range message, and gamma_m
    // keeps 1.025.
    testing::type_into(dialog, "edt_gamma_m", QStringLiteral("1e17"));
    click(dialog, "btn_ok");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption,
              QStringLiteral("Недопустимое числовое значение в поле \"Коэффициент надежности по материалу γm\""));
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("Заданное значение (1e17) выходит за рамки допустимого диапазона (+1e-6 : +1e16)"));
    EXPECT_EQ(dialog.record().gamma_m, 1.025);
}

// The elastic constants and the density cannot be typed here: whatever a
// project file gave them never locks the dialog, and the dialog keeps them.
TEST_F(SteelGradeDialog, ShownConstantsAreNeitherCheckedNorStored) {
    testing::change_record(dialog, [](auto& r) {
        r.E = -1;
        // A value one bit away from 0.3 would become 0.3 if the shown text were parsed back.
        // Keeping it shows the field is never read.
        r.nu = 0.30000000000000004;
    });
    dialog.fill_controls();
    click(dialog, "btn_ok");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(dialog.record().E, -1);
    EXPECT_EQ(dialog.record().nu, 0.30000000000000004);
}

TEST_F(SteelGradeDialog, AGradeNotInTheStandard) {
    testing::change_record(dialog, [](auto& r) {
        r.steel_grade = "С999";
        r.grade_index = 42;
    });
    dialog.fill_controls();
    // No entry is selected and the grid is left empty.
    EXPECT_EQ(grades()->currentIndex(), -1);
    EXPECT_TRUE(strengths().empty());
    // The summary is the record's grade name, even when that grade is not in the list.
    EXPECT_EQ(dialog.get_summary(), QStringLiteral("С999"));

    const SteelRecord before = dialog.record();
    click(dialog, "btn_ok");
    // OK and Close each raise the same error while no grade is chosen. The dialog stays open, and
    // the record is untouched.
    click(dialog, "btn_close");
    const ShownBox refused{ShownBox::Kind::error, QStringLiteral("Марка стали не выбрана"),
                           QStringLiteral("Выбор стали")};
    EXPECT_EQ(boxes.shown, std::vector<ShownBox>(2, refused));
    EXPECT_EQ(dialog.record(), before);
    EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
}  // namespace qv
