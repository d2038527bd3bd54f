#pragma once

#include "materials/rolled_catalogue.h"
#include "records/records.h"
#include "ui/dialogs/property_dialog.h"
#include "ui/widgets/number_rows.h"

#include <memory>

class QButtonGroup;
class QComboBox;
class QTableWidget;
class QTabWidget;

namespace qv {

class CanvasView;
class Canvas;
class WeldedSection;

// The steel section: a rolled I-section chosen by series and profile, with its
// properties and a sketch, or a welded I-section of six plate sizes, with its
// sketch. The active page is the section kind, stored like every other input.
class TSteelSectionForm final : public RecordDialog<SteelSectionRecord> {
    Q_OBJECT

public:
    explicit TSteelSectionForm(QWidget* parent = nullptr);

    void fill_controls() override;
    QString get_summary() const override;


protected:
    void read_controls(SteelSectionRecord& record) const override;

private:
    void fill_profile_list(int series);
    // The selected profile's properties in the grid and its sketch; both stay
    // blank without a selection. A profile the catalogue holds no values for
    // throws CalculationError after blanking them.
    void show_profile_data();
    void blank_profile_data();
    void fill_property_grid(const RolledProfileData& data);
    // The welded sketch of `plates`' six sizes.
    void draw_welded_sketch(const SteelSectionRecord& plates);
    // The welded sketch of the record, after a fill or a store. A fill or a
    // store of the hidden dialog (start-up, opening a project, the main
    // window's gather) leaves it stale; it is drawn when the dialog is shown.
    void show_stored_welded_sketch();
    void showEvent(QShowEvent* event) override;

    void rd_grp_rolled_sect_typeClick(int series);
    void cmb_bx_rolled_sect_numChange();
    void edt_weld_sect_exit();

    std::unique_ptr<NumberRows<SteelSectionRecord>> plates_;
    QTabWidget* pages_ = nullptr;
    QButtonGroup* series_ = nullptr;
    bool welded_sketch_stale_ = false;
    QComboBox* profiles_ = nullptr;
    QTableWidget* property_grid_ = nullptr;
    CanvasView* rolled_sketch_ = nullptr;
    CanvasView* welded_sketch_ = nullptr;
};

// The rolled sketch: the outline with its root fillets, the axis marker and
// the dimensions bf, h, tf and tw, drawn over the whole canvas.
void draw_rolled_sketch(Canvas& canvas, const RolledProfileData& data);

// The welded sketch: the outline scaled into the canvas, the upper flange
// width and the height dimensioned, the axis marker in the middle. Plates that
// give no positive finite scale leave the framed white canvas.
void draw_welded_sketch(Canvas& canvas, const WeldedSection& section);

}  // namespace qv
