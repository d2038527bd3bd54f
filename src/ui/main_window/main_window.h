#pragma once

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "records/records.h"
#include "ui/commands/recent_files.h"
#include "ui/widgets/number_rows.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolBar;
class QWidget;

// The main window: the project's beam record, the inputs of the static
// scheme, the property dialogs' summaries, the calculation command and the
// results display. Its sources are split by concern:
//   main_window.cpp          construction, menu and tool bar
//   main_window_pages.cpp    the pages and their layout
//   main_window_inputs.cpp   fill, gather, code modes, input handlers
//   main_window_results.cpp  calculation command and results display
//   main_window_files.cpp    project files and the recent-files list
//   main_window_report.cpp   the report command

namespace qv {

class CanvasView;
class PropertyDialog;
class RadioGroup;
class TAboutProgForm;
class TConcreteDefinitionForm;
class TDefineSteelForm;
class TFrmAddImpacts;
class TRebarDefinitionForm;
class TStudDefinitionForm;
class TSteelSectionForm;

// The windows the main window reaches. The property dialogs are created
// after it (the start-up order) and handed over before it is first shown. The
// additional-stresses and about windows, which nothing shows at start-up, are
// made over the main window the first time they are needed (null until then).
struct ProgramDialogs {
    TConcreteDefinitionForm* concrete = nullptr;
    TRebarDefinitionForm* rebar = nullptr;
    TStudDefinitionForm* stud = nullptr;
    TDefineSteelForm* steel = nullptr;
    TFrmAddImpacts* add_impacts = nullptr;
    TAboutProgForm* about = nullptr;
    TSteelSectionForm* steel_section = nullptr;
};

class TQuorvelMainForm final : public QMainWindow {
    Q_OBJECT

public:
    explicit TQuorvelMainForm(QWidget* parent = nullptr);
    ~TQuorvelMainForm() override;

    void attach_dialogs(const ProgramDialogs& dialogs);
    // The additional-stresses and about windows, made over this window (which
    // owns them) the first time they are asked for, then kept.
    TFrmAddImpacts& add_impacts_window();
    TAboutProgForm& about_window();
    // The project file to read when the window is first shown.
    void set_startup_project_path(const QString& path) { startup_project_path_ = path; }

    // ---- Lifecycle and inputs (main_window_inputs.cpp) ----

    // Every showing: every window is refreshed and the project calculated and
    // shown. At the first showing with a start-up project the windows show
    // the records with the display cleared until the window is on the screen;
    // the file is then read and the project calculated and shown once (a
    // file that cannot be read is reported over the window, and the project
    // it did not replace is calculated instead).
    void FormShow();
    // True from the first showing until the start-up project has been read.
    bool startup_project_pending() const { return startup_project_pending_; }

    // ProjectRecord into the controls.
    void fill_controls();
    // The controls into ProjectRecord, each number checked as it is read: the
    // first refused field throws FieldRefused after its message; fields read
    // before it keep their new values, those after it their old ones. A
    // change of an input advances the inputs' revision; the diagram's action
    // and quantity are a view setting and do not.
    void gather_controls();

    // The main window, the concrete and stud dialogs into the mode of
    // ProjectRecord.code, without a message.
    void apply_code_mode();
    // Switches the windows to another code and says what it did to the
    // concrete class; nothing when `code` is already shown.
    void change_code(int code);
    void set_main_mode_sp266();
    void set_main_mode_sp35();
    // Each property dialog's summary into its panel.
    void update_summaries();
    // Any input change: the inputs' revision advances, the results display is
    // cleared and the project marked modified (not while the windows are being
    // filled from the records).
    void OnControlsChange();

    // The five dialogs' fills, then the main window's.
    void fill_all_windows();
    // The main window's gather, then each dialog's store, in the order steel
    // section, reinforcement, concrete, steel grade, studs: every dialog is
    // read and checked first, and the dialogs store only when all of them
    // accept their controls; a refusal throws FieldRefused.
    void gather_all_windows();
    // After a project was read or at start-up: code mode, fill, gather,
    // calculation and display, as one command; the display is left cleared
    // when it did not complete.
    void refresh_windows();

    // ---- Calculation and results (main_window_results.cpp) ----

    // The checks of ProjectRecord.code on the six records; the results sets
    // remember the inputs' revision. Throws what the checks throw; the code's
    // results sets then keep their previous run.
    void run_calculation();
    // The self-weights, the diagram, the property grids and the results grid
    // of ProjectRecord.code, then the report enabled and the results page
    // shown; the static-scheme page becomes the active one. Called right after
    // a complete run: the display then shows the current revision.
    void show_results();
    // Report disabled, results page hidden, diagram white, grid values empty.
    void clear_results_display();
    void clear_diagram();

