/*
 * Drives the main window end to end through the MainWindowTest fixture. Each test starts the
 * window, with a start-up path or without one, types into controls found by object name and
 * triggers calculations or actions. It then checks the boxes the fixture records in boxes.shown,
 * the records the window gathered, and the grids and diagram it displays. Most tests keep one
 * order: start(), change inputs, calculate(), then compare boxes.shown and results_displayed(),
 * clearing boxes.shown between steps so each expectation sees only its own step's boxes. The
 * helpers above the tests build captions, find a stud's catalogue index and rebuild the expected
 * SP35 results column; the one plain TEST checks startup_project_path without a window.
 */
#include "main_window_fixture.h"

#include "analysis/beam_check_sp35.h"
#include "analysis/number_text.h"
#include "analysis/stud_check_sp35.h"
#include "files/project_file_error.h"
#include "files/project_json.h"
#include "files/project_text.h"
#include "files/test_folder.h"
#include "materials/studs.h"
#include "platform/locale_text.h"
#include "platform/processes.h"
#include "records/record_fields.h"
#include "ui/dialogs/concrete_dialog.h"
#include "ui/dialogs/rebar_dialog.h"
#include "ui/dialogs/steel_grade_dialog.h"
#include "ui/dialogs/stud_dialog.h"
#include "ui/small_windows/about_window.h"
#include "ui/small_windows/additional_stresses_window.h"
#include "ui/widgets/diagrams.h"
#include "ui/widgets/numeric_input.h"
#include "record_changes.h"
#include "separator_scope.h"
#include "platform/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QWindow>

#include <QFontMetrics>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace qv {
namespace {

using testing::grid_values;
using testing::MainWindowTest;
using testing::ShownBox;

using Kind = ShownBox::Kind;

// Passes the label through field_caption after a UTF-8 conversion, so expected error captions
// match however field_caption decorates a label; the cases can write labels as they appear on
// screen.
QString field(const char* label) { return field_caption(QString::fromUtf8(label)); }

QString from_std(const std::string& text) { return QString::fromStdString(text); }

// Linear search with an exact string match over the list stud_part_numbers gives, so the first of
// any duplicates wins. A missing part number records a non-fatal failure and returns 0, which lets
// the test go on with the first stud instead of stopping.
int stud_position(const char* part_number) {
    // Fetched into a local vector on every call, so the index matches the list as it stands when
    // the test runs.
    const std::vector<std::string> names = stud_part_numbers();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == part_number) return static_cast<int>(i);
    }
    ADD_FAILURE() << "no stud " << part_number;
    return 0;
}


// Column 1 of the SP35 grid (rows 1 to 14) as the results sets give it: the
// group rows 1, 4, 9 and 12 empty, positions in whole millimetres, ratios
// with two decimals. The sets must hold a run.
std::vector<QString> expected_results_column_sp35(const BeamResultsSP35& results, const StudCheckResultSP35& studs) {
    // Every value() call below assumes the sets hold a completed run; after a refused first run
    // there would be nothing to read.
    const GoverningValues v = results.find_governing_values();
    const GoverningRatio erection = v.erection.value();
    const GoverningBending bending = v.bending.value();
    const GoverningRatio shear = v.shear.value();
    const GoverningRatio stud_row = studs.find_critical_row_values().value();
    // Positions are rounded to whole millimetres (mid-span 8942.5 shows as 8943), and ratios keep
    // two decimals, matching how the grid formats them.
    const auto x = [](double value) { return from_std(format_fixed(value, 0)); };
    const auto ratio = [](double value) { return from_std(format_fixed(value, 2)); };
    // Fourteen entries, one for each of rows 1 to 14. grid_values returns one value fewer than the
    // row count, as the 18-row grid's 17 values and the 15-row grid's 14 values show, so this
    // vector compares directly with it.
    return {QString(),
            x(erection.x),
            ratio(erection.ratio),
            QString(),
            x(bending.x),
            ratio(bending.upper_flange),
            ratio(bending.lower_flange),
            ratio(bending.concrete),
            QString(),
            x(shear.x),
            ratio(shear.ratio),
            QString(),
            x(stud_row.x),
            ratio(stud_row.ratio)};
}

