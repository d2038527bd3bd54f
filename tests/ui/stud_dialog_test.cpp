#include "ui/dialogs/stud_dialog.h"

#include "analysis/shear_connection.h"
#include "platform/locale_text.h"
#include "ui/widgets/canvas_view.h"
#include "ui/widgets/numeric_input.h"

#include "dialog_checks.h"
#include "drawing_checks.h"
#include "record_changes.h"
#include "platform/qt_printers.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace qv {
namespace {

using testing::click;
using testing::control;
using testing::is_dark;
using testing::pick;
using testing::RecordingMessageBoxes;
using testing::same_pixels;
using testing::ShownBox;
using testing::text_of;
using testing::type_into;

constexpr double default_span = 17885;

class StudDialog : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.set_beam_span(default_span);
        dialog.show();
    }

    QImage picture() { return control<CanvasView>(dialog, "layout_box")->render().image(); }

    RecordingMessageBoxes boxes;
    TStudDefinitionForm dialog;
};

TEST_F(StudDialog, ShowsTheDefaultRecord) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" Гибкие упоры "));
    EXPECT_EQ(dialog.size(), QSize(765, 581));
    // "SDX22X75" finds the catalogue's "SDx22x75", letter case ignored.
    EXPECT_EQ(control<QComboBox>(dialog, "cmb_bx_stud_part_number")->currentText(), QStringLiteral("SDx22x75"));
    const QStringList shown = {text_of(dialog, "edt_stud_diameter"),       text_of(dialog, "edt_stud_height"),
                               text_of(dialog, "edt_stud_yield_strength"), text_of(dialog, "edt_stud_safety_factor"),
                               text_of(dialog, "edt_edge_studs_dist"),     text_of(dialog, "edt_middle_studs_dist")};
    EXPECT_EQ(shown, (QStringList{"22", "75", "350", "1,3", "200", "250"}));
    EXPECT_EQ(control<QComboBox>(dialog, "cmb_bx_edge_studs_rows_num")->currentText(), QStringLiteral("2"));
    EXPECT_EQ(control<QComboBox>(dialog, "cmb_bx_middle_studs_rows_num")->currentText(), QStringLiteral("1"));
    // Showing stores nothing; a store takes the designation as listed.
    EXPECT_EQ(dialog.record(), StudRecord());
    EXPECT_EQ(dialog.get_summary(), QStringLiteral("SDX22X75"));
    click(dialog, "btn_ok");
    StudRecord expected;
    expected.part_number = "SDx22x75";
    EXPECT_EQ(dialog.record(), expected);
    EXPECT_EQ(dialog.get_summary(), QStringLiteral("SDx22x75"));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(StudDialog, SP35HidesThePerCorrugationBoxesAndKeepsThem) {
    auto* edge = control<QCheckBox>(dialog, "chck_bx_more_than_one_stud_per_corrugation_edge");
    auto* middle = control<QCheckBox>(dialog, "chck_bx_more_than_one_stud_per_corrugation_middle");
    edge->setChecked(true);
    dialog.set_code_sp35();
    EXPECT_FALSE(edge->isVisibleTo(&dialog));
    EXPECT_FALSE(middle->isVisibleTo(&dialog));
    click(dialog, "btn_ok");
    EXPECT_TRUE(dialog.record().are_several_edge_stud_per_corrugation);
    EXPECT_FALSE(dialog.record().are_several_middle_stud_per_corrugation);
    dialog.set_code_sp266();
    EXPECT_TRUE(edge->isVisibleTo(&dialog));
    EXPECT_TRUE(edge->isChecked());
}