    // The results grid laid out for the code (results_grid.h): its rows,
    // captions and styling, the value cells empty.
    void set_results_captions_sp266();
    void set_results_captions_sp35();
    // The diagram chosen by cmb_bx_impact and rd_grp_internal_forces_type,
    // from the results sets of ProjectRecord.code as they stand. Each diagram
    // drawn from one version of the sets is kept, so that choosing it again
    // costs a copy, however many sections the run had.
    void draw_diagram();

    // ---- Project files (main_window_files.cpp) ----

    // The six records from a project file, all or nothing, in the format its
    // extension selects: six working records start from the defaults, the
    // reader fills them, and only a complete read replaces the live records
    // (this window's and the five dialogs'); the concrete dialog keeps its own
    // code. Throws ProjectFileError.
    void load_project(const QString& path);
    // The project on screen: the file it was read from or saved to (where
    // the next file dialog starts), the name its title shows (untitled_name:
    // the next Save asks for a file) and no unsaved changes. The title shows
    // `title` in place of the name when one is given.
    void set_current_project(const QString& path, const QString& name, const QString& title = QString());
    // Copies a complete set of records over the live ones (a new revision of
    // the inputs).
    void replace_records(const ProjectRecords& records);

    // The file commands' working steps, each throwing what stops it (the
    // commands below are their catch boundaries).
    //
    // Reads the project at `path` and refreshes every window; a file that
    // cannot be read throws ProjectFileError with nothing changed. A refresh
    // that does not complete has said why and left the display cleared.
    void open_project(const QString& path);
    // Gathers every window (each dialog checked first), asks for a file when
    // the project is untitled (false when that dialog is cancelled: nothing
    // is written), recalculates (a failed calculation is
    // said and the project is saved all the same: the file holds inputs, not
    // results) and writes the six records. Only a complete write names the
    // project after the file and clears the modified flag; a failed one
    // throws ProjectFileError and keeps the old file, name, caption and flag.
    bool save_project();
    // Before the project on screen is replaced or the program ends: when it
    // has unsaved changes, asks "Сохранить текущий проект?" with "Да", "Нет"
    // and "Отмена"; "Да" saves. True when the command may go on: nothing to
    // save, "Нет", or a completed save; false for "Отмена" and a cancelled
    // save dialog. A refused or failed save throws.
    bool may_replace_project();
    // Only Open adds to the list, before the file is read.
    void add_recent_file(const QString& path);
    // The recent-file items of the File menu, newest first.
    void update_recent_menu();
    const RecentFiles& recent_files() const { return recent_files_; }

    // ---- Access for the commands and for tests ----

    const ProjectRecord& project_record() const { return project_record_; }
    // Copies of the six live records, in the order the calculation takes them.
    ProjectRecords all_records() const;
    const ProgramDialogs& dialogs() const { return dialogs_; }
    int shown_code() const { return shown_code_; }
    bool is_modified() const { return modified_; }
    const QString& project_name() const { return project_name_; }
    const QString& project_path() const { return project_path_; }
    // The revision of the inputs: advanced by every change of an input
    // control or of a record. Results calculated from another revision do
    // not belong to the inputs on screen.
    std::uint64_t inputs_revision() const { return inputs_revision_; }
    // True when the code's results sets were calculated from the inputs as
    // they stand (ProjectRecord.code's sets for the display).
    bool results_current() const;
    // True while the display shows complete results of the inputs as they
    // stand: what the diagram selector redraws and the report writes.
    bool results_shown() const;
    const CanvasView& diagram() const { return *img_static_scheme; }

    // The title every project name follows.
    static const QString title_prefix;
    static const QString untitled_name;
    // The user manual in the program's folder.
    static const QString manual_file_name;

protected:
    void showEvent(QShowEvent* event) override;
    // The program ends with the main window: unsaved changes are asked about.
    void closeEvent(QCloseEvent* event) override;

private:
    // Construction (main_window.cpp, the pages in main_window_pages.cpp).
    void build_menu_and_tool_bar();
    // The pages and the row of commands below them.
    QWidget* build_central_widget();
    QWidget* build_static_scheme_page();
    QWidget* build_section_page();
    QWidget* build_results_page();
    QWidget* build_bottom_row();
    void connect_inputs();
    // Reads the start-up project from the event loop, once the window has
    // painted; then the project is calculated and shown.
    void queue_startup_project();
    void read_startup_project();
    // Code mode and fill of every window from the records, as no change of
    // the user's.
    void show_records();
    // Waits for the first exposure of the window to read the start-up file.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void set_property_grid_captions();
    void set_report_enabled(bool enabled);

    // Handlers (main_window_inputs.cpp).
    // Unsaved changes, unless the windows are being filled from the records.
    void mark_modified();
    // The one place the modified flag is written (main_window_files.cpp).
    void set_modified(bool modified);
    // A new revision of the inputs.
    void inputs_changed();
    // A property dialog stored its record: its panel shows the record; a
    // change clears the display and marks the project.
    void dialog_stored(const PropertyDialog& dialog, QLabel& panel, bool changed);
    void rdgrp_slab_typeClick();
    void chck_bx_end_beamClick();
    void rd_grp_codeClick();
    void cmb_bx_corrugated_sheeting_part_numberChange();
    void BtBtnSteelChoiceClick();
    void BtnConcreteChoiceClick();
    void BtnRebarChoiceClick();
    void BtBtnShearStudsChoiceClick();
    void BtnSteelSectionChoiceClick();
    void btn_add_impactsClick();
    void N8Click();
    void HelpClick();
    void BtBtnExitClick();
    void NExitClick();
    void btn_loggerClick();

