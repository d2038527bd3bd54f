#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// The ten windows of the program, kept for the whole run. The main window
// and the five property dialogs, which hold the project's records, are
// created at start-up in a fixed order: main window, concrete, reinforcement,
// studs, steel grade, steel section. The log, additional-stresses, help and
// about windows, which nothing shows at start-up, are made the first time
// they are asked for. Each window sets its record's defaults when it is
// created.

namespace qv {

class TAboutProgForm;
class TConcreteDefinitionForm;
class TDefineSteelForm;
class TFormLogger;
class TFrmAddImpacts;
class THelpForm;
class TQuorvelMainForm;
class TRebarDefinitionForm;
class TStudDefinitionForm;
class TSteelSectionForm;

// The project path given on the command line: the first argument after the
// program's name, with one pair of enclosing double quotes removed; empty
// when there is none.
QString startup_project_path(const QStringList& arguments);

class ProgramWindows {
public:
    // Sets the program's font (window_font) and creates the main window and
    // the property dialogs. Needs a QApplication.
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    TQuorvelMainForm& main_window() { return *main_; }
    TConcreteDefinitionForm& concrete() { return *concrete_; }
    TRebarDefinitionForm& rebar() { return *rebar_; }
    TStudDefinitionForm& stud() { return *stud_; }
    TDefineSteelForm& steel() { return *steel_; }
    TSteelSectionForm& steel_section() { return *steel_section_; }

    // Made on first use, then kept; the additional-stresses and about windows
    // are the main window's (TQuorvelMainForm::add_impacts_window).
    TFormLogger& logger();
    TFrmAddImpacts& add_impacts();
    THelpForm& help();
    TAboutProgForm& about();

private:
    // The property dialogs stand over the main window and are its children:
    // Qt destroys them with it, after its own destructor has run.
    std::unique_ptr<TQuorvelMainForm> main_;
    TConcreteDefinitionForm* concrete_ = nullptr;
    TRebarDefinitionForm* rebar_ = nullptr;
    TStudDefinitionForm* stud_ = nullptr;
    TDefineSteelForm* steel_ = nullptr;
    TSteelSectionForm* steel_section_ = nullptr;
    // The log and help windows, never shown, are windows of their own,
    // destroyed before the main window.
    std::unique_ptr<TFormLogger> logger_;
    std::unique_ptr<THelpForm> help_;
};

}  // namespace qv
