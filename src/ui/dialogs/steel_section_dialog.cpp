/*
 * Provides a two-page dialog for a steel I-section, plus the free functions that draw its sketches
 * on a Canvas. The rolled page picks a series with radio buttons and a profile from the catalogue,
 * then shows the profile's properties in a grid and as a sketch. The welded page takes six plate
 * sizes and sketches them. fill_controls loads the record with the series group's signals blocked,
 * then fills the profile list, selects the profile, shows its data, redraws the welded sketch and
 * picks the page. When a plate edit loses focus, the welded sketch is redrawn from the typed
 * sizes. After each store it is redrawn from the record, or the redraw is put off to showEvent
 * through welded_sketch_stale_ while the dialog is hidden.
 */
#include "ui/dialogs/steel_section_dialog.h"

#include "analysis/number_text.h"
#include "materials/calculation_error.h"
#include "materials/numeric_helpers.h"
#include "materials/steel_section.h"
#include "platform/locale_text.h"
#include "ui/commands/command_guard.h"
#include "ui/dialogs/edit_left_watcher.h"
#include "ui/widgets/canvas_view.h"
#include "ui/widgets/diagrams.h"
#include "ui/widgets/list_selection.h"
#include "ui/widgets/sketches.h"
#include "ui/widgets/window_style.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace qv {
namespace {

// Each caption's index is its radio button id and the series number; fill_profile_list accepts 0
// to 5.
const char* const series_captions[] = {
    "Балочный нормальный (Б) ", "Широкополочный (Ш) ",      "Колонный (К) ",
    "Свайный (С)",              "Балочный дополнит. (ДБ) ", "Колонный дополнит. (ДК) ",
};

// Row captions of the property grid; "c" in "cм" is the Latin letter.
const char* const property_captions[] = {
    "h (мм)", "bf (мм)", "tw (мм)", "tf (мм)", "A (cм2)", "Ixx (cм4)", "ix (мм)",
};
// Must equal the number of property_captions, which is also the number of values
// fill_property_grid writes.
constexpr int property_rows = 7;

// Whole numbers with no decimals.
QString number_text(double v) { return QString::fromStdString(format_fixed(v, 0)); }

}  // namespace

