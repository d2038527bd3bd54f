/*
 * Creates the program's windows and hands them out by reference. The constructor sets the
 * application font, builds the main window, makes the five property dialogs as its children and
 * passes them to it in one ProgramDialogs bundle. The log and help windows are built on first
 * request and owned here. The additional-stresses and about windows are taken from the main
 * window.
 */
#include "ui/main_window/program_windows.h"

#include <QApplication>

#include "ui/dialogs/concrete_dialog.h"
#include "ui/dialogs/rebar_dialog.h"
#include "ui/dialogs/steel_grade_dialog.h"
#include "ui/dialogs/steel_section_dialog.h"
#include "ui/dialogs/stud_dialog.h"
#include "ui/main_window/main_window.h"
#include "ui/small_windows/about_window.h"
#include "ui/small_windows/additional_stresses_window.h"
#include "ui/small_windows/help_window.h"
#include "ui/small_windows/log_window.h"
#include "ui/widgets/window_font.h"

namespace qv {

QString startup_project_path(const QStringList& arguments) {
    if (arguments.size() < 2) return QString();
    QString path = arguments[1];
    // Both quotes are stripped only when the argument has at least two characters, so a lone quote
    // character is returned unchanged.
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"'))) {
        path = path.mid(1, path.size() - 2);
    }
    return path;
}

ProgramWindows::ProgramWindows() {
    // The font is set before any window is created.
    QApplication::setFont(window_font());
    main_ = std::make_unique<TQuorvelMainForm>();
    QWidget* owner = main_.get();
    concrete_ = new TConcreteDefinitionForm(owner);
    rebar_ = new TRebarDefinitionForm(owner);
    stud_ = new TStudDefinitionForm(owner);
    steel_ = new TDefineSteelForm(owner);
    steel_section_ = new TSteelSectionForm(owner);
    ProgramDialogs dialogs;
    dialogs.concrete = concrete_;
    dialogs.rebar = rebar_;
    dialogs.stud = stud_;
    dialogs.steel = steel_;
    dialogs.steel_section = steel_section_;
    // The dialogs must exist before this call, since the bundle carries their pointers.
    main_->attach_dialogs(dialogs);
}

TFormLogger& ProgramWindows::logger() {
    if (!logger_) logger_ = std::make_unique<TFormLogger>();
    return *logger_;
}

THelpForm& ProgramWindows::help() {
    if (!help_) help_ = std::make_unique<THelpForm>();
    return *help_;
}

TFrmAddImpacts& ProgramWindows::add_impacts() { return main_->add_impacts_window(); }

TAboutProgForm& ProgramWindows::about() { return main_->about_window(); }

// Defined here, where the owned window types are complete, so unique_ptr can destroy them.
ProgramWindows::~ProgramWindows() = default;

}  // namespace qv
