// The main window's project files: reading a project into the six records,
// the file commands and the recent-files list.
#include "ui/main_window.h"

#include <QAction>

#include <filesystem>

#include "files/project_file.h"
#include "files/project_json.h"
#include "files/project_text.h"
#include "ui/concrete_dialog.h"
#include "ui/rebar_dialog.h"
#include "ui/steel_grade_dialog.h"
#include "ui/steel_section_dialog.h"
#include "ui/stud_dialog.h"

namespace qv {
namespace {

std::filesystem::path file_path(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

}  // namespace

void TQuorvelMainForm::load_json_project(const QString& path) {
    ProjectRecords working;  // the defaults of a new project
    read_project_json(file_path(path), working);
    replace_records(working);
}

void TQuorvelMainForm::load_text_project(const QString& path) {
    ProjectRecords working;
    read_project_text(file_path(path), working);
    replace_records(working);
    setWindowTitle(title_prefix + path);
}

void TQuorvelMainForm::load_project(const QString& path) {
    if (project_format_for(file_path(path)) == ProjectFormat::json) {
        load_json_project(path);
    } else {
        load_text_project(path);
    }
}

void TQuorvelMainForm::replace_records(const ProjectRecords& records) {
    project_record_ = records.project;
    dialogs_.steel_section->record() = records.steel_section;
    // The concrete dialog lists the classes of the code it shows.
    const int concrete_code = dialogs_.concrete->record().code;
    dialogs_.concrete->record() = records.concrete;
    dialogs_.concrete->record().code = concrete_code;
    dialogs_.steel->record() = records.steel;
    dialogs_.rebar->record() = records.rebar;
    dialogs_.stud->record() = records.stud;
}

void TQuorvelMainForm::NNewClick() {}

void TQuorvelMainForm::NOpenClick() {}

void TQuorvelMainForm::NSaveClick() {}

void TQuorvelMainForm::NSaveAsClick() {}

void TQuorvelMainForm::NFileClick() {}

void TQuorvelMainForm::mru_file_path_click(QAction*) {}

void TQuorvelMainForm::load_recent_files() {}

void TQuorvelMainForm::save_recent_files() {}

}  // namespace qv
