#include "ui/dialogs/steel_section_dialog.h"

#include "analysis/number_text.h"
#include "materials/steel_section.h"
#include "platform/locale_text.h"
#include "ui/widgets/canvas_view.h"
#include "ui/widgets/numeric_input.h"

#include "dialog_checks.h"
#include "drawing_checks.h"
#include "record_changes.h"
#include "separator_scope.h"
#include "platform/qt_printers.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace qv {
namespace {

using testing::click;
using testing::control;
using testing::count_pixels;
using testing::pick;
using testing::RecordingMessageBoxes;
using testing::ShownBox;
using testing::text_of;
using testing::type_into;

class SteelSectionDialog : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.show();
    }

    QStringList grid_values() const {
        const auto* grid = control<QTableWidget>(dialog, "StringGrid_B");
        QStringList values;
        for (int row = 0; row < grid->rowCount(); ++row) values << grid->item(row, 1)->text();
        return values;
    }
    QRadioButton* series(int i) const {
        return control<QRadioButton>(dialog, QStringLiteral("rd_grp_rolled_sect_type_%1").arg(i).toLatin1().data());
    }
    QComboBox* profiles() const { return control<QComboBox>(dialog, "cmb_bx_rolled_sect_num"); }
    QTabWidget* pages() const { return control<QTabWidget>(dialog, "pg_cntrl_sect_type"); }

    testing::SeparatorScope separator{user_decimal_separator()};
    RecordingMessageBoxes boxes;
    TSteelSectionForm dialog;
};

TEST_F(SteelSectionDialog, ShowsTheDefaultRecord) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Выбор стального сечения"));
    EXPECT_EQ(dialog.size(), QSize(527, 293));
    EXPECT_EQ(pages()->currentIndex(), 0);
    EXPECT_TRUE(series(0)->isChecked());
    EXPECT_EQ(series(0)->text(), QStringLiteral("Балочный нормальный (Б) "));
    EXPECT_EQ(profiles()->currentText(), QStringLiteral("70Б2"));
    EXPECT_EQ(profiles()->currentIndex(), 46);
    EXPECT_EQ(grid_values(), (QStringList{"697", "260", "12,5", "18,5", "184", "145904", "281,9"}));
    const auto* grid = control<QTableWidget>(dialog, "StringGrid_B");
    EXPECT_EQ(grid->item(4, 0)->text(), QStringLiteral("A (cм2)"));  // Latin c
    EXPECT_EQ(grid->item(6, 0)->text(), QStringLiteral("ix (мм)"));
    const char* plates[] = {"edt_b_f2", "edt_t_f2", "edt_b_f1", "edt_t_f1", "edt_h_w", "edt_t_w"};
    QStringList shown;
    for (const char* plate : plates) shown << text_of(dialog, plate);
    EXPECT_EQ(shown, (QStringList{"500", "24", "300", "12", "1200", "12"}));
    EXPECT_EQ(dialog.get_summary(), QStringLiteral("70Б2"));
}

// The page is the section kind, stored like every other input: only by
// "Применить", "Закрыть" or the main window's gather.
TEST_F(SteelSectionDialog, ThePageIsTheSectionKindStoredLikeAnyInput) {
    const std::function<void()> abandon_ways[] = {
        [this] { click(dialog, "btn_cancel"); },
        [this] { QTest::keyClick(&dialog, Qt::Key_Escape); },
        [this] { dialog.close(); },
    };
    for (const auto& abandon : abandon_ways) {
        dialog.show();
        pages()->setCurrentIndex(1);
        abandon();
        EXPECT_EQ(dialog.record().sect_type, section_rolled);
        EXPECT_EQ(pages()->currentIndex(), 0);
        EXPECT_EQ(dialog.get_summary(), QStringLiteral("70Б2"));
    }

    dialog.show();
    pages()->setCurrentIndex(1);
    click(dialog, "btn_close");
    EXPECT_EQ(dialog.record().sect_type, section_welded);
    EXPECT_EQ(dialog.get_summary(), QStringLiteral("Св. 500x1236"));  // Cyrillic С, Latin x
    dialog.show();
    EXPECT_EQ(pages()->currentIndex(), 1);
}

