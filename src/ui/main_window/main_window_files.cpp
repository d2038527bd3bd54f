// The main window's project files: reading a project into the six records,
// the file commands and the recent-files list.
#include "ui/main_window/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QTabWidget>

#include <optional>

#include "files/project_file.h"
#include "platform/file_dialogs.h"
#include "platform/file_paths.h"
#include "platform/message_boxes.h"
#include "platform/settings_store.h"
#include "ui/commands/command_guard.h"
#include "ui/commands/project_file_commands.h"
#include "ui/dialogs/concrete_dialog.h"
#include "ui/dialogs/rebar_dialog.h"
#include "ui/dialogs/steel_grade_dialog.h"
#include "ui/dialogs/steel_section_dialog.h"
#include "ui/dialogs/stud_dialog.h"

namespace qv {
namespace {

// The folder a file dialog starts in: the current project's.
QString folder_of(const QString& path) { return path.isEmpty() ? QString() : QFileInfo(path).absolutePath(); }

}  // namespace

void TQuorvelMainForm::load_project(const QString& path) {
    ProjectRecords working;  // the defaults of a new project
    read_project_file(to_filesystem_path(path), working);
    replace_records(working);
}

void TQuorvelMainForm::set_current_project(const QString& path, const QString& name, const QString& title) {
    project_path_ = path;
    project_name_ = name;
    setWindowTitle(title_prefix + (title.isEmpty() ? name : title));
    set_modified(false);
}

void TQuorvelMainForm::set_modified(bool modified) { modified_ = modified; }

void TQuorvelMainForm::replace_records(const ProjectRecords& records) {
    inputs_changed();
    project_record_ = records.project;
    // Each dialog announces its new record: its panel follows it.
    dialogs_.steel_section->replace_record(records.steel_section);
    // The concrete dialog lists the classes of the code it shows.
    ConcreteRecord concrete = records.concrete;
    concrete.code = dialogs_.concrete->record().code;
    dialogs_.concrete->replace_record(concrete);
    dialogs_.steel->replace_record(records.steel);
    dialogs_.rebar->replace_record(records.rebar);
    dialogs_.stud->replace_record(records.stud);
}

void TQuorvelMainForm::open_project(const QString& path) {
    load_project(path);
    refresh_windows();
}

bool TQuorvelMainForm::save_project() {
    const bool was_shown = results_shown();
    gather_all_windows();

    QString path = project_path_;
    if (project_name_ == untitled_name) {
        // An untitled project is offered the folder it came from.
        const std::optional<QString> chosen =
            file_dialogs().save_file(project_save_dialog(this, folder_of(project_path_)));
        if (!chosen) return false;
        path = *chosen;
    }

    // The results sets follow the inputs being saved: results calculated
    // from these very inputs are kept, others are calculated anew. A
    // calculation that fails (the flat-plate method not applicable, a message
    // of a check) is said and keeps the sets; the project is saved all the
    // same.
    const bool was_modified = modified_;
    if (!results_current() && !run_command(QStringLiteral("Сохранить"), [this] { run_calculation(); })) {
        clear_results_display();
    } else if (was_shown && !results_shown()) {
        // What is shown stays what the report would write, on the page the
        // user is looking at.
        QWidget* page = PgCntrlQuorvel->currentWidget();
        show_results();
        PgCntrlQuorvel->setCurrentWidget(page);
    }

    try {
        save_project_file(path, all_records());
    } catch (...) {
        set_modified(was_modified);
        throw;
    }
    set_current_project(path, project_file_name(path));
    return true;
}

bool TQuorvelMainForm::may_replace_project() {
    if (!modified_) return true;
    switch (message_boxes().ask_yes_no_cancel(QStringLiteral("Сохранить текущий проект?"), QStringLiteral(" "))) {
        case MessageBoxes::Answer::yes:
            return save_project();
        case MessageBoxes::Answer::no:
            return true;
        case MessageBoxes::Answer::cancel:
            break;
    }
    return false;
}

void TQuorvelMainForm::closeEvent(QCloseEvent* event) {
    bool may_close = false;
    run_command(QStringLiteral("Выход"), [this, &may_close] { may_close = may_replace_project(); });
    if (may_close) {
        event->accept();
    } else {
        event->ignore();
    }
}

void TQuorvelMainForm::NNewClick() {
    run_command(QStringLiteral("Новый проект"), [this] {
        if (!may_replace_project()) return;
        // Every input stays; only the name goes, so the next Save asks for a
        // file (in the folder of the last one).
        set_current_project(project_path_, untitled_name, QStringLiteral("[Новый проект]"));
        update_summaries();
    });
}

void TQuorvelMainForm::NOpenClick() {
    run_command(QStringLiteral("Открыть"), [this] {
        if (!may_replace_project()) return;
        const std::optional<QString> chosen = file_dialogs().open_file(project_open_dialog(this, folder_of(project_path_)));
        if (!chosen) return;
        const QString path = *chosen;
        add_recent_file(path);
        // The project takes the file's name once the file is read, whether or
        // not its calculation then completes (a refused one has been said and
        // leaves the display cleared); a file that cannot be read throws with
        // nothing changed.
        open_project(path);
        set_current_project(path, project_file_name(path));
    });
}

void TQuorvelMainForm::NSaveClick() {
    run_command(QStringLiteral("Сохранить"), [this] { save_project(); });
}

void TQuorvelMainForm::NSaveAsClick() {
    run_command(QStringLiteral("Сохранить как"), [this] {
        // The project becomes untitled first, so Save asks for a file; a
        // cancelled dialog leaves it untitled, under the caption it had and
        // with its unsaved changes, and the next Save asks again.
        const QString caption = windowTitle();
        const bool was_modified = modified_;
        set_current_project(project_path_, untitled_name);
        setWindowTitle(caption);
        set_modified(was_modified);
        save_project();
    });
}

void TQuorvelMainForm::NFileClick() { update_recent_menu(); }

void TQuorvelMainForm::mru_file_path_click(QAction* item) {
    run_command(QStringLiteral("Открыть"), [this, item] {
        // The project read this way stays untitled, and the list as it is.
        const QString path = recent_files_.entry(item->data().toInt());
        if (path.isEmpty() || !may_replace_project()) return;
        open_project(path);
    });
}

void TQuorvelMainForm::add_recent_file(const QString& path) { recent_files_.add(path); }

void TQuorvelMainForm::update_recent_menu() {
    const std::vector<RecentFiles::MenuItem> items = recent_files_.menu_items();
    mru_separ_begin->setVisible(!items.empty());
    // From the top: mru4 holds the newest entry.
    for (std::size_t i = 0; i < mru_items_.size(); ++i) {
        QAction* action = mru_items_[i];
        if (i < items.size()) {
            action->setText(items[i].caption);
            action->setData(items[i].entry);
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
}

void TQuorvelMainForm::load_recent_files() { recent_files_.load(settings_store()); }

void TQuorvelMainForm::save_recent_files() {
    try {
        recent_files_.save(settings_store());
    } catch (...) {
        // The window is going; an unwritable store only loses the list.
    }
}

}  // namespace qv
