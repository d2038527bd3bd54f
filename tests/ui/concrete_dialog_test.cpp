/*
 * Drives the concrete dialog through its named controls and checks what it shows and stores under
 * the SP266 and SP35 codes. The dialog keeps its record apart from its controls. fill_controls
 * copies the record into the controls, and only OK or a call to prepare_store's result writes them
 * back. A pick alone or a close therefore leaves the record unchanged. Refusals are read from the
 * recorded message boxes.
 */
#include "ui/dialogs/concrete_dialog.h"

#include "platform/locale_text.h"
#include "ui/widgets/numeric_input.h"

#include "dialog_checks.h"
#include "record_changes.h"
#include "platform/qt_printers.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace qv {
namespace {

using testing::click;
using testing::control;
using testing::pick;
using testing::RecordingMessageBoxes;
using testing::ShownBox;
using testing::text_of;
using testing::type_into;

// The recorder is declared before the dialog, so it is constructed first and destroyed last.
class ConcreteDialog : public ::testing::Test {
protected:
    void SetUp() override { dialog.show(); }

    // True when the control would be visible while the dialog is shown, so a field hidden for the
    // current code reads false.
    bool shown(const char* name) const { return control<QWidget>(dialog, name)->isVisibleTo(&dialog); }
    QComboBox* classes() const { return control<QComboBox>(dialog, "cmb_bx_concrete_grade_list"); }
    QStringList values() const {
        return {text_of(dialog, "edt_comp_strength"), text_of(dialog, "edt_tens_strength"), text_of(dialog, "edt_E_b")};
    }

    RecordingMessageBoxes boxes;
    TConcreteDefinitionForm dialog;
};

TEST_F(ConcreteDialog, ShowsTheDefaultRecordUnderSP266) {
    dialog.set_code_sp266();
    dialog.fill_controls();
    // The title begins with a space. A missing class's refusal box uses this same text as its
    // caption.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" Выбор бетона"));
    EXPECT_EQ(dialog.size(), QSize(458, 330));
    EXPECT_EQ(classes()->currentText(), QStringLiteral("B25"));  // Latin B
    EXPECT_EQ(values(), (QStringList{"18,5", "1,55", "30000"}));
    EXPECT_EQ(text_of(dialog, "edt_density"), QStringLiteral("2500"));
    EXPECT_EQ(text_of(dialog, "edt_phi_b_cr"), QStringLiteral("2,3"));
    EXPECT_EQ(text_of(dialog, "edt_gamma_b"), QStringLiteral("1,3"));
    EXPECT_EQ(text_of(dialog, "edt_gamma_bt"), QStringLiteral("1,5"));
    EXPECT_EQ(text_of(dialog, "edt_epsilon_b_lim"), QStringLiteral("0,0016"));
    EXPECT_EQ(control<QLabel>(dialog, "lbl_gamma_b")->text(), QStringLiteral("Коэффициент надёжности по бетону при сжатии γb"));
    // Under SP266 the normative strengths and the creep factor are shown, and the design strengths
    // and c_n are hidden. SP35 swaps the two sets.
    for (const char* name : {"lbl_R_bn", "lbl_R_btn", "lbl_phi_b_cr", "edt_phi_b_cr"}) EXPECT_TRUE(shown(name)) << name;
    for (const char* name : {"lbl_R_b", "lbl_R_bt", "lbl_c_n", "edt_c_n"}) EXPECT_FALSE(shown(name)) << name;
    EXPECT_EQ(dialog.get_summary(), QStringLiteral("B25"));
}

TEST_F(ConcreteDialog, SP35ListsItsOwnClassesWithDesignStrengths) {
    dialog.set_code_sp35();
    EXPECT_EQ(dialog.record().code, code_sp35);
    EXPECT_EQ(classes()->count(), 11);
    // Right after the switch, the list shows B20 with its values, while the record still names B25
    // until fill_controls and a store.
    EXPECT_EQ(classes()->currentText(), QStringLiteral("B20"));
    EXPECT_EQ(values(), (QStringList{"15", "1,35", "27000"}));
    EXPECT_EQ(text_of(dialog, "edt_c_n"), QStringLiteral("0,000115"));
    for (const char* name : {"lbl_R_b", "lbl_R_bt", "lbl_c_n", "edt_c_n"}) EXPECT_TRUE(shown(name)) << name;
    for (const char* name : {"lbl_R_bn", "lbl_R_btn", "lbl_phi_b_cr", "edt_phi_b_cr"}) EXPECT_FALSE(shown(name)) << name;
    // The record follows at the next store; "B25" is listed under SP35 too.
    EXPECT_EQ(dialog.record().conc_grade, "B25");
    dialog.fill_controls();
    EXPECT_EQ(classes()->currentText(), QStringLiteral("B25"));
    // prepare_store returns the store step. Calling it writes the controls into the record, which
    // gives B25's position in the SP35 list, 2.
    dialog.prepare_store()();
    EXPECT_EQ(dialog.record().grade_index, 2);

    // The hidden creep factor is still checked.
    type_into(dialog, "edt_phi_b_cr", QStringLiteral("-1"));
    // OK checks the hidden field too, so -1 is refused with one box captioned by the field's
    // label.
    click(dialog, "btn_OK");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, field_caption(QStringLiteral("Коэффициент ползучести бетона:")));
}

TEST_F(ConcreteDialog, PickingAClassShowsItsValuesOnly) {
    // Index 0 is B10. Its values replace the fields, while the summary and the record keep B25.
    pick(dialog, "cmb_bx_concrete_grade_list", 0);
    EXPECT_EQ(values(), (QStringList{"7,5", "0,85", "19000"}));
    EXPECT_EQ(dialog.get_summary(), QStringLiteral("B25"));
    EXPECT_EQ(dialog.record(), ConcreteRecord());

    // Closed by its title bar, the dialog keeps nothing of the pick.
    dialog.close();
    // After the close the list is back on B25. Only the OK below stores B10 and its index.
    EXPECT_EQ(classes()->currentText(), QStringLiteral("B25"));
    dialog.show();
    pick(dialog, "cmb_bx_concrete_grade_list", 0);
    click(dialog, "btn_OK");
    EXPECT_EQ(dialog.record().conc_grade, "B10");
    EXPECT_EQ(dialog.record().grade_index, 0);
    EXPECT_EQ(dialog.get_summary(), QStringLiteral("B10"));
}

TEST_F(ConcreteDialog, AClassNotInTheList) {
    testing::change_record(dialog, [](auto& r) {
        r.conc_grade = "B99";
        r.grade_index = 40;
    });
    dialog.fill_controls();
    // B99 matches no entry, so nothing is selected and the value fields stay empty.
    EXPECT_EQ(classes()->currentIndex(), -1);
    EXPECT_EQ(values(), (QStringList{"", "", ""}));
    click(dialog, "btn_OK");
    const ShownBox refused{ShownBox::Kind::error, QStringLiteral("Класс бетона не выбран"),
                           QStringLiteral(" Выбор бетона")};
    // OK is refused with one error box captioned by the dialog's title, and the record keeps B99.
    EXPECT_EQ(boxes.shown, std::vector<ShownBox>{refused});
    EXPECT_EQ(dialog.record().conc_grade, "B99");
}

}  // namespace
}  // namespace qv
