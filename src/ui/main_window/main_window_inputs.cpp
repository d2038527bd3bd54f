// The main window's inputs: fill and gather of ProjectRecord, the design-code
// modes, the change handlers and the commands of the input side.
#include "ui/main_window/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QTabWidget>
#include <QEvent>
#include <QMetaObject>
#include <QWindow>

#include <functional>
#include <utility>
#include <vector>

#include "files/message_text.h"
#include "platform/locale_text.h"
#include "platform/message_boxes.h"
#include "platform/processes.h"
#include "records/record_fields.h"
#include "ui/commands/command_guard.h"
#include "ui/commands/results_sets.h"
#include "ui/dialogs/concrete_dialog.h"
#include "ui/dialogs/rebar_dialog.h"
#include "ui/dialogs/steel_grade_dialog.h"
#include "ui/dialogs/steel_section_dialog.h"
#include "ui/dialogs/stud_dialog.h"
#include "ui/small_windows/about_window.h"
#include "ui/small_windows/additional_stresses_window.h"
#include "ui/widgets/canvas_view.h"
#include "ui/widgets/list_selection.h"
#include "ui/widgets/numeric_input.h"
#include "ui/widgets/radio_group.h"

namespace qv {
namespace {

const QString warning_caption = QStringLiteral("Предупреждение!");

}  // namespace

void TQuorvelMainForm::connect_inputs() {
    for (const auto& row : number_rows_.rows()) {
        connect(row.edit, &QLineEdit::textChanged, this, &TQuorvelMainForm::OnControlsChange);
    }
    // Combo boxes react to the user's choice only; check boxes and radio
    // groups to every change of their state.
    connect(cmb_bx_number_propping_supports, &QComboBox::activated, this, &TQuorvelMainForm::OnControlsChange);
    connect(chck_bx_wider_flange_up, &QCheckBox::toggled, this, &TQuorvelMainForm::OnControlsChange);
    connect(chck_bx_sheet_orient_along, &QCheckBox::toggled, this, &TQuorvelMainForm::OnControlsChange);
    connect(chck_bx_end_beam, &QCheckBox::toggled, this, &TQuorvelMainForm::chck_bx_end_beamClick);
    connect(rdgrp_slab_type, &RadioGroup::clicked, this, &TQuorvelMainForm::rdgrp_slab_typeClick);
    connect(cmb_bx_corrugated_sheeting_part_number, &QComboBox::activated, this,
            &TQuorvelMainForm::cmb_bx_corrugated_sheeting_part_numberChange);
    connect(rd_grp_code, &RadioGroup::clicked, this, &TQuorvelMainForm::rd_grp_codeClick);
    connect(cmb_bx_impact, &QComboBox::activated, this, &TQuorvelMainForm::cmb_bx_impactChange);
    connect(rd_grp_internal_forces_type, &RadioGroup::clicked, this,
            &TQuorvelMainForm::rd_grp_internal_forces_typeClick);
    connect(btn_add_impacts, &QPushButton::clicked, this, &TQuorvelMainForm::btn_add_impactsClick);
}

void TQuorvelMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TQuorvelMainForm::FormShow() {
    if (startup_project_pending_) return;  // the start-up file is still to be read
    if (startup_project_path_.isEmpty()) {
        refresh_windows();
        return;
    }
    // The window comes up with the records it holds and no results: the file
    // is read once the window is on the screen, so that a message about the
    // file stands over the window rather than alone on an empty screen, and
    // only then is a project calculated, once.
    startup_project_pending_ = true;
    run_command(QStringLiteral("Расчёт"), [this] { show_records(); });
    clear_results_display();
    set_current_project(project_path_, untitled_name);
    QWindow* window = windowHandle();
    if (window != nullptr && !window->isExposed()) {
        window->installEventFilter(this);
    } else {
        queue_startup_project();
    }
}

bool TQuorvelMainForm::eventFilter(QObject* watched, QEvent* event) {
    QWindow* window = windowHandle();
    if (watched == window && event->type() == QEvent::Expose && window->isExposed()) {
        window->removeEventFilter(this);
        queue_startup_project();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TQuorvelMainForm::queue_startup_project() {
    // After the window has painted what its showing asks for.
    QMetaObject::invokeMethod(this, [this] { read_startup_project(); }, Qt::QueuedConnection);
}

void TQuorvelMainForm::read_startup_project() {
    if (!startup_project_pending_) return;
    const QString path = std::exchange(startup_project_path_, QString());
    // A file that cannot be read is reported, and the project it did not
    // replace is calculated instead.
    run_command(QStringLiteral("Открыть"), [this, &path] { load_project(path); });
    startup_project_pending_ = false;
    refresh_windows();
}

void TQuorvelMainForm::show_records() {
    // The windows take the records; nothing is changed by the user.
    const QScopedValueRollback filling(filling_, true);
    apply_code_mode();
    fill_all_windows();
}

void TQuorvelMainForm::refresh_windows() {
    const bool done = run_command(QStringLiteral("Расчёт"), [this] {
        show_records();
        gather_all_windows();
        run_calculation();
        show_results();
    });
    if (!done) clear_results_display();
    // The windows hold the records just read (or the defaults): nothing to
    // save, and no file named yet.
    set_current_project(project_path_, untitled_name);
}

void TQuorvelMainForm::fill_all_windows() {
    dialogs_.steel_section->fill_controls();
    dialogs_.rebar->fill_controls();
    dialogs_.concrete->fill_controls();
    dialogs_.steel->fill_controls();
    dialogs_.stud->fill_controls();
    fill_controls();
}

void TQuorvelMainForm::gather_all_windows() {
    gather_controls();
    PropertyDialog* const in_order[] = {dialogs_.steel_section, dialogs_.rebar, dialogs_.concrete, dialogs_.steel,
                                        dialogs_.stud};
    std::vector<std::function<void()>> stores;
    for (PropertyDialog* dialog : in_order) stores.push_back(dialog->prepare_store());
    for (const auto& store : stores) store();
}

ProjectRecords TQuorvelMainForm::all_records() const {
    return ProjectRecords{project_record_,
                          dialogs_.concrete->record(),
                          dialogs_.steel_section->record(),
                          dialogs_.steel->record(),
                          dialogs_.rebar->record(),
                          dialogs_.stud->record()};
}

void TQuorvelMainForm::fill_controls() {
    const ProjectRecord& r = project_record_;
    rd_grp_code->set_item_index(r.code);
    number_rows_.fill(r);
    chck_bx_end_beam->setChecked(r.end_beam);
    cmb_bx_number_propping_supports->setCurrentIndex(r.propp_supps_count);
    cmb_bx_impact->setCurrentIndex(r.impact);
    rd_grp_internal_forces_type->set_item_index(r.internal_forces_type);
    rdgrp_slab_type->set_item_index(r.slab_type);
    // The list rule of every window: the stored name, letter case ignored.
    select_listed_item(*cmb_bx_corrugated_sheeting_part_number, r.corrugated_sheeting_index,
                       r.corrugated_sheeting_part_number);
    chck_bx_wider_flange_up->setChecked(r.is_wider_flange_up);
    chck_bx_sheet_orient_along->setChecked(r.is_oriented_along);
    update_summaries();
}

namespace {

// The records equal as inputs of a calculation: the diagram's action and
// quantity are a view setting.
bool same_inputs(ProjectRecord a, const ProjectRecord& b) {
    a.impact = b.impact;
    a.internal_forces_type = b.internal_forces_type;
    return a == b;
}

}  // namespace

void TQuorvelMainForm::gather_controls() {
    ProjectRecord& r = project_record_;
    // Whatever ends the gather, inputs it changed are a new revision.
    const ProjectRecord before = r;
    const auto note_change = qScopeGuard([this, &before] {
        if (!same_inputs(before, project_record_)) OnControlsChange();
    });
    // The choices stand between the numbers in the record's gather order:
    // each group is read right after the number it follows.
    const std::pair<double ProjectRecord::*, std::function<void()>> choices[] = {
        {&ProjectRecord::spacing_right,
         [&] {
             r.end_beam = chck_bx_end_beam->isChecked();
             r.propp_supps_count = cmb_bx_number_propping_supports->currentIndex();
         }},
        {&ProjectRecord::quasi_perm_load_fact,
         [&] {
             r.impact = cmb_bx_impact->currentIndex();
             r.internal_forces_type = rd_grp_internal_forces_type->item_index();
             r.code = rd_grp_code->item_index();
         }},
        {&ProjectRecord::max_elem_length, [&] { r.slab_type = rdgrp_slab_type->item_index(); }},
        {&ProjectRecord::h_f,
         [&] {
             r.corrugated_sheeting_part_number = cmb_bx_corrugated_sheeting_part_number->currentText().toStdString();
             r.corrugated_sheeting_index = cmb_bx_corrugated_sheeting_part_number->currentIndex();
             r.is_wider_flange_up = chck_bx_wider_flange_up->isChecked();
             r.is_oriented_along = chck_bx_sheet_orient_along->isChecked();
         }},
    };
    for (const auto& row : number_rows_.rows()) {
        // Checked, each named by its label's caption as it stands (the left
        // spacing of an edge beam is the slab's overhang).
        number_rows_.read_row(row, r);
        for (const auto& [after, gather] : choices) {
            if (after == row.field->member) gather();
        }
    }
}

void TQuorvelMainForm::apply_code_mode() {
    const int code = project_record_.code;
    if (code == code_sp35) {
        set_main_mode_sp35();
        dialogs_.concrete->set_code_sp35();
        dialogs_.stud->set_code_sp35();
    } else if (code == code_sp266) {
        set_main_mode_sp266();
        dialogs_.concrete->set_code_sp266();
        dialogs_.stud->set_code_sp266();
    }
    shown_code_ = code;
}

void TQuorvelMainForm::change_code(int code) {
    if (code == shown_code_) return;
    if (code == code_sp35) {
        set_main_mode_sp35();
        dialogs_.concrete->set_code_sp35();
        dialogs_.concrete->prepare_store()();
        dialogs_.stud->set_code_sp35();
        update_summaries();
        message_boxes().show_warning(QStringLiteral("Класс прочности бетона изменён на \"B20\"!"), warning_caption);
    } else if (code == code_sp266) {
        set_main_mode_sp266();
        dialogs_.concrete->set_code_sp266();
        dialogs_.concrete->prepare_store()();
        dialogs_.stud->set_code_sp266();
        update_summaries();
        message_boxes().show_warning(QStringLiteral("Класс прочности бетона изменён на \"B10\"!"), warning_caption);
    }
    shown_code_ = code;
}

void TQuorvelMainForm::set_main_mode_sp266() {
    btn_add_impacts->show();
    number_rows_.label(&ProjectRecord::sheeting_continuity_coeff)->show();
    number_rows_.edit(&ProjectRecord::sheeting_continuity_coeff)->show();
    rdgrp_slab_type->set_item_index(slab_flat);
    rdgrp_slab_type->button(slab_on_sheeting)->show();
    grp_bx_corrugated_slab->hide();
    set_results_captions_sp266();
}

void TQuorvelMainForm::set_main_mode_sp35() {
    // Under SP35 the slab is flat and neither the sheeting's continuity nor
    // additional stresses are offered.
    set_results_captions_sp35();
    rdgrp_slab_type->set_item_index(slab_flat);
    rdgrp_slab_type->button(slab_on_sheeting)->hide();
    grp_bx_corrugated_slab->hide();
    btn_add_impacts->hide();
    // An open window of additional stresses goes with its button; its values stay.
    if (dialogs_.add_impacts) dialogs_.add_impacts->hide();
    number_rows_.label(&ProjectRecord::sheeting_continuity_coeff)->hide();
    number_rows_.edit(&ProjectRecord::sheeting_continuity_coeff)->hide();
}

void TQuorvelMainForm::update_summaries() {
    pnl_steel_section_viewer->setText(dialogs_.steel_section->get_summary());
    pnl_rebar_viewer->setText(dialogs_.rebar->get_summary());
    pnl_concrete_grade->setText(dialogs_.concrete->get_summary());
    pnl_steel->setText(dialogs_.steel->get_summary());
    pnl_shear_stud_viewer->setText(dialogs_.stud->get_summary());
}

void TQuorvelMainForm::inputs_changed() { inputs_revision_ = new_inputs_revision(); }

void TQuorvelMainForm::OnControlsChange() {
    inputs_changed();
    clear_results_display();
    mark_modified();
}

void TQuorvelMainForm::mark_modified() {
    if (!filling_) set_modified(true);
}

void TQuorvelMainForm::dialog_stored(const PropertyDialog& dialog, QLabel& panel, bool changed) {
    panel.setText(dialog.get_summary());
    if (changed) OnControlsChange();
}

void TQuorvelMainForm::rdgrp_slab_typeClick() {
    const int type = rdgrp_slab_type->item_index();
    if (type == slab_on_sheeting || type == slab_flat) {
        const bool on_sheeting = type == slab_on_sheeting;
        grp_bx_corrugated_slab->setVisible(on_sheeting);
        Image2->setVisible(on_sheeting);
        grp_bx_flat_slab->setVisible(!on_sheeting);
        Image1->setVisible(!on_sheeting);
    }
    OnControlsChange();
}

void TQuorvelMainForm::chck_bx_end_beamClick() {
    lbl_trib_width_left->setText(chck_bx_end_beam->isChecked() ? QStringLiteral("Свес плиты, мм:")
                                                               : QStringLiteral("Расстояние до балки слева, мм:"));
    lbl_trib_width_right->setText(QStringLiteral("Расстояние до балки справа, мм:"));
    OnControlsChange();
}

void TQuorvelMainForm::rd_grp_codeClick() {
    OnControlsChange();
    run_command(QStringLiteral("Свод Правил"), [this] { change_code(rd_grp_code->item_index()); });
}

void TQuorvelMainForm::cmb_bx_corrugated_sheeting_part_numberChange() { OnControlsChange(); }

namespace {

// Shows a property dialog modally. Its stores reach the panel and the
// display as they happen.
void show_property_dialog(const QString& command, PropertyDialog* dialog) {
    run_command(command, [dialog] { dialog->exec(); });
}

}  // namespace

void TQuorvelMainForm::BtBtnSteelChoiceClick() {
    show_property_dialog(QStringLiteral("Выбрать/изменить сталь"), dialogs_.steel);
}

void TQuorvelMainForm::BtnConcreteChoiceClick() {
    show_property_dialog(QStringLiteral("Выбрать/изменить бетон"), dialogs_.concrete);
}

void TQuorvelMainForm::BtnRebarChoiceClick() {
    show_property_dialog(QStringLiteral("Выбрать/изменить арматуру"), dialogs_.rebar);
}

void TQuorvelMainForm::BtnSteelSectionChoiceClick() {
    show_property_dialog(QStringLiteral("Выбрать/изменить сечение"), dialogs_.steel_section);
}

void TQuorvelMainForm::BtBtnShearStudsChoiceClick() {
    run_command(QStringLiteral("Выбрать/изменить упоры"), [this] {
        // The stud layout picture is drawn for the span as typed.
        double span = 0;
        const auto& span_row = number_rows_.row(&ProjectRecord::span);
        require_field(span_row.field->check, NumberRows<ProjectRecord>::caption(span_row), span_row.edit->text(), span);
        dialogs_.stud->set_beam_span(span);
        dialogs_.stud->exec();
    });
}

void TQuorvelMainForm::btn_add_impactsClick() {
    run_command(QStringLiteral("Дополнительные воздействия"), [this] {
        TFrmAddImpacts& window = add_impacts_window();
        window.show();
        window.raise();
        window.activateWindow();
    });
}

void TQuorvelMainForm::N8Click() {
    run_command(QStringLiteral("О программе"), [this] { about_window().exec(); });
}

void TQuorvelMainForm::HelpClick() {
    run_command(QStringLiteral("Справка"), [] {
        const QString path = program_folder() + manual_file_name;
        // A long path is shortened in the middle, the file name kept whole.
        const QString shown = QString::fromStdString(elided_path(path.toStdString()));
        if (!QFileInfo::exists(path)) {
            message_boxes().show_error(QStringLiteral("Не найдено руководство пользователя:\n") + shown,
                                       QStringLiteral("Справка"));
        } else if (!shell().open_file(path)) {
            message_boxes().show_error(QStringLiteral("Не удалось открыть руководство пользователя:\n") + shown,
                                       QStringLiteral("Справка"));
        }
    });
}

void TQuorvelMainForm::BtBtnExitClick() { close(); }

void TQuorvelMainForm::NExitClick() { close(); }

void TQuorvelMainForm::btn_loggerClick() {}

}  // namespace qv
