/*
 * Builds the concrete dialog and moves values between its controls and the concrete record. The
 * class list and the read-only table values follow the record's design code: a code setter swaps
 * the captions and rows shown, refills the list and shows the first class. fill_controls selects
 * the record's class and shows its values and numbers. read_controls, which every store goes
 * through, takes the selected class's name and index and then the numbers. Choosing a class in the
 * list only changes what is shown until the next store.
 */
#include "ui/dialogs/concrete_dialog.h"

#include "materials/concrete_classes.h"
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

#include <initializer_list>

namespace qv {

TConcreteDefinitionForm::TConcreteDefinitionForm(QWidget* parent)
    : RecordDialog(QStringLiteral(" Выбор бетона"), QSize(458, 330), parent) {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    root->setSpacing(8);

    auto* class_row = new QHBoxLayout;
    auto* class_label =
        make_named<QLabel>("lbl_concrete_grade", QStringLiteral("Класс бетона по прочности на сжатие"), this);
    classes_ = make_named<QComboBox>("cmb_bx_concrete_grade_list", this);
    classes_->setMinimumWidth(90);
    class_label->setBuddy(classes_);
    class_row->addWidget(class_label);
    class_row->addWidget(classes_);
    class_row->addStretch(1);
    root->addLayout(class_row);

    auto* values = new QGroupBox(QStringLiteral(" Характеристики "), this);
    auto* grid = new QGridLayout(values);
    grid->setContentsMargins(8, 6, 8, 8);
    grid->setVerticalSpacing(5);
    grid->setColumnStretch(0, 1);
    // The number rows get the group box too, so their labels and edits can sit in its grid beside
    // the shown values.
    numbers_ = std::make_unique<NumberRows<ConcreteRecord>>(concrete_number_fields(), values);

    // The four shown values are table values of the selected class; read_controls does not read
    // them, so they reach no record.
    comp_strength_ = make_shown_value("edt_comp_strength", values);
    tens_strength_ = make_shown_value("edt_tens_strength", values);
    E_b_ = make_shown_value("edt_E_b", values);
    c_n_ = make_shown_value("edt_c_n", values);
    lbl_R_bn_ = make_named<QLabel>(
        "lbl_R_bn", QStringLiteral("Нормативное сопротивление бетона при сжатии Rbn, МПа:"), values);
    lbl_R_b_ =
        make_named<QLabel>("lbl_R_b", QStringLiteral("Расчётное сопротивление бетона при сжатии Rb, МПа:"), values);
    lbl_R_btn_ = make_named<QLabel>(
        "lbl_R_btn", QStringLiteral("Нормативное сопротивление бетона при растяжении Rbtn, МПа:"), values);
    lbl_R_bt_ = make_named<QLabel>(
        "lbl_R_bt", QStringLiteral("Расчётное сопротивление бетона при растяжении Rbt, МПа:"), values);
    auto* lbl_E_b = make_named<QLabel>("lbl_E_b", QStringLiteral("Начальный модуль упругости Eb, МПа:"), values);
    lbl_c_n_ = make_named<QLabel>("lbl_c_n", QStringLiteral("Нормативная деформация ползучести бетона"), values);

    // The normative and the design strengths share their edits: the two
    // captions of each stand in one place, one of them shown. The creep
    // factor (SP266) and the creep measure c_n (SP35) have rows of their own,
    // one of them hidden. (A grid cell shared with a hidden widget would lose
    // the spacing above its row.)
    const auto caption_pair = [values](QLabel* first, QLabel* second) {
        // Zero margins and spacing, so with one caption hidden the pair is the height of the
        // caption left shown and lines up like a single label.
        auto* pair = new QWidget(values);
        auto* column = new QVBoxLayout(pair);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(first);
        column->addWidget(second);
        return pair;
    };
    int row = 0;
    // Each call takes the next grid row, so the order of the calls below is the order on screen.
    const auto add = [&grid, &row](QWidget* label, QLineEdit* edit) { add_form_row(*grid, row++, label, edit, 70); };
    // Rows in order: compressive strength 0, tensile strength 1, E_b 2, density 3, creep factor 4,
    // c_n 5, gamma_b 6, gamma_bt 7, limit strain 8.
    add(caption_pair(lbl_R_bn_, lbl_R_b_), comp_strength_);
    add(caption_pair(lbl_R_btn_, lbl_R_bt_), tens_strength_);
    add(lbl_E_b, E_b_);
    add(numbers_->label(&ConcreteRecord::density), numbers_->edit(&ConcreteRecord::density));
    add(numbers_->label(&ConcreteRecord::phi_b_cr), numbers_->edit(&ConcreteRecord::phi_b_cr));
    add(lbl_c_n_, c_n_);
    for (const auto field : {&ConcreteRecord::gamma_b, &ConcreteRecord::gamma_bt, &ConcreteRecord::epsilon_b_lim}) add(numbers_->label(field), numbers_->edit(field));
    // Row is 9 here: an empty row that takes the spare height, so the rows keep to the top.
    grid->setRowStretch(row, 1);
    root->addWidget(values, 1);
    root->addLayout(make_button_row("btn_OK", "btn_cancel", "btn_close"));

    // Only controls the user edits are chained; the shown values and c_n are left out, and the
    // three buttons follow.
    set_tab_order({classes_, numbers_->edit(&ConcreteRecord::density), numbers_->edit(&ConcreteRecord::phi_b_cr), numbers_->edit(&ConcreteRecord::gamma_b),
                   numbers_->edit(&ConcreteRecord::gamma_bt), numbers_->edit(&ConcreteRecord::epsilon_b_lim)});

    // activated comes only from the user's choice, not from the selections the code setters and
    // fill_controls make, so those show their values themselves.
    connect(classes_, &QComboBox::activated, this, [this] {
        run_command(QStringLiteral("Выбор класса бетона"), [this] { cmb_bx_concrete_grade_listChange(); });
    });

    // The record's code is SP266 until the main window says otherwise.
    set_code_sp266();
    // Comes after the code setter, since the record's class is looked up in the list that setter
    // has just filled.
    fill_controls();
}

void TConcreteDefinitionForm::show_code_controls(int code) {
    // Any code but SP35 shows the SP266 controls, while record_.code keeps the code as given.
    const bool sp266 = code != code_sp35;
    const std::initializer_list<QWidget*> sp266_controls = {numbers_->label(&ConcreteRecord::phi_b_cr), numbers_->edit(&ConcreteRecord::phi_b_cr),
                                                            lbl_R_bn_, lbl_R_btn_};
    const std::initializer_list<QWidget*> sp35_controls = {lbl_c_n_, c_n_, lbl_R_b_, lbl_R_bt_};
    for (QWidget* control : sp266_controls) control->setVisible(sp266);
    for (QWidget* control : sp35_controls) control->setVisible(!sp266);
    // Set directly, not through store_record, so no record_stored is announced for a code switch.
    record_.code = code;
}

void TConcreteDefinitionForm::set_code_sp266() {
    show_code_controls(code_sp266);
    set_list_items(*classes_, concrete_class_names_sp266());
    // The record's class and index stay as they were until a store reads the list.
    select_position(*classes_, 0);
    show_grade_values_sp266(0);
}

void TConcreteDefinitionForm::set_code_sp35() {
    show_code_controls(code_sp35);
    set_list_items(*classes_, concrete_class_names_sp35());
    select_position(*classes_, 0);
    show_grade_values_sp35(0);
}

void TConcreteDefinitionForm::blank_grade_values() {
    // c_n_ is included, since show_grade_values_sp266 does not write it.
    for (QLineEdit* edit : {comp_strength_, tens_strength_, E_b_, c_n_}) edit->clear();
}

void TConcreteDefinitionForm::show_grade_values_sp266(int position) {
    // A negative position means no selection, as an empty list gives.
    if (position < 0) return blank_grade_values();
    const auto values = concrete_class_properties_sp266(position);
    comp_strength_->setText(format_general(values.R_bn));
    tens_strength_->setText(format_general(values.R_btn));
    // c_n_ keeps what it showed; its row is hidden under this code.
    E_b_->setText(format_general(values.E_b));
}

void TConcreteDefinitionForm::show_grade_values_sp35(int position) {
    if (position < 0) return blank_grade_values();
    const auto values = concrete_class_properties_sp35(position);
    // The same two edits as under SP266, here holding the design strengths under the SP35
    // captions.
    comp_strength_->setText(format_general(values.R_b));
    tens_strength_->setText(format_general(values.R_bt));
    E_b_->setText(format_general(values.E_b));
    c_n_->setText(format_general(values.c_n));
}

void TConcreteDefinitionForm::show_grade_values(int position) {
    if (record_.code == code_sp35) {
        show_grade_values_sp35(position);
    } else {
        show_grade_values_sp266(position);
    }
}

void TConcreteDefinitionForm::fill_controls() {
    // The position select_listed_item settles on drives the shown values, so a negative one blanks
    // them; the numbers come from the record either way.
    show_grade_values(select_listed_item(*classes_, record_.grade_index, record_.conc_grade));
    numbers_->fill(record_);
}

// The creep factor is checked in both codes, also while it is hidden.
void TConcreteDefinitionForm::read_controls(ConcreteRecord& record) const {
    // The selection is checked before any number, so an empty list refuses first; `record` is the
    // copy checked_record made, so a refusal leaves record_ as it was.
    require_selection(*classes_, QStringLiteral("Класс бетона не выбран"));
    record.conc_grade = classes_->currentText().toStdString();
    record.grade_index = classes_->currentIndex();
    numbers_->read(record);
}

// From the stored record, not the list, so a class chosen but not stored does not reach the panel.
QString TConcreteDefinitionForm::get_summary() const { return QString::fromStdString(record_.conc_grade); }

// Only the shown table values follow the choice; the record gets it at the next store.
void TConcreteDefinitionForm::cmb_bx_concrete_grade_listChange() { show_grade_values(classes_->currentIndex()); }

}  // namespace qv