// Without any user action, start() alone must calculate the default project and leave it
// unmodified on the static-scheme page, at the window's minimum size.
TEST_F(MainWindowTest, StartUpCalculatesAndShowsTheDefaultProject) {
    start();

    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Расчет Quorvel - Без имени"));
    EXPECT_FALSE(main().is_modified());  // nothing changed by the user yet
    EXPECT_TRUE(results_displayed());
    EXPECT_EQ(find<QTabWidget>("PgCntrlQuorvel")->currentWidget(), find<QWidget>("TbShtStaticScheme"));
    EXPECT_EQ(main().size(), main().minimumSize());
    // The sum of the central widget's and the toolbar's heights is pinned, so the menu bar's
    // height does not enter the check.
    EXPECT_EQ(main().centralWidget()->height() + find<QWidget>("ToolBar1")->height(), 636);
    EXPECT_EQ(main().width(), 1066);

    EXPECT_EQ(find<QLabel>("pnl_steel_section_viewer")->text(), QStringLiteral("70Б2"));
    EXPECT_EQ(find<QLabel>("pnl_steel")->text(), QStringLiteral("С390Б"));
    EXPECT_EQ(find<QLabel>("pnl_concrete_grade")->text(), QStringLiteral("B25"));
    EXPECT_EQ(find<QLabel>("pnl_rebar_viewer")->text(), QStringLiteral("A240"));
    EXPECT_EQ(find<QLabel>("pnl_shear_stud_viewer")->text(), QStringLiteral("SDx22x75"));

    // 70Б2: 18364 mm² · 7850 kg/m³ · 9.81 = 1.41 kN/m; 90 mm of 2500 kg/m³
    // concrete: 2.21 kN/m².
    EXPECT_EQ(edit("edt_SW_steel_beam")->text(), QStringLiteral("1,41"));
    // Fields use the decimal comma. 0.09 m · 2500 kg/m³ · 9.81 = 2207 N/m², and 0.018364 m² · 7850
    // · 9.81 = 1414 N/m, each shown with two decimals.
    EXPECT_EQ(edit("edt_SW_conc")->text(), QStringLiteral("2,21"));
    // 18 rows is the code_sp266 layout; the SP35 tests below expect 15.
    EXPECT_EQ(grid("strng_grd_results")->rowCount(), 18);
    // The governing sections and ratios the engine's own tests work out for
    // the default project: mid-span 8942.5 mm, the support for shear, the
    // stud row at 993.6 mm.
    const std::vector<QString> results = {"",     "8943", "0,46", "", "8943", "0,48", "1,14", "0,00", "",
                                          "8943", "0,82", "",     "0", "0,26", "", "994",  "1,11"};
    // Seventeen values for rows 1 to 17; the empty strings are the group rows, which hold no
    // figure.
    EXPECT_EQ(grid_values(grid("strng_grd_results")), results);
    // 70Б2 from the catalogue: A, I, I / 348.5 for both flanges, 348.5 mm to
    // each face.
    EXPECT_EQ(grid_values(grid("strng_grd_steel_sect_geom_character")),
              (std::vector<QString>{"18364", "1459040000", "4186628", "4186628", "349", "349"}));
    // A 90 mm slab of width 2 · 17885 / 8 = 4471.25 mm: its centroid at 45 mm,
    // A = 402412.5 mm², I = 4471.25 · 90³ / 12 = 271628437.5 mm⁴.
    EXPECT_EQ(grid_values(grid("strng_grd_concrete_sect_geom_character")),
              (std::vector<QString>{"4471", "45", "402413", "271628438"}));
    EXPECT_EQ(grid_values(grid("strng_grd_compos_sect_geom_character")),
              (std::vector<QString>{"38700", "2967564335", "15892851", "187", "207", "394"}));
    // The diagram is drawn as part of the start-up calculation as well.
    EXPECT_FALSE(diagram_blank());
}

// Each case makes one field invalid and expects exactly one error box whose caption is that
// field's label. The case also expects the results display to stay cleared.
TEST_F(MainWindowTest, RefusedFieldsNameTheirLabelAndLeaveTheDisplayCleared) {
    struct Case {
        const char* control;
        QString text;
        ShownBox box;
    };
    // Shared tail of the range message for fields that must be strictly positive: zero falls below
    // the +1e-6 lower bound. Live load's own message allows 0.
    const QString range_positive = QStringLiteral(") выходит за рамки допустимого диапазона (+1e-6 : +1e16)");
    // The parse message quotes the text after normalising it: spaces are dropped and the decimal
    // comma becomes a point, so "1 2,5x" is quoted as "12.5x". Range messages quote the text as
    // typed, as the "0,0" case shows.
    const Case cases[] = {
        {"edt_span", QStringLiteral("1 2,5x"),
         {Kind::error, QStringLiteral("Строка (12.5x) не может быть преобразована в число"), field("Пролёт, мм")}},
        {"edt_span", QStringLiteral("0"),
         {Kind::error, QStringLiteral("Заданное значение (0") + range_positive, field("Пролёт, мм")}},
        {"edt_live_load", QStringLiteral("-1"),
         {Kind::error, QStringLiteral("Заданное значение (-1) выходит за рамки допустимого диапазона (0 : +1e16)"),
          field("Временная  нагрузка, кН/м2")}},
        // Fields whose zero breaks the calculation.
        {"edt_max_elem_length", QStringLiteral("0"),
         {Kind::error, QStringLiteral("Заданное значение (0") + range_positive,
          field("Максимальное расстояние между расчётными сечениями:")}},
        {"edt_gamma_bi", QStringLiteral("0"),
         {Kind::error, QStringLiteral("Заданное значение (0") + range_positive, field("Бетон")}},
        {"edt_h_f_flat", QStringLiteral("0"),
         {Kind::error, QStringLiteral("Заданное значение (0") + range_positive, field("Толщина плиты, мм:")}},
        {"edt_h_f", QStringLiteral("0,0"),
         {Kind::error, QStringLiteral("Заданное значение (0,0") + range_positive,
          field("Толщина плиты над настилом, мм:")}},
        // Above the upper bound that the message names.
        {"edt_span", QStringLiteral("1e17"),
         {Kind::error, QStringLiteral("Заданное значение (1e17") + range_positive, field("Пролёт, мм")}},
        {"edt_live_load", QStringLiteral("1e308"),
         {Kind::error, QStringLiteral("Заданное значение (1e308) выходит за рамки допустимого диапазона (0 : +1e16)"),
          field("Временная  нагрузка, кН/м2")}},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const QString old_text = edit(c.control)->text();
        // Each case starts from shown results and an empty box list, so the expectations below see
        // only this case's run.
        main().show_results();
        boxes.shown.clear();
        type_into(c.control, c.text);
        calculate();
        EXPECT_EQ(boxes.shown, std::vector<ShownBox>{c.box});
        EXPECT_FALSE(results_displayed());
        // Restoring the old text keeps every other field valid, so the next case fails only on its
        // own control.
        type_into(c.control, old_text);
    }
}

