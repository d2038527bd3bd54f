/*
 * Writes the same records in the JSON and text formats, first under the classic locale. It then
 * installs a global C++ locale whose numeric facet uses a decimal comma, groups of three and a
 * space separator, and writes them again. Both pairs of files must match byte for byte, and the
 * files written first must read back to the exact values under the new locale. The restorer is
 * declared before either locale changes, so its lifetime covers both.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "files/project_json.h"
#include "files/project_text.h"
#include "locale_scope.h"
#include "test_folder.h"

namespace qv {
namespace {

using testing::read_bytes;
using testing::TestFolder;

// Differs from the classic facet in decimal point, grouping and separator. Any formatting that
// consults the global locale would therefore turn 1234567.5 into "1 234 567,5".
class CommaDecimalPoint : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
    char do_thousands_sep() const override { return ' '; }
};

// Qt sets the process locale from the user's settings; a decimal comma there
// must change no byte of a project file and no value read from one.
TEST(FilesLocale, ProjectFilesIgnoreADecimalCommaLocale) {
    ProjectRecords records;
    // Each value has a fractional part, and 1234567.5 has enough integer digits for the grouping
    // to show.
    records.project.span = 17885.25;
    records.project.LL = 1234567.5;
    records.concrete.epsilon_b_lim = 2.5e-6;

    TestFolder folder;
    write_project_json(folder / "c.json", records);
    write_project_text(folder / "c.qvrl", records);

    const testing::LocaleRestorer restore;
    // The result is kept so that the stream checks below still run, and the skip is reported only
    // after them.
    const bool comma = testing::use_comma_numeric_locale();
    // From here on, the new locale owns the facet allocated with new.
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimalPoint));

    write_project_json(folder / "ru.json", records);
    write_project_text(folder / "ru.qvrl", records);
    EXPECT_EQ(read_bytes(folder / "ru.json"), read_bytes(folder / "c.json"));
    EXPECT_EQ(read_bytes(folder / "ru.qvrl"), read_bytes(folder / "c.qvrl"));
    // These are the files written before the switch, so reading them tests the parser, not just
    // agreement between writer and reader.
    for (const char* name : {"c.json", "c.qvrl"}) {
        ProjectRecords read;
        if (std::string(name).ends_with(".json")) {
            read_project_json(folder / name, read);
        } else {
            read_project_text(folder / name, read);
        }
        EXPECT_EQ(read.project.span, 17885.25) << name;
        EXPECT_EQ(read.project.LL, 1234567.5) << name;
        EXPECT_EQ(read.concrete.epsilon_b_lim, 2.5e-6) << name;
    }
    if (!comma) GTEST_SKIP() << "no process locale with a decimal comma is installed; the stream locale was checked";
}

}  // namespace
}  // namespace qv
