/*
 * Tests the reinforcement dialog on its own: its default record and controls, picking a class from
 * the combo box, and a record whose class is not in the list. The fixture shows the dialog before
 * each test and records message boxes. The record changes only when a store button is pressed, so
 * the tests compare record() before and after clicks.
 */
#include "ui/dialogs/rebar_dialog.h"

#include "materials/rebar.h"
#include "platform/locale_text.h"

#include "dialog_checks.h"
#include "record_changes.h"
#include "platform/qt_printers.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using testing::click;
using testing::control;
using testing::pick;
using testing::RecordingMessageBoxes;
using testing::ShownBox;
using testing::text_of;

class RebarDialog : public ::testing::Test {
protected:
    // Shown in SetUp so that the controls are filled before any test reads them.
    void SetUp() override { dialog.show(); }

    RecordingMessageBoxes boxes;
    TRebarDefinitionForm dialog;
};

TEST_F(RebarDialog, ShowsTheDefaultRecord) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Выбор арматуры"));
    EXPECT_EQ(dialog.size(), QSize(781, 223));
    // The class name uses a Latin A; a Cyrillic А counts as a different name, which
    // AClassNotInTheList relies on.
    EXPECT_EQ(control<QComboBox>(dialog, "cmb_bx_rebar_grade")->currentText(), QStringLiteral("A240"));  // Latin A
    const QStringList shown = {text_of(dialog, "edt_R_s_n"),         text_of(dialog, "edt_E_s"),
                               text_of(dialog, "edt_safety_factor"), text_of(dialog, "edt_diameter"),
                               text_of(dialog, "edt_b"),             text_of(dialog, "edt_a_u"),
                               text_of(dialog, "edt_a_l")};
    EXPECT_EQ(shown, (QStringList{"240", "210000", "1,15", "6", "100", "15", "15"}));
    // The strength edit is read-only; its text comes from the picked class.
    EXPECT_TRUE(control<QLineEdit>(dialog, "edt_R_s_n")->isReadOnly());
    EXPECT_EQ(dialog.get_summary(), QStringLiteral("A240"));
}

TEST_F(RebarDialog, PickingAClassShowsItsStrengthAtOnceAndStoresNothing) {
    pick(dialog, "cmb_bx_rebar_grade", 2);
    // Picking fills the strength from rebar_grade_entry(2) at once, while the record and its
    // summary stay at their defaults.
    EXPECT_EQ(text_of(dialog, "edt_R_s_n"), format_general(rebar_grade_entry(2).R_sn));
    EXPECT_EQ(dialog.get_summary(), QStringLiteral("A240"));  // the summary is the record's
    EXPECT_EQ(dialog.record(), RebarRecord());
    click(dialog, "btn_close");
    // "btn_close" stores both the index and the name of the picked class.
    EXPECT_EQ(dialog.record().grade_index, 2);
    EXPECT_EQ(dialog.record().rebar_grade, "A500");
    EXPECT_EQ(dialog.get_summary(), QStringLiteral("A500"));
}

TEST_F(RebarDialog, AClassNotInTheList) {
    testing::change_record(dialog, [](auto& r) {
        r.rebar_grade = "А240";  // Cyrillic А: another name
        r.grade_index = 9;
    });
    // fill_controls reads the changed record again; the name matches no entry, so the combo box
    // has no selection and the strength edit is empty.
    dialog.fill_controls();
    EXPECT_EQ(control<QComboBox>(dialog, "cmb_bx_rebar_grade")->currentIndex(), -1);
    EXPECT_EQ(text_of(dialog, "edt_R_s_n"), QString());
    // Pressing ok with no class selected shows one box and stores nothing, so grade_index stays 9.
    click(dialog, "bt_btn_Ok");
    const ShownBox refused{ShownBox::Kind::error, QStringLiteral("Класс арматуры не выбран"),
                           QStringLiteral("Выбор арматуры")};
    EXPECT_EQ(boxes.shown, std::vector<ShownBox>{refused});
    EXPECT_EQ(dialog.record().grade_index, 9);
}

}  // namespace
}  // namespace qv
