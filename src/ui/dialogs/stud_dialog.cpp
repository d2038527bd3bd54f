/*
 * Draws the plan of stud rows along a beam span and runs the stud dialog whose canvas shows that
 * plan. draw_layout gets the rows from StudRowLayout and draws the row counts, six schematic rows,
 * the dimension chain and the flange outline. The dialog keeps the plan's inputs in plan_, which
 * the canvas paints together with beam_span_, apart from the stored record_. Leaving a changed
 * spacing edit or picking from a studs-per-row list goes through processing_stud_layout_input,
 * run_command, update_plan and checked_layout before plan_ changes. Применить and Закрыть run the
 * same layout check before the base store, whose record_stored signal redraws the plan from
 * record_.
 */
#include "ui/dialogs/stud_dialog.h"

#include "analysis/stud_row_layout.h"
#include "materials/calculation_error.h"
#include "materials/numeric_helpers.h"
#include "materials/studs.h"
#include "platform/locale_text.h"
#include "ui/commands/command_guard.h"
#include "ui/dialogs/edit_left_watcher.h"
#include "ui/widgets/canvas_view.h"
#include "ui/widgets/list_selection.h"
#include "ui/widgets/sketches.h"
#include "ui/widgets/window_style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace qv {
namespace {

// Rows stand this far from the supports (mm).
constexpr double edge_distance = 50.0;

// A dimension between two points of the row centre line, `distance` pixels
// above or below it: extension lines to 15 pixels beyond the dimension line,
// 45° ticks 20 pixels long, the text centred with its bottom 5 pixels above
// the line.
void draw_chain_dimension(Canvas& canvas, int x1, int x2, int y_c, int distance, bool above, const QString& text) {
    // Above the line, with y_c = 300 and distance 100, the dimension line lies at 200 and the
    // extension lines run from 300 up to 185.
    const int y = above ? y_c - distance : y_c + distance;
    const int beyond = above ? -15 : 15;
    canvas.line(x1, y_c, x1, y + beyond);
    canvas.line(x2, y_c, x2, y + beyond);
    canvas.line(x1, y, x2, y);
    for (const int x : {x1, x2}) canvas.line(x - 10, y + 10, x + 10, y - 10);
    canvas.text_out((x1 + x2) / 2 - canvas.text_width(text) / 2, y - 5 - canvas.text_height(text), text);
}

// Notices start 10 pixels in from the top-left corner.
void draw_notice(Canvas& canvas, const QString& text) { canvas.text_out(10, 10, text); }

// 123.456 is rounded to 123.46 before formatting.
QString spacing_text(double spacing) { return format_general(round_to_decimals(spacing, 2)); }

}  // namespace