// Gathering walks the fields in a fixed order and stops at the refused one. The span typed before
// it is stored, while the end-beam box and live load, changed on screen after it, keep their
// earlier values: LL stays 4, not the 7 typed.
TEST_F(MainWindowTest, ARefusedFieldStoresTheFieldsBeforeItAndKeepsThoseAfterIt) {
    start();
    type_into("edt_span", QStringLiteral("12000"));
    type_into("edt_width_right", QStringLiteral("2*0"));
    // setChecked fires the end-beam handler too, which renames the spacing labels before the check
    // runs.
    find<QCheckBox>("chck_bx_end_beam")->setChecked(true);
    type_into("edt_live_load", QStringLiteral("7"));
    calculate();

    ASSERT_EQ(boxes.shown.size(), 1u);
    // The end-beam box gave the spacing labels their colons.
    EXPECT_EQ(boxes.shown[0].caption, field("Расстояние до балки справа, мм:"));
    const ProjectRecord& r = main().project_record();
    EXPECT_EQ(r.span, 12000);
    EXPECT_EQ(r.spacing_right, 0);  // the value the check evaluated
    EXPECT_FALSE(r.end_beam);
    EXPECT_EQ(r.LL, 4.0);
}

// The expression field follows operator precedence: 2+3*4 gives 14, not 20. A decimal comma such
// as "2,5" is read as 2.5.
TEST_F(MainWindowTest, AnExpressionIsStoredAsItsValue) {
    start();
    type_into("edt_live_load", QStringLiteral("2+3*4"));
    type_into("edt_dead_load_second_stage", QStringLiteral("2,5"));
    calculate();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(main().project_record().LL, 14);
    EXPECT_EQ(main().project_record().DL_II, 2.5);
    EXPECT_TRUE(results_displayed());
}

// Too fine a division of the span is refused with the span and the spacing
// as their fields show them, and each figure the message advises, typed into
// its field as written, calculates.
TEST_F(MainWindowTest, TooManySectionsAdvisesFiguresThatCalculate) {
    // Held for the whole test, so the figures the message advises and the ones typed back below
    // share one decimal separator.
    const testing::SeparatorScope separator(user_decimal_separator());
    start();
    type_into("edt_span", QStringLiteral("2000000"));
    calculate();
    // The refusal leaves the spacing field's text as it was.
    EXPECT_EQ(edit("edt_max_elem_length")->text(), QStringLiteral("10"));
    EXPECT_EQ(boxes.shown,
              (std::vector<ShownBox>{
                  {Kind::message,
                   QStringLiteral("Слишком много расчётных сечений: при значениях полей \"Пролёт, мм\" = 2000000 и "
                                  "\"Максимальное расстояние между расчётными сечениями\" = 10, число элементов на "
                                  "участке балки между опорами — 200 002, а допускается не более 200 000. Увеличьте "
                                  "максимальное расстояние между расчётными сечениями до 10,001 мм или более либо "
                                  "уменьшите пролёт до 1999900 мм или менее."),
                   QString()}}));
    EXPECT_FALSE(results_displayed());

    boxes.shown.clear();
    // The advised spacing is typed exactly as the message prints it, decimal comma included, and
    // must calculate without any box.
    type_into("edt_max_elem_length", QStringLiteral("10,001"));
    calculate();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(results_displayed());

    // The spacing is put back first, so this run proves the advised span works on its own.
    type_into("edt_max_elem_length", QStringLiteral("10"));
    type_into("edt_span", QStringLiteral("1999900"));
    calculate();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(results_displayed());
}

// Dialog controls hold text that no one applied. The calculation validates that text, and a
// refusal names the dialog field's label.
TEST_F(MainWindowTest, UnappliedDialogTextIsCheckedBeforeTheCalculationTakesIt) {
    start();
    QLineEdit* modulus = windows().rebar().findChild<QLineEdit*>(QStringLiteral("edt_E_s"));
    QLineEdit* yield_strength = windows().stud().findChild<QLineEdit*>(QStringLiteral("edt_stud_yield_strength"));
    // ASSERT stops here if a dialog renames its control, instead of dereferencing null below.
    ASSERT_NE(modulus, nullptr);
    ASSERT_NE(yield_strength, nullptr);

    // Typed in the dialogs and never applied: a text that is no number, and
    // a zero.
    modulus->setText(QStringLiteral("2.1e5x"));
    calculate();
    EXPECT_EQ(boxes.shown,
              (std::vector<ShownBox>{{Kind::error, QStringLiteral("Строка (2.1e5x) не может быть преобразована в число"),
                                      field("Модуль упругости, МПа:")}}));
    // A refused dialog text leaves that dialog's record at its default.
    EXPECT_EQ(windows().rebar().record().E_s, RebarRecord().E_s);
    EXPECT_FALSE(results_displayed());

    boxes.shown.clear();
    modulus->setText(QStringLiteral("200000"));
    // The modulus is valid now, so the stud field's zero alone refuses the run and its label
    // becomes the caption.
    yield_strength->setText(QStringLiteral("0"));
    calculate();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, field("Предел текучести, [МПа]"));
    EXPECT_EQ(windows().rebar().record().E_s, RebarRecord().E_s);  // no dialog is gathered
    EXPECT_EQ(windows().stud().record().yield_strength, StudRecord().yield_strength);
    EXPECT_FALSE(results_displayed());

    // Valid text is taken as it stands, applied or not.
    boxes.shown.clear();
    yield_strength->setText(QStringLiteral("300"));
    calculate();
    EXPECT_TRUE(boxes.shown.empty());
    // After a successful run both records hold the typed, never-applied text: calculating writes
    // valid dialog text into the records.
    EXPECT_EQ(windows().rebar().record().E_s, 200000);
    EXPECT_EQ(windows().stud().record().yield_strength, 300);
    EXPECT_TRUE(results_displayed());
}

