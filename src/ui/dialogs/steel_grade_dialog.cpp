/*
 * Builds the steel selection dialog, where a standard list drives a grade list, which in turn
 * drives a read-only table of normative strengths by thickness range. The NumberRows fields hold
 * the elastic constants, the density and the material factor. fill_controls loads record_ in a
 * fixed order (standard, grade list, grade, table, numbers), and read_controls writes the current
 * selections back. Each combo activation runs as a named command through run_command and refills
 * whatever depends on it. An event filter on the γ_m caption moves a separate γ label into the
 * caption's gap each time that caption is resized.
 */
#include "ui/dialogs/steel_grade_dialog.h"

#include "materials/steel_grades.h"
#include "platform/locale_text.h"
#include "ui/commands/command_guard.h"
#include "ui/widgets/list_selection.h"
#include "ui/widgets/window_style.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {
namespace {

// Height of every table row; the header is this plus 2 pixels.
constexpr int strength_row_height = 18;

// The thickness range of a strength row: "От t_min до t_max", or
// "Cв. t_min" (Latin C) for the open-ended last range above 100 mm.
QString range_text(const ThicknessRange& range) {
    // A range whose t_max is at most 100 shows both bounds; any larger t_max shows only the lower
    // bound, so {100, 200} reads "Cв. 100".
    if (range.t_max <= 100) {
        return QStringLiteral("От ") + format_general(range.t_min) + QStringLiteral(" до ") +
               format_general(range.t_max);
    }
    return QStringLiteral("Cв. ") + format_general(range.t_min);
}

}  // namespace

