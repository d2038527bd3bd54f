// The main window's construction and layout.
#include "ui/main_window/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

#include <utility>

#include "materials/sheeting.h"
#include "records/record_fields.h"
#include "ui/commands/results_sets.h"
#include "ui/dialogs/concrete_dialog.h"
#include "ui/dialogs/rebar_dialog.h"
#include "ui/dialogs/steel_grade_dialog.h"
#include "ui/dialogs/steel_section_dialog.h"
#include "ui/dialogs/stud_dialog.h"
#include "ui/small_windows/about_window.h"
#include "ui/small_windows/additional_stresses_window.h"
#include "ui/widgets/list_selection.h"
#include "ui/widgets/window_font.h"

namespace qv {

const QString TQuorvelMainForm::title_prefix = QStringLiteral("Расчет Quorvel - ");
const QString TQuorvelMainForm::untitled_name = QStringLiteral("Без имени");
// A bare file name, with no folder.
const QString TQuorvelMainForm::manual_file_name = QStringLiteral("rukovodstvo_polzovatelya_v.2.3.pdf");

namespace {

// Client area of the window below its menu bar.
constexpr int client_width = 1066;
// The fixed window size is 1066 wide and 636 plus the menu bar's height high.
constexpr int client_height = 636;
// Used as the tool bar's fixed height.
constexpr int tool_bar_height = 29;

// A tool-bar icon of the program's resources in its three sizes; Qt greys it
// while its action is disabled.
QIcon tool_icon(const QString& name) {
    // Each size is its own file; the name "open" gives ":/icons/open-16.png", "-22.png" and
    // "-32.png", and the 22-pixel one matches the tool bar's icon size.
    QIcon icon;
    for (const int size : {16, 22, 32}) {
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace

TQuorvelMainForm::TQuorvelMainForm(QWidget* parent)
    : QMainWindow(parent), inputs_revision_(new_inputs_revision()), number_rows_(project_number_fields(), this) {
    setObjectName(QStringLiteral("TQuorvelMainForm"));
    setFont(window_font());
    setWindowTitle(QStringLiteral("Quorvel"));
    // No maximize button; together with the fixed size set at the end, the window cannot be
    // resized.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    // The tributary-width labels are the number rows' own labels, not separate widgets.
    lbl_trib_width_left = number_rows_.label(&ProjectRecord::spacing_left);
    lbl_trib_width_right = number_rows_.label(&ProjectRecord::spacing_right);

    // The menu, tool bar and central widget are built first, because the captions, lists and
    // connections below work on their controls.
    build_menu_and_tool_bar();
    setCentralWidget(build_central_widget());

    // Captions and lists the window starts with.
    set_property_grid_captions();
    cmb_bx_impact->addItems({QStringLiteral("Воздействие 1a"), QStringLiteral("Воздействие 1b"),
                             QStringLiteral("Воздействие 2c"), QStringLiteral("Воздействие 2d"),
                             QStringLiteral("Воздействие: 1b + 2c + 2d")});
    // Index 4 is the last entry, the combined action.
    cmb_bx_impact->setCurrentIndex(4);
    set_list_items(*cmb_bx_corrugated_sheeting_part_number, sheeting_profile_names());
    cmb_bx_corrugated_sheeting_part_number->setCurrentIndex(0);
    set_results_captions_sp266();
    // The report stays disabled, in both the tool bar and the menu, until
    // set_report_enabled(true).
    set_report_enabled(false);
    // The results page starts hidden and the static scheme page is the one shown.
    PgCntrlQuorvel->setTabVisible(PgCntrlQuorvel->indexOf(tb_results), false);
    PgCntrlQuorvel->setCurrentWidget(TbShtStaticScheme);

    connect_inputs();
    load_recent_files();

    // The height adds the menu bar's size hint, so the area below the menu bar is exactly
    // client_height.
    setFixedSize(client_width, client_height + menuBar()->sizeHint().height());
}

// The recent-file list is written when the window is destroyed.
TQuorvelMainForm::~TQuorvelMainForm() { save_recent_files(); }

// Each of the five dialogs is paired with the label that shows its summary; a store in any of them
// calls dialog_stored with that pair and whether the record changed. The about and extra-impact
// windows get no such connection.
void TQuorvelMainForm::attach_dialogs(const ProgramDialogs& dialogs) {
    dialogs_ = dialogs;
    const std::pair<PropertyDialog*, QLabel*> panels[] = {
        {dialogs_.steel_section, pnl_steel_section_viewer}, {dialogs_.rebar, pnl_rebar_viewer},
        {dialogs_.concrete, pnl_concrete_grade},           {dialogs_.steel, pnl_steel},
        {dialogs_.stud, pnl_shear_stud_viewer},
    };
    for (const auto& [dialog, panel] : panels) {
        // The lambda copies both pointers, so the pairing outlives the local array.
        connect(dialog, &PropertyDialog::record_stored, this,
                [this, dialog = dialog, panel = panel](bool changed) { dialog_stored(*dialog, *panel, changed); });
    }
}

TFrmAddImpacts& TQuorvelMainForm::add_impacts_window() {
    // Created on first use with this window as parent; later calls return the same window.
    if (!dialogs_.add_impacts) dialogs_.add_impacts = new TFrmAddImpacts(this);
    return *dialogs_.add_impacts;
}

TAboutProgForm& TQuorvelMainForm::about_window() {
    if (!dialogs_.about) dialogs_.about = new TAboutProgForm(this);
    return *dialogs_.about;
}

void TQuorvelMainForm::set_report_enabled(bool enabled) {
    btn_report->setEnabled(enabled);
    NOutReport->setEnabled(enabled);
}

void TQuorvelMainForm::build_menu_and_tool_bar() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    // An empty hint leaves the tool tip and status tip unset; a given hint is used for both.
    const auto action = [this](const QString& name, const QString& text, const QString& hint) {
        auto* item = new QAction(text, this);
        item->setObjectName(name);
        if (!hint.isEmpty()) {
            item->setToolTip(hint);
            item->setStatusTip(hint);
        }
        return item;
    };

    NFile = bar->addMenu(QStringLiteral("Файл"));
    NFile->setObjectName(QStringLiteral("NFile"));
    NNew = action(QStringLiteral("NNew"), QStringLiteral("Новый проект"), QStringLiteral("Новый проект "));
    NOpen = action(QStringLiteral("NOpen"), QStringLiteral("Открыть"), QStringLiteral("Открыть файл проекта Quorvel"));
    NOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    NSave = action(QStringLiteral("NSave"), QStringLiteral("Сохранить"),
                   QStringLiteral("Сохранить файл проекта Quorvel"));
    NSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    NSaveAs = action(QStringLiteral("NSaveAs"), QStringLiteral("Сохранить как"),
                     QStringLiteral("Сохранить файл проекта под другим именем"));
    NOutReport = action(QStringLiteral("NOutReport"), QStringLiteral("Вывод отчёта"),
                        QStringLiteral("Вывод отчета в формате Word"));
    NFile->addActions({NNew, NOpen, NSave, NSaveAs, NOutReport});

    // The recent-file block: hidden until the list has entries; the newest
    // entry stands directly under the first separator.
    mru_separ_begin = NFile->addSeparator();
    mru_separ_begin->setObjectName(QStringLiteral("mru_separ_begin"));
    mru_separ_begin->setVisible(false);
    // The items are added from mru4 down to mru0, so mru_items_ runs top to bottom and
    // mru_items_[0] is the action named mru4.
    for (int i = 4; i >= 0; --i) {
        QAction* item = action(QStringLiteral("mru%1").arg(i), QString(), QString());
        item->setVisible(false);
        NFile->addAction(item);
        mru_items_.push_back(item);
    }
    mru_separ_end = NFile->addSeparator();
    mru_separ_end->setObjectName(QStringLiteral("mru_separ_end"));
    NExit = action(QStringLiteral("NExit"), QStringLiteral("Выход"), QString());
    NFile->addAction(NExit);

    N3 = bar->addMenu(QStringLiteral("Справка"));
    N3->setObjectName(QStringLiteral("N3"));
    N8 = action(QStringLiteral("N8"), QStringLiteral("О программе"), QString());
    Help = action(QStringLiteral("Help"), QStringLiteral("Справка"), QString());
    N3->addActions({N8, Help});

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    // The tool bar stays fixed: it cannot be moved or floated, and it offers no context menu to
    // hide it.
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setFixedHeight(tool_bar_height);
    ToolBar1->setIconSize(QSize(22, 22));
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, ToolBar1);
    const struct {
        QAction* item;
        const char* icon;
        const char* name;
    } tools[] = {
        {NNew, "new", "ToolBtnNew"},
        {NOpen, "open", "ToolBtnOpen"},
        {NSave, "save", "ToolBtnSave"},
        {NSaveAs, "save-as", "ToolBtnSaveAs"},
        {NOutReport, "report", "ToolButtonOutReport"},
    };
    for (const auto& tool : tools) {
        tool.item->setIcon(tool_icon(QString::fromLatin1(tool.icon)));
        ToolBar1->addAction(tool.item);
        // widgetForAction returns the button only after addAction, so the name is set after
        // adding.
        ToolBar1->widgetForAction(tool.item)->setObjectName(QString::fromLatin1(tool.name));
    }

    // NFileClick runs each time the File menu is about to open.
    connect(NFile, &QMenu::aboutToShow, this, &TQuorvelMainForm::NFileClick);
    connect(NNew, &QAction::triggered, this, &TQuorvelMainForm::NNewClick);
    connect(NOpen, &QAction::triggered, this, &TQuorvelMainForm::NOpenClick);
    connect(NSave, &QAction::triggered, this, &TQuorvelMainForm::NSaveClick);
    connect(NSaveAs, &QAction::triggered, this, &TQuorvelMainForm::NSaveAsClick);
    connect(NOutReport, &QAction::triggered, this, &TQuorvelMainForm::NOutReportClick);
    for (QAction* item : mru_items_) {
        // Each recent-file action passes itself, so one handler serves all five.
        connect(item, &QAction::triggered, this, [this, item] { mru_file_path_click(item); });
    }
    connect(NExit, &QAction::triggered, this, &TQuorvelMainForm::NExitClick);
    connect(N8, &QAction::triggered, this, &TQuorvelMainForm::N8Click);
    connect(Help, &QAction::triggered, this, &TQuorvelMainForm::HelpClick);
}

}  // namespace qv