// Ticking the end-beam box renames the left spacing label, and validation then uses the new label
// as the caption. The click is an input change, so it also clears the display.
TEST_F(MainWindowTest, AnEdgeBeamNamesItsLeftSpacingTheOverhang) {
    start();
    QCheckBox* end_beam = find<QCheckBox>("chck_bx_end_beam");
    end_beam->click();
    EXPECT_EQ(find<QLabel>("lbl_trib_width_left")->text(), QStringLiteral("Свес плиты, мм:"));
    EXPECT_EQ(find<QLabel>("lbl_trib_width_right")->text(), QStringLiteral("Расстояние до балки справа, мм:"));
    EXPECT_FALSE(results_displayed());

    type_into("edt_width_left", QStringLiteral("-5"));
    calculate();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, field("Свес плиты, мм:"));

    // A second click unticks the box and restores the left label's original text.
    end_beam->click();
    EXPECT_EQ(find<QLabel>("lbl_trib_width_left")->text(), QStringLiteral("Расстояние до балки слева, мм:"));
}

// Switching from code_sp266 to SP35 warns that the concrete class was reset. It hides the sheeting
// choice and forces a flat slab. The layout closes up the hidden continuity row, so the
// quasi-permanent field moves into its place.
TEST_F(MainWindowTest, SwitchingTheCodeChangesTheOfferedInputsAndTheResultsLayout) {
    start();
    choose_slab(slab_on_sheeting);
    QLineEdit* continuity = edit("edt_sheeting_continuity_coefficient");
    QLineEdit* quasi_permanent = edit("edt_fact_quasi_perm_load");
    // Lets pending layout work finish before positions are read; without it mapTo could report
    // stale geometry.
    QApplication::processEvents();
    const int continuity_y = continuity->mapTo(&main(), QPoint()).y();

    choose_code(code_sp35);
    EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{{Kind::warning,
                                                    QStringLiteral("Класс прочности бетона изменён на \"B20\"!"),
                                                    QStringLiteral("Предупреждение!")}}));
    EXPECT_EQ(main().shown_code(), code_sp35);
    // shown_code and the concrete dialog follow the switch at once, while the project record
    // changes only when the next calculation gathers.
    EXPECT_EQ(main().project_record().code, code_sp266);  // until the next gather
    EXPECT_EQ(windows().concrete().record().code, code_sp35);
    EXPECT_FALSE(results_displayed());
    EXPECT_EQ(radio_group("rdgrp_slab_type")->item_index(), slab_flat);
    EXPECT_TRUE(radio_group("rdgrp_slab_type")->button(slab_on_sheeting)->isHidden());
    EXPECT_TRUE(find<QWidget>("grp_bx_corrugated_slab")->isHidden());
    EXPECT_FALSE(find<QWidget>("grp_bx_flat_slab")->isHidden());
    EXPECT_TRUE(find<QWidget>("btn_add_impacts")->isHidden());
    EXPECT_TRUE(continuity->isHidden());
    EXPECT_TRUE(find<QWidget>("lbl_sheeting_continuity_coefficient")->isHidden());
    QApplication::processEvents();
    EXPECT_EQ(quasi_permanent->mapTo(&main(), QPoint()).y(), continuity_y);

    QTableWidget* results = grid("strng_grd_results");
    // SP35 uses a 15-row results layout, against 18 rows under code_sp266.
    ASSERT_EQ(results->rowCount(), 15);
    EXPECT_EQ(cell_text(results, 4, 0), QStringLiteral("На действие изгибающих моментов, раздел"));
    EXPECT_EQ(cell_text(results, 14, 0), QStringLiteral("      Прочность упора"));
    // Group captions bold italic underlined, their value cells in the button face.
    for (int row : {1, 4, 9, 12}) {
        const QFont font = results->item(row, 0)->font();
        EXPECT_TRUE(font.bold() && font.italic() && font.underline()) << row;
        EXPECT_EQ(results->item(row, 1)->background().color(), QApplication::palette().color(QPalette::Button));
    }
    EXPECT_FALSE(results->item(2, 0)->font().bold());
    // Row 0, the header row, is bold in its value column while ordinary caption rows are not.
    EXPECT_TRUE(results->item(0, 1)->font().bold());

    calculate();
    EXPECT_EQ(main().project_record().code, code_sp35);
    EXPECT_TRUE(results_displayed());
    // The default project under SP35 with B20, as the engine's tests work it
    // out; the steel grid shows the steel section, not the combined one.
    EXPECT_EQ(grid_values(results), (std::vector<QString>{"", "8943", "0,46", "", "8943", "0,41", "0,97", "0,00", "",
                                                          "0", "0,26", "", "994", "1,08"}));
    EXPECT_EQ(grid_values(grid("strng_grd_steel_sect_geom_character")),
              (std::vector<QString>{"18364", "1459040000", "4186628", "4186628", "349", "349"}));
    EXPECT_EQ(grid_values(grid("strng_grd_compos_sect_geom_character")),
              (std::vector<QString>{"73685", "3631812335", "37033091", "98", "295", "394"}));

    boxes.shown.clear();
    // Switching back warns again with another concrete class, rebuilds the 18-row layout, shows
    // the sheeting inputs again and clears the display.
    choose_code(code_sp266);
    EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{{Kind::warning,
                                                    QStringLiteral("Класс прочности бетона изменён на \"B10\"!"),
                                                    QStringLiteral("Предупреждение!")}}));
    ASSERT_EQ(results->rowCount(), 18);
    EXPECT_EQ(cell_text(results, 9, 0),
              QStringLiteral("На действие изгибающих моментов (жёсткопластический материал), пункт 6.2.1.6:"));
    // Row 15 exists only in the code_sp266 layout, and there it is a group row.
    EXPECT_TRUE(results->item(15, 0)->font().underline());
    EXPECT_FALSE(continuity->isHidden());
    EXPECT_FALSE(find<QWidget>("btn_add_impacts")->isHidden());
    EXPECT_FALSE(radio_group("rdgrp_slab_type")->button(slab_on_sheeting)->isHidden());
    EXPECT_FALSE(results_displayed());
}