void draw_layout(Canvas& canvas, const StudRecord& record, double span) {
    const int W = canvas.width();
    const int H = canvas.height();
    // The white fill comes first, so every outcome, the notices included, replaces the previous
    // picture.
    canvas.set_brush({color_white, BrushStyle::solid});
    canvas.fill_rect(0, 0, W, H);

    // NaN fails the comparison, so the negated test also sends it here, and infinity is caught by
    // isfinite. A span of 150 mm has a third of exactly 50, not above the edge distance, so it
    // gets the notice, as does the default span of 0.
    if (!(span / 3 > edge_distance) || !std::isfinite(span)) {
        draw_notice(canvas, QStringLiteral("Пролёт балки слишком мал для расстановки упоров."));
        return;
    }
    // An optional lets the layout be built inside the try block and used after it.
    std::optional<StudRowLayout> layout;
    try {
        // The lists hold "1" and "2" at indexes 0 and 1, so index + 1 is the number of studs per
        // row. A CalculationError from the constructor puts its message in place of the plan.
        layout.emplace(span, edge_distance, record.edge_studs_dist, record.middle_studs_dist,
                       record.edge_stud_rows_index + 1, record.middle_stud_rows_index + 1);
    } catch (const CalculationError& e) {
        draw_notice(canvas, QString::fromStdString(e.what()));
        return;
    }
    // n_e and n_m count the rows of one end third and of the middle third, k_e and k_m the studs
    // per row, and p holds the row positions.
    const int n_e = layout->end_third_rows;
    const int n_m = layout->middle_third_rows;
    const int k_e = layout->studs_per_end_row;
    const int k_m = layout->studs_per_middle_row;
    const std::vector<double>& p = layout->positions;

    // The numbers of rows.
    const CanvasFont font = canvas.font();
    // One line of the 20-pixel font is g high; the three count lines stand at 10, g + 15 and 2g +
    // 20, and the row centre line is placed below them.
    canvas.set_font_height(20);
    const int g = canvas.text_height(QStringLiteral("А"));
    canvas.text_out(10, 10, QStringLiteral("Количество рядов упоров:"));
    // Each of the two end thirds has n_e rows, hence twice n_e.
    canvas.text_out(10, g + 15, QStringLiteral("     в крайних третях - %1 шт.").arg(2 * n_e));
    canvas.text_out(10, 2 * g + 20, QStringLiteral("     в средней трети   - %1 шт.").arg(n_m));
    // The canvas font is restored, so the dimension texts use it and not the 20-pixel one.
    canvas.set_font(font);

    // Six schematic rows in whole millimetres, not to the span's scale: the
    // first two of the left end third, two of the middle third, the last two
    // of the right end third.
    // A middle third with fewer than two rows inside shows just those.
    const int middle_shown = std::min(n_m, 2);
    // Example with positions truncated to whole mm: p[0] = 50, p[1] = 250, p[n_e - 1] = 700,
    // p[n_e] = 1000 and two middle rows shown give a = 50, b = 250, c = 550, d = 850, f1 = 250 +
    // 300 × 3 = 1150, f2 = 1350 and T = 1400, the right margin repeating the left one.
    const double x0 = std::trunc(p[0]);
    const double e = std::trunc(p[1]) - x0;
    const double m = std::trunc(p[n_e]) - std::trunc(p[n_e - 1]);
    const double a = x0;
    const double b = a + e;
    const double c = b + m;
    const double d = c + m;
    // f1 lies one middle spacing past the last middle row shown, or past b when none is shown, so
    // the middle stretch always holds middle_shown + 1 spacings.
    const double f1 = b + m * (middle_shown + 1);
    const double f2 = f1 + e;
    const double T = f2 + x0;

    // The sketch fills 90% of the width, centred: W = 1000 and T = 1400 give a scale of about
    // 0.643, a sketch about 900 pixels wide and a shift of about 50 on each side.
    const double scale = 0.9 * W / T;
    const double shift = (W - std::trunc(T * scale)) * 0.5;
    const auto x_of = [scale, shift](double v) { return to_pixel(std::trunc(v * scale) + shift); };
    // The row centre line lies halfway between the bottom of the count text and the bottom of the
    // canvas.
    const int y_c = (3 * g + 20 + H) / 2;

    // The old pen width is kept so that only the circles are drawn 2 pixels thick.
    const int pen_width = canvas.pen().width;
    canvas.set_pen_width(2);
    const auto draw_row = [&canvas, y_c](int x, int studs) {
        // Circles 20 pixels across at a 50-pixel pitch, centred on y_c: for two studs top is y_c −
        // 35, which puts the centres at y_c − 25 and y_c + 25.
        const int top = (y_c - 10) - (50 * studs - 50) / 2;
        for (int i = 0; i < studs; ++i) canvas.ellipse(x - 10, top + 50 * i, x + 10, top + 50 * i + 20);
    };
    // a and b are the first two rows of the left end third, f1 and f2 the last two of the right
    // one, and all four carry the end-row stud count.
    for (const double row : {a, b, f1, f2}) draw_row(x_of(row), k_e);
    if (middle_shown >= 1) draw_row(x_of(c), k_m);
    if (middle_shown >= 2) draw_row(x_of(d), k_m);
    canvas.set_pen_width(pen_width);

    // The texts use the untruncated positions, so they can differ by fractions of a millimetre
    // from the whole-millimetre spacings of the sketch.
    const double end_spacing = p[1] - p[0];
    const double middle_spacing = p[n_e] - p[n_e - 1];
    // For n_e = 4 and a spacing of 200 the text reads "3 x 200", though it stands on the one
    // segment between the two rows drawn.
    const QString end_chain = QStringLiteral("%1 x ").arg(n_e - 1) + spacing_text(end_spacing);
    // The span is dimensioned above the centre line and the chain below it, at the same distance
    // of 100 pixels.
    draw_chain_dimension(canvas, x_of(0), x_of(T), y_c, 100, true, format_general(span));
    // The outer segments run from the left end at 0 to the first row, labelled p[0].
    draw_chain_dimension(canvas, x_of(0), x_of(a), y_c, 100, false, format_general(p[0]));
    draw_chain_dimension(canvas, x_of(a), x_of(b), y_c, 100, false, end_chain);
    // The middle stretch: one spacing to the first inner row, the repeated
    // spacings between the inner rows, one spacing to the right third point.
    const QString middle_text = spacing_text(middle_spacing);
    if (middle_shown == 0) {
        draw_chain_dimension(canvas, x_of(b), x_of(f1), y_c, 100, false, middle_text);
    } else {
        // One inner row gives the segments b–c and c–f1 with nothing repeated; two give b–c, c–d
        // with n_m − 1 spacings, and d–f1.
        const double last_inner = middle_shown == 1 ? c : d;
        draw_chain_dimension(canvas, x_of(b), x_of(c), y_c, 100, false, middle_text);
        if (middle_shown == 2) {
            draw_chain_dimension(canvas, x_of(c), x_of(d), y_c, 100, false,
                                 QStringLiteral("%1 x ").arg(n_m - 1) + middle_text);
        }
        draw_chain_dimension(canvas, x_of(last_inner), x_of(f1), y_c, 100, false, middle_text);
    }
    // The right end third mirrors the left one with the same texts.
    draw_chain_dimension(canvas, x_of(f1), x_of(f2), y_c, 100, false, end_chain);
    draw_chain_dimension(canvas, x_of(f2), x_of(T), y_c, 100, false, format_general(p[0]));

    // The top flange, as wide as the widest row.
    canvas.set_pen_width(2);
    // For two studs h is 55, 20 pixels beyond the outer circle edges at ±35; for one stud it is
    // 30, again 20 beyond ±10.
    const int h = (50 * std::max(k_e, k_m) + 10) / 2;
    // The outline has the same ends as the span dimension above it.
    const int left = x_of(0);
    const int right = x_of(T);
    canvas.line(left, y_c - h, right, y_c - h);
    canvas.line(right, y_c - h, right, y_c + h);
    canvas.line(right, y_c + h, left, y_c + h);
    canvas.line(left, y_c + h, left, y_c - h);
    canvas.set_pen_width(pen_width);
}