    // Handlers (main_window_results.cpp).
    void BtnCalculateClick();
    void cmb_bx_impactChange();
    void rd_grp_internal_forces_typeClick();
    void show_self_weights(int code);
    void fill_grids(int code);

    // File commands and the recent-files list (main_window_files.cpp).
    void NNewClick();
    void NOpenClick();
    void NSaveClick();
    void NSaveAsClick();
    void NFileClick();
    void mru_file_path_click(QAction* item);
    void load_recent_files();
    void save_recent_files();

    // The report command (main_window_report.cpp).
    void btn_reportClick();
    void NOutReportClick();

    // State.
    // The diagrams drawn from the sets of results_version() `version` of
    // `code`, by action and quantity.
    struct DrawnDiagrams {
        std::uint64_t version = 0;
        int code = -1;
        std::map<std::pair<int, int>, QImage> pictures;
    };
    DrawnDiagrams drawn_diagrams_;
    int shown_code_ = code_sp266;
    ProjectRecord project_record_;
    RecentFiles recent_files_;
    bool modified_ = false;
    bool filling_ = false;  // the windows are being filled from the records
    QString project_name_;
    QString project_path_;
    QString startup_project_path_;
    bool startup_project_pending_ = false;
    // Revisions (from the process's one counter): of the inputs, and of the
    // inputs whose results the display shows (0: the display is cleared).
    std::uint64_t inputs_revision_;
    std::uint64_t shown_revision_ = 0;
    ProgramDialogs dialogs_;

    // Menu and tool bar.
    QMenu* NFile = nullptr;
    QAction* NNew = nullptr;
    QAction* NOpen = nullptr;
    QAction* NSave = nullptr;
    QAction* NSaveAs = nullptr;
    QAction* NOutReport = nullptr;
    QAction* mru_separ_begin = nullptr;
    std::vector<QAction*> mru_items_;  // mru4 … mru0, in menu order
    QAction* mru_separ_end = nullptr;
    QAction* NExit = nullptr;
    QMenu* N3 = nullptr;
    QAction* N8 = nullptr;
    QAction* Help = nullptr;
    QToolBar* ToolBar1 = nullptr;

    QTabWidget* PgCntrlQuorvel = nullptr;
    QWidget* TbShtStaticScheme = nullptr;
    QWidget* TbShtSectionMaterials = nullptr;
    QWidget* tb_results = nullptr;

    // The numeric fields of ProjectRecord, in the order of their table.
    NumberRows<ProjectRecord> number_rows_;

    // Static scheme page.
    QLabel* lbl_trib_width_left = nullptr;
    QLabel* lbl_trib_width_right = nullptr;
    QCheckBox* chck_bx_end_beam = nullptr;
    QComboBox* cmb_bx_number_propping_supports = nullptr;
    QLineEdit* edt_SW_steel_beam = nullptr;
    QLineEdit* edt_SW_conc = nullptr;
    QPushButton* btn_add_impacts = nullptr;
    QComboBox* cmb_bx_impact = nullptr;
    RadioGroup* rd_grp_internal_forces_type = nullptr;
    CanvasView* img_static_scheme = nullptr;

    // Section and materials page.
    QLabel* pnl_steel = nullptr;
    QLabel* pnl_concrete_grade = nullptr;
    QLabel* pnl_rebar_viewer = nullptr;
    QLabel* pnl_shear_stud_viewer = nullptr;
    QLabel* pnl_steel_section_viewer = nullptr;
    RadioGroup* rdgrp_slab_type = nullptr;
    QGroupBox* grp_bx_flat_slab = nullptr;
    QGroupBox* grp_bx_corrugated_slab = nullptr;
    QComboBox* cmb_bx_corrugated_sheeting_part_number = nullptr;
    QCheckBox* chck_bx_wider_flange_up = nullptr;
    QCheckBox* chck_bx_sheet_orient_along = nullptr;
    CanvasView* Image1 = nullptr;
    CanvasView* Image2 = nullptr;
    QTableWidget* strng_grd_compos_sect_geom_character = nullptr;
    QTableWidget* strng_grd_steel_sect_geom_character = nullptr;
    QTableWidget* strng_grd_concrete_sect_geom_character = nullptr;

    // Results page and the row below the pages.
    QTableWidget* strng_grd_results = nullptr;
    QPushButton* btn_report = nullptr;
    RadioGroup* rd_grp_code = nullptr;
};

}  // namespace qv
