#pragma once

#include "records/records.h"
#include "ui/dialogs/property_dialog.h"
#include "ui/widgets/number_rows.h"

#include <memory>

class QComboBox;
class QLineEdit;

namespace qv {

// The slab reinforcement: the class with its normative strength shown, the
// modulus, the material factor, the bar diameter and spacing and the covers
// of the two layers.
class TRebarDefinitionForm final : public RecordDialog<RebarRecord> {
    Q_OBJECT

public:
    explicit TRebarDefinitionForm(QWidget* parent = nullptr);

    void fill_controls() override;
    QString get_summary() const override;


protected:
    void read_controls(RebarRecord& record) const override;

private:
    // R_sn of the selected class; blank without one.
    void show_R_s_n();
    void cmb_bx_rebar_gradeChange();

    std::unique_ptr<NumberRows<RebarRecord>> numbers_;
    QComboBox* classes_ = nullptr;
    QLineEdit* R_s_n_ = nullptr;
};

}  // namespace qv
