// The protocol the five property dialogs share: what "Применить",
// "Отменить", "Закрыть" and the title-bar close store, the validation order,
// the unchecked gather, and Enter pressing nothing.

#include "analysis/number_text.h"
#include "platform/locale_text.h"
#include "ui/dialogs/concrete_dialog.h"
#include "ui/dialogs/rebar_dialog.h"
#include "ui/dialogs/steel_grade_dialog.h"
#include "ui/dialogs/steel_section_dialog.h"
#include "ui/dialogs/stud_dialog.h"
#include "ui/widgets/numeric_input.h"

#include "dialog_checks.h"
#include "record_changes.h"
#include "separator_scope.h"
#include "platform/qt_printers.h"

#include <QLabel>
#include <QLayout>
#include <QScrollBar>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace qv {
namespace {

using testing::click;
using testing::control;
using testing::RecordingMessageBoxes;
using testing::ShownBox;
using testing::text_of;
using testing::type_into;

// A checked edit: its object name, and its label's text, from which field_caption builds the
// refusal caption.
struct Numeric {
    const char* edit;
    const char* label;  // caption of its label
};

// Describes one dialog generically. The ok and cancel names are stored because they differ between
// dialogs, while "btn_close" is the same in all of them.
struct DialogCase {
    const char* name;
    // A factory, so that each test builds a new dialog holding its default record.
    std::function<std::unique_ptr<PropertyDialog>()> make;
    const char* ok;
    const char* cancel;
    // The checked fields in the order the dialog checks them.
    std::vector<Numeric> checked;
    // The record's value of the first checked field.
    std::function<double(PropertyDialog&)> first_value;
};

// Adapts a reader of one dialog type to PropertyDialog&. The static_cast requires the dialog
// passed in to be the type that the case's make builds.
template <class Dialog>
std::function<double(PropertyDialog&)> value_of(double (*read)(const Dialog&)) {
    return [read](PropertyDialog& d) { return read(static_cast<Dialog&>(d)); };
}

// The checked lists must follow the dialog's own checking order, because the refusal test walks
// them in that order. The labels must match exactly, including the trailing blanks on the lower
// flange labels.
std::vector<DialogCase> dialog_cases() {
    return {
        {"steel section", [] { return std::make_unique<TSteelSectionForm>(); }, "btk_ok", "btn_cancel",
         {{"edt_b_f2", "Ширина верхней полки, мм:"},
          {"edt_t_f2", "Толщина верхней полки, мм:"},
          {"edt_b_f1", "Ширина нижней полки, мм: "},
          {"edt_t_f1", "Толщина нижней полки, мм: "},
          {"edt_h_w", "Высота стенки, мм:"},
          {"edt_t_w", "Толщина стенки, мм:"}},
         value_of<TSteelSectionForm>([](const TSteelSectionForm& d) { return d.record().upper_fl_width; })},
        {"steel grade", [] { return std::make_unique<TDefineSteelForm>(); }, "btn_ok", "btn_cancel",
         {{"edt_gamma_m", "Коэффициент надежности по материалу γm"}},
         value_of<TDefineSteelForm>([](const TDefineSteelForm& d) { return d.record().gamma_m; })},
        {"concrete", [] { return std::make_unique<TConcreteDefinitionForm>(); }, "btn_OK", "btn_cancel",
         {{"edt_phi_b_cr", "Коэффициент ползучести бетона:"},
          {"edt_density", "Удельный вес бетонной смеси, кг/м3:"},
          {"edt_gamma_b", "Коэффициент надёжности по бетону при сжатии γb"},
          {"edt_gamma_bt", "Коэффициент надёжности по бетону при растяжении γbt"},
          {"edt_epsilon_b_lim", "Предельная относительная деформация бетона εlim"}},
         value_of<TConcreteDefinitionForm>([](const TConcreteDefinitionForm& d) { return d.record().phi_b_cr; })},
        {"reinforcement", [] { return std::make_unique<TRebarDefinitionForm>(); }, "bt_btn_Ok", "bt_btn_cancel",
         {{"edt_diameter", "Номинальный диаметр арматуры, мм:"},
          {"edt_E_s", "Модуль упругости, МПа:"},
          {"edt_safety_factor", "Коэффициент надёжности по арматуре:"},
          {"edt_a_u", "Защитный слой верхней арматуры, мм:"},
          {"edt_a_l", "Защитный слой нижней арматуры, мм:"},
          {"edt_b", "Шаг арматуры, мм:"}},
         value_of<TRebarDefinitionForm>([](const TRebarDefinitionForm& d) { return d.record().diameter; })},
        {"studs",
         [] {
             auto d = std::make_unique<TStudDefinitionForm>();
             // The stud dialog is given a beam span before it is returned, as
             // ZeroIsRefusedWhereItWouldDivide does too.
             d->set_beam_span(17885);
             return d;
         },
         "btn_ok", "btn_cancel",
         {{"edt_stud_yield_strength", "Предел текучести, [МПа]"},
          {"edt_stud_safety_factor", "Коэффициент условий работы"},
          {"edt_edge_studs_dist", "Шаг упоров в крайних третях, мм"},
          {"edt_middle_studs_dist", "Шаг упоров в средней трети, мм"}},
         value_of<TStudDefinitionForm>([](const TStudDefinitionForm& d) { return d.record().yield_strength; })},
    };
}

class PropertyDialogs : public ::testing::Test {
protected:
    // The fixture's SeparatorScope puts the user's decimal separator in force while each test
    // runs.
    testing::SeparatorScope separator{user_decimal_separator()};
    RecordingMessageBoxes boxes;
};

// Builds the expected range box: positive chooses which bounds text appears, and the caption comes
// from the field's label.
ShownBox range_refusal(const char* typed, const char* label, bool positive) {
    return {ShownBox::Kind::error,
            QStringLiteral("Заданное значение (") + QString::fromUtf8(typed) +
                (positive ? QStringLiteral(") выходит за рамки допустимого диапазона (+1e-6 : +1e16)")
                          : QStringLiteral(") выходит за рамки допустимого диапазона (0 : +1e16)")),
            field_caption(QString::fromUtf8(label))};
}

TEST_F(PropertyDialogs, ApplyCancelCloseAndTitleBarClose) {
    for (const DialogCase& c : dialog_cases()) {
        SCOPED_TRACE(c.name);
        const auto dialog = c.make();
        dialog->show();
        const char* edit = c.checked.front().edit;
        const double stored = c.first_value(*dialog);
        // A freshly shown dialog fills the edit with format_general of the stored value.
        ASSERT_EQ(text_of(*dialog, edit), format_general(stored));

        // "Применить" stores the evaluated expression and keeps the dialog open.
        type_into(*dialog, edit, QStringLiteral("2*3,5"));
        click(*dialog, c.ok);
        EXPECT_EQ(c.first_value(*dialog), 7.0);
        EXPECT_TRUE(dialog->isVisible());

        // "Отменить" shows the record again, storing nothing.
        type_into(*dialog, edit, QStringLiteral("9"));
        click(*dialog, c.cancel);
        // Cancel refills the edit from the record, where 7 is written as "7".
        EXPECT_EQ(text_of(*dialog, edit), QStringLiteral("7"));
        EXPECT_EQ(c.first_value(*dialog), 7.0);

        // Enter in an edit presses no button.
        type_into(*dialog, edit, QStringLiteral("8"));
        QTest::keyClick(control<QLineEdit>(*dialog, edit), Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(c.first_value(*dialog), 7.0);

        // The title-bar close stores nothing; showing again refills.
        dialog->close();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(c.first_value(*dialog), 7.0);

        // "Закрыть" stores and closes.
        dialog->show();
        // show() refills the edit from the record first, so the earlier 8 is gone before 5 is
        // typed.
        type_into(*dialog, edit, QStringLiteral("5"));
        click(*dialog, "btn_close");
        EXPECT_EQ(c.first_value(*dialog), 5.0);
        EXPECT_FALSE(dialog->isVisible());
        // "Закрыть" accepts the dialog as well as closing it.
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_TRUE(boxes.shown.empty());
    }
}

// The process has one decimal separator: the one the engine is given is the
// one every dialog's fields write, as the engine's own texts do.
TEST_F(PropertyDialogs, FieldsWriteTheSeparatorTheEngineWasGiven) {
    // Each separator is put in force for one pass; format_field_text and every dialog's edits must
    // then write 1.5 with it.
    for (const char* separator : {".", ","}) {
        SCOPED_TRACE(separator);
        const testing::SeparatorScope given(separator);
        const QString expected = QStringLiteral("1") + QLatin1String(separator) + QStringLiteral("5");
        EXPECT_EQ(QString::fromStdString(format_field_text(1.5)), expected);
        for (const DialogCase& c : dialog_cases()) {
            SCOPED_TRACE(c.name);
            const auto dialog = c.make();
            dialog->show();
            const char* edit = c.checked.front().edit;
            // The typed text keeps a comma in both passes, since the parser reads a comma
            // whichever separator is given.
            type_into(*dialog, edit, QStringLiteral("2*0,75"));
            click(*dialog, c.ok);
            ASSERT_EQ(c.first_value(*dialog), 1.5);
            // "Отменить" writes the stored value into the field again.
            click(*dialog, c.cancel);
            EXPECT_EQ(text_of(*dialog, edit), expected);
        }
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PropertyDialogs, RefusalsComeInTheDialogsOrderAndStoreNothing) {
    for (const DialogCase& c : dialog_cases()) {
        SCOPED_TRACE(c.name);
        const auto dialog = c.make();
        dialog->show();
        const double stored = c.first_value(*dialog);
        // Every checked field gets -1, which both the positive and the non-negative checks refuse.
        for (const Numeric& field : c.checked) type_into(*dialog, field.edit, QStringLiteral("-1"));
        // Each pass expects the current field to be the first one still refused. Setting it to 1
        // afterwards makes the next pass's refusal name the next field, which checks the whole
        // order.
        for (const Numeric& field : c.checked) {
            SCOPED_TRACE(field.edit);
            boxes.shown.clear();
            click(*dialog, c.ok);
            // ok and close both refuse, and each shows its own box.
            click(*dialog, "btn_close");
            // One message per press, naming the first refused field; the
            // dialog stays open and the record as it was.
            ASSERT_EQ(boxes.shown.size(), 2u);
            EXPECT_EQ(boxes.shown[0].caption, field_caption(QString::fromUtf8(field.label)));
            // Both presses show the same box.
            EXPECT_EQ(boxes.shown[1], boxes.shown[0]);
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(c.first_value(*dialog), stored);
            type_into(*dialog, field.edit, QStringLiteral("1"));
        }
        boxes.shown.clear();
        click(*dialog, c.ok);
        EXPECT_TRUE(boxes.shown.empty());
        // Once every field holds 1, ok stores 1 into the first checked field.
        EXPECT_EQ(c.first_value(*dialog), 1.0);
    }
}

TEST_F(PropertyDialogs, RefusalMessagesNameTheFieldByItsLabel) {
    TRebarDefinitionForm rebar;
    rebar.show();
    // The safety factor is checked as positive, so 0 is refused with the positive bounds.
    type_into(rebar, "edt_safety_factor", QStringLiteral("0"));
    click(rebar, "bt_btn_Ok");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], range_refusal("0", "Коэффициент надёжности по арматуре:", true));

    boxes.shown.clear();
    type_into(rebar, "edt_safety_factor", QStringLiteral("1,2x"));
    click(rebar, "bt_btn_Ok");
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The parse message quotes the cleaned text, with the comma turned into a point.
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Строка (1.2x) не может быть преобразована в число"));
    // The record keeps its default 1.15.
    EXPECT_EQ(rebar.record().safety_factor, 1.15);
}

// Zero divides or makes a plainly wrong result in these fields, so they are
// checked positive: the steel's material factor, the stud yield strength,
// the bar spacing.
TEST_F(PropertyDialogs, ZeroIsRefusedWhereItWouldDivide) {
    TDefineSteelForm steel;
    steel.show();
    type_into(steel, "edt_gamma_m", QStringLiteral("0"));
    click(steel, "btn_ok");
    TStudDefinitionForm studs;
    studs.set_beam_span(17885);
    studs.show();
    type_into(studs, "edt_stud_yield_strength", QStringLiteral("0"));
    click(studs, "btn_ok");
    TRebarDefinitionForm rebar;
    rebar.show();
    type_into(rebar, "edt_b", QStringLiteral("0"));
    click(rebar, "bt_btn_Ok");

    // The boxes come in the order the three buttons were pressed.
    const std::vector<ShownBox> expected = {
        range_refusal("0", "Коэффициент надежности по материалу γm", true),
        range_refusal("0", "Предел текучести, [МПа]", true),
        range_refusal("0", "Шаг арматуры, мм:", true),
    };
    EXPECT_EQ(boxes.shown, expected);
    // None of the records changed; each keeps its default.
    EXPECT_EQ(steel.record().gamma_m, 1.025);
    EXPECT_EQ(studs.record().yield_strength, 350);
    EXPECT_EQ(rebar.record().b, 100);
}

// Every control gets at least the room its text needs inside the fixed
// client area, in both code modes.
TEST_F(PropertyDialogs, EverythingFitsTheFixedSize) {
    for (const DialogCase& c : dialog_cases()) {
        SCOPED_TRACE(c.name);
        const auto dialog = c.make();
        // Checks that the layout's minimum size fits the dialog's size and that each visible label
        // is at least as wide as its size hint.
        const auto fits = [&dialog]() {
            dialog->show();
            const QSize needed = dialog->layout()->minimumSize();
            EXPECT_LE(needed.width(), dialog->width());
            EXPECT_LE(needed.height(), dialog->height());
            for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                if (label->isVisible()) {
                    EXPECT_GE(label->width(), label->minimumSizeHint().width()) << label->objectName().toStdString();
                }
            }
        };
        fits();
        // Only the concrete dialog is switched to its other code mode with set_code_sp35, and it
        // is checked again in that mode.
        if (auto* concrete = dynamic_cast<TConcreteDefinitionForm*>(dialog.get())) {
            concrete->set_code_sp35();
            fits();
        }
    }
}

// The grade with the most thickness ranges shows them all without scrolling.
TEST_F(PropertyDialogs, AllStrengthRangesAreInView) {
    TDefineSteelForm steel;
    // change_record sets the grade directly, without going through the controls.
    testing::change_record(steel, [](auto& r) {
        r.steel_grade = "С255Б";
        r.grade_index = 0;
    });
    steel.show();
    const auto* grid = control<QTableWidget>(steel, "StringGrid_Prop");
    // Seven rows are shown, and a vertical scrollbar maximum of 0 means they all fit without
    // scrolling.
    ASSERT_EQ(grid->rowCount(), 7);
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), 0);
}

}  // namespace
}  // namespace qv
