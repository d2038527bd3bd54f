#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/platform_fakes.h"
#include "ui/commands/results_sets.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/program_windows.h"
#include "ui/widgets/canvas_view.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/string_grid.h"
#include "platform/qt_printers.h"

// The program's windows, started offscreen with recording message boxes, an
// in-memory settings store and a recording shell.

namespace qv::testing {

// Column 1 of a grid from row 1 on.
inline std::vector<QString> grid_values(const QTableWidget* grid) {
    std::vector<QString> values;
    for (int row = 1; row < grid->rowCount(); ++row) values.push_back(cell_text(grid, row, 1));
    return values;
}

class MainWindowTest : public ::testing::Test {
protected:
    // The results sets are the process's: each test starts with them empty
    // and leaves them so.
    void SetUp() override { clear_results_sets(); }
    void TearDown() override {
        windows_.reset();
        clear_results_sets();
    }

    // Creates the ten windows and shows the main window, which calculates,
    // then reads the start-up project (if any) once it is on the screen and
    // calculates that.
    void start(const QString& startup_path = QString()) {
        windows_ = std::make_unique<ProgramWindows>();
        main().set_startup_project_path(startup_path);
        main().show();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !main().startup_project_pending(); }, 5000));
    }

    // Destroys the windows, as at the program's exit.
    void stop() { windows_.reset(); }

    ProgramWindows& windows() { return *windows_; }
    TQuorvelMainForm& main() { return windows_->main_window(); }

    template <class T>
    T* find(const char* name) {
        T* widget = main().findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) ADD_FAILURE() << "no control " << name;
        return widget;
    }
    QLineEdit* edit(const char* name) { return find<QLineEdit>(name); }
    RadioGroup* radio_group(const char* name) { return find<RadioGroup>(name); }
    QTableWidget* grid(const char* name) { return find<QTableWidget>(name); }
    QAction* action(const char* name) { return find<QAction>(name); }

    // What the user does.
    void type_into(const char* name, const QString& text) {
        QLineEdit* e = edit(name);
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    void click(const char* name) { find<QAbstractButton>(name)->click(); }
    void calculate() { click("BtnCalculate"); }
    void choose(const char* name, int index) {
        QComboBox* combo = find<QComboBox>(name);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    void choose_code(int code) { radio_group("rd_grp_code")->button(code)->click(); }
    void choose_slab(int type) { radio_group("rdgrp_slab_type")->button(type)->click(); }

    // While it lasts, closing the main window does not end the application's
    // event loops (the tests' own); the application's setting is as it was
    // afterwards, whatever the test does in between.
    class KeepRunningWhenClosed {
    public:
        KeepRunningWhenClosed() : previous_(QApplication::quitOnLastWindowClosed()) {
            QApplication::setQuitOnLastWindowClosed(false);
        }
        ~KeepRunningWhenClosed() { QApplication::setQuitOnLastWindowClosed(previous_); }
        KeepRunningWhenClosed(const KeepRunningWhenClosed&) = delete;
        KeepRunningWhenClosed& operator=(const KeepRunningWhenClosed&) = delete;

    private:
        bool previous_;
    };

    // Closes the next modal window as soon as it is shown.
    static void close_next_modal() {
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
    }

    // The display of complete results: the report on in all three places and
    // the results page offered.
    bool results_displayed() {
        const bool report = find<QPushButton>("btn_report")->isEnabled();
        EXPECT_EQ(action("NOutReport")->isEnabled(), report);
        EXPECT_EQ(find<QWidget>("ToolButtonOutReport")->isEnabled(), report);
        QTabWidget* pages = find<QTabWidget>("PgCntrlQuorvel");
        EXPECT_EQ(pages->isTabVisible(pages->indexOf(find<QWidget>("tb_results"))), report);
        return report;
    }

    bool diagram_blank() {
        const Canvas& canvas = main().diagram().canvas();
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                if (canvas.pixel(x, y) != color_white) return false;
            }
        }
        return true;
    }

    RecordingMessageBoxes boxes;
    MemorySettingsStore settings;
    RecordingShell shell;

private:
    std::unique_ptr<ProgramWindows> windows_;
};

}  // namespace qv::testing
