#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// The ten windows of the program, created at start-up in a fixed order and
// kept for the whole run: main window, concrete, reinforcement, studs, log,
// steel grade, additional stresses, help, about, steel section. Each window
// sets its record's defaults when it is created.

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
    // Sets the program's font (window_font) and creates the windows. Needs a
    // QApplication.
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    TQuorvelMainForm& main_window() { return *main_; }
    TConcreteDefinitionForm& concrete() { return *concrete_; }
    TRebarDefinitionForm& rebar() { return *rebar_; }
    TStudDefinitionForm& stud() { return *stud_; }
    TFormLogger& logger() { return *logger_; }
    TDefineSteelForm& steel() { return *steel_; }
    TFrmAddImpacts& add_impacts() { return *add_impacts_; }
    THelpForm& help() { return *help_; }
    TAboutProgForm& about() { return *about_; }
    TSteelSectionForm& steel_section() { return *steel_section_; }

private:
    // Destroyed in the reverse order, the main window last.
    std::unique_ptr<TQuorvelMainForm> main_;
    std::unique_ptr<TConcreteDefinitionForm> concrete_;
    std::unique_ptr<TRebarDefinitionForm> rebar_;
    std::unique_ptr<TStudDefinitionForm> stud_;
    std::unique_ptr<TFormLogger> logger_;
    std::unique_ptr<TDefineSteelForm> steel_;
    std::unique_ptr<TFrmAddImpacts> add_impacts_;
    std::unique_ptr<THelpForm> help_;
    std::unique_ptr<TAboutProgForm> about_;
    std::unique_ptr<TSteelSectionForm> steel_section_;
};

}  // namespace qv
