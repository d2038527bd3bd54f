#include "analysis/geometry.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "materials/calculation_error.h"

namespace qv {
namespace {

struct NodeCase {
    double span;
    int props;
    double max_elem;
    int elements_per_segment;  // worked out by hand
};

class NodeLists : public ::testing::TestWithParam<NodeCase> {};

TEST_P(NodeLists, EqualEvenElementsPerSegmentWithNumberedSupports) {
    const NodeCase c = GetParam();
    const SystemGeometry g(c.max_elem, false, c.span, 5100, 5100, c.props);
    const auto& nodes = g.get_nodes();
    const int segments = c.props + 1;
    ASSERT_EQ(nodes.size(), static_cast<std::size_t>(segments * c.elements_per_segment + 1));

    const double h = c.span / segments / c.elements_per_segment;
    EXPECT_LT(h, c.max_elem);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const SpanNode& n = nodes[i];
        EXPECT_EQ(n.id, static_cast<int>(i));
        EXPECT_NEAR(n.x, h * static_cast<double>(i), 1e-9 * c.span);
        if (i > 0) {
            EXPECT_GT(n.x, nodes[i - 1].x);
        }
        const bool at_segment_end = i % static_cast<std::size_t>(c.elements_per_segment) == 0;
        const bool end = i == 0 || i + 1 == nodes.size();
        EXPECT_EQ(n.is_support, end);
        EXPECT_EQ(n.is_temp_support, at_segment_end && !end);
        EXPECT_EQ(n.support_no, at_segment_end ? static_cast<int>(i) / c.elements_per_segment : -1);
    }
    EXPECT_EQ(nodes.front().x, 0.0);
    EXPECT_EQ(nodes.back().x, c.span);
    EXPECT_EQ(nodes.back().support_no, c.props + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Geometry, NodeLists,
    ::testing::Values(
        // 6000/500 = 12, +1 = 13, odd -> 14: strictly shorter than 500 even at an exact multiple.
        NodeCase{6000, 0, 500, 14},
        // One prop at 3000: 3000/3000 + 1 = 2 elements per segment.
        NodeCase{6000, 1, 3000, 2},
        // Spacing longer than the segment: 1 rounded up to 2, the midpoint is a node.
        NodeCase{6000, 2, 10000, 2},
        // Three props at L/4, L/2, 3L/4: 2000/300 = 6.67 -> 7 -> 8.
        NodeCase{8000, 3, 300, 8},
        // The default project: 17885/10 = 1788.5 -> 1789 -> 1790 elements, 1791 nodes.
        NodeCase{17885, 0, 10, 1790},
        // A hundred times as many: 178850 + 1 = 178851 -> 178852 elements, within the limit.
        NodeCase{17885, 0, 0.1, 178852}),
    [](const ::testing::TestParamInfo<NodeCase>& info) {
        return "span" + std::to_string(static_cast<int>(info.param.span)) + "_props" +
               std::to_string(info.param.props) + "_step" + std::to_string(static_cast<int>(info.param.max_elem));
    });

TEST(Geometry, OnePropNodesByHand) {
    const SystemGeometry g(3000, false, 6000, 5100, 5100, 1);
    const auto& n = g.get_nodes();
    ASSERT_EQ(n.size(), 5u);
    const double xs[] = {0, 1500, 3000, 4500, 6000};
    const int numbers[] = {0, -1, 1, -1, 2};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(n[i].x, xs[i]);
        EXPECT_EQ(n[i].support_no, numbers[i]);
    }
    EXPECT_TRUE(n[2].is_temp_support);
    EXPECT_FALSE(n[2].is_support);
}

TEST(Geometry, NumberingStartsAfreshForEveryBuild) {
    const SystemGeometry first(500, false, 6000, 5100, 5100, 1);
    const SystemGeometry second(500, false, 6000, 5100, 5100, 1);
    EXPECT_EQ(first.get_nodes(), second.get_nodes());
    EXPECT_EQ(second.get_nodes().front().id, 0);
    EXPECT_EQ(second.get_nodes().back().support_no, 2);
}

TEST(Geometry, TributaryWidth) {
    EXPECT_DOUBLE_EQ(SystemGeometry(10, true, 6000, 500, 3000, 0).get_trib_width(1), 2000);
    EXPECT_DOUBLE_EQ(SystemGeometry(10, false, 6000, 500, 3000, 0).get_trib_width(1), 1750);
    EXPECT_DOUBLE_EQ(SystemGeometry(10, false, 17885, 5100, 5100, 0).get_trib_width(1), 5100);
}

TEST(Geometry, RefusesWhatCannotBeLaidOut) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Bad {
        double max_elem, span;
        int props;
        const char* message_part;
    };
    const Bad cases[] = {
        {10, 6000, -1, "от 0 до 3"},
        {10, 6000, 4, "от 0 до 3"},
        {0, 6000, 0, "больше нуля"},
        {-5, 6000, 0, "больше нуля"},
        {nan, 6000, 0, "больше нуля"},
        {inf, 6000, 0, "больше нуля"},
        {10, 0, 0, "Пролёт"},
        {10, nan, 0, "Пролёт"},
        // 17885 / 1e-3 = 17.9 million elements.
        {1e-3, 17885, 0, "— 17 885 002, а допускается не более 200 000"},
        {1e-300, 17885, 0, "не более 200 000"},
        {1e-320, 17885, 0, "бесконечно велико"},
    };
    for (const Bad& b : cases) {
        try {
            SystemGeometry(b.max_elem, false, b.span, 5100, 5100, b.props);
            ADD_FAILURE() << "accepted max_elem " << b.max_elem << ", span " << b.span << ", props " << b.props;
        } catch (const CalculationError& e) {
            EXPECT_NE(std::string(e.what()).find(b.message_part), std::string::npos) << e.what();
        }
    }
}

