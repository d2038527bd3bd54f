// What the windows show, save and calculate belongs to the inputs they hold:
// text abandoned in a dialog is gone, a store that changes a record clears
// the results display, and unsaved changes are asked about before they could
// be lost.

#include "main_window_fixture.h"

#include "dialog_checks.h"
#include "files/project_json.h"
#include "files/project_text.h"
#include "files/test_folder.h"
#include "ui/dialogs/steel_section_dialog.h"
#include "ui/small_windows/additional_stresses_window.h"
#include "platform/qt_printers.h"

#include <QCloseEvent>
#include <QDialog>

#include <QMenu>

#include <fstream>
#include <iterator>
#include <sstream>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv {
namespace {

using testing::grid_values;
using testing::ShownBox;
using testing::TestFolder;
using Answer = MessageBoxes::Answer;
using Kind = ShownBox::Kind;

// A property dialog as the main window opens it, with one change a user can
// make in it.
struct DialogChange {
    const char* what;
    const char* button;  // the main window's button that opens the dialog
    // The change, made in the open dialog; `valid` picks a value the checks
    // accept (and that changes the results) or text they refuse.
    std::function<void(QDialog&, bool valid)> change;
};

void type_and_leave(QDialog& dialog, const char* edit, const char* text) {
    testing::type_into(dialog, edit, QString::fromLatin1(text));
    testing::leave(dialog, edit);
}

std::vector<DialogChange> dialog_changes() {
    const auto typed = [](const char* edit, const char* valid_text) {
        return [edit, valid_text](QDialog& dialog, bool valid) {
            type_and_leave(dialog, edit, valid ? valid_text : "abc");
        };
    };
    return {
        {"steel section: a plate", "BtnSteelSectionChoice", typed("edt_b_f2", "650")},
        {"steel section: the welded page", "BtnSteelSectionChoice",
         [](QDialog& dialog, bool valid) {
             testing::control<QTabWidget>(dialog, "pg_cntrl_sect_type")->setCurrentIndex(1);
             if (!valid) type_and_leave(dialog, "edt_t_w", "abc");
         }},
        {"steel grade", "BtBtnSteelChoice", typed("edt_gamma_m", "1.2")},
        {"concrete", "BtnConcreteChoice", typed("edt_density", "2600")},
        {"reinforcement", "BtnRebarChoice", typed("edt_diameter", "12")},
        {"studs", "BtBtnShearStudsChoice", typed("edt_edge_studs_dist", "300")},
    };
}

class WindowTruth : public testing::MainWindowTest {
protected:
    // Runs `in_dialog` on the modal dialog that clicking `button` opens; the
    // click returns when `in_dialog` has closed it.
    void in_modal(const char* button, std::function<void(QDialog&)> in_dialog) {
        QTimer::singleShot(0, [in_dialog] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            in_dialog(*dialog);
            if (dialog->isVisible()) dialog->reject();  // never leave the test waiting
        });
        click(button);
    }

    // The records as a JSON project file saved now holds them.
    ProjectRecords saved_records() {
        dialogs.save_answer = QString::fromStdString((folder / "saved.json").string());
        action("NSaveAs")->trigger();
        ProjectRecords read;
        read_project_json(folder / "saved.json", read);
        return read;
    }

    testing::FakeFileDialogs dialogs;
    TestFolder folder;
};