TStudDefinitionForm::TStudDefinitionForm(QWidget* parent)
    : RecordDialog(QStringLiteral(" Гибкие упоры "), QSize(765, 581), parent) {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    root->setSpacing(8);
    // Two group boxes stand side by side and get equal stretch further down.
    auto* groups = new QHBoxLayout;
    groups->setSpacing(8);
    root->addLayout(groups);

    auto* stud = make_named<QGroupBox>("grp_bx_characteristics", QStringLiteral(" Характеристики"), this);
    auto* stud_grid = new QGridLayout(stud);
    stud_grid->setContentsMargins(8, 6, 8, 8);
    stud_grid->setVerticalSpacing(5);
    stud_grid->setColumnStretch(0, 1);
    auto* arrangement = make_named<QGroupBox>("grp_bx_arrangement", QStringLiteral("  Расположение "), this);
    auto* arrangement_grid = new QGridLayout(arrangement);
    arrangement_grid->setContentsMargins(8, 6, 8, 8);
    arrangement_grid->setVerticalSpacing(5);
    arrangement_grid->setColumnStretch(0, 1);
    // The numeric fields are created under the characteristics group; the two spacing fields are
    // moved into the arrangement group further down.
    numbers_ = std::make_unique<NumberRows<StudRecord>>(stud_number_fields(), stud);

    // The order "1", "2" matters: read_controls and draw_layout turn an index or its text into a
    // count.
    const auto make_rows_list = [](const char* name, QWidget* parent) {
        auto* list = make_named<QComboBox>(name, parent);
        list->addItems({QStringLiteral("1"), QStringLiteral("2")});
        return list;
    };
    const auto add = [](QGridLayout* grid, int& row, QWidget* label, QWidget* field) {
        add_form_row(*grid, row++, label, field, 80);
    };

    auto* stud_label = make_named<QLabel>("lbl_stud_part_number",
                                          QStringLiteral("Обозначение гибкого упора ГОСТ Р 55738-2013"), stud);
    studs_ = make_named<QComboBox>("cmb_bx_stud_part_number", stud);
    stud_label->setBuddy(studs_);
    stud_diameter_ = make_shown_value("edt_stud_diameter", stud);
    stud_height_ = make_shown_value("edt_stud_height", stud);
    int row = 0;
    studs_->setFixedWidth(110);
    stud_grid->addWidget(stud_label, row, 0);
    stud_grid->addWidget(studs_, row, 1, Qt::AlignRight);
    ++row;
    add(stud_grid, row, make_named<QLabel>("lbl_stud_diameter", QStringLiteral("Диаметр, мм"), stud), stud_diameter_);
    add(stud_grid, row, make_named<QLabel>("lbl_stud_height", QStringLiteral("Высота, мм"), stud), stud_height_);
    // Yield strength and safety factor take their label and edit from the number rows, after the
    // diameter and height rows.
    for (const auto field : {&StudRecord::yield_strength, &StudRecord::safety_factor}) {
        add(stud_grid, row, numbers_->label(field), numbers_->edit(field));
    }
    // The group is as high as "Расположение" with its SP266 check boxes: the
    // height this leaves over stays below the rows.
    stud_grid->setRowStretch(row, 1);
    // stud_rows counts the field rows only, so the stretch row below them gets no minimum height.
    const int stud_rows = row;

    row = 0;
    edge_rows_ = make_rows_list("cmb_bx_edge_studs_rows_num", arrangement);
    middle_rows_ = make_rows_list("cmb_bx_middle_studs_rows_num", arrangement);
    // One watcher serves both spacing edits and reports the edit that was left and whether the
    // mouse caused it; processing_stud_layout_input decides from that whether to redraw.
    auto* spacing_left =
        new EditLeftWatcher([this](QLineEdit& edit, bool by_mouse) { processing_stud_layout_input(&edit, by_mouse); },
                            true, this);
    for (const auto field : {&StudRecord::edge_studs_dist, &StudRecord::middle_studs_dist}) {
        // Reparented before the grid takes them, so both are drawn inside the arrangement box.
        numbers_->label(field)->setParent(arrangement);
        numbers_->edit(field)->setParent(arrangement);
        spacing_left->watch(numbers_->edit(field));
    }
    add(arrangement_grid, row, numbers_->label(&StudRecord::edge_studs_dist), numbers_->edit(&StudRecord::edge_studs_dist));
    add(arrangement_grid, row,
        make_named<QLabel>("edt_edge_studs_rows_num", QStringLiteral("Количество упоров в рядах в крайних третях"),
                           arrangement),
        edge_rows_);
    add(arrangement_grid, row, numbers_->label(&StudRecord::middle_studs_dist), numbers_->edit(&StudRecord::middle_studs_dist));
    add(arrangement_grid, row,
        make_named<QLabel>("lbl_middle_studs_rows_num", QStringLiteral("Количество упоров в рядах в средней трети"),
                           arrangement),
        middle_rows_);
    several_middle_ = make_named<QCheckBox>("chck_bx_more_than_one_stud_per_corrugation_middle",
                                            QStringLiteral(" Более одного упора в одной гофре в средней трети"),
                                            arrangement);
    several_edge_ = make_named<QCheckBox>("chck_bx_more_than_one_stud_per_corrugation_edge",
                                          QStringLiteral(" Более одного упора в одной гофре в крайних третях"),
                                          arrangement);
    // Taken before the check boxes are added, so only the field rows receive the common minimum
    // height.
    const int arrangement_rows = row;
    // Each check box spans both columns.
    arrangement_grid->addWidget(several_middle_, row++, 0, 1, 2);
    arrangement_grid->addWidget(several_edge_, row++, 0, 1, 2);
    // Under SP35 the check boxes hide: the height they free stays below the
    // rows, which keep their places.
    arrangement_grid->setRowStretch(row, 1);
    // The rows of the two groups stand on the same lines: each row of a
    // label and a field as high as the taller of a list and an edit.
    const int field_height = std::max(studs_->sizeHint().height(), stud_height_->sizeHint().height());
    for (int r = 0; r < stud_rows; ++r) stud_grid->setRowMinimumHeight(r, field_height);
    for (int r = 0; r < arrangement_rows; ++r) arrangement_grid->setRowMinimumHeight(r, field_height);
    // Equal stretch gives the two groups equal widths.
    groups->addWidget(stud, 1);
    groups->addWidget(arrangement, 1);

    layout_box_ = make_named<CanvasView>("layout_box", this);
    // The painter reads plan_ and beam_span_ at each repaint, so show_plan and set_beam_span only
    // have to call update.
    layout_box_->set_painter([this](Canvas& canvas) { draw_layout(canvas, plan_, beam_span_); });
    // Stretch 1 gives the canvas whatever height the groups and the button row leave.
    root->addWidget(layout_box_, 1);
    root->addLayout(make_button_row("btn_ok", "btn_cancel", "btn_close"));
    // A click on "Отменить" drops what was typed without checking it first.
    spacing_left->pass_focus_to(findChild<QPushButton*>(QStringLiteral("btn_cancel")));

    // Tab order runs through the characteristics group, then the arrangement group, with the two
    // check boxes last.
    set_tab_order({studs_, numbers_->edit(&StudRecord::yield_strength), numbers_->edit(&StudRecord::safety_factor),
                   numbers_->edit(&StudRecord::edge_studs_dist), edge_rows_, numbers_->edit(&StudRecord::middle_studs_dist), middle_rows_,
                   several_middle_, several_edge_});

    set_list_items(*studs_, stud_part_numbers());
    // activated is emitted only for a user's choice, so a selection made by code does not run the
    // command.
    connect(studs_, &QComboBox::activated, this, [this] {
        run_command(QStringLiteral("Выбор упора"), [this] { cmb_bx_stud_part_numberChange(); });
    });
    for (QComboBox* rows : {edge_rows_, middle_rows_}) {
        // A list passes itself as sender with by_mouse false, so it reaches update_plan unless a
        // command is already running.
        connect(rows, &QComboBox::activated, this, [this, rows] { processing_stud_layout_input(rows); });
    }
    // After every store, whoever made it, the plan shows the record.
    connect(this, &PropertyDialog::record_stored, this, [this] { show_plan(record_); });
}