// The scale s is the smallest of three fits: each flange width within the canvas less 35 pixels,
// and the height within the canvas less 30. For W 151, H 169, b 100 and height 200, that is
// min(1.16, 1.16, 0.695) = 0.695.
void draw_rolled_sketch(Canvas& canvas, const RolledProfileData& d) {
    const int W = canvas.width();
    const int H = canvas.height();
    canvas.set_brush({color_white, BrushStyle::solid});
    canvas.rectangle(0, 0, W, H);

    const double height = d.h_w + d.t_f2 + d.t_f1;
    const float s = static_cast<float>(std::min({(W - 35) / d.b_f1, (W - 35) / d.b_f2, (H - 30) / height}));
    // A scale that is not positive or not finite (zero sizes, for example) leaves only the white
    // background.
    if (!(s > 0) || !std::isfinite(s)) return;

    // Y0 centres the section vertically and then moves it 10 pixels down; X_u and X_l centre the
    // upper and lower flanges horizontally.
    const int Y0 = to_pixel((H - height * s) * 0.5 + 10);
    const int X_u = to_pixel((W - d.b_f2 * s) * 0.5);
    const int X_l = to_pixel((W - d.b_f1 * s) * 0.5);
    const double rs = d.r * s;
    // rs is the fillet radius in pixels. k is rs less a fixed fraction of it, rounded to whole
    // pixels, and places the middle point of each fillet.
    const double k = round_to_decimals(rs - 0.7071476856083131 * rs, 0);
    // Both flanges are drawn with the upper flange's width and thickness.
    const double xr_u = X_u + (d.b_f2 + d.t_w) / 2 * s;
    const double xl_u = X_u + (d.b_f2 - d.t_w) / 2 * s;
    const double xr_l = X_l + (d.b_f2 + d.t_w) / 2 * s;
    const double yu = Y0 + d.t_f2 * s;
    const double yl = Y0 + (d.t_f2 + d.h_w) * s;
    // The bottom edge also uses the upper flange thickness, twice.
    const double yb = Y0 + (2 * d.t_f2 + d.h_w) * s;
    const double right_u = X_u + d.b_f2 * s;
    const double right_l = X_l + d.b_f2 * s;
    const auto P = [](double x, double y) { return QPoint(to_pixel(x), to_pixel(y)); };
    // Each root fillet is two straight pieces through its 45° point.
    const std::array<QPoint, 21> outline = {
        P(X_u, Y0),          P(right_u, Y0),      P(right_u, yu),      P(xr_u + rs, yu),    P(xr_u + k, yu + k),
        P(xr_u, yu + rs),    P(xr_u, yl - rs),    P(xr_l + k, yl - k), P(xr_l + rs, yl),    P(right_l, yl),
        P(right_l, yb),      P(X_l, yb),          P(X_l, yl),          P(xl_u - rs, yl),    P(xl_u - k, yl - k),
        P(xl_u, yl - rs),    P(xl_u, yu + rs),    P(xl_u - k, yu + k), P(xl_u - rs, yu),    P(X_u, yu),
        P(X_u, Y0),
    };

    canvas.set_brush_color(color_medium_grey);
    canvas.polygon(outline);
    canvas.set_brush_color(color_white);

    // The axis marker in the middle of the section.
    const QPoint c((outline[0].x() + outline[1].x()) / 2, (outline[0].y() + outline[11].y()) / 2);
    // c lies midway between the ends of the top edge and midway between the top edge (outline[0])
    // and the bottom edge (outline[11]).
    canvas.set_pen_width(1);
    // Two 40-pixel arrows, one up and one to the right. Each head is filled black, then the brush
    // goes back to white for the next head and for the centre circle.
    for (const QPoint tip : {QPoint(c.x(), c.y() - 40), QPoint(c.x() + 40, c.y())}) {
        ArrowLine arrow(c, tip, 0, 10);
        arrow.compute();
        canvas.polyline(arrow.shaft);
        canvas.set_brush_color(color_black);
        canvas.polygon(arrow.head);
        canvas.set_brush_color(color_white);
    }
    canvas.ellipse(c.x() - 4, c.y() - 4, c.x() + 4, c.y() + 4);
    canvas.set_brush_style(BrushStyle::clear);
    canvas.text_out(c.x() + 6, c.y() - 40, QStringLiteral("Y"));
    canvas.text_out(c.x() + 40, c.y() - 16, QStringLiteral("X"));
    canvas.set_brush_style(BrushStyle::solid);

    canvas.set_brush_style(BrushStyle::clear);
    // Dimension endpoints are outline indices: 0 to 1 is the top edge, 11 to 0 the full height, 1
    // to 2 the flange thickness, and 15 to 6 runs across the web.
    draw_dimension_line(canvas, outline[0], outline[1], false, -1, QStringLiteral("bf"), 13, 0, 0, 0);
    draw_dimension_line(canvas, outline[11], outline[0], true, -1, QStringLiteral("h"), 6, 0, 4, 0);
    draw_dimension_line(canvas, outline[1], outline[2], true, 1, QStringLiteral("tf"), 6, 0, -4,
                        (outline[1].y() - outline[2].y()) / 2 - 4);
    draw_dimension_line(canvas, outline[15], outline[6], false, -1, QStringLiteral("tw"), 30, 0, 13, 0);
}

// The scale fits the total height and the wider flange into the canvas, each less 60 pixels.
void draw_welded_sketch(Canvas& canvas, const WeldedSection& section) {
    const int w = canvas.width();
    const int h = canvas.height();
    canvas.set_brush({color_white, BrushStyle::solid});
    canvas.set_pen_color(color_black);
    canvas.rectangle(0, 0, w, h);

    const double height =
        section.web_height() + section.lower_flange_thickness() + section.upper_flange_thickness();
    const double width = std::max(section.upper_flange_width(), section.lower_flange_width());
    const double s = std::min((h - 60) / height, (w - 60) / width);
    if (!(s > 0) || !std::isfinite(s)) return;

    // Outline points in whole millimetres, moved so that the web's centre
    // line is in the middle and the top 30 pixels below the edge, then scaled.
    const std::array<PixelPoint, 12> mm = section.outline_points();
    std::array<QPoint, 12> points;
    for (std::size_t i = 0; i < mm.size(); ++i) {
        // Each point is moved by half the canvas width and by 30 pixels, both in millimetres at
        // this scale, then cut to whole millimetres and scaled. With w 190 and s 0.5, x moves by
        // 95 / 0.5 = 190 mm, which is 95 pixels. w / 2 is integer division.
        const double x = std::trunc(mm[i].x + (w / 2) / s);
        const double y = std::trunc(mm[i].y + 30 / s);
        points[i] = QPoint(to_pixel(x * s), to_pixel(y * s));
    }
    canvas.set_brush_color(color_medium_grey);
    canvas.polygon(points);

    // Points 11 to 0 carry the upper flange width and points 11 to 6 the section height, each with
    // two decimals.
    SketchDimension(points[11], points[0], QString::fromStdString(format_fixed(section.upper_flange_width(), 2)), 10,
                    0)
        .draw(canvas);
    SketchDimension(points[11], points[6], QString::fromStdString(format_fixed(section.section_height(), 2)), 10, 1)
        .draw(canvas);
    // The axes are drawn at the canvas centre, not at the section's centre.
    SketchAxes(canvas).draw(QPoint(w / 2, h / 2));
}