TEST_F(WindowTruth, TextAbandonedInADialogReachesNothing) {
    const std::pair<const char*, std::function<void(QDialog&)>> abandon_ways[] = {
        {"Escape", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        {"title-bar close", [](QDialog& dialog) { dialog.close(); }},
    };
    for (const DialogChange& change : dialog_changes()) {
        for (const auto& [way, abandon] : abandon_ways) {
            for (const bool valid : {true, false}) {
                SCOPED_TRACE(std::string(change.what) + ", " + way + (valid ? ", a good value" : ", bad text"));
                start();
                const ProjectRecords records = main().all_records();
                const std::vector<QString> results = grid_values(grid("strng_grd_results"));
                const std::vector<QString> steel = grid_values(grid("strng_grd_steel_sect_geom_character"));
                const QString weight = edit("edt_SW_conc")->text();
                std::vector<QString> shown_before;
                QDialog* opened = nullptr;

                in_modal(change.button, [&](QDialog& dialog) {
                    opened = &dialog;
                    for (const QLineEdit* e : dialog.findChildren<QLineEdit*>()) shown_before.push_back(e->text());
                    change.change(dialog, valid);
                    abandon(dialog);
                });
                ASSERT_NE(opened, nullptr);
                EXPECT_FALSE(opened->isVisible());
                // Closed, the dialog shows its record again.
                std::vector<QString> shown_after;
                for (const QLineEdit* e : opened->findChildren<QLineEdit*>()) shown_after.push_back(e->text());
                EXPECT_EQ(shown_after, shown_before);
                EXPECT_EQ(main().all_records(), records);
                EXPECT_TRUE(results_displayed());
                EXPECT_FALSE(main().is_modified());

                // Calculate and Save see the stored inputs only, and refuse
                // nothing.
                boxes.shown.clear();
                calculate();
                EXPECT_TRUE(boxes.shown.empty());
                EXPECT_TRUE(results_displayed());
                EXPECT_EQ(grid_values(grid("strng_grd_results")), results);
                EXPECT_EQ(grid_values(grid("strng_grd_steel_sect_geom_character")), steel);
                EXPECT_EQ(edit("edt_SW_conc")->text(), weight);
                EXPECT_EQ(saved_records(), records);
                EXPECT_TRUE(boxes.shown.empty());
                stop();
            }
        }
    }
}

// A store that changes a record clears the display and marks the project;
// one that changes nothing leaves both. The panel shows the stored record.
TEST_F(WindowTruth, AStoreClearsTheDisplayWhenItChangesTheRecord) {
    const char* const store_ways[] = {"apply", "close"};
    for (const DialogChange& change : dialog_changes()) {
        for (const char* way : store_ways) {
            SCOPED_TRACE(std::string(change.what) + ", " + way);
            start();
            const auto store = [way](QDialog& dialog) {
                const bool apply = std::string(way) == "apply";
                const char* apply_button = dialog.findChild<QPushButton*>(QStringLiteral("btn_ok"))     ? "btn_ok"
                                           : dialog.findChild<QPushButton*>(QStringLiteral("btk_ok"))   ? "btk_ok"
                                           : dialog.findChild<QPushButton*>(QStringLiteral("btn_OK"))   ? "btn_OK"
                                                                                                        : "bt_btn_Ok";
                testing::click(dialog, apply ? apply_button : "btn_close");
                if (apply) dialog.reject();
            };
            in_modal(change.button, store);
            EXPECT_TRUE(results_displayed());
            EXPECT_FALSE(main().is_modified());

            in_modal(change.button, [&](QDialog& dialog) {
                change.change(dialog, true);
                store(dialog);
            });
            EXPECT_FALSE(results_displayed());
            EXPECT_TRUE(diagram_blank());
            EXPECT_TRUE(cell_text(grid("strng_grd_results"), 3, 1).isEmpty());
            EXPECT_TRUE(edit("edt_SW_steel_beam")->text().isEmpty());
            EXPECT_TRUE(edit("edt_SW_conc")->text().isEmpty());
            EXPECT_TRUE(main().is_modified());

            // The stored change is what the next calculation takes.
            calculate();
            EXPECT_TRUE(results_displayed());
            stop();
        }
    }

    // The welded section's summary reaches its panel as it is stored.
    start();
    in_modal("BtnSteelSectionChoice", [](QDialog& dialog) {
        testing::control<QTabWidget>(dialog, "pg_cntrl_sect_type")->setCurrentIndex(1);
        testing::click(dialog, "btn_close");
    });
    EXPECT_EQ(find<QLabel>("pnl_steel_section_viewer")->text(), QStringLiteral("Св. 500x1236"));
    calculate();
    EXPECT_EQ(cell_text(grid("strng_grd_steel_sect_geom_character"), 1, 1), QStringLiteral("30000"));
}

TEST_F(WindowTruth, TheSelfWeightsAreBlankWhileTheDisplayIsCleared) {
    start();
    ASSERT_EQ(edit("edt_SW_conc")->text(), QStringLiteral("2,21"));
    type_into("edt_h_f_flat", QStringLiteral("200"));
    EXPECT_TRUE(edit("edt_SW_steel_beam")->text().isEmpty());
    EXPECT_TRUE(edit("edt_SW_conc")->text().isEmpty());
    calculate();
    EXPECT_EQ(edit("edt_SW_conc")->text(), QStringLiteral("4,91"));

    // The flat-plate warning under SP35 leaves them blank too.
    choose_code(code_sp35);
    type_into("edt_h_f_flat", QStringLiteral("300"));
    calculate();
    ASSERT_FALSE(results_displayed());
    EXPECT_TRUE(edit("edt_SW_conc")->text().isEmpty());
}

TEST_F(WindowTruth, ExitAsksAboutUnsavedChanges) {
    // Closing the main window here must not end the tests' event loops.
    const KeepRunningWhenClosed keep_running;
    start();
    // Nothing changed: the window closes at once.
    EXPECT_TRUE(main().close());
    EXPECT_TRUE(boxes.shown.empty());

    const ShownBox question{Kind::question, QStringLiteral("Сохранить текущий проект?"), QStringLiteral(" ")};
    struct Case {
        const char* what;
        Answer answer;
        std::optional<QString> save_to;  // the save dialog's answer
        bool closes;
    };
    const QString missing_folder = QString::fromStdString((folder / "gone" / "a.json").string());
    const QString good_file = QString::fromStdString((folder / "a.json").string());
    const Case cases[] = {
        {"Отмена", Answer::cancel, std::nullopt, false},
        {"Да, the save dialog cancelled", Answer::yes, std::nullopt, false},
        {"Да, the save failing", Answer::yes, missing_folder, false},
        {"Нет", Answer::no, std::nullopt, true},
        {"Да, saved", Answer::yes, good_file, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stop();
        start();
        type_into("edt_span", QStringLiteral("12000"));
        boxes.shown.clear();
        boxes.answer = c.answer;
        dialogs.save_answer = c.save_to;
        EXPECT_EQ(main().close(), c.closes);
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown[0], question);
        EXPECT_EQ(main().isVisible(), !c.closes);
        if (!c.closes) {
            EXPECT_TRUE(main().is_modified());
        }
    }
    ProjectRecords saved;
    read_project_json(folder / "a.json", saved);
    EXPECT_EQ(saved.project.span, 12000);
}

TEST_F(WindowTruth, OpenAndRecentItemsAskAboutUnsavedChanges) {
    ProjectRecords other;
    other.project.span = 9000;
    write_project_json(folder / "other.json", other);
    const QString path = QString::fromStdString((folder / "other.json").string());
    settings.write_string(QStringLiteral("Quorvel_v_2.1"), QStringLiteral("MRU5"), path);
    start();
    emit find<QMenu>("NFile")->aboutToShow();
    type_into("edt_span", QStringLiteral("12000"));

    boxes.answer = Answer::cancel;
    dialogs.open_answer = path;
    action("NOpen")->trigger();
    action("mru4")->trigger();
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(dialogs.open_requests.empty());
    EXPECT_EQ(edit("edt_span")->text(), QStringLiteral("12000"));
    EXPECT_TRUE(main().is_modified());

    // "Нет": the file replaces the project, which is then unmodified.
    boxes.answer = Answer::no;
    action("mru4")->trigger();
    EXPECT_EQ(main().project_record().span, 9000);
    EXPECT_FALSE(main().is_modified());
}

TEST_F(WindowTruth, TheAdditionalStressesWindowGoesWithItsButton) {
    start();
    click("btn_add_impacts");
    TFrmAddImpacts& stresses = windows().add_impacts();
    ASSERT_TRUE(stresses.isVisible());
    choose_code(code_sp35);
    EXPECT_FALSE(stresses.isVisible());
    EXPECT_TRUE(find<QWidget>("btn_add_impacts")->isHidden());
}

// A diagram chosen again is the one of the results on show, never one kept
// from an earlier run.
TEST_F(WindowTruth, ADiagramChosenAgainBelongsToTheResultsOnShow) {
    start();
    choose("cmb_bx_impact", 4);
    const QImage first_run = main().diagram().canvas().image();
    choose("cmb_bx_impact", 0);
    choose("cmb_bx_impact", 4);
    EXPECT_EQ(main().diagram().canvas().image(), first_run);

    type_into("edt_live_load", QStringLiteral("6"));
    calculate();
    choose("cmb_bx_impact", 0);
    choose("cmb_bx_impact", 4);
    const QImage second_run = main().diagram().canvas().image();
    EXPECT_NE(second_run, first_run);

    // The same inputs calculated afresh draw the same picture.
    stop();
    start();
    type_into("edt_live_load", QStringLiteral("6"));
    calculate();
    choose("cmb_bx_impact", 4);
    EXPECT_EQ(main().diagram().canvas().image(), second_run);
}

// What the display shows, the diagram selector redraws and the report writes
// are results of the inputs' revision as it stands: every change of an input
// makes a new revision, a view choice or a gather that changes nothing does
// not.
TEST_F(WindowTruth, ResultsBelongToTheRevisionOfTheInputs) {
    struct Step {
        const char* what;
        std::function<void()> act;
        bool new_revision;  // and with it a cleared display and a modified project
    };
    const Step steps[] = {
        {"another action", [this] { choose("cmb_bx_impact", 2); }, false},
        {"another quantity", [this] { radio_group("rd_grp_internal_forces_type")->button(1)->click(); }, false},
        {"a calculation of the same inputs", [this] { calculate(); }, false},
        {"a dialog closed unchanged", [this] { in_modal("BtnConcreteChoice", [](QDialog& d) { d.reject(); }); },
         false},
        {"a main-window edit", [this] { type_into("edt_span", QStringLiteral("12000")); }, true},
        {"a dialog's stored change",
         [this] {
             in_modal("BtnRebarChoice", [](QDialog& d) {
                 type_and_leave(d, "edt_diameter", "12");
                 testing::click(d, "btn_close");
             });
         },
         true},
        {"the design code", [this] { choose_code(code_sp35); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        start();
        ASSERT_TRUE(main().results_shown());
        const std::uint64_t revision = main().inputs_revision();
        step.act();
        EXPECT_EQ(main().inputs_revision() != revision, step.new_revision);
        EXPECT_EQ(main().results_shown(), !step.new_revision);
        EXPECT_EQ(results_displayed(), !step.new_revision);
        EXPECT_EQ(main().is_modified(), step.new_revision);
        stop();
    }

    // Results drawn onto the display after a change are still not the
    // inputs' results: the report says so rather than write them.
    start();
    type_into("edt_live_load", QStringLiteral("6"));
    main().show_results();
    ASSERT_TRUE(find<QPushButton>("btn_report")->isEnabled());
    boxes.shown.clear();
    click("btn_report");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, Kind::warning);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Нет результатов расчёта")));
    EXPECT_TRUE(shell.opened_files.isEmpty());
}

// Revisions come from one counter for the process, beside the results sets
// the windows share: two windows that went through the same steps still hold
// different revisions, so the results one calculates never read as current
// in the other.
TEST_F(WindowTruth, TwoWindowsNeverShareARevision) {
    start();
    ProgramWindows other_windows;
    TQuorvelMainForm& other = other_windows.main_window();
    other.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !other.startup_project_pending(); }, 5000));
    EXPECT_NE(main().inputs_revision(), other.inputs_revision());

    type_into("edt_span", QStringLiteral("9000"));
    QLineEdit* other_span = other.findChild<QLineEdit*>(QStringLiteral("edt_span"));
    other_span->selectAll();
    QTest::keyClicks(other_span, QStringLiteral("15000"));
    EXPECT_NE(main().inputs_revision(), other.inputs_revision());
    other.findChild<QPushButton*>(QStringLiteral("BtnCalculate"))->click();
    ASSERT_TRUE(other.results_shown());
    EXPECT_FALSE(main().results_current());
    EXPECT_FALSE(main().results_shown());

    calculate();
    EXPECT_TRUE(main().results_shown());
    EXPECT_EQ(results_revision(code_sp266), main().inputs_revision());
    EXPECT_FALSE(other.results_current());
}

