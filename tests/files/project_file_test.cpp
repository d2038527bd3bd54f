/*
 * Checks that the format follows the path. project_format_for selects JSON only for a final
 * extension spelled exactly ".json" in lower case. write_project_file and read_project_file
 * dispatch on that choice, and each refuses content of the other format with ProjectFileError
 * while leaving the records untouched. Also checks fold_case and the search built on it, which
 * folds Latin and Cyrillic letters and matches whole names only.
 */
#include "files/project_file.h"

#include <gtest/gtest.h>

#include <string>

#include "files/name_lookup.h"
#include "files/project_file_error.h"
#include "test_folder.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using testing::read_bytes;
using testing::TestFolder;

TEST(ProjectFormat, ExactlyDotJsonSelectsJson) {
    // ".json" alone counts, and a folder named "u.json" does not: only the extension of the last
    // component decides.
    const struct {
        const char* path;
        ProjectFormat format;
    } cases[] = {
        {"/home/u/балка.json", ProjectFormat::json},
        {"b.json", ProjectFormat::json},
        {".json", ProjectFormat::json},
        {"/a.b/c.tar.json", ProjectFormat::json},
        {"/home/u/b.JSON", ProjectFormat::text},
        {"/home/u/b.Json", ProjectFormat::text},
        {"/home/u/b.json5", ProjectFormat::text},
        {"/home/u/b.json.bak", ProjectFormat::text},
        {"/home/u/b.qvrl", ProjectFormat::text},
        {"/home/u/b.qvrk", ProjectFormat::text},
        {"/home/u/b", ProjectFormat::text},
        {"/home/u.json/b", ProjectFormat::text},
    };
    for (const auto& c : cases) EXPECT_EQ(project_format_for(fs::path(c.path)), c.format) << c.path;
}

TEST(ProjectFormat, WritesAndReadsTheFormatThePathSelects) {
    TestFolder folder;
    ProjectRecords records;
    records.project.span = 12000.5;
    write_project_file(folder / "p.json", records);
    write_project_file(folder / "p.JSON", records);
    EXPECT_EQ(read_bytes(folder / "p.json").substr(0, 1), "{");
    // In the text format the first line holds the span, so the file starts with "12000.5" and a
    // newline.
    EXPECT_EQ(read_bytes(folder / "p.JSON").substr(0, 8), "12000.5\n");

    for (const char* name : {"p.json", "p.JSON"}) {
        ProjectRecords read;
        read_project_file(folder / name, read);
        EXPECT_EQ(read.project.span, 12000.5) << name;
    }
    // Each reader refuses the other format and leaves the records alone.
    fs::copy_file(folder / "p.json", folder / "json_content.qvrl");
    fs::copy_file(folder / "p.JSON", folder / "text_content.json");
    for (const char* name : {"json_content.qvrl", "text_content.json"}) {
        ProjectRecords read;
        EXPECT_THROW(read_project_file(folder / name, read), ProjectFileError) << name;
        // Equality with default records shows that a refused read wrote nothing into its target.
        EXPECT_EQ(read, ProjectRecords{}) << name;
    }
}

TEST(NameLookup, WholeTextWithLatinAndCyrillicCaseIgnored) {
    EXPECT_EQ(fold_case("С390Б-1 SDX22X75 ЁЖЯ Ѓ АБВГДЕЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮ"),
              "с390б-1 sdx22x75 ёжя ѓ абвгдезийклмнопрстуфхцчшщъыьэю");
    const std::vector<std::string> names = {"SDx10x50", "SDx10x50", "Н75-750-0.8", "70Б2"};
    // "SDx10x50" stands at both 0 and 1, and 0 comes back: the first match wins.
    EXPECT_EQ(find_name_ignoring_case(names, "sdx10X50"), 0);
    EXPECT_EQ(find_name_ignoring_case(names, "н75-750-0.8"), 2);
    EXPECT_EQ(find_name_ignoring_case(names, "70б2"), 3);
    // A Latin H is not the Cyrillic Н, so folding does not join the two scripts.
    EXPECT_EQ(find_name_ignoring_case(names, "H75-750-0.8"), -1);  // Latin H
    // A prefix is no match, so "70Б" does not find "70Б2".
    EXPECT_EQ(find_name_ignoring_case(names, "70Б"), -1);
    EXPECT_EQ(find_name_ignoring_case(names, ""), -1);
}

}  // namespace
}  // namespace qv
