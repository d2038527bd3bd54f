/*
 * Tests the plain-text project format, in which write_project_text puts 69 values in a fixed
 * order, one per line, and read_project_text parses them back. On reading, catalogue names are
 * looked up from the stored positions, and anything malformed or out of range is refused with a
 * ProjectFileError that names the line and the field's caption. Expected files are built from
 * default_lines: with_line swaps single lines and joined concatenates them. odd_project supplies
 * records whose fields sit away from their defaults, so lost or partly applied values show up.
 * Each test works in its own TestFolder, and several check that a refusal leaves the records or
 * the existing file unchanged.
 */
#include "files/project_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "files/file_io.h"
#include "files/project_file_error.h"
#include "materials/sheeting.h"
#include "materials/studs.h"
#include "test_folder.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using testing::contains;
using testing::expect_file_refused;
using testing::read_bytes;
using testing::TestFolder;
using testing::write_bytes;
using Lines = std::vector<std::string>;

// The default project, value by value (written out by hand).
const Lines default_lines = {
    // project
    "17885", "5100", "5100", "0", "0", "0", "0.5", "2", "4", "1.05", "1.2", "1.1", "1.3", "1.2", "1.3", "1", "1",
    "1", "1.25", "1", "0", "0", "0", "10", "0", "4", "95", "0", "0", "90", "0",
    // steel section
    "500", "24", "300", "12", "1200", "12", "0", "46", "0",
    // concrete
    "4", "2500", "2.3", "1.3", "1.5", "0.0016",
    // reinforcement
    "0", "210000", "1.15", "6", "100", "15", "15",
    // studs
    "54", "350", "1.3", "200", "1", "0", "250", "0", "0",
    // steel grade
    "0", "6", "206000", "79200", "0.3", "7850", "1.025"};

// Appends the terminator after every line, including the last, so a default file ends with "\n"
// exactly as the writer produces it.
std::string joined(const Lines& lines, const char* end = "\n") {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
}

// Lines are numbered from 1 as in the file.
Lines with_line(int number, std::string value, Lines lines = default_lines) {
    // vector::at throws std::out_of_range for a number outside 1..69, so a wrong line number fails
    // the test loudly instead of editing memory.
    lines.at(static_cast<std::size_t>(number - 1)) = std::move(value);
    return lines;
}

int position_of(const std::vector<std::string>& list, const std::string& name) {
    // std::find returns end() when the name is absent, so the result is then the list's size, an
    // index one past the last entry.
    return static_cast<int>(std::find(list.begin(), list.end(), name) - list.begin());
}