// The stud is selected before show_stud_dimensions reads the list's current index; the plan then
// shows the record as stored, without the layout check.
void TStudDefinitionForm::fill_controls() {
    select_listed_item(*studs_, record_.part_index, record_.part_number);
    show_stud_dimensions();
    numbers_->fill(record_);
    select_position(*edge_rows_, record_.edge_stud_rows_index);
    select_position(*middle_rows_, record_.middle_stud_rows_index);
    several_edge_->setChecked(record_.are_several_edge_stud_per_corrugation);
    several_middle_->setChecked(record_.are_several_middle_stud_per_corrugation);
    show_plan(record_);
}

void TStudDefinitionForm::read_controls(StudRecord& record) const {
    // The three lists are checked in this order before any field of record is written.
    require_selection(*studs_, QStringLiteral("Обозначение гибкого упора не выбрано"));
    require_selection(*edge_rows_, QStringLiteral("Количество упоров в рядах в крайних третях не выбрано"));
    require_selection(*middle_rows_, QStringLiteral("Количество упоров в рядах в средней трети не выбрано"));
    // Each list stores both its index and its text; a rows list's text, "1" or "2", becomes the
    // count through toInt.
    record.part_index = studs_->currentIndex();
    record.part_number = studs_->currentText().toStdString();
    numbers_->read(record);
    record.edge_stud_rows_index = edge_rows_->currentIndex();
    record.edge_stud_rows_count = edge_rows_->currentText().toInt();
    record.are_several_edge_stud_per_corrugation = several_edge_->isChecked();
    record.middle_stud_rows_index = middle_rows_->currentIndex();
    record.middle_stud_rows_count = middle_rows_->currentText().toInt();
    record.are_several_middle_stud_per_corrugation = several_middle_->isChecked();
}