TEST_F(MainWindowTest, AFlatSlabTooStiffUnderSP35OnlyWarnsAndLeavesTheDisplayCleared) {
    start();
    choose_code(code_sp35);
    calculate();
    ASSERT_TRUE(results_displayed());
    // Captured from a complete SP35 run so the failing run can be compared with it afterwards.
    const std::vector<QString> shown_before = grid_values(grid("strng_grd_results"));

    boxes.shown.clear();
    // A 300 mm flat slab breaks the flat-plate applicability condition, which is reported as
    // FlatPlateNotApplicable.
    type_into("edt_h_f_flat", QStringLiteral("300"));
    calculate();
    // The box text is the exception's what(), read as UTF-8, shown as a warning rather than an
    // error.
    EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{{Kind::warning, QString::fromUtf8(FlatPlateNotApplicable().what()),
                                                    QStringLiteral("Предупреждение!")}}));
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("Условие применимости метода плоской плиты:\nEb * Ib <= 0.2 Est * Is не выполняется.\n"
                             "Необходимо изменить исходные данные!"));
    EXPECT_FALSE(results_displayed());
    EXPECT_TRUE(diagram_blank());
    // Fourteen empty values: the grid keeps its rows but each value cell is emptied.
    EXPECT_EQ(grid_values(grid("strng_grd_results")), std::vector<QString>(14));
    // The sets keep the last complete run.
    EXPECT_EQ(expected_results_column_sp35(results_sp35(), stud_results_sp35()), shown_before);
}

// The first run, with studs tall enough for sheeting ribs, succeeds. The second changes only
// dialog records and fails in the stud check, after the strength check has completed. Both results
// sets must still hold the first run.
TEST_F(MainWindowTest, ARunFailingInTheStudCheckKeepsBothSetsOfTheLastRunAndClearsTheDisplay) {
    start();
    // A slab on sheeting with studs high enough for its ribs.
    testing::change_record(windows().stud(), [](StudRecord& studs) {
        studs.part_number = "SDx22x125";
        studs.part_index = stud_position("SDx22x125");
    });
    // fill_controls copies the changed record into the dialog's controls. Otherwise the
    // calculation would take the controls' older valid text, as the dialog test above shows, and
    // undo the change.
    windows().stud().fill_controls();
    choose_slab(slab_on_sheeting);
    calculate();
    ASSERT_TRUE(boxes.shown.empty());
    ASSERT_TRUE(results_displayed());
    // Concrete self-weight depends on density. Finding the same value after the failing run proves
    // the completed strength check of that run was not stored.
    const double concrete_weight_before = results_sp266().loads.SW_concrete;
    const std::size_t stud_rows_before = stud_results_sp266().row_results.size();

    // Only dialog records change: a lighter concrete, and studs as high as the
    // sheeting ribs. The strength check completes, the stud check fails.
    testing::change_record(windows().concrete(), [](auto& r) { r.density = 2000; });
    windows().concrete().fill_controls();
    testing::change_record(windows().stud(), [](StudRecord& studs) {
        studs.part_number = "SDx22x75";
        studs.part_index = stud_position("SDx22x75");
        studs.edge_studs_dist = 400;
    });
    windows().stud().fill_controls();
    calculate();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::message);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("Расчёт невозможен")));
    EXPECT_FALSE(results_displayed());
    EXPECT_TRUE(diagram_blank());
    EXPECT_EQ(results_sp266().loads.SW_concrete, concrete_weight_before);
    EXPECT_EQ(stud_results_sp266().row_results.size(), stud_rows_before);
}