TSteelSectionForm::TSteelSectionForm(QWidget* parent)
    : RecordDialog(QStringLiteral("Выбор стального сечения"), QSize(527, 293), parent) {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 6, 6, 6);
    root->setSpacing(6);

    pages_ = make_named<QTabWidget>("pg_cntrl_sect_type", this);
    root->addWidget(pages_, 1);

    // Rolled page: series, profile, properties, sketch.
    auto* rolled = make_named<QWidget>("TabSheet_Standart");
    auto* rolled_row = new QHBoxLayout(rolled);
    rolled_row->setContentsMargins(6, 6, 6, 6);
    rolled_row->setSpacing(8);

    auto* series_box = make_named<QGroupBox>("rd_grp_rolled_sect_type", rolled);
    auto* series_column = new QVBoxLayout(series_box);
    series_column->setContentsMargins(6, 4, 6, 4);
    series_column->setSpacing(2);
    // The radio group gives ids 0 to 5, so checkedId is the series number, or -1 with no button
    // checked.
    series_ = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        auto* item = new QRadioButton(QString::fromUtf8(series_captions[i]), series_box);
        item->setObjectName(QStringLiteral("rd_grp_rolled_sect_type_%1").arg(i));
        series_->addButton(item, i);
        series_column->addWidget(item);
    }
    rolled_row->addWidget(series_box, 0, Qt::AlignTop);

    auto* profile_column = new QVBoxLayout;
    profile_column->setSpacing(3);
    auto* profile_label = make_named<QLabel>("Label10", QStringLiteral("Номер профиля"), rolled);
    profiles_ = make_named<QComboBox>("cmb_bx_rolled_sect_num", rolled);
    profile_label->setBuddy(profiles_);
    // The row count is fixed here. Every value cell gets an item, so blank_profile_data and
    // fill_property_grid can call setText on item(row, 1) without a null check.
    property_grid_ = make_named<QTableWidget>("StringGrid_B", property_rows, 2, rolled);
    property_grid_->horizontalHeader()->hide();
    property_grid_->verticalHeader()->hide();
    property_grid_->verticalHeader()->setDefaultSectionSize(18);
    property_grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    property_grid_->setSelectionMode(QAbstractItemView::NoSelection);
    property_grid_->setFocusPolicy(Qt::NoFocus);
    property_grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    property_grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < property_rows; ++row) {
        property_grid_->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(property_captions[row])));
        property_grid_->setItem(row, 1, new QTableWidgetItem);
    }
    // Columns of 52 pixels, wider where the face needs it for a caption or
    // the largest values of the catalogue.
    const QFontMetrics metrics(font());
    // For example, a caption 50 pixels wide gives max(52, 58) = 58 pixels for each column.
    const int column = std::max(52, metrics.horizontalAdvance(QStringLiteral("Ixx (cм4)")) + 8);
    property_grid_->setColumnWidth(0, column);
    property_grid_->setColumnWidth(1, column);
    // The fixed size holds exactly two columns and seven 18-pixel rows inside the frame, which is
    // why both scroll bars are off.
    property_grid_->setFixedSize(2 * column + 2 * property_grid_->frameWidth(),
                                 property_rows * 18 + 2 * property_grid_->frameWidth());
    profile_column->addWidget(profile_label);
    profile_column->addWidget(profiles_);
    profile_column->addSpacing(4);
    profile_column->addWidget(property_grid_);
    profile_column->addStretch(1);
    rolled_row->addLayout(profile_column);

    rolled_sketch_ = make_named<CanvasView>("Image_stand", rolled);
    rolled_sketch_->setFixedSize(151, 169);
    rolled_row->addWidget(rolled_sketch_, 0, Qt::AlignTop);
    rolled_row->addStretch(1);
    pages_->addTab(rolled, QStringLiteral("Прокатной двутавр ГОСТ Р 57837"));

    // Welded page: six plate sizes and the sketch.
    auto* welded = make_named<QWidget>("tb_sheet_welded_profile");
    auto* welded_row = new QHBoxLayout(welded);
    welded_row->setContentsMargins(6, 2, 6, 2);
    welded_row->setSpacing(8);
    auto* geometry = new QGroupBox(QStringLiteral(" Геометрия сечения "), welded);
    auto* geometry_grid = new QGridLayout(geometry);
    geometry_grid->setVerticalSpacing(6);
    plates_ = std::make_unique<NumberRows<SteelSectionRecord>>(steel_section_number_fields(), geometry);
    // When a watched plate edit loses focus, edt_weld_sect_exit runs as a named command.
    auto* plate_left = new EditLeftWatcher(
        [this](QLineEdit&, bool) { run_command(QStringLiteral("Ввод размеров сечения"), [this] { edt_weld_sect_exit(); }); },
        false, this);
    int row = 0;
    for (const auto& plate : plates_->rows()) {
        plate_left->watch(plate.edit);
        add_form_row(*geometry_grid, row++, plate.label, plate.edit, 70);
    }
    geometry_grid->setRowStretch(row, 1);
    welded_row->addWidget(geometry, 0, Qt::AlignTop);
    welded_sketch_ = make_named<CanvasView>("img_weld_sect", welded);
    welded_sketch_->setFixedSize(190, 210);
    welded_row->addWidget(welded_sketch_, 0, Qt::AlignVCenter);
    welded_row->addStretch(1);
    pages_->addTab(welded, QStringLiteral("Сварной двутавр"));

    root->addLayout(make_button_row("btk_ok", "btn_cancel", "btn_close"));
    // A click on "Отменить" drops what was typed without checking it first.
    plate_left->pass_focus_to(findChild<QPushButton*>(QStringLiteral("btn_cancel")));

    set_tab_order({pages_, series_->button(0), profiles_, plates_->edit(&SteelSectionRecord::upper_fl_width),
                   plates_->edit(&SteelSectionRecord::upper_fl_thick), plates_->edit(&SteelSectionRecord::lower_fl_width), plates_->edit(&SteelSectionRecord::lower_fl_thick),
                   plates_->edit(&SteelSectionRecord::web_height), plates_->edit(&SteelSectionRecord::web_thick)});

    // idToggled fires for the button being unchecked as well; only the checked one is handled, so
    // a switch runs the handler once.
    connect(series_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) run_command(QStringLiteral("Выбор типа профиля"), [this, id] { rd_grp_rolled_sect_typeClick(id); });
    });
    connect(profiles_, &QComboBox::activated, this,
            [this] { run_command(QStringLiteral("Выбор профиля"), [this] { cmb_bx_rolled_sect_numChange(); }); });
    // Whatever stored (a button, the main window), the welded sketch shows
    // the record as a fresh showing draws it: the focus passing to
    // "Отменить" skips the plate check that would have redrawn it.
    connect(this, &PropertyDialog::record_stored, this, [this] { show_stored_welded_sketch(); });
}