TDefineSteelForm::TDefineSteelForm(QWidget* parent)
    : RecordDialog(QStringLiteral("Выбор стали"), QSize(532, 265), parent) {
    // NumberRows creates the label and edit for each steel field; the layout code below takes them
    // and re-parents them into groups.
    numbers_ = std::make_unique<NumberRows<SteelRecord>>(steel_number_fields(), this);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 4, 6, 6);
    root->setSpacing(4);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(6);
    root->addLayout(columns, 1);

    // Left: the standard and grade, the elastic constants, the density.
    auto* left = new QVBoxLayout;
    left->setSpacing(3);
    auto* steel_label = make_named<QLabel>("Label2", QStringLiteral("Сталь"), this);
    standards_ = make_named<QComboBox>("cmb_bx_standard", this);
    grades_ = make_named<QComboBox>("cmb_bx_steel_grades", this);
    steel_label->setBuddy(standards_);
    for (QComboBox* list : {standards_, grades_}) {
        // As wide as the column, whatever their longest item.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(8);
    }
    left->addWidget(steel_label);
    left->addWidget(standards_);
    left->addWidget(grades_);

    // Puts a field's label and edit into one grid row, with the edit 56 pixels wide, the same as
    // the strength columns.
    const auto add = [this](QGridLayout* grid, int row, double SteelRecord::*field) {
        add_form_row(*grid, row, numbers_->label(field), numbers_->edit(field), 56);
    };
    auto* elastic = new QGroupBox(QStringLiteral(" Упругие свойства "), this);
    auto* elastic_grid = new QGridLayout(elastic);
    elastic_grid->setContentsMargins(6, 2, 6, 4);
    elastic_grid->setVerticalSpacing(3);
    int row = 0;
    for (const auto field : {&SteelRecord::E, &SteelRecord::G, &SteelRecord::nu}) {
        // Re-parented so that the elastic edits and captions sit inside the group box frame.
        numbers_->edit(field)->setParent(elastic);
        numbers_->label(field)->setParent(elastic);
        add(elastic_grid, row++, field);
    }
    left->addWidget(elastic);
    auto* density_row = new QGridLayout;
    density_row->setContentsMargins(7, 0, 7, 0);
    add(density_row, 0, &SteelRecord::density);
    left->addLayout(density_row);
    left->addStretch(1);
    columns->addLayout(left, 1);

    // Right: the strengths of the grade by thickness range (at most seven).
    auto* strengths = new QGroupBox(QStringLiteral(" Нормативные сопротивления стали ,  МПа"), this);
    auto* strengths_box = new QVBoxLayout(strengths);
    strengths_box->setContentsMargins(6, 2, 6, 4);
    // The table starts with no rows; fill_strength_grid sets the row count from the selected
    // grade.
    strength_grid_ = make_named<QTableWidget>("StringGrid_Prop", 0, 3, strengths);
    strength_grid_->setHorizontalHeaderLabels(
        {QStringLiteral("Толщина проката, мм"), QStringLiteral("  Ryn"), QStringLiteral("  Run")});
    QHeaderView* header = strength_grid_->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    header->setFixedHeight(strength_row_height + 2);
    strength_grid_->verticalHeader()->hide();
    strength_grid_->verticalHeader()->setDefaultSectionSize(strength_row_height);
    // The table is display only: no editing, no selection and no focus, so tabbing skips it.
    strength_grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    strength_grid_->setSelectionMode(QAbstractItemView::NoSelection);
    strength_grid_->setFocusPolicy(Qt::NoFocus);
    strength_grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The thickness column as wide as its caption needs (at least 129
    // pixels); the strengths of three digits take 56 each.
    const int first =
        std::max(129, header->fontMetrics().horizontalAdvance(QStringLiteral("Толщина проката, мм")) + 12);
    // For example, a caption measuring 125 pixels gives max(129, 137) = 137 for the first column.
    strength_grid_->setColumnWidth(0, first);
    strength_grid_->setColumnWidth(1, 56);
    strength_grid_->setColumnWidth(2, 56);
    // The fixed width is the sum of the three columns plus the frame on both sides, so nothing is
    // left to scroll sideways and there is no spare column space.
    strength_grid_->setFixedWidth(first + 56 + 56 + 2 * strength_grid_->frameWidth());
    strengths_box->addWidget(strength_grid_);
    columns->addWidget(strengths, 0);

    // The material factor, with the γ over the gap its caption leaves for it
    // (the caption itself names the field in messages and stays as it is).
    auto* factor_row = new QHBoxLayout;
    factor_row->setContentsMargins(7, 0, 0, 0);
    QLabel* gamma_label = numbers_->label(&SteelRecord::gamma_m);
    // The filter catches this caption's resizes; eventFilter then calls place_gamma_symbol.
    gamma_label->installEventFilter(this);
    // Because the γ is a child of the caption label, its geometry is relative to that caption.
    gamma_symbol_ = make_named<QLabel>("lbl_gamma_m_symbol", QStringLiteral("γ"), gamma_label);
    numbers_->edit(&SteelRecord::gamma_m)->setFixedWidth(56);
    factor_row->addWidget(gamma_label);
    factor_row->addWidget(numbers_->edit(&SteelRecord::gamma_m));
    factor_row->addStretch(1);
    root->addLayout(factor_row);
    root->addLayout(make_button_row("btn_ok", "btn_cancel", "btn_close"));

    set_tab_order({standards_, grades_, numbers_->edit(&SteelRecord::gamma_m)});

    // The standards list is filled once here; the grade list depends on the selected standard and
    // is refilled later.
    set_list_items(*standards_, steel_standard_names());

    connect(standards_, &QComboBox::activated, this,
            [this] { run_command(QStringLiteral("Выбор стандарта"), [this] { cmb_bx_standardChange(); }); });
    connect(grades_, &QComboBox::activated, this,
            [this] { run_command(QStringLiteral("Выбор марки стали"), [this] { cmb_bx_steel_gradesChange(); }); });
}

void TDefineSteelForm::fill_controls() {
    // The order matters. The grade list is built from the standard list's current index, not from
    // record_, so an index that does not select an item yields an empty list. The table reads both
    // current indices, so it must come after the grade is selected.
    select_position(*standards_, record_.standard_index);
    fill_grade_list(standards_->currentIndex());
    select_listed_item(*grades_, record_.grade_index, record_.steel_grade);
    fill_strength_grid();
    numbers_->fill(record_);
}