// Every field away from its default but the code (a slab on sheeting is
// calculated under SP266 only), names matching their positions and counts
// matching their indexes, as the reader leaves them.
ProjectRecords odd_project() {
    ProjectRecords r;
    ProjectRecord& p = r.project;
    p.span = 17885.25;
    p.spacing_left = 0.1 + 0.2;
    p.spacing_right = 1.0 / 3.0;
    p.end_beam = true;
    p.propp_supps_count = 2;
    p.SW_add_concrete = 1e-300;
    p.DL_I = 123456789.125;
    p.DL_II = std::numeric_limits<double>::denorm_min();
    p.LL = 1e16;  // the largest a field accepts
    p.gamma_f_st_SW = 1.0500000000000003;
    p.gamma_f_concrete_SW = 1234.5678;
    p.gamma_f_add_concrete_SW = 1234567;
    p.gamma_f_DL_I = -0.0;
    p.gamma_f_DL_II = 9999999999999998;  // 16 digits
    p.gamma_f_LL = 1.4;
    p.gamma_c = 0.9;
    p.gamma_bi = 0.85;
    p.gamma_si = 0.95;
    p.sheeting_continuity_coeff = 1.1;
    p.quasi_perm_load_fact = 0.35;
    p.impact = 4;
    p.internal_forces_type = 3;
    p.max_elem_length = 12.5;
    p.slab_type = slab_on_sheeting;
    p.corrugated_sheeting_part_number = "Н114-600-0.8";
    p.corrugated_sheeting_index = position_of(sheeting_profile_names(), "Н114-600-0.8");
    p.h_f = 70.5;
    p.is_wider_flange_up = true;
    p.is_oriented_along = true;
    p.h_f_flat = 110;
    p.gap = 5;
    SteelSectionRecord& s = r.steel_section;
    s.upper_fl_width = 410.5;
    s.upper_fl_thick = 22;
    s.lower_fl_width = 320;
    s.lower_fl_thick = 16;
    s.web_height = 1150;
    s.web_thick = 10;
    s.sect_type = section_welded;
    s.rolled_sect_type = 1;
    s.profile_index = 3;
    s.name = "20Ш3";
    ConcreteRecord& c = r.concrete;
    c.grade_index = 3;
    c.conc_grade = "B20";  // position 3 of the SP266 table
    c.density = 2450;
    c.phi_b_cr = 1.9;
    c.gamma_b = 1.35;
    c.gamma_bt = 1.55;
    c.epsilon_b_lim = 0.0035;
    c.code = code_sp35;
    r.rebar.grade_index = 2;
    r.rebar.rebar_grade = "A500";
    r.rebar.E_s = 200000;
    r.rebar.safety_factor = 1.2;
    r.rebar.diameter = 12;
    r.rebar.b = 150;
    r.rebar.a_u = 20;
    r.rebar.a_l = 25;
    StudRecord& d = r.stud;
    d.part_number = "SDx19x125";
    d.part_index = position_of(stud_part_numbers(), "SDx19x125");
    d.yield_strength = 320;
    d.safety_factor = 1.25;
    d.edge_studs_dist = 180;
    d.edge_stud_rows_index = 0;
    d.edge_stud_rows_count = 1;
    d.are_several_edge_stud_per_corrugation = true;
    d.middle_studs_dist = 300;
    d.middle_stud_rows_index = 1;
    d.middle_stud_rows_count = 2;
    d.are_several_middle_stud_per_corrugation = true;
    SteelRecord& g = r.steel;
    g.standard_index = 1;
    g.grade_index = 3;
    g.steel_grade = "С345К";
    g.E = 210000;
    g.G = 81000;
    g.nu = 0.28;
    g.density = 7860;
    g.gamma_m = 1.05;
    return r;
}

// Compares representations rather than values, because -0.0 == 0.0 is true and operator== alone
// cannot show that the sign of zero survived.
bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(ProjectText, DefaultProjectIsWrittenAs69Lines) {
    TestFolder folder;
    // A Cyrillic file name checks that non-ASCII paths are written correctly.
    const fs::path path = folder / "проект.qvrl";
    write_project_text(path, ProjectRecords{});
    EXPECT_EQ(read_bytes(path), joined(default_lines));
    // Guards the hand-written table itself: 31 project, 9 section, 6 concrete, 7 reinforcement, 9
    // stud and 7 steel values make 69.
    EXPECT_EQ(default_lines.size(), 69u);
    // Only the target file may remain, so no temporary or backup file is left beside it.
    EXPECT_EQ(folder.entry_count(), 1u);
}