TEST_F(SteelSectionDialog, AnotherSeriesShowsItsFirstProfileUntilCancelled) {
    series(1)->click();
    EXPECT_EQ(profiles()->currentText(), QStringLiteral("20Ш0"));
    EXPECT_EQ(profiles()->count(), 74);
    EXPECT_EQ(grid_values().front(), format_general(rolled_profile_data(1, 0).h_w + 2 * rolled_profile_data(1, 0).t_f2));
    EXPECT_EQ(dialog.record(), SteelSectionRecord());

    pick(dialog, "cmb_bx_rolled_sect_num", 3);
    EXPECT_EQ(grid_values()[5], QString::fromStdString(format_fixed(rolled_profile_data(1, 3).I_x / 10000, 0)));

    click(dialog, "btn_cancel");
    EXPECT_TRUE(series(0)->isChecked());
    EXPECT_EQ(profiles()->currentText(), QStringLiteral("70Б2"));
    EXPECT_EQ(grid_values().front(), QStringLiteral("697"));

    series(2)->click();
    pick(dialog, "cmb_bx_rolled_sect_num", 5);
    click(dialog, "btk_ok");
    EXPECT_EQ(dialog.record().rolled_sect_type, 2);
    EXPECT_EQ(dialog.record().profile_index, 5);
    EXPECT_EQ(dialog.record().name, rolled_profile_names(2)[5]);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SteelSectionDialog, AProfileNotInTheSeries) {
    // Listed elsewhere by position: the stored position is shown.
    testing::change_record(dialog, [](auto& r) {
        r.name = "XX";
        r.profile_index = 3;
    });
    dialog.fill_controls();
    EXPECT_EQ(profiles()->currentIndex(), 3);

    // Neither the name nor the position: nothing selected, nothing shown, and
    // nothing can be stored until a profile is chosen.
    testing::change_record(dialog, [](auto& r) { r.profile_index = 999; });
    dialog.fill_controls();
    EXPECT_EQ(profiles()->currentIndex(), -1);
    EXPECT_EQ(grid_values(), QStringList(7, QString()));
    const SteelSectionRecord before = dialog.record();
    click(dialog, "btk_ok");
    click(dialog, "btn_close");
    EXPECT_THROW(dialog.prepare_store(), FieldRefused);
    const ShownBox refused{ShownBox::Kind::error, QStringLiteral("Номер профиля не выбран"),
                           QStringLiteral("Выбор стального сечения")};
    EXPECT_EQ(boxes.shown, std::vector<ShownBox>(3, refused));
    EXPECT_EQ(dialog.record(), before);
    EXPECT_TRUE(dialog.isVisible());

    pick(dialog, "cmb_bx_rolled_sect_num", 46);
    click(dialog, "btk_ok");
    EXPECT_EQ(dialog.record().name, "70Б2");
    EXPECT_EQ(dialog.record().profile_index, 46);
}

TEST_F(SteelSectionDialog, AProfileWithoutCatalogueValuesSaysSo) {
    series(4)->click();
    pick(dialog, "cmb_bx_rolled_sect_num", 58);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, ShownBox::Kind::message);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("В каталоге прокатных двутавров нет данных профиля 70ДБ1. Выберите другой профиль."));
    EXPECT_EQ(grid_values(), QStringList(7, QString()));
}

TEST_F(SteelSectionDialog, LeavingAPlateEditChecksAllPlatesThenRedraws) {
    pages()->setCurrentIndex(1);
    const QImage drawn = control<CanvasView>(dialog, "img_weld_sect")->canvas().image();

    type_into(dialog, "edt_t_w", QStringLiteral("0"));
    testing::leave(dialog, "edt_t_w");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, field_caption(QStringLiteral("Толщина стенки, мм:")));
    EXPECT_EQ(control<CanvasView>(dialog, "img_weld_sect")->canvas().image(), drawn);

    type_into(dialog, "edt_t_w", QStringLiteral("40"));
    testing::leave(dialog, "edt_t_w");
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(control<CanvasView>(dialog, "img_weld_sect")->canvas().image(), drawn);
    EXPECT_EQ(dialog.record().web_thick, 12);  // shown, not stored
}

// A click on "Отменить" drops text the check would refuse at once: the
// check of the edit the click leaves is not made, so its message cannot keep
// the click from the button. Leaving the edit by Tab, by a click on another
// field, on "Применить" or on "Закрыть" checks it as before.
TEST_F(SteelSectionDialog, OneClickOnCancelDropsRefusedText) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    pages()->setCurrentIndex(1);
    QLineEdit* width = control<QLineEdit>(dialog, "edt_b_f2");
    const auto type_refused = [&] {
        width->setFocus();
        type_into(dialog, "edt_b_f2", QStringLiteral("abc"));
        boxes.shown.clear();
    };

    type_refused();
    ASSERT_TRUE(width->hasFocus());
    click(dialog, "btn_cancel");  // the press moves the focus to the button
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(text_of(dialog, "edt_b_f2"), QStringLiteral("500"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.record(), SteelSectionRecord());

    expect_refused_on_every_leave(dialog, boxes, "edt_b_f2", "edt_t_f2", "btk_ok",
                                  field_caption(QStringLiteral("Ширина верхней полки, мм:")), type_refused);
}