// The elastic constants and the density cannot be typed here, so they are
// neither read nor checked: a project file can never lock the dialog with
// one of them.
void TDefineSteelForm::read_controls(SteelRecord& record) const {
    // The grade selection is checked before any field of the record is written.
    require_selection(*grades_, QStringLiteral("Марка стали не выбрана"));
    record.standard_index = standards_->currentIndex();
    record.grade_index = grades_->currentIndex();
    record.steel_grade = grades_->currentText().toStdString();
    numbers_->read(record);
}

// The summary comes from the stored record, not from the current state of the controls.
QString TDefineSteelForm::get_summary() const { return QString::fromStdString(record_.steel_grade); }

void TDefineSteelForm::fill_grade_list(int standard) {
    // An index outside the catalogue, such as -1 when no standard is selected, empties the grade
    // list instead of calling steel_standard.
    if (standard < 0 || standard >= static_cast<int>(steel_standards().size())) {
        grades_->clear();
        return;
    }
    set_list_items(*grades_, steel_standard(standard).grade_names());
}

void TDefineSteelForm::fill_strength_grid() {
    const int standard = standards_->currentIndex();
    const int grade = grades_->currentIndex();
    // If either list has no selection, the table is emptied.
    if (standard < 0 || grade < 0) {
        strength_grid_->setRowCount(0);
        return;
    }
    // One row per map entry, in map order; a grade with three ranges gets three rows.
    const StrengthMap& ranges = steel_standard(standard).grade(grade).get_strengths();
    strength_grid_->setRowCount(static_cast<int>(ranges.size()));
    int row = 0;
    for (const auto& [range, strengths] : ranges) {
        strength_grid_->setItem(row, 0, new QTableWidgetItem(range_text(range)));
        strength_grid_->setItem(row, 1, new QTableWidgetItem(format_general(strengths.R_yn)));
        strength_grid_->setItem(row, 2, new QTableWidgetItem(format_general(strengths.R_un)));
        ++row;
    }
}

void TDefineSteelForm::cmb_bx_standardChange() {
    fill_grade_list(standards_->currentIndex());
    // After a new standard, the first grade is selected so that the table matches a grade of that
    // standard.
    select_position(*grades_, 0);
    fill_strength_grid();
}

void TDefineSteelForm::cmb_bx_steel_gradesChange() { fill_strength_grid(); }

// Puts the γ inside the last run of spaces in the caption. For "a  m", lastIndexOf gives 2, so
// gap_end is 3, and gap_start walks back to 1. left is the width of "a" and right is the width of
// "a  ". A caption with no space gives 0 for both, so the γ sits at x 0.
void TDefineSteelForm::place_gamma_symbol() {
    const QLabel* label = numbers_->label(&SteelRecord::gamma_m);
    const QString caption = label->text();
    const qsizetype gap_end = caption.lastIndexOf(QLatin1Char(' ')) + 1;
    qsizetype gap_start = gap_end;
    while (gap_start > 0 && caption[gap_start - 1] == QLatin1Char(' ')) --gap_start;
    const QFontMetrics metrics(label->font());
    const int left = metrics.horizontalAdvance(caption.left(gap_start));
    const int right = metrics.horizontalAdvance(caption.left(gap_end));
    const int width = metrics.horizontalAdvance(gamma_symbol_->text()) + 1;
    // Right against the subscript "m", inside the gap.
    gamma_symbol_->setGeometry(std::max(left, right - width), 0, width, label->height());
}

bool TDefineSteelForm::eventFilter(QObject* watched, QEvent* event) {
    // Only a resize of the γ_m caption moves the symbol; every event is still passed on to
    // PropertyDialog.
    if (event->type() == QEvent::Resize && watched == numbers_->label(&SteelRecord::gamma_m)) place_gamma_symbol();
    return PropertyDialog::eventFilter(watched, event);
}

}  // namespace qv
