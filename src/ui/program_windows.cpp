/*
 * Builds and holds the program's windows. The constructor sets the application font, creates the
 * main window and then the five property dialogs with the main window as their parent, and gives
 * the main window their addresses through a ProgramDialogs bundle. The log and help windows are
 * made only on their first request. The additional-stresses and about windows belong to the main
 * window and are reached through it.
 */
#include "ui/program_windows.h"

#include <QApplication>

#include "ui/about_window.h"
#include "ui/additional_stresses_window.h"
#include "ui/concrete_dialog.h"
#include "ui/help_window.h"
#include "ui/log_window.h"
#include "ui/main_window.h"
#include "ui/rebar_dialog.h"
#include "ui/steel_grade_dialog.h"
#include "ui/steel_section_dialog.h"
#include "ui/stud_dialog.h"
#include "ui/window_font.h"

namespace qv {

// Index 0 is the program itself, so fewer than two arguments means no project.
QString startup_project_path(const QStringList& arguments) {
    if (arguments.size() < 2) return QString();
    QString path = arguments[1];
    // The size check stops a lone quote from counting as both ends. For example, "beam.qvp" with
    // its quotes becomes beam.qvp, and an unquoted path passes unchanged.
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"'))) {
        path = path.mid(1, path.size() - 2);
    }
    return path;
}

ProgramWindows::ProgramWindows() {
    QApplication::setFont(window_font());
    // The dialogs stand over the main window.
    main_ = std::make_unique<TQuorvelMainForm>();
    // The main window is created first because every dialog takes it as its parent.
    QWidget* owner = main_.get();
    concrete_ = std::make_unique<TConcreteDefinitionForm>(owner);
    rebar_ = std::make_unique<TRebarDefinitionForm>(owner);
    stud_ = std::make_unique<TStudDefinitionForm>(owner);
    steel_ = std::make_unique<TDefineSteelForm>(owner);
    steel_section_ = std::make_unique<TSteelSectionForm>(owner);
    // The bundle carries plain pointers, so attach_dialogs can run only after all five dialogs
    // exist.
    ProgramDialogs dialogs;
    dialogs.concrete = concrete_.get();
    dialogs.rebar = rebar_.get();
    dialogs.stud = stud_.get();
    dialogs.steel = steel_.get();
    dialogs.steel_section = steel_section_.get();
    main_->attach_dialogs(dialogs);
}

// The log and help windows, never shown, are windows of their own.
TFormLogger& ProgramWindows::logger() {
    // Made on the first call, without a parent, and kept until this object is destroyed.
    if (!logger_) logger_ = std::make_unique<TFormLogger>();
    return *logger_;
}

THelpForm& ProgramWindows::help() {
    if (!help_) help_ = std::make_unique<THelpForm>();
    return *help_;
}

// Nothing is created here; the call forwards to the window the main window holds.
TFrmAddImpacts& ProgramWindows::add_impacts() { return main_->add_impacts_window(); }

TAboutProgForm& ProgramWindows::about() { return main_->about_window(); }

// Defaulted here, where the forward-declared window types are complete, as std::unique_ptr's
// deleter requires.
ProgramWindows::~ProgramWindows() = default;

}  // namespace qv