// The four rows of "Расположение" stand where they stand under SP266 when
// the per-corrugation check boxes hide under SP35: the height they free is
// left below the rows, not spread between them.
TEST_F(StudDialog, TheArrangementRowsStayTogetherUnderBothCodes) {
    const char* const controls[] = {"lbl_edge_studs_dist",   "edt_edge_studs_dist",   "edt_edge_studs_rows_num",
                                    "cmb_bx_edge_studs_rows_num", "lbl_middle_studs_dist", "edt_middle_studs_dist",
                                    "lbl_middle_studs_rows_num",  "cmb_bx_middle_studs_rows_num"};
    const auto places = [this, &controls] {
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        std::vector<QRect> rects;
        for (const char* name : controls) {
            const QWidget* w = control<QWidget>(dialog, name);
            rects.emplace_back(w->mapTo(&dialog, QPoint(0, 0)), w->size());
        }
        return rects;
    };
    dialog.set_code_sp266();
    const std::vector<QRect> sp266 = places();
    dialog.set_code_sp35();
    EXPECT_EQ(places(), sp266);
    dialog.set_code_sp266();
    EXPECT_EQ(places(), sp266);
}

// The rows of "Характеристики" stand on the lines of the rows of
// "Расположение" under both codes: the left group, as high as the right one
// with its SP266 check boxes, keeps the height left over below its rows.
TEST_F(StudDialog, TheRowsOfBothGroupsStandOnTheSameLines) {
    struct Row {
        const char* label;
        const char* field;
    };
    const Row left[] = {{"lbl_stud_part_number", "cmb_bx_stud_part_number"},
                        {"lbl_stud_diameter", "edt_stud_diameter"},
                        {"lbl_stud_height", "edt_stud_height"},
                        {"lbl_stud_yield_strength", "edt_stud_yield_strength"},
                        {"lbl_stud_safety_factor", "edt_stud_safety_factor"}};
    const Row right[] = {{"lbl_edge_studs_dist", "edt_edge_studs_dist"},
                         {"edt_edge_studs_rows_num", "cmb_bx_edge_studs_rows_num"},
                         {"lbl_middle_studs_dist", "edt_middle_studs_dist"},
                         {"lbl_middle_studs_rows_num", "cmb_bx_middle_studs_rows_num"}};
    // The middle line of a row, where its label and its field both stand.
    const auto line = [this](const Row& row) {
        const auto middle = [this](const char* name) {
            const QWidget* w = control<QWidget>(dialog, name);
            return w->mapTo(&dialog, QPoint(0, 0)).y() + w->height() / 2;
        };
        EXPECT_EQ(middle(row.label), middle(row.field)) << row.label;
        return middle(row.field);
    };
    const struct {
        const char* code;
        std::function<void()> set;
    } codes[] = {
        {"SP266", [this] { dialog.set_code_sp266(); }},
        {"SP35", [this] { dialog.set_code_sp35(); }},
    };
    for (const auto& c : codes) {
        SCOPED_TRACE(c.code);
        c.set();
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        std::vector<int> lines;
        for (const Row& row : left) lines.push_back(line(row));
        for (std::size_t i = 0; i < std::size(right); ++i) EXPECT_EQ(line(right[i]), lines[i]) << right[i].field;
        // The last row of the left group follows at the same pitch.
        EXPECT_EQ(lines[4] - lines[3], lines[3] - lines[2]);
    }
}