void TSteelSectionForm::fill_controls() {
    plates_->fill(record_);
    // The stored series may be out of range; both the buttons and the profile list deal with that
    // below.
    const int series = record_.rolled_sect_type;
    {
        // The list, the profile and its data follow below in one go.
        const QSignalBlocker quiet(series_);
        // An out-of-range series has no button. An exclusive group will not let its checked button
        // be unchecked, so exclusivity is turned off around clearing it.
        if (QAbstractButton* item = series_->button(series)) {
            item->setChecked(true);
        } else if (QAbstractButton* checked = series_->checkedButton()) {
            series_->setExclusive(false);
            checked->setChecked(false);
            series_->setExclusive(true);
        }
    }
    fill_profile_list(series);
    select_listed_item(*profiles_, record_.profile_index, record_.name);
    try {
        show_profile_data();
    } catch (const CalculationError&) {
        // A profile without catalogue values: the grid and sketch stay blank;
        // the calculation names the profile.
    }
    show_stored_welded_sketch();
    // Page 1 for a welded section, page 0 for anything else.
    pages_->setCurrentIndex(record_.sect_type == section_welded ? 1 : 0);
}

// The plates are checked whatever the page: a rolled section cannot be
// stored while a plate edit holds a refused value.
void TSteelSectionForm::read_controls(SteelSectionRecord& record) const {
    // A profile must be selected even when the welded page is the current one.
    require_selection(*profiles_, QStringLiteral("Номер профиля не выбран"));
    plates_->read(record);
    record.name = profiles_->currentText().toStdString();
    record.sect_type = pages_->currentIndex();
    record.profile_index = profiles_->currentIndex();
    record.rolled_sect_type = series_->checkedId();
}

