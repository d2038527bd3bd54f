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
    // The dialogs stand over the main window; the log and help windows,
    // never shown, are windows of their own.
    main_ = std::make_unique<TQuorvelMainForm>();
    QWidget* owner = main_.get();
    concrete_ = std::make_unique<TConcreteDefinitionForm>(owner);
    rebar_ = std::make_unique<TRebarDefinitionForm>(owner);
    stud_ = std::make_unique<TStudDefinitionForm>(owner);
    logger_ = std::make_unique<TFormLogger>();
    steel_ = std::make_unique<TDefineSteelForm>(owner);
    add_impacts_ = std::make_unique<TFrmAddImpacts>(owner);
    help_ = std::make_unique<THelpForm>();
    about_ = std::make_unique<TAboutProgForm>(owner);
    steel_section_ = std::make_unique<TSteelSectionForm>(owner);
    main_->attach_dialogs({concrete_.get(), rebar_.get(), stud_.get(), logger_.get(), steel_.get(),
                           add_impacts_.get(), help_.get(), about_.get(), steel_section_.get()});
}

ProgramWindows::~ProgramWindows() = default;

}  // namespace qv
