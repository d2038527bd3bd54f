#pragma once

#include "records/records.h"
#include "ui/number_rows.h"
#include "ui/property_dialog.h"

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
// The plan is always painted from the record. The inputs reach the record in
// the handlers that change the plan (showing the dialog, leaving a changed
// spacing edit, the mouse leaving it, a studs-per-row list, "Применить"):
// each validates first, refuses a layout of more rows than the calculation
// takes, then stores and repaints; a refusal shows its message once there
// and leaves record and plan as they were.
class TStudDefinitionForm final : public PropertyDialog {
    Q_OBJECT

public:
    explicit TStudDefinitionForm(QWidget* parent = nullptr);

    void fill_controls() override;
    void gather_controls() override;
    void validate_controls() override;
    QString get_summary() const override;

    // The per-corrugation check boxes are offered under SP266 only; hidden,
    // they keep their states and are still stored.
    void set_code_sp266();
    void set_code_sp35();
    // The beam span (mm) the stud layout picture is drawn for; the main
    // window hands it over before each showing.
    void set_beam_span(double span);
    double beam_span() const { return beam_span_; }

    StudRecord& record() { return record_; }
    const StudRecord& record() const { return record_; }

protected:
    void apply_command() override;
    void close_command() override;
    void show_command() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_stud_dimensions();
    // Refuses, with the calculation's message, spacings that would give the
    // span more stud rows than the calculation lays out.
    void check_layout() const;
    // Validate, check the layout, store, repaint.
    void store_and_repaint();
    void processing_stud_layout_input(QObject* sender);
    void cmb_bx_stud_part_numberChange();

    StudRecord record_;
    double beam_span_ = 0;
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
