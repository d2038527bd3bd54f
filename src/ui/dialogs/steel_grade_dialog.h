#pragma once

#include "records/records.h"
#include "ui/dialogs/property_dialog.h"
#include "ui/widgets/number_rows.h"

#include <memory>

class QComboBox;
class QLabel;
class QTableWidget;

namespace qv {

// The steel: a standard, a grade of it with its normative strengths by plate
// thickness, and the material factor. The elastic constants and the density
// are shown only; project files set them.
class TDefineSteelForm final : public RecordDialog<SteelRecord> {
    Q_OBJECT

public:
    explicit TDefineSteelForm(QWidget* parent = nullptr);

    void fill_controls() override;
    QString get_summary() const override;


protected:
    void read_controls(SteelRecord& record) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill_grade_list(int standard);
    // One row per thickness range of the selected grade; none without one.
    void fill_strength_grid();
    void place_gamma_symbol();

    void cmb_bx_standardChange();
    void cmb_bx_steel_gradesChange();

    std::unique_ptr<NumberRows<SteelRecord>> numbers_;
    QComboBox* standards_ = nullptr;
    QComboBox* grades_ = nullptr;
    QTableWidget* strength_grid_ = nullptr;
    QLabel* gamma_symbol_ = nullptr;
};

}  // namespace qv