QString TSteelSectionForm::get_summary() const {
    // A rolled section's summary is its profile name. A welded one shows the wider flange and the
    // total height: widths 200 and 250 with plates 10, 400 and 12 give "Св. 250x422".
    if (record_.sect_type != section_welded) return QString::fromStdString(record_.name);
    const double width = std::max(record_.upper_fl_width, record_.lower_fl_width);
    const double height = record_.upper_fl_thick + record_.web_height + record_.lower_fl_thick;
    return QStringLiteral("Св. ") + number_text(width) + QStringLiteral("x") + number_text(height);
}

void TSteelSectionForm::fill_profile_list(int series) {
    // Only 0 to 5, the six series, have profile lists; anything else empties the combo.
    if (series < 0 || series >= 6) {
        profiles_->clear();
        return;
    }
    set_list_items(*profiles_, rolled_profile_names(series));
}

void TSteelSectionForm::showEvent(QShowEvent* event) {
    PropertyDialog::showEvent(event);
    // A redraw put off while the dialog was hidden is done once, when it is next shown.
    if (welded_sketch_stale_) {
        welded_sketch_stale_ = false;
        draw_welded_sketch(record_);
    }
}

void TSteelSectionForm::show_stored_welded_sketch() {
    // While the dialog is hidden the sketch is only marked as stale; showEvent draws it later.
    welded_sketch_stale_ = !isVisible();
    if (!welded_sketch_stale_) draw_welded_sketch(record_);
}

void TSteelSectionForm::blank_profile_data() {
    for (int row = 0; row < property_rows; ++row) property_grid_->item(row, 1)->setText(QString());
    Canvas& canvas = rolled_sketch_->canvas();
    canvas.set_brush({color_white, BrushStyle::solid});
    canvas.rectangle(0, 0, canvas.width(), canvas.height());
    rolled_sketch_->update();
}

void TSteelSectionForm::show_profile_data() {
    const int series = series_->checkedId();
    const int profile = profiles_->currentIndex();
    // If no series or no profile is selected, the grid and sketch are blanked.
    if (series < 0 || profile < 0) {
        blank_profile_data();
        return;
    }
    RolledProfileData data;
    try {
        // If the catalogue lookup fails, the grid and sketch are blanked and the error is
        // rethrown; fill_controls catches it for a stored profile.
        data = rolled_profile_data(series, profile);
    } catch (const CalculationError&) {
        blank_profile_data();
        throw;
    }
    fill_property_grid(data);
    draw_rolled_sketch(rolled_sketch_->canvas(), data);
    rolled_sketch_->update();
}

void TSteelSectionForm::fill_property_grid(const RolledProfileData& data) {
    // Area and inertia are divided by 100 and 10000 to match the cм2 and cм4 captions, so an A of
    // 4600 shows as 46. ix keeps one decimal.
    const QString values[property_rows] = {
        format_general(data.h_w + data.t_f2 + data.t_f1),
        format_general(data.b_f2),
        format_general(data.t_w),
        format_general(data.t_f2),
        number_text(data.A / 100),
        number_text(data.I_x / 10000),
        QString::fromStdString(format_fixed(data.i_x, 1)),
    };
    for (int row = 0; row < property_rows; ++row) property_grid_->item(row, 1)->setText(values[row]);
}

void TSteelSectionForm::draw_welded_sketch(const SteelSectionRecord& plates) {
    // WeldedSection takes the lower flange first, then the upper flange, then the web.
    qv::draw_welded_sketch(welded_sketch_->canvas(),
                           WeldedSection(plates.lower_fl_width, plates.lower_fl_thick, plates.upper_fl_width,
                                         plates.upper_fl_thick, plates.web_height, plates.web_thick));
    welded_sketch_->update();
}

void TSteelSectionForm::rd_grp_rolled_sect_typeClick(int series) {
    fill_profile_list(series);
    select_position(*profiles_, 0);
    show_profile_data();
}

void TSteelSectionForm::cmb_bx_rolled_sect_numChange() { show_profile_data(); }

void TSteelSectionForm::edt_weld_sect_exit() {
    // Reading into a copy leaves record_ unchanged, while the sketch shows the sizes just typed.
    SteelSectionRecord plates = record_;
    plates_->read(plates);  // the plates' checks only
    draw_welded_sketch(plates);
}

}  // namespace qv