// The summary is the stored designation, not the current selection.
QString TStudDefinitionForm::get_summary() const { return QString::fromStdString(record_.part_number); }

void TStudDefinitionForm::set_code_sp266() {
    several_middle_->setVisible(true);
    several_edge_->setVisible(true);
}

void TStudDefinitionForm::set_code_sp35() {
    several_middle_->setVisible(false);
    several_edge_->setVisible(false);
}

// The canvas repaints the current plan_ for the new span; plan_ is not checked again against it.
void TStudDefinitionForm::set_beam_span(double span) {
    beam_span_ = span;
    layout_box_->update();
}

// Index −1, meaning no selection, blanks both values; otherwise they come from the stud catalogue
// by position.
void TStudDefinitionForm::show_stud_dimensions() {
    const int position = studs_->currentIndex();
    stud_diameter_->setText(position < 0 ? QString() : format_general(stud_diameter(position)));
    stud_height_->setText(position < 0 ? QString() : format_general(stud_height(position)));
}

// checked_record validates and reads the inputs; the StudRowLayout is then built only so that its
// refusal can throw, and is discarded. With the guard draw_layout uses, a span that is too short
// or not finite is not checked here, and the plan shows its notice instead.
StudRecord TStudDefinitionForm::checked_layout() const {
    StudRecord values = checked_record();
    if (beam_span_ / 3 > edge_distance && std::isfinite(beam_span_)) {
        (void)StudRowLayout(beam_span_, edge_distance, values.edge_studs_dist, values.middle_studs_dist,
                            values.edge_stud_rows_index + 1, values.middle_stud_rows_index + 1);
    }
    return values;
}