// Each kind of input control, whether number field, combo box, check box or radio group, must
// clear the display and mark the project modified on a single change, with no calculation.
TEST_F(MainWindowTest, EveryInputChangeClearsTheDisplayAndMarksTheProject) {
    start();
    const auto expect_cleared = [this](const std::string& what) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(results_displayed());
        EXPECT_TRUE(diagram_blank());
        EXPECT_TRUE(cell_text(grid("strng_grd_results"), 3, 1).isEmpty());
        EXPECT_TRUE(cell_text(grid("strng_grd_steel_sect_geom_character"), 1, 1).isEmpty());
        EXPECT_TRUE(main().is_modified());
    };
    for (const auto& f : project_number_fields()) {
        // Results are shown again before each change, so each cleared display is due to that
        // change alone.
        main().show_results();
        ASSERT_TRUE(results_displayed());
        // One key press appends a digit, which is enough to fire the field's change handler.
        QTest::keyClick(edit(std::string(f.control).c_str()), Qt::Key_1);
        expect_cleared(std::string(f.control));
    }
    main().show_results();
    choose("cmb_bx_number_propping_supports", 2);
    expect_cleared("cmb_bx_number_propping_supports");
    main().show_results();
    find<QCheckBox>("chck_bx_sheet_orient_along")->click();
    expect_cleared("chck_bx_sheet_orient_along");
    main().show_results();
    choose_slab(slab_on_sheeting);
    expect_cleared("rdgrp_slab_type");
    main().show_results();
    choose("cmb_bx_corrugated_sheeting_part_number", 1);
    expect_cleared("cmb_bx_corrugated_sheeting_part_number");
}

// While the display is cleared the choice of action and quantity draws
// nothing; the next complete run draws the choice.
TEST_F(MainWindowTest, AnotherActionOrQuantityDrawsOnlyResultsOfTheInputsShown) {
    start();
    choose("cmb_bx_impact", 4);
    EXPECT_FALSE(diagram_blank());
    // Saved to prove later that the stud-check diagram differs from this one.
    const QImage total_moments = main().diagram().canvas().image();

    type_into("edt_live_load", QStringLiteral("5"));
    ASSERT_TRUE(diagram_blank());
    choose("cmb_bx_impact", 1);
    // The quantity is chosen while the display is cleared; the diagram must stay blank until a run
    // completes.
    radio_group("rd_grp_internal_forces_type")->button(3)->click();
    EXPECT_TRUE(diagram_blank());
    EXPECT_FALSE(results_displayed());

    // The longitudinal shear comes from the stud check, at its own points.
    calculate();
    // Collects the x position of every support node, in section order, to rebuild the diagram
    // exactly as the window draws it.
    std::vector<double> end_supports;
    for (const auto& section : results_sp266().section_results) {
        if (section.node.is_support) end_supports.push_back(section.node.x);
    }
    // The canvas must have the main diagram's size, or the pixel comparison below fails on size
    // alone.
    Canvas expected(1048, 214);
    draw_value_diagram(expected, stud_results_sp266().shear_flow_positions, stud_results_sp266().shear_flow_values,
                       {}, end_supports, true, 2, false);
    EXPECT_EQ(main().diagram().canvas().image(), expected.image());
    EXPECT_NE(main().diagram().canvas().image(), total_moments);

    // Sets that no run has filled leave their part of the display blank, and
    // they are not the inputs' results: another choice draws nothing.
    clear_results_sets();
    main().show_results();
    EXPECT_TRUE(diagram_blank());
    choose("cmb_bx_impact", 4);
    EXPECT_TRUE(diagram_blank());
    EXPECT_TRUE(edit("edt_SW_steel_beam")->text().isEmpty());
    EXPECT_EQ(grid_values(grid("strng_grd_results")), std::vector<QString>(17));
    EXPECT_TRUE(cell_text(grid("strng_grd_steel_sect_geom_character"), 1, 1).isEmpty());
}

// The window comes up with the records and no results; the file is read once
// the window is on the screen, and only the project read is calculated: the
// results of the other code stay empty.
TEST_F(MainWindowTest, AStartUpPathIsReadAndCalculated) {
    // The JSON file gets span 12000 and the text file 9000. code stays code_sp35 for both writes
    // because it is set once before the first.
    testing::TestFolder folder;
    ProjectRecords records;
    records.project.span = 12000;
    records.project.code = code_sp35;
    write_project_json(folder / "beam.json", records);
    records.project.span = 9000;
    write_project_text(folder / "beam.qvrl", records);

    struct Case {
        QString path;
        double span;
        int code;
    };
    const QString base = QString::fromStdString((folder / "beam").string());
    for (const Case& c : {Case{base + ".json", 12000, code_sp35}, Case{base + ".qvrl", 9000, code_sp35}}) {
        SCOPED_TRACE(c.path.toStdString());
        // results_version counts runs. Exactly one more after start means only the read project
        // was calculated, not the default one first.
        const std::uint64_t runs_before = results_version();
        start(c.path);
        EXPECT_EQ(results_version(), runs_before + 1);
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(main().project_record().span, c.span);
        EXPECT_EQ(main().project_record().code, c.code);
        EXPECT_EQ(main().shown_code(), c.code);
        EXPECT_EQ(edit("edt_span")->text(), QString::number(c.span));
        // The title keeps its untitled text; a start-up file does not give the window a project
        // name.
        EXPECT_EQ(main().windowTitle(), QStringLiteral("Расчет Quorvel - Без имени"));
        EXPECT_TRUE(results_displayed());
        EXPECT_EQ(grid("strng_grd_results")->rowCount(), 15);
        // The start-up run fills only the results of the code it read.
        EXPECT_FALSE(has_results(code_sp266));
    }
}