// The focus passing to "Отменить" skips the plate check, which is what
// redraws the welded sketch; a press on "Отменить" let go off the button
// (no click) is followed by a store. Whoever stores, the sketch then shows
// the stored plates as a fresh showing of the dialog draws them.
TEST(SteelSectionDialogStore, AfterAStoreTheSketchShowsTheStoredPlates) {
    Canvas stored(190, 210);
    draw_welded_sketch(stored, WeldedSection(300, 12, 650, 24, 1200, 12));
    const struct {
        const char* way;
        std::function<void(TSteelSectionForm&)> store;
    } stores[] = {
        {"Применить", [](TSteelSectionForm& dialog) { click(dialog, "btk_ok"); }},
        {"the main window's gather", [](TSteelSectionForm& dialog) { dialog.prepare_store()(); }},
    };
    for (const auto& s : stores) {
        SCOPED_TRACE(s.way);
        RecordingMessageBoxes boxes;
        TSteelSectionForm dialog;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        control<QTabWidget>(dialog, "pg_cntrl_sect_type")->setCurrentIndex(1);
        const auto sketch = [&dialog] { return control<CanvasView>(dialog, "img_weld_sect")->canvas().image(); };
        ASSERT_NE(sketch(), stored.image());
        control<QLineEdit>(dialog, "edt_b_f2")->setFocus();
        type_into(dialog, "edt_b_f2", QStringLiteral("650"));
        testing::press_and_release_off(dialog, "btn_cancel");
        ASSERT_TRUE(control<QPushButton>(dialog, "btn_cancel")->hasFocus());
        ASSERT_EQ(text_of(dialog, "edt_b_f2"), QStringLiteral("650"));  // not cancelled

        s.store(dialog);
        EXPECT_EQ(dialog.record().upper_fl_width, 650);
        const QImage after_store = sketch();
        EXPECT_EQ(after_store, stored.image());
        dialog.hide();
        dialog.show();  // drawn anew from the record
        EXPECT_EQ(sketch(), after_store);
        EXPECT_TRUE(boxes.shown.empty());
    }
}

// Pixels of the medium-grey section fill.
bool grey(int color) { return color == color_medium_grey; }

// The grey pixels all lie in the box [left, right] × [top, bottom], and
// there are some near its four corners.
::testing::AssertionResult filled_box(const Canvas& canvas, int left, int top, int right, int bottom) {
    const int all = count_pixels(canvas, 0, 0, canvas.width(), canvas.height(), grey);
    const int inside = count_pixels(canvas, left, top, right + 1, bottom + 1, grey);
    if (all == 0 || inside != all) {
        return ::testing::AssertionFailure() << inside << " of " << all << " grey pixels in the box";
    }
    const auto near = [&canvas](int x, int y) { return count_pixels(canvas, x - 3, y - 3, x + 4, y + 4, grey) > 0; };
    if (!near(left, top) || !near(right, top) || !near(left, bottom) || !near(right, bottom)) {
        return ::testing::AssertionFailure() << "a corner of the box is not filled";
    }
    return ::testing::AssertionSuccess();
}

TEST(SteelSectionSketches, RolledOutlineFillsItsScaledBox) {
    Canvas canvas(151, 169);
    draw_rolled_sketch(canvas, rolled_profile_data(0, 46));
    // 70Б2 at the scale min(116/260, 139/697) = 0.1994: 52 × 139 pixels
    // from (49, 25), the web 2.5 pixels thick.
    EXPECT_TRUE(filled_box(canvas, 49, 24, 101, 164));
    EXPECT_TRUE(grey(canvas.pixel(75, 130)));  // the web below the axis marker
    EXPECT_EQ(canvas.pixel(75, 25 + 70), color_white);  // the marker's circle
}

// A dialog filled while hidden draws its welded sketch when it is shown, from
// the plates it then holds.
TEST(SteelSectionDialogHidden, DrawsTheWeldedSketchWhenShown) {
    RecordingMessageBoxes boxes;
    TSteelSectionForm dialog;
    testing::change_record(dialog, [](auto& r) {
        r.sect_type = section_welded;
        r.upper_fl_width = 2000;
        r.upper_fl_thick = 100;
        r.lower_fl_width = 2000;
        r.lower_fl_thick = 100;
        r.web_height = 200;
        r.web_thick = 20;
    });
    dialog.fill_controls();
    dialog.show();
    Canvas expected(190, 210);
    draw_welded_sketch(expected, WeldedSection(2000, 100, 2000, 100, 200, 20));
    EXPECT_EQ(control<CanvasView>(dialog, "img_weld_sect")->canvas().image(), expected.image());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(SteelSectionSketches, WeldedSectionFitsByItsLargerScale) {
    struct Case {
        const char* what;
        WeldedSection section;
        int left, top, right, bottom;  // the grey box
    };
    const Case cases[] = {
        // Scale min(150/1236, 130/500) = 0.121: the height governs; only the
        // upper flange (500 × 24 mm, 61 × 3 pixels centred on x = 95) is
        // thick enough for a fill.
        {"default", WeldedSection(300, 12, 500, 24, 1200, 12), 64, 29, 126, 33},
        // Scale min(150/400, 130/2000) = 0.065: the width governs, 30 pixels
        // clear on both sides.
        {"flat and wide", WeldedSection(2000, 100, 2000, 100, 200, 20), 29, 29, 161, 57},
    };
    for (const Case& c : cases) {
        Canvas canvas(190, 210);
        draw_welded_sketch(canvas, c.section);
        EXPECT_TRUE(filled_box(canvas, c.left, c.top, c.right, c.bottom)) << c.what;
    }
}

}  // namespace
}  // namespace qv