// Expected forms from printf's "%.Ng" with the smallest N ≥ 6 that reads back.
TEST(ProjectText, NumbersKeepEveryDigitInTheShortFormWhereSixDigitsSuffice) {
    // For example, 1234570 printed with six digits gives 1.23457e+06, which reads back as the same
    // double, so that short form is kept; 1234567 would read back as 1234570, so seven digits are
    // used; 0.1 + 0.2 needs all seventeen. denorm_min keeps six digits because 4.94066e-324 still
    // rounds to the smallest subnormal.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {17885, "17885"},
        {0.5, "0.5"},
        {0.0016, "0.0016"},
        {206000, "206000"},
        {1e6, "1e+06"},
        {1234570, "1.23457e+06"},
        {1e-5, "1e-05"},
        {2.5e-6, "2.5e-06"},
        {1e100, "1e+100"},
        {-0.0, "-0"},
        {17885.25, "17885.25"},
        {-17885.25, "-17885.25"},
        {1234.5678, "1234.5678"},
        {1234567, "1234567"},
        {123456789012, "123456789012"},
        {1.0 / 3.0, "0.3333333333333333"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.234e-5, "1.234e-05"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94066e-324"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_text_value(c.value), c.text) << c.text;
}

TEST(ProjectText, RoundTripGivesTheRecordsAndTheFileBack) {
    // Both a project with every field unusual and the default project must survive writing and
    // reading unchanged.
    for (const ProjectRecords& original : {odd_project(), ProjectRecords{}}) {
        TestFolder folder;
        write_project_text(folder / "a.qvrl", original);

        // Names are pre-filled with "x" so the test proves the reader replaces each name from its
        // stored position rather than keeping what was there.
        ProjectRecords read;  // a previous project with other names and choices
        read.project.corrugated_sheeting_part_number = "x";
        read.steel_section.name = "x";
        read.steel.steel_grade = "x";
        read.concrete.conc_grade = "x";
        read.rebar.rebar_grade = "x";
        read.stud.part_number = "x";
        // The concrete's code is not read from the file, so it is copied across to let the
        // whole-record comparison succeed.
        read.concrete.code = original.concrete.code;
        read_project_text(folder / "a.qvrl", read);

        ProjectRecords expected = original;
        // The default records spell the stud differently from the stud catalogue, and reading
        // resets the name to the catalogue entry at the stored index.
        if (original == ProjectRecords{}) expected.stud.part_number = "SDx22x75";  // the catalogue's spelling
        EXPECT_EQ(read, expected);
        // gamma_f_DL_I is -0.0 in odd_project; this checks the sign was kept, which the equality
        // above cannot see.
        EXPECT_TRUE(same_bits(read.project.gamma_f_DL_I, expected.project.gamma_f_DL_I));

        write_project_text(folder / "b.qvrl", read);
        // Writing what was read must reproduce the first file byte for byte, so formatting is
        // stable across a round trip.
        EXPECT_EQ(read_bytes(folder / "b.qvrl"), read_bytes(folder / "a.qvrl"));
    }
}

TEST(ProjectText, AnyWhiteSpaceMaySeparateValuesAndTrailingTextIsIgnored) {
    TestFolder folder;
    ProjectRecords plain;
    // The reference: the default file with a fractional span and "\n" endings, read into fresh
    // records.
    write_bytes(folder / "plain.qvrl", joined(with_line(1, "17885.5")));
    read_project_text(folder / "plain.qvrl", plain);
    EXPECT_EQ(plain.project.span, 17885.5);

    // Each variant must read to exactly the same records: CRLF endings, tabs between values,
    // leading blanks with a plus sign and text after the 69th value, and a leading byte-order
    // mark.
    const std::string variants[] = {
        joined(with_line(1, "17885.5"), "\r\n"),
        joined(with_line(1, "17885.5"), "\t"),
        "  " + joined(with_line(1, "+17885.5"), " \t\r\n ") + "trailing words",
        "\xEF\xBB\xBF" + joined(with_line(1, "17885.5"), "\r\n"),  // a byte-order mark an editor added
    };
    for (const std::string& text : variants) {
        write_bytes(folder / "v.qvrl", text);
        ProjectRecords records;
        read_project_text(folder / "v.qvrl", records);
        EXPECT_EQ(records, plain);
    }
}

TEST(ProjectText, NamesFollowTheStoredPositions) {
    // SP35 on line 23: position 4 of the concrete classes is that table's B30.
    Lines lines = with_line(23, "1");
    lines = with_line(26, "0", lines);   // first sheeting profile
    lines = with_line(39, "0", lines);   // first profile of series 2
    lines = with_line(40, "2", lines);
    lines = with_line(47, "5", lines);   // last reinforcement class
    lines = with_line(54, "0", lines);   // first stud
    lines = with_line(61, "1", lines);   // middle rows index 1
    lines = with_line(63, "1", lines);   // standard 1, grade 4
    lines = with_line(64, "4", lines);
    TestFolder folder;
    write_bytes(folder / "p.qvrl", joined(lines));
    ProjectRecords records;
    read_project_text(folder / "p.qvrl", records);
    EXPECT_EQ(records.concrete.conc_grade, "B30");
    EXPECT_EQ(records.concrete.code, code_sp266);  // not stored
    EXPECT_EQ(records.project.corrugated_sheeting_part_number, sheeting_profile_names().front());
    EXPECT_EQ(records.steel_section.name, "15K1");  // Latin K
    EXPECT_EQ(records.rebar.rebar_grade, "A1000");
    EXPECT_EQ(records.stud.part_number, "SDx10x50");
    EXPECT_EQ(records.stud.middle_stud_rows_count, 2);
    EXPECT_EQ(records.stud.edge_stud_rows_count, 2);
    EXPECT_EQ(records.steel.steel_grade, "С355");
}

// Each case starts from odd_project, whose values all differ from the defaults, so a read that
// changed some fields before failing would be caught. The expected message parts include the line
// number, the field caption and the offending text quoted.
TEST(ProjectText, DamagedFilesAreRefusedNamingTheLineAndChangeNothing) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> message_parts;
    };
    const Case cases[] = {
        {"letter among the values", joined(with_line(7, "abc")), {"строка 7 ", "«Монтажная  нагрузка,  кН/м2»", "«abc»"}},
        {"number followed by letters", joined(with_line(1, "12abc")), {"строка 1 ", "«Пролёт, мм»", "«12abc»"}},
        {"hexadecimal", joined(with_line(1, "0x10")), {"строка 1 "}},
        {"infinity", joined(with_line(1, "inf")), {"строка 1 "}},
        {"not a number", joined(with_line(2, "nan")), {"строка 2 ", "«Расстояние до балки слева, мм»"}},
        {"too large", joined(with_line(3, "1e999")), {"строка 3 ", "«1e999»", "слишком велико"}},
        {"too small", joined(with_line(3, "-0.00001e-320")), {"строка 3 ", "«-0.00001e-320»", "слишком мало"}},
        {"too small without an exponent", joined(with_line(3, "0." + std::string(400, '0') + "1")),
         {"строка 3 ", "слишком мало"}},
        {"long token cut to 80 characters", joined(with_line(7, std::string(1000000, '7') + "x")),
         {"строка 7 ", "«" + std::string(80, '7') + "…»"}},
        {"bytes that are not UTF-8", joined(with_line(7, "\xD0\x9F\xC0\xAFx")), {"строка 7 ", "«П\uFFFD\uFFFDx»"}},
        // Numbers out of their field's range, named by the field's caption.
        {"steel factor 0", joined(with_line(69, "0")),
         {"строка 69 ", "«Коэффициент надежности по материалу γm»", "\"Коэффициент надежности по материалу γm\": 0 (допустимый диапазон +1e-6 : +1e16)"}},
        {"stud yield strength 0", joined(with_line(55, "0")), {"строка 55 ", "\"Предел текучести, [МПа]\": 0"}},
        {"bar spacing 0", joined(with_line(51, "0")), {"строка 51 ", "\"Шаг арматуры, мм\": 0"}},
        {"negative live load", joined(with_line(9, "-1")),
         {"строка 9 ", "«Временная  нагрузка, кН/м2»", "-1 (допустимый диапазон 0 : +1e16)"}},
        // Above the bound the range names, as typing it would be refused;
        // the steel's modulus, which only files set, included.
        {"span 1e17", joined(with_line(1, "1e17")),
         {"строка 1 («Пролёт, мм»): Недопустимое значение поля \"Пролёт, мм\": 1e+17 (допустимый диапазон +1e-6 : +1e16)."}},
        {"steel modulus 1e308", joined(with_line(65, "1e308")),
         {"строка 65 ", "«Модуль Юнга, E (МПа)»", "\"Модуль Юнга, E (МПа)\": 1e+308 (допустимый диапазон +1e-6 : +1e16)"}},
        {"largest double", joined(with_line(9, "1.7976931348623157e308")),
         {"строка 9 ", "«Временная  нагрузка, кН/м2»", "1.7976931348623157e+308 (допустимый диапазон 0 : +1e16)"}},
        {"slab on sheeting under SP35", joined(with_line(25, "1", with_line(23, "1"))),
         {"строка 25 ", "только по СП 266.1325800.2016"}},
        {"cut after line 40", joined(Lines(default_lines.begin(), default_lines.begin() + 40)),
         {"строка 41 ", "обрывается", "40 из 69"}},
        {"empty", "", {"строка 1 ", "обрывается"}},
        {"boolean 2", joined(with_line(4, "2")), {"строка 4 ", "«Крайняя балка»", "0 или 1"}},
        {"integer written as a real", joined(with_line(5, "1.5")), {"строка 5 ", "«Монтажные опоры»"}},
        {"supports 4", joined(with_line(5, "4")), {"строка 5 ", "от 0 до 3"}},
        {"action 5", joined(with_line(21, "5")), {"строка 21 ", "«Воздействие»"}},
        {"quantity 4", joined(with_line(22, "4")), {"строка 22 ", "«Фактор»"}},
        {"code 2", joined(with_line(23, "2")), {"строка 23 ", "«Свод Правил»"}},
        {"slab type 2", joined(with_line(25, "2")), {"строка 25 ", "«Тип ж.б. сечения»"}},
        {"sheeting 59", joined(with_line(26, "59")), {"строка 26 ", "Профилированные настилы", "59"}},
        {"section type 2", joined(with_line(38, "2")), {"строка 38 ", "«Тип стального сечения»"}},
        {"profile beyond its series", joined(with_line(40, "3", with_line(39, "14"))),
         {"строка 39 ", "«Номер профиля»", "Свайный (С)", "14"}},
        {"series 6", joined(with_line(40, "6")), {"строка 40 ", "«Тип профиля»"}},
        {"concrete class -1", joined(with_line(41, "4294967295")), {"строка 41 ", "-1", "СП 266.1325800.2016"}},
        {"concrete class beyond the SP35 table", joined(with_line(41, "11", with_line(23, "1"))),
         {"строка 41 ", "СП 35.13330.2011", "11"}},
        {"reinforcement 6", joined(with_line(47, "6")), {"строка 47 ", "Классы арматуры"}},
        {"stud 79", joined(with_line(54, "79")), {"строка 54 ", "Гибкие упоры"}},
        {"rows index 2", joined(with_line(58, "2")), {"строка 58 ", "«Количество упоров в рядах в крайних третях»"}},
        {"standard 2", joined(with_line(63, "2")), {"строка 63 ", "«Сталь»"}},
        {"grade 8", joined(with_line(64, "8")), {"строка 64 ", "«Сталь»", "Марки стали"}},
        {"a JSON project", "{\r\n    \"version\": \"2.3\",\r\n", {"строка 1 ", "«{»"}},
        {"values on one line", joined(with_line(7, "x"), " "), {"строка 1, значение 7 из 69 ", "«Монтажная  нагрузка,  кН/м2»"}},
    };
    // SCOPED_TRACE labels any failure with the case's description, since all cases share one loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        const fs::path path = folder / "p.qvrl";
        expect_file_refused<ProjectFileError>(path, c.text, odd_project(), read_project_text,
                                              "Файл проекта «" + path_text(path) + "» повреждён или неполон",
                                              c.message_parts);
    }

    // Opening a file that does not exist is refused with the same error type, and the records keep
    // their earlier values.
    ProjectRecords records = odd_project();
    TestFolder folder;
    EXPECT_THROW(read_project_text(folder / "missing.qvrl", records), ProjectFileError);
    EXPECT_EQ(records, odd_project());
}