// The message stands over the window, which is on the screen by then with
// the display cleared, not alone on an empty screen; the default project is
// calculated after it.
TEST_F(MainWindowTest, AnUnreadableStartUpFileIsReportedOverTheWindowWithTheDefaultProject) {
    // Notes what the window shows when the error box comes.
    class AtTheError final : public MessageBoxes {
    public:
        // The constructor installs this object as the message boxes and keeps the one it replaces;
        // the destructor puts that one back. Each call is forwarded, so the fixture's recorder
        // still logs every box; show_error first runs the note.
        explicit AtTheError(std::function<void()> note) : note_(std::move(note)), previous_(set_message_boxes(this)) {}
        ~AtTheError() override { set_message_boxes(previous_); }
        void show_error(const QString& text, const QString& caption) override {
            note_();
            previous_->show_error(text, caption);
        }
        void show_warning(const QString& text, const QString& caption) override {
            previous_->show_warning(text, caption);
        }
        bool ask_yes_no(const QString& text, const QString& caption) override {
            return previous_->ask_yes_no(text, caption);
        }
        Answer ask_yes_no_cancel(const QString& text, const QString& caption) override {
            return previous_->ask_yes_no_cancel(text, caption);
        }
        void show_message(const QString& text) override { previous_->show_message(text); }

    private:
        std::function<void()> note_;
        MessageBoxes* previous_;
    };
    bool on_screen = false;
    bool results = false;
    // Built before start(), so it is in place when the start-up error is shown; its lambda writes
    // the two flags by reference.
    const AtTheError at_error([&] {
        const QWindow* window = main().windowHandle();
        // isExposed is true only once the window is actually on the screen, not merely created.
        on_screen = window != nullptr && window->isExposed();
        results = results_displayed();
    });

    testing::TestFolder folder;
    const QString missing = QString::fromStdString((folder / "missing.json").string());
    start(missing);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::error);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("missing.json")));
    EXPECT_TRUE(on_screen);
    EXPECT_FALSE(results);
    // After the error the records are the defaults, and the default project is shown calculated.
    EXPECT_EQ(main().project_record(), ProjectRecord());
    EXPECT_TRUE(results_displayed());
}

TEST_F(MainWindowTest, ReadingAProjectStartsFromTheDefaultsAndReplacesRecordsOnlyWhenComplete) {
    testing::TestFolder folder;
    ProjectRecords saved;
    saved.project.span = 15000;
    saved.project.code = code_sp35;
    write_project_json(folder / "a.json", saved);
    start();
    // What the JSON file does not hold comes from the defaults, not from the
    // project open before; the concrete dialog keeps the code it shows.
    testing::change_record(windows().steel(), [](auto& r) { r.E = 190000; });
    testing::change_record(windows().concrete(), [](auto& r) { r.code = code_sp266; });
    main().load_project(QString::fromStdString((folder / "a.json").string()));
    EXPECT_EQ(main().project_record().span, 15000);
    EXPECT_EQ(windows().steel().record().E, SteelRecord().E);
    EXPECT_EQ(windows().concrete().record().code, code_sp266);

    // A damaged file changes nothing, in either format.
    for (const char* name : {"b.json", "b.qvrl"}) {
        // Both files get the same JSON text. It lacks the expected content for the JSON reader and
        // is not in the text format at all, so both loads throw ProjectFileError.
        std::ofstream(folder / name) << "{\"sections\": {}}";
    }
    const ProjectRecords before = main().all_records();
    EXPECT_THROW(main().load_project(QString::fromStdString((folder / "b.json").string())), ProjectFileError);
    EXPECT_THROW(main().load_project(QString::fromStdString((folder / "b.qvrl").string())), ProjectFileError);
    // all_records is compared whole, so any record a failed load touched would show up.
    EXPECT_EQ(main().all_records(), before);
}

// Only the first argument after the program name is used. One surrounding pair of quotes is
// removed, a lone quote is kept as it is, and in "\"\"x\"\"" only the outer pair goes.
TEST(StartUpPath, IsTheFirstArgumentWithOnePairOfQuotesRemoved) {
    struct Case {
        QStringList arguments;
        QString path;
    };
    const Case cases[] = {
        {{"Quorvel"}, QString()},
        {{"Quorvel", "/tmp/a b.json"}, "/tmp/a b.json"},
        {{"Quorvel", "\"/tmp/a b.json\""}, "/tmp/a b.json"},
        {{"Quorvel", "\"\"x\"\""}, "\"x\""},
        {{"Quorvel", "\""}, "\""},
        {{"Quorvel", "first", "second"}, "first"},
    };
    // The failure message joins the arguments with '|' so each case can be told apart.
    for (const Case& c : cases) EXPECT_EQ(startup_project_path(c.arguments), c.path) << c.arguments.join('|').toStdString();
}