// The plan follows the inputs as typed once they pass the checks; only
// "Применить", "Закрыть" and the main window's gather store them.
TEST_F(StudDialog, ThePlanFollowsTheInputsWithoutStoringThem) {
    const QImage record_plan = picture();
    testing::leave(dialog, "edt_edge_studs_dist");  // unchanged: nothing happens
    EXPECT_EQ(picture(), record_plan);

    type_into(dialog, "edt_middle_studs_dist", QStringLiteral("300"));
    testing::leave(dialog, "edt_middle_studs_dist");
    const QImage plan_300 = picture();
    EXPECT_NE(plan_300, record_plan);

    // The mouse leaving a changed spacing edit does the same; a row list at once.
    type_into(dialog, "edt_edge_studs_dist", QStringLiteral("150"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(control<QLineEdit>(dialog, "edt_edge_studs_dist"), &leave);
    const QImage plan_150 = picture();
    EXPECT_NE(plan_150, plan_300);
    pick(dialog, "cmb_bx_middle_studs_rows_num", 1);
    EXPECT_NE(picture(), plan_150);
    EXPECT_EQ(dialog.record(), StudRecord());
    EXPECT_TRUE(boxes.shown.empty());

    // "Отменить" shows the record and its plan again.
    click(dialog, "btn_cancel");
    EXPECT_EQ(picture(), record_plan);
    EXPECT_EQ(dialog.record(), StudRecord());

    // "Применить" stores what the plan showed.
    type_into(dialog, "edt_middle_studs_dist", QStringLiteral("300"));
    click(dialog, "btn_ok");
    EXPECT_EQ(dialog.record().middle_studs_dist, 300);
    EXPECT_EQ(picture(), plan_300);
}

// A press on "Отменить" let go off the button (no click) skips the check
// that redraws the plan; whoever stores after it, the plan then shows the
// stored inputs as a fresh showing of the dialog draws them.
TEST(StudDialogStore, AfterAStoreThePlanShowsTheStoredInputs) {
    const struct {
        const char* way;
        std::function<void(TStudDefinitionForm&)> store;
    } stores[] = {
        {"Применить", [](TStudDefinitionForm& dialog) { click(dialog, "btn_ok"); }},
        {"the main window's gather", [](TStudDefinitionForm& dialog) { dialog.prepare_store()(); }},
    };
    for (const auto& s : stores) {
        SCOPED_TRACE(s.way);
        RecordingMessageBoxes boxes;
        TStudDefinitionForm dialog;
        dialog.set_beam_span(default_span);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        const auto picture = [&dialog] { return control<CanvasView>(dialog, "layout_box")->render().image(); };
        const QImage record_plan = picture();
        control<QLineEdit>(dialog, "edt_middle_studs_dist")->setFocus();
        type_into(dialog, "edt_middle_studs_dist", QStringLiteral("300"));
        testing::press_and_release_off(dialog, "btn_cancel");
        ASSERT_TRUE(control<QPushButton>(dialog, "btn_cancel")->hasFocus());
        ASSERT_EQ(picture(), record_plan);  // not redrawn, not cancelled

        s.store(dialog);
        EXPECT_EQ(dialog.record().middle_studs_dist, 300);
        const QImage after_store = picture();
        EXPECT_NE(after_store, record_plan);
        dialog.hide();
        dialog.show();  // drawn anew from the record
        EXPECT_EQ(picture(), after_store);
        EXPECT_TRUE(boxes.shown.empty());
    }
}

TEST_F(StudDialog, ARefusedSpacingShowsOneMessageAndKeepsThePlan) {
    const QImage before = picture();
    struct Case {
        const char* typed;
        ShownBox box;
    };
    const Case cases[] = {
        // The calculation's own refusal: millions of rows, refused before
        // any list is built.
        {"0,001", {ShownBox::Kind::message, QString::fromUtf8(too_many_stud_rows_message), QString()}},
        // A middle spacing of 0 is refused like an end spacing of 0.
        {"0",
         {ShownBox::Kind::error,
          QStringLiteral("Заданное значение (0) выходит за рамки допустимого диапазона (+1e-6 : +1e16)"),
          field_caption(QStringLiteral("Шаг упоров в средней трети, мм"))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes.shown.clear();
        type_into(dialog, "edt_middle_studs_dist", QString::fromUtf8(c.typed));
        testing::leave(dialog, "edt_middle_studs_dist");
        testing::leave(dialog, "edt_middle_studs_dist");  // left again unchanged: no second message
        EXPECT_EQ(boxes.shown, std::vector<ShownBox>{c.box});
        EXPECT_EQ(dialog.record().middle_studs_dist, 250);
        EXPECT_EQ(picture(), before);
        click(dialog, "btn_ok");
        click(dialog, "btn_close");
        EXPECT_EQ(boxes.shown, std::vector<ShownBox>(3, c.box));
        EXPECT_TRUE(dialog.isVisible());
    }
    click(dialog, "btn_cancel");
    EXPECT_EQ(text_of(dialog, "edt_middle_studs_dist"), QStringLiteral("250"));
}

// A click on "Отменить" drops text the check would refuse at once, as in
// the steel-section dialog; leaving the spacing edit otherwise checks it.
TEST_F(StudDialog, OneClickOnCancelDropsRefusedText) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QLineEdit* spacing = control<QLineEdit>(dialog, "edt_edge_studs_dist");
    const auto type_refused = [&] {
        spacing->setFocus();
        type_into(dialog, "edt_edge_studs_dist", QStringLiteral("abc"));
        boxes.shown.clear();
    };
    const QImage record_plan = picture();

    type_refused();
    ASSERT_TRUE(spacing->hasFocus());
    // The pointer leaves the edit on its way to the button: nothing is said,
    // the plan stays.
    QEvent pointer_gone(QEvent::Leave);
    QApplication::sendEvent(spacing, &pointer_gone);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(picture(), record_plan);
    click(dialog, "btn_cancel");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(text_of(dialog, "edt_edge_studs_dist"), QStringLiteral("200"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.record(), StudRecord());
    EXPECT_EQ(picture(), record_plan);

    expect_refused_on_every_leave(dialog, boxes, "edt_edge_studs_dist", "edt_middle_studs_dist", "btn_ok",
                                  field_caption(QStringLiteral("Шаг упоров в крайних третях, мм")), type_refused);

    // Passing over the edit leaves refused text, the layout's refusal too,
    // to the focus leaving it, which still checks.
    for (const char* typed : {"abc", "0,001"}) {
        SCOPED_TRACE(typed);
        spacing->setFocus();
        type_into(dialog, "edt_edge_studs_dist", QString::fromLatin1(typed));
        boxes.shown.clear();
        QApplication::sendEvent(spacing, &pointer_gone);
        EXPECT_TRUE(boxes.shown.empty());
        QTest::keyClick(spacing, Qt::Key_Tab);
        EXPECT_EQ(boxes.shown.size(), 1u);
    }
}

TEST_F(StudDialog, AStudNotInTheCatalogue) {
    testing::change_record(dialog, [](auto& r) {
        r.part_number = "SDx99x99";
        r.part_index = 500;
    });
    dialog.fill_controls();
    EXPECT_EQ(text_of(dialog, "edt_stud_diameter"), QString());
    EXPECT_EQ(text_of(dialog, "edt_stud_height"), QString());
    click(dialog, "btn_ok");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Обозначение гибкого упора не выбрано"));
    EXPECT_EQ(dialog.record().part_number, "SDx99x99");
}

// The plan of the default record at span 17885 (W × H = 737 × 335): 31 rows
// in each end third and 23 in the middle. Schematic rows in whole mm: a = 50,
// e = 197, m = 249, so a, b, c, d, f1, f2 = 50, 247, 496, 745, 994, 1191 and
// T = 1241; scale 0.9·737/1241, offset 37: x = 63, 169, 302, 435, 568, 673,
// the beam from 37 to 700.
class StudPlan : public ::testing::Test {
protected:
    static constexpr int W = 737;
    static constexpr int H = 335;

    // The dark runs of column x between rows top and bottom, by their first row.
    static std::vector<int> dark_runs(const Canvas& canvas, int x, int top, int bottom) {
        std::vector<int> runs;
        bool in_run = false;
        for (int y = top; y < bottom; ++y) {
            const bool dark = is_dark(canvas.pixel(x, y));
            if (dark && !in_run) runs.push_back(y);
            in_run = dark;
        }
        return runs;
    }
};

TEST_F(StudPlan, DefaultRecordRowsStudsAndFlange) {
    Canvas canvas(W, H);
    draw_layout(canvas, StudRecord(), default_span);

    // The three lines of text, as the canvas writes them at 20 pixels.
    Canvas texts(W, H);
    texts.set_font_height(20);
    const int g = texts.text_height(QStringLiteral("А"));
    texts.text_out(10, 10, QStringLiteral("Количество рядов упоров:"));
    texts.text_out(10, g + 15, QStringLiteral("     в крайних третях - 62 шт."));
    texts.text_out(10, 2 * g + 20, QStringLiteral("     в средней трети   - 23 шт."));
    EXPECT_TRUE(same_pixels(canvas, texts, 0, 0, 330, 3 * g + 20));

    // Between the rows, about the row centre line: the span's dimension line
    // 100 above, the flange's edges 55 above and below (2·50 + 10 high), the
    // chain's dimension line 100 below.
    const int y_c = (3 * g + 20 + H) / 2;
    const std::vector<int> lines = dark_runs(canvas, 200, 3 * g + 20, H);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NEAR(lines[0], y_c - 100, 1);
    EXPECT_NEAR(lines[1], y_c - 55, 1);
    EXPECT_NEAR(lines[2], y_c + 55, 1);
    EXPECT_NEAR(lines[3], y_c + 100, 1);
    EXPECT_EQ(lines[2] - lines[1], 110);

    // A column through the left of each row's circles crosses each circle
    // twice: pairs in the four end rows, single studs in the two middle rows.
    const int rows[] = {63, 169, 302, 435, 568, 673};
    const std::size_t crossings[] = {4, 4, 2, 2, 4, 4};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(dark_runs(canvas, rows[i] - 7, y_c - 50, y_c + 51).size(), crossings[i]) << "row at " << rows[i];
    }
    // Nothing drawn outside the beam but dimension ticks.
    EXPECT_EQ(dark_runs(canvas, 20, 3 * g + 20, H).size(), 0u);
}

// A span of 600 mm with the default spacings has no row inside the middle
// third (rows at 50, 200, 400 and 550): the plan shows the four end-third
// rows only, and the chain one middle spacing of 200 between the third
// points. Scale 0.9·737/600, offset 37: b at 258, f1 at 479.
TEST_F(StudPlan, AnEmptyMiddleThirdShowsNoMiddleRows) {
    Canvas canvas(W, H);
    draw_layout(canvas, StudRecord(), 600);
    Canvas texts(W, H);
    texts.set_font_height(20);
    const int g = texts.text_height(QStringLiteral("А"));
    const int y_c = (3 * g + 20 + H) / 2;
    texts.text_out(10, 2 * g + 20, QStringLiteral("     в средней трети   - 0 шт."));
    EXPECT_TRUE(same_pixels(canvas, texts, 0, 2 * g + 20, 330, 3 * g + 20));

    const int b = 258;
    const int f1 = 479;
    // Nothing between the third points about the row centre line.
    for (int x = b + 15; x < f1 - 15; ++x) {
        ASSERT_TRUE(dark_runs(canvas, x, y_c - 50, y_c + 51).empty()) << "column " << x;
    }
    // The chain's piece between them reads one spacing.
    Canvas label(W, H);
    const QString text = QStringLiteral("200");
    const int bottom = y_c + 100 - 5;
    label.text_out((b + f1) / 2 - label.text_width(text) / 2, bottom - label.text_height(text), text);
    EXPECT_TRUE(same_pixels(canvas, label, b + 12, bottom - label.text_height(text), f1 - 11, bottom));
}

TEST_F(StudPlan, NoLayoutGivesANoticeAndNoRows) {
    struct Case {
        const char* what;
        double span;
        double edge;
        const char* notice;
    };
    const Case cases[] = {
        {"no span handed over", 0, 200, "Пролёт балки слишком мал для расстановки упоров."},
        {"a third of 50 mm", 150, 200, "Пролёт балки слишком мал для расстановки упоров."},
        {"too many rows for the span", 1e9, 200, too_many_stud_rows_message},
    };
    for (const Case& c : cases) {
        StudRecord record;
        record.edge_studs_dist = c.edge;
        Canvas canvas(W, H);
        draw_layout(canvas, record, c.span);
        Canvas notice(W, H);
        notice.text_out(10, 10, QString::fromUtf8(c.notice));
        EXPECT_TRUE(same_pixels(canvas, notice, 0, 0, W, H)) << c.what;
    }
}

}  // namespace
}  // namespace qv
