#pragma once

#include "records/records.h"
#include "ui/dialogs/property_dialog.h"
#include "ui/widgets/number_rows.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qv {

class Canvas;
class CanvasView;

// The studs: the designation with its diameter and height shown, the yield
// strength and working-condition factor, the spacings and studs per row in
// the end thirds and in the middle third, and (SP266) whether several studs
// stand in one corrugation. Below, a plan of the stud rows along the span.
//
// The plan shows the record when the controls are filled from it, and the
// inputs as typed once they pass the checks: leaving a changed spacing edit,
// the mouse leaving it, or a studs-per-row list validates the inputs, refuses
// a layout of more rows than the calculation takes, and repaints the plan
// without storing anything; a refusal shows its message once there and the
// plan keeps what it showed. Only "Применить", "Закрыть" and the main
// window's gather store.
class TStudDefinitionForm final : public RecordDialog<StudRecord> {
    Q_OBJECT

public:
    explicit TStudDefinitionForm(QWidget* parent = nullptr);

    void fill_controls() override;
    QString get_summary() const override;

    // The per-corrugation check boxes are offered under SP266 only; hidden,
    // they keep their states and are still stored.
    void set_code_sp266();
    void set_code_sp35();
    // The beam span (mm) the stud layout picture is drawn for; the main
    // window hands it over before each showing.
    void set_beam_span(double span);
    double beam_span() const { return beam_span_; }


protected:
    void read_controls(StudRecord& record) const override;
    // "Применить" and "Закрыть" refuse a layout the calculation would not
    // take, then store as every dialog does (prepare_store).
    void apply_command() override;
    void close_command() override;

private:
    void show_stud_dimensions();
    // The inputs, checked; spacings that would give the span more stud rows
    // than the calculation lays out are refused with the calculation's
    // message.
    StudRecord checked_layout() const;
    // The plan of `values`.
    void show_plan(const StudRecord& values);
    // Validate, check the layout, show the plan of the inputs.
    void update_plan();
    // True when every input as typed passes the checks, the layout's
    // included; nothing is said either way.
    bool inputs_pass_unsaid() const;
    // A changed spacing edit left or a row list changed: the plan of the
    // inputs, checked. The mouse leaving an edit redraws only when the
    // inputs pass, and says nothing otherwise.
    void processing_stud_layout_input(QObject* sender, bool by_mouse = false);
    void cmb_bx_stud_part_numberChange();

    double beam_span_ = 0;
    StudRecord plan_;  // what the plan shows
    std::unique_ptr<NumberRows<StudRecord>> numbers_;
    QComboBox* studs_ = nullptr;
    QLineEdit* stud_diameter_ = nullptr;
    QLineEdit* stud_height_ = nullptr;
    QComboBox* edge_rows_ = nullptr;
    QComboBox* middle_rows_ = nullptr;
    QCheckBox* several_middle_ = nullptr;
    QCheckBox* several_edge_ = nullptr;
    CanvasView* layout_box_ = nullptr;
    bool processing_ = false;
};

// The plan of the stud rows for `span`, edge distance 50 mm, from the record:
// the numbers of rows; six schematic rows (two of each end third, two of the
// middle third, not to scale) with their studs; the span and the chain of
// spacings dimensioned; the outline of the top flange. A span whose third is not above 50 mm (or none)
// and spacings without a layout give the white picture with a line saying so.
void draw_layout(Canvas& canvas, const StudRecord& record, double span);

}  // namespace qv