// The manual is looked for in the program folder. When it is missing, Help shows an error naming
// the full path and opens nothing; an empty file is enough for it to be handed to the shell.
TEST_F(MainWindowTest, HelpOpensTheManualBesideTheProgramOrSaysItIsMissing) {
    start();
    const QString manual = program_folder() + TQuorvelMainForm::manual_file_name;
    QFile::remove(manual);
    action("Help")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::error);
    EXPECT_TRUE(boxes.shown[0].text.contains(manual));
    // shell records the files the window asked to open; nothing was passed on.
    EXPECT_TRUE(shell.opened_files.isEmpty());

    boxes.shown.clear();
    QFile file(manual);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    action("Help")->trigger();
    // Removed right after the trigger so the program folder is left as the test found it.
    QFile::remove(manual);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(shell.opened_files, QStringList{manual});
}

// The additional-stresses and about windows are made when first opened; the
// stresses typed into the one window stay through the run, whatever the code.
TEST_F(MainWindowTest, TheSmallWindowsOpenFromTheMainWindowAndKeepTheirValues) {
    start();
    EXPECT_TRUE(main().findChildren<TFrmAddImpacts*>().isEmpty());
    EXPECT_TRUE(main().findChildren<TAboutProgForm*>().isEmpty());

    click("btn_add_impacts");
    TFrmAddImpacts* stresses = &windows().add_impacts();
    EXPECT_TRUE(stresses->isVisible());
    // Non-modal and parented to the main window, so it can stay open beside it.
    EXPECT_FALSE(stresses->isModal());
    EXPECT_EQ(stresses->parentWidget(), &main());
    stresses->findChild<QLineEdit*>(QStringLiteral("edt_sigma_bi"))->setText(QStringLiteral("1,5"));
    stresses->findChild<QLineEdit*>(QStringLiteral("edt_sigma_si"))->setText(QStringLiteral("-2"));
    // OK only hides the window; the object and its values remain for the next opening.
    stresses->findChild<QPushButton*>(QStringLiteral("btn_ok"))->click();
    EXPECT_FALSE(stresses->isVisible());

    choose_code(code_sp35);
    choose_code(code_sp266);
    click("btn_add_impacts");
    // Still the one window object after two code switches: no second one was made.
    EXPECT_EQ(main().findChildren<TFrmAddImpacts*>(), QList<TFrmAddImpacts*>{stresses});
    EXPECT_EQ(stresses->stresses(), (AdditionalStresses{1.5, -2}));
    // The field shows the stored value again, formatted by format_general.
    EXPECT_EQ(stresses->findChild<QLineEdit*>(QStringLiteral("edt_sigma_bi"))->text(), format_general(1.5));

    // The about window opens modally, so the closer is queued first; otherwise trigger() would not
    // return.
    close_next_modal();
    action("N8")->trigger();
    EXPECT_EQ(main().findChildren<TAboutProgForm*>(), QList<TAboutProgForm*>{&windows().about()});
    EXPECT_FALSE(windows().about().isVisible());
}

// The stud button validates the span before it opens the dialog. A refused span gives one box with
// the span caption, and the dialog is not shown.
TEST_F(MainWindowTest, TheStudButtonChecksTheSpanBeforeShowingTheDialog) {
    start();
    type_into("edt_span", QStringLiteral("abc"));
    close_next_modal();  // only reached if the dialog were shown
    click("BtBtnShearStudsChoice");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, field("Пролёт, мм"));

    boxes.shown.clear();
    type_into("edt_span", QStringLiteral("12000"));
    close_next_modal();
    click("BtBtnShearStudsChoice");
    EXPECT_TRUE(boxes.shown.empty());
    // After the dialog closes, its summary is copied into the stud label on the main window.
    EXPECT_EQ(find<QLabel>("pnl_shear_stud_viewer")->text(), windows().stud().get_summary());
}

// For both codes and every tab page, each visible child must lie inside its parent, and each
// non-wrapping label and each button must be at least its size hint wide. Every results caption
// must also fit column 0 in its own font, bold or not.
TEST_F(MainWindowTest, EveryCaptionFitsOnEveryPageInBothCodes) {
    start();
    QTabWidget* pages = find<QTabWidget>("PgCntrlQuorvel");
    for (const int code : {code_sp266, code_sp35}) {
        choose_code(code);
        calculate();
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QApplication::processEvents();
            for (QWidget* w : main().findChildren<QWidget*>()) {
                // Hidden widgets and top-level windows such as dialogs are skipped; their geometry
                // is not laid out in the page.
                if (!w->isVisible() || w->isWindow()) continue;
                SCOPED_TRACE(w->objectName().toStdString());
                EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()));
                if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap()) {
                    EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
                }
                if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                    EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
                }
            }
            QTableWidget* results = grid("strng_grd_results");
            for (int row = 0; row < results->rowCount(); ++row) {
                const QTableWidgetItem* item = results->item(row, 0);
                // Measured with the item's own font, so bold italic group captions are checked at
                // their real width.
                EXPECT_LT(QFontMetrics(item->font()).horizontalAdvance(item->text()), results->columnWidth(0));
            }
        }
    }
}

}  // namespace
}  // namespace qv
