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

QString startup_project_path(const QStringList& arguments) {
    if (arguments.size() < 2) return QString();
    QString path = arguments[1];
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"'))) {
        path = path.mid(1, path.size() - 2);
    }
    return path;
}

ProgramWindows::ProgramWindows() {
    QApplication::setFont(window_font());
    // The dialogs stand over the main window.
    main_ = std::make_unique<TQuorvelMainForm>();
    QWidget* owner = main_.get();
    concrete_ = std::make_unique<TConcreteDefinitionForm>(owner);
    rebar_ = std::make_unique<TRebarDefinitionForm>(owner);
    stud_ = std::make_unique<TStudDefinitionForm>(owner);
    steel_ = std::make_unique<TDefineSteelForm>(owner);
    steel_section_ = std::make_unique<TSteelSectionForm>(owner);
    ProgramDialogs dialogs;
    dialogs.concrete = concrete_.get();
    dialogs.rebar = rebar_.get();
    dialogs.stud = stud_.get();
    dialogs.steel = steel_.get();
    dialogs.steel_section = steel_section_.get();
    dialogs.add_impacts = [this]() -> TFrmAddImpacts& { return add_impacts(); };
    dialogs.about = [this]() -> TAboutProgForm& { return about(); };
    main_->attach_dialogs(dialogs);
}

// The log and help windows, never shown, are windows of their own; the
// additional-stresses and about windows stand over the main window.
TFormLogger& ProgramWindows::logger() {
    if (!logger_) logger_ = std::make_unique<TFormLogger>();
    return *logger_;
}

TFrmAddImpacts& ProgramWindows::add_impacts() {
    if (!add_impacts_) add_impacts_ = std::make_unique<TFrmAddImpacts>(main_.get());
    return *add_impacts_;
}

THelpForm& ProgramWindows::help() {
    if (!help_) help_ = std::make_unique<THelpForm>();
    return *help_;
}

TAboutProgForm& ProgramWindows::about() {
    if (!about_) about_ = std::make_unique<TAboutProgForm>(main_.get());
    return *about_;
}

ProgramWindows::~ProgramWindows() = default;

}  // namespace qv