// The refusal names both fields the user may change, by their captions, with
// their values as the fields show them, the number of elements they give
// grouped as the limit is, and the least spacing and greatest span that fit.
TEST(Geometry, TooManyElementsNamesSpanAndSpacing) {
    struct Case {
        double span;
        int props;
        const char* message;
    };
    const Case cases[] = {
        // 2 000 000 / 10 + 1 = 200 001 elements, 200 002 once made even.
        {2000000, 0,
         "Слишком много расчётных сечений: при значениях полей \"Пролёт, мм\" = 2000000 и \"Максимальное "
         "расстояние между расчётными сечениями\" = 10, число элементов на участке балки между опорами — 200 002, "
         "а допускается не более 200 000. Увеличьте максимальное расстояние между расчётными сечениями до 10.001 мм "
         "или более либо уменьшите пролёт до 1999900 мм или менее."},
        {17885000, 0,
         "Слишком много расчётных сечений: при значениях полей \"Пролёт, мм\" = 17885000 и \"Максимальное "
         "расстояние между расчётными сечениями\" = 10, число элементов на участке балки между опорами — "
         "1 788 502, а допускается не более 200 000. Увеличьте максимальное расстояние между расчётными сечениями "
         "до 89.426 мм или более либо уменьшите пролёт до 1999900 мм или менее."},
        // 17885000 / 4 / 10 + 1 = 447126 elements on each of the four segments.
        {17885000, 3,
         "Слишком много расчётных сечений: при значениях полей \"Пролёт, мм\" = 17885000 и \"Максимальное "
         "расстояние между расчётными сечениями\" = 10, число элементов на каждом из 4 участков балки между "
         "опорами — 447 126, а допускается не более 200 000. Увеличьте максимальное расстояние между расчётными "
         "сечениями до 22.357 мм или более либо уменьшите пролёт до 7999900 мм или менее."},
    };
    for (const Case& c : cases) {
        try {
            SystemGeometry(10, false, c.span, 5100, 5100, c.props);
            ADD_FAILURE() << "accepted span " << c.span << " with " << c.props << " props";
        } catch (const CalculationError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// The number between `before` and `after` in the message, read back as a
// field reads it.
double figure_in(const std::string& message, const std::string& before, const std::string& after) {
    const std::size_t start = message.find(before);
    if (start == std::string::npos) return std::numeric_limits<double>::quiet_NaN();
    const std::size_t from = start + before.size();
    const std::size_t to = message.find(after, from);
    double value = std::numeric_limits<double>::quiet_NaN();
    if (to != std::string::npos) std::from_chars(message.data() + from, message.data() + to, value);
    return value;
}

bool laid_out(double max_elem, double span, int props) {
    try {
        SystemGeometry(max_elem, false, span, 5100, 5100, props);
        return true;
    } catch (const CalculationError&) {
        return false;
    }
}

// The advised figures, as written, are accepted, and each lies within one
// unit of the limit's fifth significant digit: a spacing 0.01 % smaller or a
// span 0.02 % larger (a span just below a power of ten has one digit less) is
// refused again. Limits that fall on a written
// figure, or next to one after rounding, are among the cases.
TEST(Geometry, TooManyElementsAdvisesFiguresThatFit) {
    struct Case {
        double max_elem, span;
        int props;
    };
    const Case cases[] = {
        {10, 2000000, 0},  {10, 17885000, 0}, {10, 17885000, 3},  {0.05, 17885, 0}, {0.02, 17885, 1},
        {0.01, 6000, 2},   {0.0123, 12345.678, 3}, {0.1, 20000.1, 0}, {3, 1e16, 0},   {1e-5, 3, 0},
        {0.089425, 17885.01, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.max_elem << " " << c.span << " " << c.props);
        ASSERT_FALSE(laid_out(c.max_elem, c.span, c.props));
        std::string message;
        try {
            SystemGeometry(c.max_elem, false, c.span, 5100, 5100, c.props);
        } catch (const CalculationError& e) {
            message = e.what();
        }
        const double spacing = figure_in(message, "расчётными сечениями до ", " мм или более");
        const double span = figure_in(message, "уменьшите пролёт до ", " мм или менее");
        ASSERT_TRUE(std::isfinite(spacing) && std::isfinite(span)) << message;
        EXPECT_TRUE(laid_out(spacing, c.span, c.props)) << message;
        EXPECT_FALSE(laid_out(spacing * (1 - 1e-4), c.span, c.props)) << message;
        EXPECT_TRUE(laid_out(c.max_elem, span, c.props)) << message;
        EXPECT_FALSE(laid_out(c.max_elem, span * (1 + 2e-4), c.props)) << message;
    }
}

// Values outside the fields' ranges give no figure that a field would refuse.
TEST(Geometry, TooManyElementsAdvisesOnlyFiguresTheFieldsAccept) {
    struct Case {
        double max_elem, span;
        const char* advice;
    };
    const Case cases[] = {
        // The greatest span would be 2e-315 mm.
        {1e-320, 17885, "Увеличьте максимальное расстояние между расчётными сечениями до 0.089426 мм или более."},
        // Any spacing a field accepts would do.
        {1e-7, 0.1, "Увеличьте максимальное расстояние между расчётными сечениями либо уменьшите пролёт до "
                    "0.019999 мм или менее."},
        {1e-320, 1e-7, "Увеличьте максимальное расстояние между расчётными сечениями или уменьшите пролёт."},
    };
    for (const Case& c : cases) {
        try {
            SystemGeometry(c.max_elem, false, c.span, 5100, 5100, 0);
            ADD_FAILURE() << "accepted";
        } catch (const CalculationError& e) {
            EXPECT_TRUE(std::string(e.what()).ends_with(c.advice)) << e.what();
        }
    }
}

TEST(Geometry, ElementLimitIsInclusive) {
    // 199 999 + 1 = 200 000 elements: the largest segment division accepted.
    EXPECT_EQ(SystemGeometry(0.1, false, 19999.9, 1, 1, 0).get_nodes().size(), 200001u);
    EXPECT_THROW(SystemGeometry(0.1, false, 20000.1, 1, 1, 0), CalculationError);
}

}  // namespace
}  // namespace qv
