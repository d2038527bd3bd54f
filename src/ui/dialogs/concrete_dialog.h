#pragma once

#include "records/records.h"
#include "ui/dialogs/property_dialog.h"
#include "ui/widgets/number_rows.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;

namespace qv {

// The concrete: a class of the current design code's table with its table
// values shown, the density, the creep factor (SP266), the two material
// factors and the limit strain. The dialog shows its controls as they were
// left when it is shown again; only the main window's refresh and
// "Отменить" fill them from the record.
class TConcreteDefinitionForm final : public RecordDialog<ConcreteRecord> {
    Q_OBJECT

public:
    explicit TConcreteDefinitionForm(QWidget* parent = nullptr);

    void fill_controls() override;
    QString get_summary() const override;

    // The class list and the shown values of one design code; the first
    // class of the code's table is selected (not yet stored).
    void set_code_sp266();
    void set_code_sp35();


protected:
    void read_controls(ConcreteRecord& record) const override;
    void show_command() override {}

private:
    // The creep factor and the normative strengths' captions under SP266,
    // c_n and the design strengths' captions under SP35; the record's code.
    void show_code_controls(int code);
    // The table values of the listed class at `position`: normative
    // strengths and E_b under SP266; design strengths, E_b and c_n under
    // SP35. Blank without a class.
    void show_grade_values_sp266(int position);
    void show_grade_values_sp35(int position);
    // Those of the record's code.
    void show_grade_values(int position);
    void blank_grade_values();
    void cmb_bx_concrete_grade_listChange();

    std::unique_ptr<NumberRows<ConcreteRecord>> numbers_;
    QComboBox* classes_ = nullptr;
    QLineEdit* comp_strength_ = nullptr;
    QLineEdit* tens_strength_ = nullptr;
    QLineEdit* E_b_ = nullptr;
    QLineEdit* c_n_ = nullptr;
    QLabel* lbl_R_bn_ = nullptr;
    QLabel* lbl_R_b_ = nullptr;
    QLabel* lbl_R_btn_ = nullptr;
    QLabel* lbl_R_bt_ = nullptr;
    QLabel* lbl_c_n_ = nullptr;
};

}  // namespace qv