void TStudDefinitionForm::show_plan(const StudRecord& values) {
    plan_ = values;
    layout_box_->update();
}

void TStudDefinitionForm::update_plan() { show_plan(checked_layout()); }

// The layout is checked first, so its refusal stores nothing; the store
// itself is the protocol's, and redraws the plan (see the constructor).
void TStudDefinitionForm::apply_command() {
    (void)checked_layout();
    RecordDialog::apply_command();
}

void TStudDefinitionForm::close_command() {
    (void)checked_layout();
    // The same order as apply_command: the layout check, then the base close.
    RecordDialog::close_command();
}

bool TStudDefinitionForm::inputs_pass_unsaid() const {
    // A missing selection in any of the three lists fails at once, before anything is read.
    if (studs_->currentIndex() < 0 || edge_rows_->currentIndex() < 0 || middle_rows_->currentIndex() < 0) return false;
    // Numbers that are not accepted end the test here, so checked_layout below only sees accepted
    // numbers.
    if (!numbers_->all_accepted()) return false;
    try {
        (void)checked_layout();  // the numbers pass: only the layout can refuse, and says nothing itself
    } catch (const CalculationError&) {
        // Only CalculationError is caught, which here means the layout refused the spacings.
        return false;
    }
    return true;
}

void TStudDefinitionForm::processing_stud_layout_input(QObject* sender, bool by_mouse) {
    // processing_ is true while run_command runs, so an edit-left or list signal raised meanwhile
    // returns at once and starts no second command.
    if (processing_) return;
    if (auto* edit = qobject_cast<QLineEdit*>(sender)) {
        // An edit left without typing since its last check does nothing.
        if (!edit->isModified()) return;
        // The pointer passing over the dialog (on its way to "Отменить", say)
        // redraws the plan of accepted inputs only; what the checks refuse
        // waits, unsaid, for the focus to leave the edit.
        if (by_mouse && !inputs_pass_unsaid()) return;
        // Cleared only at this point: a mouse leave that fails keeps the edit modified, so the
        // focus leaving later still checks it, while a checked value is not checked again until it
        // is typed over.
        edit->setModified(false);
    } else if (!qobject_cast<QComboBox*>(sender)) {
        return;
    }
    processing_ = true;
    run_command(QStringLiteral("Расстановка упоров"), [this] { update_plan(); });
    processing_ = false;
}

// A new designation changes only the shown diameter and height and leaves the plan as it is.
void TStudDefinitionForm::cmb_bx_stud_part_numberChange() { show_stud_dimensions(); }

}  // namespace qv