// Save calculates only inputs that have no results yet, and shows what it
// calculated only where results were on show.
TEST_F(WindowTruth, SaveCalculatesOnlyInputsWithoutResults) {
    start();
    std::uint64_t runs = results_version();
    saved_records();
    EXPECT_EQ(results_version(), runs);
    EXPECT_TRUE(results_displayed());

    type_into("edt_span", QStringLiteral("12000"));
    runs = results_version();
    EXPECT_EQ(saved_records().project.span, 12000);
    EXPECT_EQ(results_version(), runs + 1);
    EXPECT_TRUE(main().results_current());
    EXPECT_FALSE(results_displayed());
    EXPECT_FALSE(main().results_shown());
}

// The diagram's action and quantity are a view setting: choosing them leaves
// the project unmodified, so nothing asks to save them, and a JSON project is
// saved to the same bytes whatever they are. The text format still keeps
// them.
TEST_F(WindowTruth, TheDiagramChoiceIsAViewSetting) {
    const KeepRunningWhenClosed keep_running;
    start();
    const auto file_bytes = [this](const char* name) {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    saved_records();
    const std::string json_before = file_bytes("saved.json");

    choose("cmb_bx_impact", 2);
    radio_group("rd_grp_internal_forces_type")->button(1)->click();
    EXPECT_FALSE(main().is_modified());
    saved_records();
    EXPECT_EQ(file_bytes("saved.json"), json_before);

    dialogs.save_answer = QString::fromStdString((folder / "saved.qvrl").string());
    action("NSaveAs")->trigger();
    ProjectRecords text;
    read_project_text(folder / "saved.qvrl", text);
    EXPECT_EQ(text.project.impact, 2);
    EXPECT_EQ(text.project.internal_forces_type, 1);

    choose("cmb_bx_impact", 3);
    boxes.shown.clear();
    EXPECT_TRUE(main().close());
    EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace qv
