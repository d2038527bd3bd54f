/*
 * Checks that each table lookup in the materials code accepts its first and last position and
 * refuses any other with a CalculationError. The refusal message must name the table and, for −1,
 * say that nothing is selected, or otherwise quote the rejected number. Each PositionCase pairs a
 * lookup wrapped in a lambda with the table's row count and name, and expect_refused drives one
 * bad position through it. A last test fixes the full text of one past-the-end message.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "materials/calculation_error.h"
#include "materials/concrete_classes.h"
#include "materials/rebar.h"
#include "materials/sheeting.h"
#include "materials/steel_grades.h"
#include "materials/studs.h"

namespace qv {
namespace {

// A position from a project file or from a list with nothing selected (−1)
// must be refused with a message that names the table.
struct PositionCase {
    // Label printed with every failure, so the failing table can be told apart.
    const char* what;
    // Calls the table access under test; its result is dropped, since only whether it throws
    // matters.
    std::function<void(int)> lookup;
    // Row count: 0 and size − 1 must be accepted, size and above refused.
    int size;
    std::string table;
};

// A lookup that returns normally is a failure. An exception of any type but CalculationError is
// not caught here, so it leaves the test body and gtest reports it.
void expect_refused(const PositionCase& c, int position) {
    try {
        c.lookup(position);
        ADD_FAILURE() << c.what << ": position " << position << " accepted";
    } catch (const CalculationError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(c.table), std::string::npos) << c.what << ": " << message;
        // For −1 the message says that nothing is selected instead of quoting the number. For −2
        // it must contain "-2", for 12 it must contain "12".
        if (position == -1) {
            EXPECT_NE(message.find("не выбрана"), std::string::npos) << message;
        } else {
            EXPECT_NE(message.find(std::to_string(position)), std::string::npos) << message;
        }
    }
}

TEST(TablePositions, OutsideEveryTableThrowsNamingTheTable) {
    // The constructors' other arguments are fixed, so a refusal can only come from the position.
    const PositionCase cases[] = {
        {"standard", [](int i) { steel_standard(i); }, 2, "Стандарты на сталь"},
        {"grade of standard 0", [](int i) { steel_standard(0).grade(i); }, 8,
         "Марки стали (Таблица В.4, СП 16.13330.2017)"},
        {"grade of standard 1", [](int i) { steel_standard(1).grade(i); }, 8,
         "Марки стали (Таблица 5, ГОСТ 27772-2015)"},
        {"SP266 line", [](int i) { concrete_class_line_sp266(i); }, 12, "СП 266.1325800.2016"},
        {"SP266 properties", [](int i) { concrete_class_properties_sp266(i); }, 12, "СП 266.1325800.2016"},
        {"SP266 material", [](int i) { ConcreteMaterialSP266(i, 0.0035, 2.3, 2500, 1.3, 1.5); }, 12,
         "Классы бетона по СП 266.1325800.2016"},
        {"SP35 line", [](int i) { concrete_class_line_sp35(i); }, 11, "СП 35.13330.2011"},
        {"SP35 properties", [](int i) { concrete_class_properties_sp35(i); }, 11, "СП 35.13330.2011"},
        {"SP35 material", [](int i) { ConcreteMaterialSP35(i, 0.0035, 2.3, 2500, 1.3, 1.5); }, 11,
         "Классы бетона по СП 35.13330.2011"},
        {"rebar class", [](int i) { rebar_grade_entry(i); }, 6, "Классы арматуры"},
        {"rebar material", [](int i) { RebarMaterial(i, 200000, 10, 1.15); }, 6, "Классы арматуры"},
        {"stud entry", [](int i) { stud_catalogue_entry(i); }, 79, "Гибкие упоры"},
        {"stud diameter", [](int i) { stud_diameter(i); }, 79, "Гибкие упоры"},
        {"stud height", [](int i) { stud_height(i); }, 79, "Гибкие упоры"},
        {"sheeting", [](int i) { sheeting_profile(i); }, 59, "Профилированные настилы"},
    };
    for (const PositionCase& c : cases) {
        EXPECT_NO_THROW(c.lookup(0)) << c.what;
        EXPECT_NO_THROW(c.lookup(c.size - 1)) << c.what;
        // Both neighbours of each end plus a far value. For the 6-row rebar table these are −1,
        // −2, 6, 7 and 1000000.
        for (int position : {-1, -2, c.size, c.size + 1, 1000000}) {
            expect_refused(c, position);
        }
    }
}

TEST(TablePositions, MessageForAPositionPastTheEnd) {
    try {
        rebar_grade_entry(6);
        // Reached only if the lookup returned.
        FAIL();
    } catch (const CalculationError& e) {
        // The whole text: the table in quotes, the rejected 6, and the valid range 0 to 5 taken
        // from the table's 6 rows.
        EXPECT_STREQ(e.what(),
                     "Таблица «Классы арматуры»: нет строки с номером 6 (допустимы номера от 0 до 5). "
                     "Выберите значение в списке заново.");
    }
}

}  // namespace
}  // namespace qv