// A value is named as the windows show it: a number field by its label's
// caption without the colon, a flag, selector or list position by the
// caption of its control where it has one.
TEST(ProjectText, RefusedValuesAreNamedAsTheWindowsShowThem) {
    // Unlike the previous test, each case matches the whole message after the common prefix, with
    // no extra parts.
    const struct {
        int line;
        const char* value;
        std::string message;
    } cases[] = {
        {2, "abc", "строка 2 («Расстояние до балки слева, мм»): ожидалось число, а записано «abc»."},
        {4, "2", "строка 4 («Крайняя балка»): ожидалось 0 или 1, а записано «2»."},
        {26, "x", "строка 26 («Марка»): ожидалось целое число, а записано «x»."},
        {33, "-1", "строка 33 («Толщина верхней полки, мм»): Недопустимое значение поля \"Толщина верхней полки, "
                   "мм\": -1 (допустимый диапазон +1e-6 : +1e16)."},
        {38, "x", "строка 38 («Тип стального сечения»): ожидалось целое число, а записано «x»."},
        {41, "x", "строка 41 («Класс бетона по прочности на сжатие»): ожидалось целое число, а записано «x»."},
        {44, "x", "строка 44 («Коэффициент надёжности по бетону при сжатии γb»): ожидалось число, а записано «x»."},
        {49, "x", "строка 49 («Коэффициент надёжности по арматуре»): ожидалось число, а записано «x»."},
        {54, "x", "строка 54 («Обозначение гибкого упора ГОСТ Р 55738-2013»): ожидалось целое число, а записано «x»."},
        {62, "x", "строка 62 («Более одного упора в одной гофре в средней трети»): ожидалось 0 или 1, а записано «x»."},
        {63, "x", "строка 63 («Сталь»): ожидалось целое число, а записано «x»."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TestFolder folder;
        const fs::path path = folder / "p.qvrl";
        // Only one line is spoiled per case, so the rest of the file is valid and the refusal must
        // come from that line.
        expect_file_refused<ProjectFileError>(path, joined(with_line(c.line, c.value)), odd_project(),
                                              read_project_text,
                                              "Файл проекта «" + path_text(path) + "» повреждён или неполон: " +
                                                  c.message,
                                              {});
    }
}

TEST(ProjectText, WriterRefusesRecordsItsReaderWouldRefuse) {
    struct Case {
        const char* what;
        std::function<void(ProjectRecords&)> spoil;
        std::string line;
    };
    // Each spoil makes one field invalid in otherwise default records. The writer reports it with
    // the line number the value would occupy and the caption the reader would use.
    const Case cases[] = {
        {"span not finite", [](ProjectRecords& r) { r.project.span = std::nan(""); },
         "строка 1 («Пролёт, мм»): значение не является конечным числом."},
        {"gamma_m infinite", [](ProjectRecords& r) { r.steel.gamma_m = -INFINITY; },
         "строка 69 («Коэффициент надежности по материалу γm»): значение не является конечным числом."},
        {"code 2", [](ProjectRecords& r) { r.project.code = 2; }, "строка 23 "},
        {"sheeting 59", [](ProjectRecords& r) { r.project.corrugated_sheeting_index = 59; }, "строка 26 "},
        {"no concrete class selected", [](ProjectRecords& r) { r.concrete.grade_index = -1; }, "строка 41 "},
        {"stud rows index 2", [](ProjectRecords& r) { r.stud.middle_stud_rows_index = 2; }, "строка 61 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        const fs::path path = folder / "p.qvrl";
        // An existing file is planted first so the test can show that a refused write leaves it
        // byte for byte unchanged.
        write_bytes(path, "old project");
        ProjectRecords records;
        c.spoil(records);
        try {
            write_project_text(path, records);
            // Reached only if no exception was thrown, which counts as a failure.
            ADD_FAILURE() << "written";
        } catch (const ProjectFileError& e) {
            const std::string message = e.what();
            EXPECT_TRUE(contains(message, "Не удалось записать файл проекта «" + path_text(path) + "»")) << message;
            EXPECT_TRUE(contains(message, c.line)) << message;
        }
        EXPECT_EQ(read_bytes(path), "old project");
        // No temporary file may be left in the folder after the refusal.
        EXPECT_EQ(folder.entry_count(), 1u);
    }

    TestFolder folder;
    write_bytes(folder / "plain", "x");
    // The parent "directory" is a regular file, so the path cannot be created; the failure must
    // still come as ProjectFileError, and the blocking file must stay unchanged.
    EXPECT_THROW(write_project_text(folder / "plain" / "p.qvrl", ProjectRecords{}), ProjectFileError);
    EXPECT_EQ(read_bytes(folder / "plain"), "x");
}

}  // namespace
}  // namespace qv
