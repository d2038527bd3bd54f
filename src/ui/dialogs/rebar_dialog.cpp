/*
 * Builds the reinforcement dialog: a material group with the class list, its read-only normative
 * resistance and three number rows, beside a layout group with three more number rows. The class
 * list is filled once and does not depend on the design code. fill_controls selects the record's
 * class and shows its resistance before filling the numbers. read_controls, which every store goes
 * through, takes the selected class and then the numbers.
 */
#include "ui/dialogs/rebar_dialog.h"

#include "materials/rebar.h"
#include "platform/locale_text.h"
#include "ui/commands/command_guard.h"
#include "ui/widgets/list_selection.h"
#include "ui/widgets/window_style.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qv {

TRebarDefinitionForm::TRebarDefinitionForm(QWidget* parent)
    : RecordDialog(QStringLiteral("Выбор арматуры"), QSize(781, 223), parent) {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    root->setSpacing(8);
    // With equal stretch, the two groups placed side by side share the width.
    auto* groups = new QHBoxLayout;
    groups->setSpacing(8);
    root->addLayout(groups, 1);

    auto* material = new QGroupBox(QStringLiteral(" Характеристики "), this);
    auto* material_grid = new QGridLayout(material);
    material_grid->setContentsMargins(8, 6, 8, 8);
    material_grid->setVerticalSpacing(5);
    material_grid->setColumnStretch(0, 1);
    auto* layout = new QGroupBox(QStringLiteral(" Расположение  "), this);
    auto* layout_grid = new QGridLayout(layout);
    layout_grid->setContentsMargins(8, 6, 8, 8);
    layout_grid->setVerticalSpacing(5);
    layout_grid->setColumnStretch(0, 1);
    // All number rows start in the material group; the three layout rows are moved out below.
    numbers_ = std::make_unique<NumberRows<RebarRecord>>(rebar_number_fields(), material);

    auto* class_label = make_named<QLabel>("lbl_rebar_grade", QStringLiteral(" Класс арматуры"), material);
    classes_ = make_named<QComboBox>("cmb_bx_rebar_grade", material);
    class_label->setBuddy(classes_);
    auto* R_s_n_label =
        make_named<QLabel>("lbl_R_s_n", QStringLiteral("Нормативное сопротивление растяжению, МПа:"), material);
    R_s_n_ = make_shown_value("edt_R_s_n", material);

    int row = 0;
    // Grid and row are passed in so one helper fills both groups; the row advances with each call.
    const auto add = [](QGridLayout* grid, int& row, QWidget* label, QWidget* field) {
        add_form_row(*grid, row++, label, field, 90);
    };
    // Material rows: class 0, R_s_n 1, E_s 2, safety factor 3, diameter 4; the stretch then goes
    // on row 5.
    add(material_grid, row, class_label, classes_);
    add(material_grid, row, R_s_n_label, R_s_n_);
    for (const auto field : {&RebarRecord::E_s, &RebarRecord::safety_factor, &RebarRecord::diameter}) {
        add(material_grid, row, numbers_->label(field), numbers_->edit(field));
    }
    material_grid->setRowStretch(row, 1);
    // The row count restarts for the layout group: b 0, a_u 1, a_l 2, stretch on 3.
    row = 0;
    for (const auto field : {&RebarRecord::b, &RebarRecord::a_u, &RebarRecord::a_l}) {
        numbers_->label(field)->setParent(layout);
        numbers_->edit(field)->setParent(layout);
        add(layout_grid, row, numbers_->label(field), numbers_->edit(field));
    }
    layout_grid->setRowStretch(row, 1);
    groups->addWidget(material, 1);
    groups->addWidget(layout, 1);
    root->addLayout(make_button_row("bt_btn_Ok", "bt_btn_cancel", "btn_close"));

    // The read-only R_s_n is left out of the chain.
    set_tab_order({classes_, numbers_->edit(&RebarRecord::E_s), numbers_->edit(&RebarRecord::safety_factor), numbers_->edit(&RebarRecord::diameter),
                   numbers_->edit(&RebarRecord::b), numbers_->edit(&RebarRecord::a_u), numbers_->edit(&RebarRecord::a_l)});

    set_list_items(*classes_, rebar_grade_names());
    // activated comes only from the user's choice, so the selection fill_controls makes does not
    // run it; fill_controls shows the resistance itself.
    connect(classes_, &QComboBox::activated, this,
            [this] { run_command(QStringLiteral("Выбор класса арматуры"), [this] { cmb_bx_rebar_gradeChange(); }); });
}

void TRebarDefinitionForm::fill_controls() {
    // The returned position is not needed: show_R_s_n reads the list's current index.
    select_listed_item(*classes_, record_.grade_index, record_.rebar_grade);
    show_R_s_n();
    numbers_->fill(record_);
}

void TRebarDefinitionForm::read_controls(RebarRecord& record) const {
    // Checked before the numbers, so a missing class refuses first and nothing reaches the record.
    require_selection(*classes_, QStringLiteral("Класс арматуры не выбран"));
    record.grade_index = classes_->currentIndex();
    record.rebar_grade = classes_->currentText().toStdString();
    numbers_->read(record);
}

QString TRebarDefinitionForm::get_summary() const { return QString::fromStdString(record_.rebar_grade); }

void TRebarDefinitionForm::show_R_s_n() {
    // A negative index, meaning no class is selected, blanks the value.
    const int position = classes_->currentIndex();
    R_s_n_->setText(position < 0 ? QString() : format_general(rebar_grade_entry(position).R_sn));
}

void TRebarDefinitionForm::cmb_bx_rebar_gradeChange() { show_R_s_n(); }

}  // namespace qv
