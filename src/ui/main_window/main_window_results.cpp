// The calculation command and the results display of the main window.
#include "ui/main_window/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "analysis/number_text.h"
#include "ui/commands/command_guard.h"
#include "ui/commands/results_sets.h"
#include "ui/main_window/results_grid.h"
#include "ui/widgets/canvas_view.h"
#include "ui/widgets/diagrams.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/string_grid.h"

namespace qv {
namespace {

// The force columns of the five actions 1a, 1b, 2c, 2d and 1b + 2c + 2d.
using Column = double SectionForces::*;
constexpr Column moment_columns[] = {&SectionForces::M_1a, &SectionForces::M_1b, &SectionForces::M_2c,
                                     &SectionForces::M_2d, &SectionForces::M_total};
constexpr Column shear_columns[] = {&SectionForces::Q_1a, &SectionForces::Q_1b, &SectionForces::Q_2c,
                                    &SectionForces::Q_2d, &SectionForces::Q_total};
constexpr Column reaction_columns[] = {&SectionForces::R_1a, &SectionForces::R_1b, &SectionForces::R_2c,
                                       &SectionForces::R_2d, &SectionForces::R_total};
constexpr Column deflection_columns[] = {&SectionForces::f_1a, &SectionForces::f_1b, &SectionForces::f_2c,
                                         &SectionForces::f_2d, &SectionForces::f_total};

enum Quantity { bending_moment = 0, shear_force = 1, deflection = 2, longitudinal_shear = 3 };

// One quantity of one action along the span, read in one pass over the
// section results (a fine spacing makes them many, and each is large).
struct DiagramSeries {
    std::vector<double> positions;
    std::vector<double> values;
    std::vector<double> jumps;     // empty when the quantity has none
    std::vector<double> supports;  // the supports drawn under the beam
};

// `value` (and `jump`, unless null) of every section times `factor`; the
// supports are the end supports, and the temporary ones too when
// `temporary_supports` is set. With no value column only the supports are
// read.
template <class Results>
DiagramSeries read_series(const Results& results, Column value, Column jump, double factor, bool temporary_supports) {
    DiagramSeries series;
    const std::size_t count = results.section_results.size();
    if (value != nullptr) {
        series.positions.resize(count);
        series.values.resize(count);
        if (jump != nullptr) series.jumps.resize(count);
    }
    for (std::size_t k = 0; k < count; ++k) {
        const auto& r = results.section_results[k];
        if (r.node.is_support || (temporary_supports && r.node.is_temp_support)) series.supports.push_back(r.node.x);
        if (value == nullptr) continue;
        series.positions[k] = r.node.x;
        series.values[k] = r.forces.*value * factor;
        if (jump != nullptr) series.jumps[k] = r.forces.*jump * factor;
    }
    return series;
}

// The diagram of one action and quantity from a code's results sets. A set
// that holds no run, an action outside 0–4 and a quantity outside 0–3 leave
// the picture white.
template <class Results, class Studs>
void draw_results_diagram(Canvas& canvas, const Results& results, const Studs& studs, int impact, int quantity) {
    canvas.set_brush({color_white, BrushStyle::solid});
    canvas.fill_rect(0, 0, canvas.width(), canvas.height());
    if (impact < 0 || impact > 4 || results.section_results.empty()) return;
    const auto i = static_cast<std::size_t>(impact);
    // Temporary supports carry the steel beam of the first stage only.
    const bool temporary_supports = impact <= 1;
    const auto draw = [&](const DiagramSeries& s, bool flip) {
        draw_value_diagram(canvas, s.positions, s.values, s.jumps, s.supports, true, 2, flip);
    };
    switch (quantity) {
        case bending_moment:  // N·mm to kN·m
            draw(read_series(results, moment_columns[i], nullptr, 1e-6, temporary_supports), true);
            break;
        case shear_force:  // N to kN, the reactions as jumps
            draw(read_series(results, shear_columns[i], reaction_columns[i], 1e-3, temporary_supports), true);
            break;
        case deflection:  // mm
            draw(read_series(results, deflection_columns[i], nullptr, 1.0, temporary_supports), false);
            break;
        case longitudinal_shear:
            // N/mm is kN/m; the stud check has its own points.
            if (!studs.shear_flow_values.empty()) {
                const DiagramSeries s = read_series(results, nullptr, nullptr, 1.0, temporary_supports);
                draw_value_diagram(canvas, studs.shear_flow_positions, studs.shear_flow_values, {}, s.supports, true,
                                   2, false);
            }
            break;
        default:
            break;
    }
}

std::array<std::string, 6> combined_grid_texts(const BeamResultsSP266& results) {
    return results.combined_section.fill_combined_grid();
}
std::array<std::string, 6> combined_grid_texts(const BeamResultsSP35& results) { return results.fill_combined_grid(); }

template <std::size_t N>
void put_values(QTableWidget* grid, const std::array<std::string, N>& texts) {
    for (std::size_t i = 0; i < N; ++i) set_cell_text(grid, static_cast<int>(i) + 1, 1, QString::fromStdString(texts[i]));
}

}  // namespace

void TQuorvelMainForm::run_calculation() { calculate_code(all_records(), inputs_revision_); }

void TQuorvelMainForm::BtnCalculateClick() {
    const bool done = run_command(QStringLiteral("Расчёт"), [this] {
        gather_all_windows();
        run_calculation();
        show_results();
    });
    // Whatever stopped the command, the results on screen no longer belong
    // to the inputs on screen.
    if (!done) clear_results_display();
}

void TQuorvelMainForm::show_results() {
    const int code = project_record_.code;
    if (code == code_sp266 || code == code_sp35) {
        show_self_weights(code);
        draw_diagram();
        fill_grids(code);
    }
    set_report_enabled(true);
    PgCntrlQuorvel->setTabVisible(PgCntrlQuorvel->indexOf(tb_results), true);
    PgCntrlQuorvel->setCurrentWidget(TbShtStaticScheme);
    shown_revision_ = inputs_revision_;
}

void TQuorvelMainForm::clear_results_display() {
    shown_revision_ = 0;
    if (btn_report->isEnabled() || NOutReport->isEnabled()) set_report_enabled(false);
    const int results_page = PgCntrlQuorvel->indexOf(tb_results);
    if (PgCntrlQuorvel->isTabVisible(results_page)) PgCntrlQuorvel->setTabVisible(results_page, false);
    clear_diagram();
    edt_SW_steel_beam->clear();
    edt_SW_conc->clear();
    clear_grid_values(strng_grd_compos_sect_geom_character);
    clear_grid_values(strng_grd_concrete_sect_geom_character);
    clear_grid_values(strng_grd_steel_sect_geom_character);
    clear_grid_values(strng_grd_results);
}

void TQuorvelMainForm::clear_diagram() {
    Canvas& canvas = img_static_scheme->canvas();
    canvas.set_brush({color_white, BrushStyle::solid});
    canvas.fill_rect(0, 0, canvas.width(), canvas.height());
    img_static_scheme->update();
}

bool TQuorvelMainForm::results_current() const {
    return results_revision(project_record_.code) == inputs_revision_;
}

bool TQuorvelMainForm::results_shown() const { return shown_revision_ == inputs_revision_ && results_current(); }

void TQuorvelMainForm::show_self_weights(int code) {
    const auto write = [this](const auto& results) {
        if (results.section_results.empty()) {
            edt_SW_steel_beam->setText(QString());
            edt_SW_conc->setText(QString());
            return;
        }
        // kN/m and kN/m², as the report writes them.
        edt_SW_steel_beam->setText(QString::fromStdString(format_line_load(results.loads.steel_beam, 1000, 1000, 2)));
        edt_SW_conc->setText(QString::fromStdString(format_area_load(results.loads.SW_concrete, 1000, 1000, 2)));
    };
    if (code == code_sp266) {
        write(results_sp266());
    } else {
        write(results_sp35());
    }
}

void TQuorvelMainForm::fill_grids(int code) {
    const auto fill = [this](const auto& results, const auto& studs, std::span<const ResultsGridRow> rows) {
        put_values(strng_grd_steel_sect_geom_character, results.fill_steel_grid());
        put_values(strng_grd_concrete_sect_geom_character, results.fill_concrete_grid());
        put_values(strng_grd_compos_sect_geom_character, combined_grid_texts(results));
        show_results_grid_values(strng_grd_results, rows, results_grid_values(results, studs));
    };
    if (code == code_sp266) {
        fill(results_sp266(), stud_results_sp266(), results_grid_rows_sp266());
    } else {
        fill(results_sp35(), stud_results_sp35(), results_grid_rows_sp35());
    }
}

void TQuorvelMainForm::draw_diagram() {
    const int impact = cmb_bx_impact->currentIndex();
    const int quantity = rd_grp_internal_forces_type->item_index();
    const int code = project_record_.code;
    Canvas& canvas = img_static_scheme->canvas();
    if (drawn_diagrams_.version != results_version() || drawn_diagrams_.code != code) {
        drawn_diagrams_ = {results_version(), code, {}};
    }
    const std::pair<int, int> choice(impact, quantity);
    if (const auto drawn = drawn_diagrams_.pictures.find(choice); drawn != drawn_diagrams_.pictures.end()) {
        canvas.set_image(drawn->second);
    } else {
        if (code == code_sp266) {
            draw_results_diagram(canvas, results_sp266(), stud_results_sp266(), impact, quantity);
        } else if (code == code_sp35) {
            draw_results_diagram(canvas, results_sp35(), stud_results_sp35(), impact, quantity);
        }
        drawn_diagrams_.pictures.emplace(choice, canvas.image());
    }
    img_static_scheme->update();
}

// The choice of action and quantity is a view setting: it changes no input
// and leaves the project unmodified. While the display is cleared the diagram
// stays white, and the next complete run draws the choice.
void TQuorvelMainForm::cmb_bx_impactChange() {
    if (results_shown()) run_command(QStringLiteral("Воздействие"), [this] { draw_diagram(); });
}

void TQuorvelMainForm::rd_grp_internal_forces_typeClick() {
    if (results_shown()) run_command(QStringLiteral("Фактор"), [this] { draw_diagram(); });
}

// The grid's rows follow the code modes, before any calculation of the code.
void TQuorvelMainForm::set_results_captions_sp266() {
    lay_out_results_grid(strng_grd_results, results_grid_rows_sp266());
}

void TQuorvelMainForm::set_results_captions_sp35() {
    lay_out_results_grid(strng_grd_results, results_grid_rows_sp35());
}

}  // namespace qv
