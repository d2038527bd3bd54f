/*
 * Tests the rolled I-beam catalogue. rolled_profile_names and rolled_profile_data take a series
 * position 0–5, and SetProfil loads a series into a RolledSectionCatalogue by type code 11–16; the
 * tests pair position p with type p + 11. Loading converts the tabulated columns to calculation
 * units. Rows without data stay listed but are refused on use. Unknown types and positions outside
 * a series raise CalculationError with a Russian message, and a refused load leaves the catalogue
 * empty. A final test recomputes every row's properties from its dimensions.
 */
#include "materials/rolled_catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "materials/calculation_error.h"

namespace qv {
namespace {

// The designations of the six series in catalogue order, written out from the
// standard's lists (series 13 and 14 with the Latin K and C).
const std::vector<std::vector<std::string>> expected_names = {
    {"10Б1", "12Б1", "12Б2", "14Б1", "14Б2", "16Б1", "16Б2", "18Б1", "18Б2", "20Б1", "20Б2", "20Б3", "25Б1",
     "25Б2", "25Б3", "25Б4", "30Б1", "30Б2", "30Б3", "30Б4", "35Б1", "35Б2", "35Б3", "35Б4", "40Б1", "40Б2",
     "40Б3", "40Б4", "45Б1", "45Б2", "45Б3", "45Б4", "50Б1", "50Б2", "50Б3", "50Б4", "50Б5", "55Б1", "55Б2",
     "55Б3", "55Б4", "60Б1", "60Б2", "60Б3", "60Б4", "70Б1", "70Б2", "70Б3", "70Б4"},
    {"20Ш0", "20Ш1", "20Ш2", "20Ш3", "20Ш4", "20Ш5", "20Ш6", "25Ш0", "25Ш1", "25Ш2", "25Ш3", "25Ш4", "25Ш5",
     "25Ш6", "30Ш0", "30Ш1", "30Ш2", "30Ш3", "30Ш4", "30Ш5", "30Ш6", "35Ш1", "35Ш2", "35Ш3", "35Ш4", "35Ш5",
     "35Ш6", "35Ш7", "40Ш1", "40Ш2", "40Ш3", "40Ш4", "40Ш5", "40Ш6", "40Ш7", "45Ш0", "45Ш1", "45Ш2", "45Ш3",
     "45Ш4", "45Ш5", "45Ш6", "50Ш1", "50Ш2", "50Ш3", "50Ш4", "50Ш5", "50Ш6", "50Ш7", "50Ш8", "60Ш1", "60Ш2",
     "60Ш3", "60Ш4", "60Ш5", "60Ш6", "60Ш7", "60Ш8", "70Ш1", "70Ш2", "70Ш3", "70Ш4", "70Ш5", "70Ш6", "70Ш7",
     "70Ш8", "80Ш1", "80Ш2", "90Ш1", "90Ш2", "100Ш1", "100Ш2", "100Ш3", "100Ш4"},
    {"15K1",  "15K2",  "15K3",  "15K4",  "15K5",  "20K1",  "20K2",  "20K3",  "20K4",  "20K5",  "20K6",
     "20K7",  "20K8",  "25K1",  "25K2",  "25K3",  "25K4",  "25K5",  "25K6",  "25K7",  "25K8",  "25K9",
     "25K10", "30K1",  "30K2",  "30K3",  "30K4",  "30K5",  "30K6",  "30K7",  "30K8",  "30K9",  "30K10",
     "30K11", "30K12", "30K13", "30K14", "30K15", "30K16", "30K17", "30K18", "30K19", "30K20", "30K21",
     "35K1",  "35K1.5", "35K2", "35K3",  "35K4",  "35K5",  "35K6",  "35K7",  "35K8",  "35K9",  "35K10",
     "35K11", "35K12", "35K13", "35K14", "35K15", "35K16", "35K17", "35K18", "35K19", "35K20", "35K21",
     "35K22", "35K23", "35K24", "40K1",  "40K2",  "40K3",  "40K4",  "40K4.5", "40K5", "40K6",  "40K7",
     "40K8",  "40K9",  "40K10", "40K11", "40K12", "40K13", "40K14", "40K15", "40K16", "40K17", "40K18",
     "40K19"},
    {"13C1", "20C1", "25C1", "25C2", "30C1", "30C2", "32C1", "32C2", "35C1", "35C2", "35C3", "40C1", "40C2",
     "40C3"},
    {"20ДБ1", "20ДБ2", "25ДБ1", "25ДБ2", "25ДБ3", "25ДБ4", "25ДБ5", "25ДБ6", "30ДБ1", "30ДБ2", "30ДБ3",
     "30ДБ4", "30ДБ5", "30ДБ6", "30ДБ7", "30ДБ8", "35ДБ1", "35ДБ2", "35ДБ3", "35ДБ4", "35ДБ5", "35ДБ6",
     "35ДБ7", "35ДБ8", "35ДБ9", "35ДБ10", "40ДБ1", "40ДБ2", "40ДБ3", "40ДБ4", "40ДБ5", "40ДБ6", "40ДБ7",
     "45ДБ1", "45ДБ2", "45ДБ3", "45ДБ4", "45ДБ5", "45ДБ6", "45ДБ7", "45ДБ8", "45ДБ9", "45ДБ10", "45ДБ11",
     "53ДБ1", "53ДБ2", "53ДБ3", "53ДБ4", "53ДБ5", "53ДБ6", "53ДБ7", "60ДБ1", "60ДБ2", "60ДБ3", "60ДБ4",
     "60ДБ5", "60ДБ6", "60ДБ7", "70ДБ1", "70ДБ2", "70ДБ3", "70ДБ4", "70ДБ5", "85ДБ1", "85ДБ2", "85ДБ3",
     "85ДБ4", "85ДБ5", "90ДБ1", "90ДБ2", "90ДБ3", "90ДБ4", "90ДБ5", "90ДБ6", "100ДБ1", "100ДБ2", "100ДБ3"},
    {"10ДК0", "10ДК1", "10ДК2", "10ДК3", "12ДК0", "12ДК1", "12ДК2", "12ДК3", "14ДК0", "14ДК1",
     "14ДК2", "14ДК3", "15ДК1", "15ДК2", "15ДК3", "16ДК0", "16ДК1", "16ДК2", "16ДК3", "18ДК0",
     "18ДК1", "18ДК2", "18ДК3", "20ДК1", "20ДК2", "20ДК3", "20ДК4", "20ДК5", "20ДК6", "25ДК1",
     "25ДК2", "25ДК3", "25ДК4", "25ДК5", "25ДК6", "25ДК7", "25ДК8"},
};

// The 19 rows of series position 4 (type 15) that have names but no data; the row count at the end
// subtracts them.
const std::vector<std::string> names_without_data = {
    "70ДБ1", "70ДБ2", "70ДБ3", "70ДБ4", "70ДБ5", "85ДБ1", "85ДБ2", "85ДБ3", "85ДБ4", "85ДБ5",
    "90ДБ1", "90ДБ2", "90ДБ3", "90ДБ4", "90ДБ5", "90ДБ6", "100ДБ1", "100ДБ2", "100ДБ3"};

TEST(RolledCatalogue, EverySeriesListsItsDesignationsInOrder) {
    for (int position = 0; position < 6; ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(rolled_profile_names(position), expected_names[static_cast<std::size_t>(position)]);
    }
    const auto columns = rolled_profile_names(2);
    // 89 designations; 35K1.5 sits at 45 between 35K1 and 35K2, after 5 + 8 + 10 + 21 = 44 earlier
    // rows.
    ASSERT_EQ(columns.size(), 89u);
    EXPECT_EQ(columns[45], "35K1.5");
    // Latin letters in series 13 and 14: plain ASCII bytes.
    EXPECT_EQ(columns[0], std::string("15\x4B" "1"));
    EXPECT_EQ(rolled_profile_names(3)[0], std::string("13\x43" "1"));
}

TEST(RolledCatalogue, SetProfilRecordsTypeAndCount) {
    RolledSectionCatalogue catalogue;
    // A fresh catalogue has type −1 and no rows; clear returns to the same state.
    EXPECT_EQ(catalogue.type(), -1);
    EXPECT_EQ(catalogue.count(), 0);
    SetProfil(catalogue, 12);
    EXPECT_EQ(catalogue.type(), 12);
    // 74 is the length of the position 1 list above.
    EXPECT_EQ(catalogue.count(), 74);
    EXPECT_EQ(catalogue.get_names().back(), "100Ш4");
    SetProfil(catalogue, 14);  // a second load replaces the first
    EXPECT_EQ(catalogue.count(), 14);
    EXPECT_EQ(catalogue.name(13), "40C3");
    catalogue.clear();
    EXPECT_EQ(catalogue.type(), -1);
    EXPECT_EQ(catalogue.count(), 0);
}

// Rows as the standard tabulates them (stored units), converted on load.
struct StoredRow {
    int type;
    int index;
    const char* name;
    // Fourteen columns in the order h, b, t_w, t_f, A, mass, I_x, W_x, S_x, i_x, I_y, W_y, i_y, r.
    std::array<double, 14> stored;
};

TEST(RolledCatalogue, RowsAreConvertedToCalculationUnits) {
    const StoredRow rows[] = {
        {11, 0, "10Б1", {100, 55, 4.1, 5.7, 10.32, 8.1, 171.01, 34.2, 19.7, 40.7, 15.92, 5.79, 12.42, 7}},
        {11, 1, "12Б1", {117.6, 64, 3.8, 5.1, 11.03, 8.7, 257.36, 43.8, 24.94, 48.3, 22.39, 7, 14.25, 7}},
        {11, 46, "70Б2",
         {697, 260, 12.5, 18.5, 183.64, 144.16, 145904, 4186.63, 2392.68, 281.87, 5437.68, 418.28, 54.41, 24}},
        {12, 73, "100Ш4", {1013, 320, 19.5, 32.5, 400.6, 314.5, 655400, 12940, 7470, 404.48, 17830, 1114.3, 66.71, 30}},
        {13, 88, "40K19",
         {668, 435, 96, 155, 1696.33, 1331.6, 952172.58, 28508.2, 18868.64, 236.92, 215398.09, 9903.36, 112.68,
          22}},
        {14, 0, "13C1", {128, 118, 9, 9, 32.38, 25.42, 887.11, 138.61, 80.04, 52.35, 247.82, 42, 27.67, 12}},
        {15, 0, "20ДБ1", {207, 133, 5.8, 8.4, 33.87, 26.6, 2580.37, 249.3, 139.48, 87.28, 329.79, 49.59, 31.2, 7.6}},
        {16, 0, "10ДК0", {91, 100, 4.2, 5.5, 15.6, 12.2, 236.51, 51.98, 29.18, 38.94, 92.06, 18.41, 24.29, 12}},
    };
    // 100, 10000 and 1000 are 10², 10⁴ and 10³: a length unit ten times larger, applied to area,
    // second moments, and section moduli and first moments. E.g. 10Б1 has A 10.32, loaded as 1032.
    const std::array<double, 14> factor = {1, 1, 1, 1, 100, 1, 10000, 1000, 1000, 1, 10000, 1000, 1, 1};
    for (const StoredRow& expected : rows) {
        SCOPED_TRACE(expected.name);
        RolledSectionCatalogue catalogue;
        SetProfil(catalogue, expected.type);
        EXPECT_EQ(catalogue.name(expected.index), expected.name);
        // The row is taken by reference from the loaded catalogue.
        const RolledSectionRow& r = catalogue.row(expected.index);
        EXPECT_TRUE(r.has_data);
        const std::array<double, 14> got = {r.h, r.b, r.t_w, r.t_f, r.A, r.mass, r.I_x,
                                            r.W_x, r.S_x, r.i_x, r.I_y, r.W_y, r.i_y, r.r};
        for (std::size_t c = 0; c < 14; ++c) {
            EXPECT_DOUBLE_EQ(got[c], expected.stored[c] * factor[c]) << "column " << c;
        }
    }
}

TEST(RolledCatalogue, ProfileDataForDisplay) {
    // 10Б1: h_w = 100 − 2·5.7 = 88.6, y_c = h/2 = 50, both flanges equal to the one tabulated b
    // and t_f, I_x = 171.01·10000.
    const RolledProfileData d = rolled_profile_data(0, 0);
    EXPECT_EQ(d.name, "10Б1");
    EXPECT_DOUBLE_EQ(d.h_w, 88.6);
    EXPECT_DOUBLE_EQ(d.t_w, 4.1);
    EXPECT_DOUBLE_EQ(d.b_f1, 55);
    EXPECT_DOUBLE_EQ(d.b_f2, 55);
    EXPECT_DOUBLE_EQ(d.t_f1, 5.7);
    EXPECT_DOUBLE_EQ(d.t_f2, 5.7);
    EXPECT_DOUBLE_EQ(d.h_w + d.t_f1 + d.t_f2, 100);
    EXPECT_DOUBLE_EQ(d.y_c, 50);
    EXPECT_DOUBLE_EQ(d.A, 1032);
    EXPECT_DOUBLE_EQ(d.I_x, 1710100);
    EXPECT_DOUBLE_EQ(d.i_x, 40.7);
    EXPECT_DOUBLE_EQ(d.r, 7);

    // Position 2 is type 13; its last row 40K19 gives h_w = 668 − 2·155 = 358, and i_x is kept
    // unscaled.
    const RolledProfileData k = rolled_profile_data(2, 88);
    EXPECT_EQ(k.name, "40K19");
    EXPECT_DOUBLE_EQ(k.h_w, 358);
    EXPECT_DOUBLE_EQ(k.i_x, 236.92);
}

TEST(RolledCatalogue, ProfilesWithoutDataStayListedButAreRefused) {
    const auto names = rolled_profile_names(4);
    RolledSectionCatalogue catalogue;
    SetProfil(catalogue, 15);
    std::vector<std::string> without;
    for (int i = 0; i < catalogue.count(); ++i) {
        if (!catalogue.row(i).has_data) without.push_back(catalogue.name(i));
    }
    // The list is compared whole, so both which rows lack data and their order are checked.
    EXPECT_EQ(without, names_without_data);
    // Every other series is complete.
    for (int type : {11, 12, 13, 14, 16}) {
        SetProfil(catalogue, type);
        for (int i = 0; i < catalogue.count(); ++i) EXPECT_TRUE(catalogue.row(i).has_data) << catalogue.name(i);
    }

    // Index 58 is the first row without data; 57 is the last row with data and 76 the last row of
    // the series.
    ASSERT_EQ(names[58], "70ДБ1");
    try {
        rolled_profile_data(4, 58);
        FAIL() << "no error for a profile without data";
    } catch (const CalculationError& e) {
        // The message names the designation of the refused row.
        EXPECT_EQ(std::string(e.what()),
                  "В каталоге прокатных двутавров нет данных профиля 70ДБ1. Выберите другой профиль.");
    }
    EXPECT_THROW(rolled_profile_data(4, 76), CalculationError);  // 100ДБ3, the last row
    EXPECT_NO_THROW(rolled_profile_data(4, 57));                 // 60ДБ7, just before
}

TEST(RolledCatalogue, RefusesSeriesItDoesNotOffer) {
    // Codes below 11 or above 16 are refused, and the message ends with the given number.
    for (int type : {-1, 0, 1, 7, 8, 9, 10, 17}) {
        SCOPED_TRACE(type);
        RolledSectionCatalogue catalogue;
        SetProfil(catalogue, 11);
        try {
            SetProfil(catalogue, type);
            FAIL() << "type accepted";
        } catch (const CalculationError& e) {
            EXPECT_EQ(std::string(e.what()), "Ошибочный тип профиля двутавра " + std::to_string(type));
        }
        // Type 11 was loaded before, so a refused load must clear it rather than keep the old
        // rows.
        EXPECT_EQ(catalogue.count(), 0);  // nothing of the earlier series is left to read
        EXPECT_EQ(catalogue.type(), -1);
    }
    // The position functions accept 0–5 only, with no overflow at INT_MAX or INT_MIN.
    EXPECT_THROW(rolled_profile_names(6), CalculationError);
    EXPECT_THROW(rolled_profile_names(-1), CalculationError);
    EXPECT_THROW(rolled_profile_names(INT_MAX), CalculationError);
    EXPECT_THROW(rolled_profile_data(INT_MIN, 0), CalculationError);
}

TEST(RolledCatalogue, RefusesPositionsOutsideTheSeries) {
    RolledSectionCatalogue empty;
    // An empty catalogue has no valid position, not even 0.
    EXPECT_THROW(empty.row(0), CalculationError);
    EXPECT_THROW(empty.name(0), CalculationError);

    RolledSectionCatalogue catalogue;
    SetProfil(catalogue, 11);
    EXPECT_NO_THROW(catalogue.row(48));
    try {
        catalogue.row(49);
        FAIL() << "position past the end accepted";
    } catch (const CalculationError& e) {
        // Series Б has 49 rows, so the message gives 0 to 48 as the valid range.
        EXPECT_EQ(std::string(e.what()),
                  "Таблица «Прокатные двутавры, серия Б»: нет строки с номером 49 (допустимы номера от 0 до 48). "
                  "Выберите значение в списке заново.");
    }
    EXPECT_THROW(catalogue.row(-1), CalculationError);
    EXPECT_THROW(catalogue.name(INT_MAX), CalculationError);
    // Series position 3 has 14 rows, 0 to 13.
    EXPECT_THROW(rolled_profile_data(3, 14), CalculationError);
    EXPECT_THROW(rolled_profile_data(0, -1), CalculationError);
}

// Every row with data agrees with its own dimensions: a typing error in any
// column shows here. Fillets are four spandrels of area (1 - π/4)·r².
TEST(RolledCatalogue, EveryRowAgreesWithItsDimensions) {
    // Full-precision π, unlike the truncated one in the rebar area.
    const double pi = std::acos(-1.0);
    // The ratio to the reference is compared with 1, so the tolerance is relative: 1 %, and 2 %
    // for mass.
    const auto expect_within = [](double value, double reference, double tolerance, const char* what) {
        EXPECT_NEAR(value / reference, 1.0, tolerance) << what << " = " << value << ", from dimensions " << reference;
    };
    int checked = 0;
    for (int type = 11; type <= 16; ++type) {
        RolledSectionCatalogue catalogue;
        SetProfil(catalogue, type);
        for (int i = 0; i < catalogue.count(); ++i) {
            const RolledSectionRow& p = catalogue.row(i);
            if (!p.has_data) continue;
            SCOPED_TRACE(catalogue.name(i));
            ++checked;
            const double h_w = p.h - 2 * p.t_f;
            const double spandrel = (1 - pi / 4) * p.r * p.r;
            // ≈ 0.2234·r: the centroid of a spandrel bounded by two straight sides of length r and
            // a quarter circle.
            const double spandrel_offset = p.r * (10 - 3 * pi) / (12 - 3 * pi);  // from the spandrel's straight sides

            // Two flanges, the web between them, and four fillets at the web-to-flange corners.
            const double area = 2 * p.b * p.t_f + h_w * p.t_w + 4 * spandrel;
            const double y_s = 0.5 * h_w - spandrel_offset;
            // Outer rectangle b·h³/12 minus the two voids beside the web, (b − t_w)·h_w³/12, plus
            // each fillet as a point area at y_s; its own inertia is left out.
            const double i_x = (p.b * p.h * p.h * p.h - (p.b - p.t_w) * h_w * h_w * h_w) / 12 + 4 * spandrel * y_s * y_s;
            const double x_s = 0.5 * p.t_w + spandrel_offset;
            // Flanges and web about the web's axis, plus the fillets at x_s from it.
            const double i_y = (2 * p.t_f * p.b * p.b * p.b + h_w * p.t_w * p.t_w * p.t_w) / 12 + 4 * spandrel * x_s * x_s;
            // First moment of half the section about x: one flange at (h − t_f)/2, half the web at
            // h_w/4, two fillets at y_s.
            const double s_x = p.b * p.t_f * 0.5 * (p.h - p.t_f) + 0.5 * p.t_w * 0.25 * h_w * h_w + 2 * spandrel * y_s;

            expect_within(p.A, area, 0.01, "A");
            expect_within(p.I_x, i_x, 0.01, "I_x");
            expect_within(p.W_x, p.I_x / (0.5 * p.h), 0.01, "W_x");
            expect_within(p.S_x, s_x, 0.01, "S_x");
            expect_within(p.i_x, std::sqrt(p.I_x / p.A), 0.01, "i_x");
            expect_within(p.I_y, i_y, 0.01, "I_y");
            expect_within(p.W_y, p.I_y / (0.5 * p.b), 0.01, "W_y");
            expect_within(p.i_y, std::sqrt(p.I_y / p.A), 0.01, "i_y");
            // mm² × 7850 kg/m³ / 1e6 gives kg/m; for 10Б1, 1032·7850/1e6 = 8.1012 against 8.1.
            expect_within(p.mass, p.A * 7850 / 1e6, 0.02, "mass");  // nominal masses may be rounded
        }
    }
    // The six series hold 340 rows in all (49 + 74 + 89 + 14 + 77 + 37), and the 19 without data
    // are skipped.
    EXPECT_EQ(checked, 340 - 19);
}

}  // namespace
}  // namespace qv
