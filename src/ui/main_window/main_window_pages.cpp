// The main window's pages: the static scheme with its inputs and diagram, the
// section and materials with the dialogs' panels and the property grids, the
// results, and the row of commands below them.
#include "ui/main_window/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "records/record_fields.h"
#include "ui/main_window/section_pictures.h"
#include "ui/widgets/canvas_view.h"
#include "ui/widgets/radio_group.h"
#include "ui/widgets/string_grid.h"
#include "ui/widgets/window_style.h"

namespace qv {
namespace {

// The pages, below the tool bar.
constexpr int pages_height = 563;

// Width shared by the record's number edits, the result edits and the propping-support drop-down
// list, so that their column lines up in every group.
constexpr int number_edit_width = 48;
// Height of one value control; the button for additional impacts is made two pixels taller, 22 px.
constexpr int control_height = 20;
// Fixed height of the strip of input groups on the scheme page; the diagram group below takes
// whatever height is left.
constexpr int top_row_height = 215;

// font() hands back a copy, so the bold flag only takes effect once the changed font is set back
// on the label.
QLabel* make_bold_label(const char* name, const QString& text, QWidget* parent) {
    QLabel* label = make_named<QLabel>(name, text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// An empty item list gives an empty box, which the impact and sheeting lists below rely on; they
// are filled later, outside these builders.
QComboBox* make_drop_down_list(const char* name, const QStringList& items, QWidget* parent) {
    auto* combo = make_named<QComboBox>(name, parent);
    combo->addItems(items);
    return combo;
}

// A summary panel of a property dialog: sunken, text centred.
QLabel* make_panel(const char* name, QWidget* parent) {
    auto* panel = make_named<QLabel>(name, QString(), parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    // The minimum height keeps the panel visible as a sunken strip while it still holds no text.
    panel->setMinimumHeight(24);
    return panel;
}

// Passing the group to the constructor installs the grid as the group's layout. Callers put a
// caption in column 0 and its value in column 1, and add a stretch row after the last used row so
// the rows stay packed at the top.
QGridLayout* make_form_grid(QGroupBox* group) {
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    return grid;
}

// A value the results display writes: read-only, cream, disabled.
QLineEdit* make_result_edit(const char* name, QWidget* parent) {
    QLineEdit* edit = make_shown_value(name, parent);
    // Starts at zero so the box shows a number before any result has been written into it.
    edit->setText(QStringLiteral("0"));
    edit->setEnabled(false);
    // Disabled, yet as legible as any other value.
    QPalette palette = edit->palette();
    // Qt paints a disabled widget with the Disabled colour group, so copying the Active text
    // colour into it keeps the text from being greyed out.
    palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
    edit->setPalette(palette);
    // Same size as the number edits, so result values and entered values line up in the loads
    // group.
    edit->setFixedSize(number_edit_width, control_height);
    return edit;
}

}  // namespace

// The edits are sized before any page is built, since the pages only place them. The three pages
// are built first and then added as tabs; addTab takes them over and gives them a parent.
QWidget* TQuorvelMainForm::build_central_widget() {
    // The numeric fields of the record (one label and one edit each, made
    // by number_rows_); the pages place them by field.
    for (const auto& row : number_rows_.rows()) row.edit->setFixedSize(number_edit_width, control_height);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The tab widget has a fixed height, so any extra window height goes to the bottom row below
    // it.
    PgCntrlQuorvel = new QTabWidget(central);
    PgCntrlQuorvel->setObjectName(QStringLiteral("PgCntrlQuorvel"));
    PgCntrlQuorvel->setFixedHeight(pages_height);
    TbShtStaticScheme = build_static_scheme_page();
    TbShtSectionMaterials = build_section_page();
    tb_results = build_results_page();
    // The order of these calls fixes the tab indices: scheme 0, section 1, results 2.
    PgCntrlQuorvel->addTab(TbShtStaticScheme, QStringLiteral("Расчётная схема"));
    PgCntrlQuorvel->addTab(TbShtSectionMaterials, QStringLiteral("Сечение и материалы"));
    PgCntrlQuorvel->addTab(tb_results, QStringLiteral("Результаты расчёта"));
    column->addWidget(PgCntrlQuorvel);
    // Stretch 1 lets the bottom row absorb every pixel the fixed-height tab widget does not use.
    column->addWidget(build_bottom_row(), 1);
    return central;
}

// Builds the inputs in one fixed-height strip of four columns (topology, loads, load factors, and
// a column holding the working-condition and other factors), with the diagram group below taking
// the remaining height.
QWidget* TQuorvelMainForm::build_static_scheme_page() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TbShtStaticScheme"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(3, 3, 3, 3);
    column->setSpacing(3);
    // The input groups keep their height whatever the code mode hides.
    auto* top_row = new QWidget(page);
    top_row->setFixedHeight(top_row_height);
    auto* top = new QHBoxLayout(top_row);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(4);
    column->addWidget(top_row);

    // Looks up the caption and the edit of one record field through its member pointer, then
    // places them in columns 0 and 1 of the given row. Each field has just one label and one edit,
    // so each field is placed in only one grid.
    const auto add_number_row = [this](QGridLayout* grid, int row, double ProjectRecord::*field) {
        grid->addWidget(number_rows_.label(field), row, 0);
        grid->addWidget(number_rows_.edit(field), row, 1);
    };

    // Topology, the loads, the load factors, and the working-condition
    // factors above the other factors.
    QGroupBox* topology = make_named<QGroupBox>("GrpBxTopology", QStringLiteral("  Топология  "), page);
    QGridLayout* grid = make_form_grid(topology);
    add_number_row(grid, 0, &ProjectRecord::span);
    add_number_row(grid, 1, &ProjectRecord::spacing_left);
    add_number_row(grid, 2, &ProjectRecord::spacing_right);
    chck_bx_end_beam = make_named<QCheckBox>("chck_bx_end_beam", QStringLiteral("Крайняя балка"), topology);
    // Spans both columns, since the check box carries its own caption.
    grid->addWidget(chck_bx_end_beam, 3, 0, 1, 2);
    grid->addWidget(make_named<QLabel>("lbl_number_propping_supports", QStringLiteral("Монтажные опоры"),
                               topology),
                    4, 0);
    // The items run from 0 to 3 in order, so the current index equals the number of supports:
    // index 2 shows "2".
    cmb_bx_number_propping_supports =
        make_drop_down_list("cmb_bx_number_propping_supports",
                            {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                            topology);
    cmb_bx_number_propping_supports->setToolTip(QStringLiteral("Задайте количество опор при бетонирование"));
    cmb_bx_number_propping_supports->setFixedSize(number_edit_width, control_height);
    grid->addWidget(cmb_bx_number_propping_supports, 4, 1);
    // Row 5 is the first unused row; stretching it keeps rows 0–4 at the top of the group.
    grid->setRowStretch(5, 1);
    top->addWidget(topology);

    QGroupBox* loads =
        make_named<QGroupBox>("grp_bx_load_cases", QStringLiteral("  Нормативные загружения  "), page);
    grid = make_form_grid(loads);
    grid->addWidget(make_bold_label("lbl_loads_first_stage", QStringLiteral("Первая стадия"), loads),
                    0, 0, 1, 2);
    // The two self-weights are result edits, not record fields, so they are made here rather than
    // taken from number_rows_.
    edt_SW_steel_beam = make_result_edit("edt_SW_steel_beam", loads);
    edt_SW_conc = make_result_edit("edt_SW_conc", loads);
    grid->addWidget(make_named<QLabel>("lbl_SW_steel_beam", QStringLiteral("Вес стальной балки,  кН/м"), loads),
                    1, 0);
    grid->addWidget(edt_SW_steel_beam, 1, 1);
    grid->addWidget(make_named<QLabel>("lbl_SW_conc", QStringLiteral("Вес свежеулож. бетона,  кН/м2"), loads),
                    2, 0);
    grid->addWidget(edt_SW_conc, 2, 1);
    add_number_row(grid, 3, &ProjectRecord::SW_add_concrete);
    add_number_row(grid, 4, &ProjectRecord::DL_I);
    // Bold captions span both columns and split the rows into the first and second stage.
    grid->addWidget(make_bold_label("lbl_loads_second_stage", QStringLiteral("Вторая стадия"), loads),
                    5, 0, 1, 2);
    add_number_row(grid, 6, &ProjectRecord::DL_II);
    add_number_row(grid, 7, &ProjectRecord::LL);
    btn_add_impacts =
        make_named<QPushButton>("btn_add_impacts", QStringLiteral("Дополнительные воздействия"), loads);
    btn_add_impacts->setFixedHeight(control_height + 2);
    grid->addWidget(btn_add_impacts, 8, 0, 1, 2);
    // Row 9 is the first unused row, so it takes the spare height of the group.
    grid->setRowStretch(9, 1);
    top->addWidget(loads);

    QGroupBox* factors = make_named<QGroupBox>("GrpBxLoadsSafetyFactors",
                                    QStringLiteral("  Коэффициенты надёжности по нагрузкам  "), page);
    grid = make_form_grid(factors);
    grid->addWidget(
        make_bold_label("lbl_factors_first_stage", QStringLiteral("Первая стадия"), factors), 0, 0,
        1, 2);
    // Rows 1–4 sit under the first-stage caption in row 0, and rows 6–7 under the second-stage
    // caption in row 5.
    add_number_row(grid, 1, &ProjectRecord::gamma_f_st_SW);
    add_number_row(grid, 2, &ProjectRecord::gamma_f_concrete_SW);
    add_number_row(grid, 3, &ProjectRecord::gamma_f_add_concrete_SW);
    add_number_row(grid, 4, &ProjectRecord::gamma_f_DL_I);
    grid->addWidget(
        make_bold_label("lbl_factors_second_stage", QStringLiteral("Вторая стадия"), factors), 5, 0,
        1, 2);
    add_number_row(grid, 6, &ProjectRecord::gamma_f_DL_II);
    add_number_row(grid, 7, &ProjectRecord::gamma_f_LL);
    grid->setRowStretch(8, 1);
    top->addWidget(factors);

    // Made without a parent; addLayout below takes it over and stacks the two factor groups in the
    // strip's fourth column.
    auto* last_column = new QVBoxLayout;
    last_column->setSpacing(3);
    QGroupBox* working = make_named<QGroupBox>("grp_bx_working_conditions_factors",
                                    QStringLiteral(" Коэффициенты условий работы "), page);
    grid = make_form_grid(working);
    add_number_row(grid, 0, &ProjectRecord::gamma_c);
    add_number_row(grid, 1, &ProjectRecord::gamma_bi);
    add_number_row(grid, 2, &ProjectRecord::gamma_si);
    last_column->addWidget(working);
    // Two lines per factor: the captions are long.
    QGroupBox* other =
        make_named<QGroupBox>("grp_bx_other_coeff", QStringLiteral(" Прочие коэффициенты "), page);
    grid = make_form_grid(other);
    // Wider spacing than the other groups, because each wrapped caption takes two lines.
    grid->setVerticalSpacing(6);
    // Each factor at the top of its row, so that the second takes the first
    // one's place when the first is hidden.
    int row = 0;
    // row++ only after the edit is placed, so each field's label and edit share one row: the first
    // field takes row 0, the second row 1.
    for (const auto field : {&ProjectRecord::sheeting_continuity_coeff, &ProjectRecord::quasi_perm_load_fact}) {
        grid->addWidget(number_rows_.label(field), row, 0, Qt::AlignTop);
        grid->addWidget(number_rows_.edit(field), row++, 1, Qt::AlignTop);
    }
    number_rows_.label(&ProjectRecord::sheeting_continuity_coeff)->setWordWrap(true);
    number_rows_.label(&ProjectRecord::quasi_perm_load_fact)->setWordWrap(true);
    // Row 2 is the first unused row; its stretch keeps the two factors at the top.
    grid->setRowStretch(2, 1);
    // Stretch 1 hands this group whatever height the working-condition group leaves in the column.
    last_column->addWidget(other, 1);
    top->addLayout(last_column);

    // The diagram with its choice of action and quantity.
    QGroupBox* scheme =
        make_named<QGroupBox>("GrpBxStaticScheme", QStringLiteral("Расчётная схема"), page);
    auto* scheme_column = new QVBoxLayout(scheme);
    scheme_column->setContentsMargins(2, 2, 2, 2);
    scheme_column->setSpacing(2);
    auto* choice = new QHBoxLayout;
    choice->setContentsMargins(8, 0, 8, 0);
    choice->setSpacing(8);
    choice->addWidget(make_named<QLabel>("lblLoadCase", QStringLiteral("Воздействие"), scheme));
    // Starts empty; the list of actions is filled elsewhere.
    cmb_bx_impact = make_drop_down_list("cmb_bx_impact", {}, scheme);
    cmb_bx_impact->setMinimumWidth(190);
    choice->addWidget(cmb_bx_impact);
    choice->addSpacing(16);
    rd_grp_internal_forces_type =
        new RadioGroup(QStringLiteral(" Фактор "),
                       {QStringLiteral("Изгибающий момент, кНм                "),
                        QStringLiteral("Поперечная сила, кН                        "),
                        QStringLiteral("Перемещения (нормативные), мм"), QStringLiteral("Сдвигающие погонные усилия, кН/м")},
                       2, scheme);
    rd_grp_internal_forces_type->setObjectName(QStringLiteral("rd_grp_internal_forces_type"));
    // The first item is chosen at start.
    rd_grp_internal_forces_type->set_item_index(0);
    choice->addWidget(rd_grp_internal_forces_type);
    choice->addStretch(1);
    scheme_column->addLayout(choice);
    img_static_scheme = make_named<CanvasView>("img_static_scheme", scheme);
    // Fixed size, so the drawing area does not change with the window.
    img_static_scheme->setFixedSize(1048, 214);
    // Centred and kept at the bottom of the group, under the row of choices.
    scheme_column->addWidget(img_static_scheme, 0, Qt::AlignHCenter | Qt::AlignBottom);
    // Stretch 1 gives the diagram group all height left under the fixed top row.
    column->addWidget(scheme, 1);
    return page;
}

// A fixed-width left column holds the five property dialogs and the slab inputs; a right group
// holds the section pictures over three tabs of property grids.
QWidget* TQuorvelMainForm::build_section_page() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TbShtSectionMaterials"));
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(6);

    // The five property dialogs, each a button and the panel of its summary.
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    // Makes one group with a button and a summary panel and adds it to the left column. It returns
    // the panel for the caller to keep, and hands the button back through the reference only so
    // the caller can connect it.
    const auto property_group = [page, left](const char* group_name, const QString& title,
                                             const char* button_name, const QString& button_text,
                                             const char* panel_name, QPushButton*& button) {
        QGroupBox* group = make_named<QGroupBox>(group_name, title, page);
        auto* line = new QHBoxLayout(group);
        line->setContentsMargins(8, 2, 8, 6);
        line->setSpacing(8);
        button = make_named<QPushButton>(button_name, button_text, group);
        button->setFixedWidth(180);
        line->addWidget(button);
        QLabel* panel = make_panel(panel_name, group);
        line->addWidget(panel, 1);
        left->addWidget(group);
        return panel;
    };
    // Null until property_group writes each button through its reference; the connections below
    // run only after all five calls.
    QPushButton* steel_button = nullptr;
    QPushButton* concrete_button = nullptr;
    QPushButton* rebar_button = nullptr;
    QPushButton* stud_button = nullptr;
    QPushButton* section_button = nullptr;
    pnl_steel = property_group("GrpBxSteel", QStringLiteral("  Сталь  "),
                               "BtBtnSteelChoice", QStringLiteral("Выбрать/изменить сталь"),
                               "pnl_steel", steel_button);
    pnl_concrete_grade = property_group("GrpBxConcrete", QStringLiteral("  Бетон  "),
                                        "BtnConcreteChoice", QStringLiteral("Выбрать/изменить бетон"),
                                        "pnl_concrete_grade", concrete_button);
    pnl_rebar_viewer = property_group("GrpBxRebars", QStringLiteral("  Арматура  "),
                                      "BtnRebarChoice", QStringLiteral("Выбрать/изменить арматуру"),
                                      "pnl_rebar_viewer", rebar_button);
    pnl_shear_stud_viewer = property_group(
        "GrpBxShearStuds", QStringLiteral("  Гибкие упоры  "), "BtBtnShearStudsChoice",
        QStringLiteral("Выбрать/изменить упоры"), "pnl_shear_stud_viewer", stud_button);
    pnl_steel_section_viewer = property_group(
        "GrpBxSteelSection", QStringLiteral("  Стальное сечение  "),
        "BtnSteelSectionChoice", QStringLiteral("Выбрать/изменить сечение"),
        "pnl_steel_section_viewer", section_button);
    connect(steel_button, &QPushButton::clicked, this, &TQuorvelMainForm::BtBtnSteelChoiceClick);
    connect(concrete_button, &QPushButton::clicked, this, &TQuorvelMainForm::BtnConcreteChoiceClick);
    connect(rebar_button, &QPushButton::clicked, this, &TQuorvelMainForm::BtnRebarChoiceClick);
    connect(stud_button, &QPushButton::clicked, this, &TQuorvelMainForm::BtBtnShearStudsChoiceClick);
    connect(section_button, &QPushButton::clicked, this, &TQuorvelMainForm::BtnSteelSectionChoiceClick);

    // The slab: its type, and the group of the type chosen in the same place.
    rdgrp_slab_type = new RadioGroup(QStringLiteral("  Тип ж.б. сечения  "),
                                     {QStringLiteral("Плоская плита"), QStringLiteral("Плита по настилу")}, 2, page);
    rdgrp_slab_type->setObjectName(QStringLiteral("rdgrp_slab_type"));
    // The flat-slab group is left visible and the corrugated group hidden further down, to agree
    // with this initial choice.
    rdgrp_slab_type->set_item_index(slab_flat);
    left->addWidget(rdgrp_slab_type);

    // Holds the flat slab's two record fields, h_f_flat and gap.
    grp_bx_flat_slab = make_named<QGroupBox>("grp_bx_flat_slab", QStringLiteral("Плоская плита"), page);
    QGridLayout* grid = make_form_grid(grp_bx_flat_slab);
    grid->addWidget(number_rows_.label(&ProjectRecord::h_f_flat), 0, 0);
    grid->addWidget(number_rows_.edit(&ProjectRecord::h_f_flat), 0, 1);
    grid->addWidget(number_rows_.label(&ProjectRecord::gap), 1, 0);
    grid->addWidget(number_rows_.edit(&ProjectRecord::gap), 1, 1);
    grid->setRowStretch(2, 1);
    left->addWidget(grp_bx_flat_slab);

    grp_bx_corrugated_slab =
        make_named<QGroupBox>("grp_bx_corrugated_slab", QStringLiteral("  Плита по настилу  "), page);
    grid = make_form_grid(grp_bx_corrugated_slab);
    grid->addWidget(make_named<QLabel>("lbl_corrugated_sheet_type", QStringLiteral("Марка:"),
                               grp_bx_corrugated_slab),
                    0, 0);
    // Starts empty; the sheeting part numbers are filled elsewhere.
    cmb_bx_corrugated_sheeting_part_number =
        make_drop_down_list("cmb_bx_corrugated_sheeting_part_number", {}, grp_bx_corrugated_slab);
    cmb_bx_corrugated_sheeting_part_number->setFixedWidth(116);
    grid->addWidget(cmb_bx_corrugated_sheeting_part_number, 0, 1);
    grid->addWidget(number_rows_.label(&ProjectRecord::h_f), 1, 0);
    grid->addWidget(number_rows_.edit(&ProjectRecord::h_f), 1, 1);
    chck_bx_wider_flange_up = make_named<QCheckBox>("chck_bx_wider_flange_up",
                                             QStringLiteral(" Широкие полки сверху"), grp_bx_corrugated_slab);
    chck_bx_sheet_orient_along = make_named<QCheckBox>("chck_bx_sheet_orient_along",
                                                QStringLiteral(" Настил вдоль балки"), grp_bx_corrugated_slab);
    grid->addWidget(chck_bx_wider_flange_up, 2, 0, 1, 2);
    grid->addWidget(chck_bx_sheet_orient_along, 3, 0, 1, 2);
    grid->setRowStretch(4, 1);
    // Hidden at start because the flat slab is the initial choice; both slab groups sit at the
    // same place in the column.
    grp_bx_corrugated_slab->hide();
    left->addWidget(grp_bx_corrugated_slab);
    // The groups keep their own height; the room below them stays empty.
    left->addStretch(1);
    // The left layout has no parent yet, so setLayout installs it in this fixed-width column; zero
    // margins keep its edges flush with the page's margins.
    auto* left_column = new QWidget(page);
    left_column->setFixedWidth(350);
    left->setContentsMargins(0, 0, 0, 0);
    left_column->setLayout(left);
    row->addWidget(left_column);

    // The combined section: its picture and the property grids.
    QGroupBox* combined =
        make_named<QGroupBox>("GroupBox6", QStringLiteral("  Комбинированное сечение  "), page);
    auto* combined_column = new QVBoxLayout(combined);
    combined_column->setContentsMargins(6, 4, 6, 6);
    combined_column->setSpacing(6);
    Image1 = make_named<CanvasView>("Image1", combined);
    Image1->setFixedSize(500, 270);
    // The two canvases share one drawing routine and differ only in the flag passed to it; Image2
    // starts hidden.
    Image1->set_painter([](Canvas& canvas) { draw_combined_section_picture(canvas, false); });
    Image2 = make_named<CanvasView>("Image2", combined);
    Image2->setFixedSize(500, 270);
    Image2->set_painter([](Canvas& canvas) { draw_combined_section_picture(canvas, true); });
    Image2->hide();
    combined_column->addWidget(Image1, 0, Qt::AlignHCenter);
    combined_column->addWidget(Image2, 0, Qt::AlignHCenter);
    // The stretch sits between the pictures and the tabs, so the spare height lands between them
    // and the grids stay at the bottom.
    combined_column->addStretch(1);

    auto* pages = new QTabWidget(combined);
    pages->setObjectName(QStringLiteral("pg_ctrl_geom_char"));
    // The sheet is made without a parent and is taken over by addTab. The grid is written back to
    // the member through grid_out, and its last column stretches over the width the 480 and 190 px
    // columns leave.
    const auto grid_page = [pages](const char* page_name, const QString& caption, QTableWidget*& grid_out,
                                   const char* grid_name, int rows) {
        auto* sheet = make_named<QWidget>(page_name);
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(2, 2, 2, 2);
        grid_out = make_string_grid(QString::fromLatin1(grid_name), rows, {480, 190}, sheet);
        grid_out->horizontalHeader()->setStretchLastSection(true);
        // 7 rows of 24 px plus 2 gives 170 px. Every grid gets this height, even the 5-row one, so
        // all three tabs keep the same size.
        grid_out->setFixedHeight(7 * 24 + 2);
        layout->addWidget(grid_out);
        pages->addTab(sheet, caption);
    };
    // Seven rows: the header plus the six captions written in set_property_grid_captions. The
    // concrete grid's five rows are the header plus four captions.
    grid_page("tb_sht_composite_geom_char", QStringLiteral("Сталежелезобетонное сечение"),
              strng_grd_compos_sect_geom_character, "strng_grd_compos_sect_geom_character", 7);
    grid_page("tb_sht_steel_geom_char", QStringLiteral("Стальное сечение"),
              strng_grd_steel_sect_geom_character, "strng_grd_steel_sect_geom_character", 7);
    grid_page("tb_sht_concrete_geom_char", QStringLiteral("Железобетонное сечение"),
              strng_grd_concrete_sect_geom_character, "strng_grd_concrete_sect_geom_character", 5);
    combined_column->addWidget(pages);
    row->addWidget(combined, 1);
    return page;
}

QWidget* TQuorvelMainForm::build_results_page() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tb_results"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    // 18 rows in two columns of 513 and 349 px.
    strng_grd_results = make_string_grid(QStringLiteral("strng_grd_results"), 18, {513, 349}, page);
    // The width is the two columns plus 2 px, 864 px, so the grid shows both columns without a
    // horizontal scroll bar.
    strng_grd_results->setFixedWidth(513 + 349 + 2);
    // Kept at the top left; the stretch below takes the rest of the page.
    layout->addWidget(strng_grd_results, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch(1);
    return page;
}

// The command buttons sit on the left, then the code choice, and the maximum element length is
// pushed to the right edge by the stretch.
QWidget* TQuorvelMainForm::build_bottom_row() {
    auto* bottom = new QWidget;
    auto* row = new QHBoxLayout(bottom);
    row->setContentsMargins(6, 0, 8, 2);
    row->setSpacing(8);
    QPushButton* calculate = make_named<QPushButton>("BtnCalculate", QStringLiteral("Расчёт"), bottom);
    btn_report = make_named<QPushButton>("btn_report", QStringLiteral("Отчёт"), bottom);
    QPushButton* exit = make_named<QPushButton>("BtBtnExit", QStringLiteral("Выход"), bottom);
    QPushButton* logger = make_named<QPushButton>("btn_logger", QStringLiteral("Лог"), bottom);
    // The log button is built and connected like the others but starts hidden, so only the three
    // buttons in the loop get the fixed width.
    logger->hide();
    for (QPushButton* button : {calculate, btn_report, exit}) {
        button->setFixedWidth(90);
        row->addWidget(button);
    }
    row->addWidget(logger);
    rd_grp_code = new RadioGroup(QStringLiteral(" Свод Правил "),
                                 {QStringLiteral("СП 266.1325800.2016"), QStringLiteral("СП 35.13330.2011")}, 2, bottom);
    rd_grp_code->setObjectName(QStringLiteral("rd_grp_code"));
    // The first code is chosen at start.
    rd_grp_code->set_item_index(code_sp266);
    row->addSpacing(8);
    row->addWidget(rd_grp_code);
    row->addStretch(1);
    row->addWidget(number_rows_.label(&ProjectRecord::max_elem_length));
    // The maximum element length is a record field, so its label and edit come from number_rows_
    // like those on the pages.
    row->addWidget(number_rows_.edit(&ProjectRecord::max_elem_length));

    // The calculate, exit and logger buttons are kept only as locals; their clicks reach the form
    // only through these connections.
    connect(calculate, &QPushButton::clicked, this, &TQuorvelMainForm::BtnCalculateClick);
    connect(btn_report, &QPushButton::clicked, this, &TQuorvelMainForm::btn_reportClick);
    connect(exit, &QPushButton::clicked, this, &TQuorvelMainForm::BtBtnExitClick);
    connect(logger, &QPushButton::clicked, this, &TQuorvelMainForm::btn_loggerClick);
    return bottom;
}

// Writes the fixed captions into the three property grids, so it needs build_section_page to have
// made them first. Row 0 gets the header and column 0 of the following rows gets a caption each;
// column 1 below the header is left for the values.
void TQuorvelMainForm::set_property_grid_captions() {
    const QString header = QStringLiteral("Геометрические характеристики");
    const QString values = QStringLiteral("Значения");
    const auto write = [&](QTableWidget* grid, const QStringList& captions) {
        set_cell_text(grid, 0, 0, header);
        set_cell_text(grid, 0, 1, values);
        // Row 0 holds the header, so caption n goes to row n + 1: the third caption lands in row
        // 3.
        for (int row = 0; row < captions.size(); ++row) set_cell_text(grid, row + 1, 0, captions[row]);
        style_header_row(grid);
    };
    // Six captions fill rows 1–6 of the seven-row composite grid. Likewise six fill the steel
    // grid, and four fill rows 1–4 of the five-row concrete grid.
    write(strng_grd_compos_sect_geom_character,
          {QStringLiteral("Площадь, мм2"), QStringLiteral("Момент инерции, мм4 "),
           QStringLiteral("Момент сопротивления Ц.Т. ж.б. плиты, мм3"),
           QStringLiteral("Расстояние от Ц.Т. до Ц.Т. бетона, мм"), QStringLiteral("Расстояние от Ц.Т. до Ц.Т. стали мм"),
           QStringLiteral("Расстояние от Ц.Т. стали до Ц.Т. бетона мм")});
    write(strng_grd_steel_sect_geom_character,
          {QStringLiteral("Площадь, мм2"), QStringLiteral("Момент инерции, мм4"),
           QStringLiteral("Момент сопротивления крайних волокон в.полки, мм3"),
           QStringLiteral("Момент сопротивления крайних волокон н.полки, мм3"), QStringLiteral("Расстояние Zf2,st, мм"),
           QStringLiteral("Расстояние Zf1,st, мм")});
    write(strng_grd_concrete_sect_geom_character,
          {QStringLiteral("Расчётная ширина, мм"), QStringLiteral("Расстояние от нижней грани до центра тяжести, мм"),
           QStringLiteral("Площадь, мм2"), QStringLiteral("Момент инерции, мм4")});
}

}  // namespace qv
