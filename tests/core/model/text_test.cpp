/*
 * Tests the text helpers: case mapping over single-byte code-page text, trimming blanks, rounding
 * halves to even, lenient and whole-text number reading, fixed-width number formats and the
 * case-folding sort comparison. Each test compares results for literal inputs. Only
 * PointInEveryLocale touches global state: it switches LC_NUMERIC to a decimal-comma locale and
 * then sets it back.
 */
#include "model/text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace grv {
namespace {

TEST(Casing, FollowsTheCodePage)
{
    EXPECT_EQ(Upper_Case("johnDOE 143"), "JOHNDOE 143");
    EXPECT_EQ(Lower_Case("O'BRIEN"), "o'brien");
    // accented letters change case: e-acute E9 <-> C9, s-caron 9A <-> 8A, y-diaeresis FF <-> 9F
    EXPECT_EQ(Upper_Case("\xE9\x9A\x9C\x9E\xFF"), "\xC9\x8A\x8C\x8E\x9F");
    EXPECT_EQ(Lower_Case("\xC9\x8A\x8C\x8E\x9F"), "\xE9\x9A\x9C\x9E\xFF");
    // division and multiplication signs are not letters; sharp s and micro stay
    EXPECT_EQ(Upper_Case("\xF7\xDF\xB5"), "\xF7\xDF\xB5");
    EXPECT_EQ(Lower_Case("\xD7\xDF\xB5"), "\xD7\xDF\xB5");
    // For each of the 256 bytes, a byte that Upper_Char changes comes back unchanged through
    // Lower_Char.
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const char u = Upper_Char(c);
        if (u != c) {
            EXPECT_EQ(Lower_Char(u), c) << "byte " << b;
        }
    }
}

TEST(Trimming, BlanksOnly)
{
    EXPECT_EQ(Trim_Blanks("  new york  "), "new york");
    // Only spaces are trimmed; tabs stay, and a text of blanks alone becomes empty.
    EXPECT_EQ(Trim_Blanks("\tx\t"), "\tx\t");
    EXPECT_EQ(Trim_Blanks("    "), "");
    EXPECT_EQ(Trim_Left_Blanks("  a "), "a ");
    EXPECT_EQ(Trim_Right_Blanks("  a "), "  a");
}

TEST(Rounding, HalvesToEven)
{
    // Exact halves go to the even neighbour, so 62.5 gives 62, 63.5 gives 64 and -0.5 gives zero.
    // Other values go to the nearest whole number.
    const std::pair<double, double> cases[] = {{62.5, 62}, {63.5, 64}, {0.5, 0},    {1.5, 2},
                                               {-0.5, 0},  {-1.5, -2}, {46.67, 47}, {99.49, 99}};
    for (auto [value, rounded] : cases)
        EXPECT_EQ(Round_Half_Even(value), rounded) << value;
}

TEST(Leading_Number, LenientLeadingDecimal)
{
    // Leading blanks are skipped, and so are blanks between digits, so "1 2" reads as 12. Reading
    // stops at the first other character. An incomplete exponent, as in "1e", is left off, and
    // text with no number gives 0.
    const std::pair<const char*, double> cases[] = {
        {"12abc", 12}, {"  7", 7},  {"abc", 0},   {"", 0},   {"-3", -3}, {"1 2", 12},
        {"2.5x", 2.5}, {".5", 0.5}, {"1e2", 100}, {"1e", 1}, {"+4", 4},  {"12.", 12}};
    for (auto [text, value] : cases)
        EXPECT_DOUBLE_EQ(Leading_Number(text), value) << text;
}

TEST(Leading_Number, BeyondADoubleIsTheLargestOfItsSignAndNoLetterIsANumber)
{
    constexpr double Largest = std::numeric_limits<double>::max();
    const std::string manyDigits(400, '9');
    // A value too large gives the largest double of its sign, and one too small gives 0, so the
    // result is always finite. The exponent applies to the whole mantissa, so 1e-401 times 1e400
    // gives 0.1. The words inf and nan, and hex forms, stop reading at their first letter, and a
    // comma ends the number.
    const std::pair<std::string, double> cases[] = {
        {"1e400", Largest},
        {"-1e400", -Largest},
        {"+1E400x", Largest},
        {manyDigits, Largest},
        {"-" + manyDigits + ".5", -Largest},
        {"0." + std::string(400, '0') + "1e400", 0.1},
        {"1e99999999999999999999", Largest},
        {"1e-400", 0},
        {"-1e-99999999999999999999", 0},
        {"0e400", 0},
        {"0.0001e-400", 0},
        {"1e308", 1e308},
        {"inf", 0},
        {"-inf", 0},
        {"infinity", 0},
        {"nan", 0},
        {"NaN(1)", 0},
        {"0x1p4", 0},
        {"1,5", 1},
    };
    for (const auto& [text, value] : cases) {
        const double got = Leading_Number(text);
        EXPECT_TRUE(std::isfinite(got)) << text;
        EXPECT_DOUBLE_EQ(got, value) << text;
    }
}

// The decimal point is "." whatever the C locale's is, as the program's
// rules read it; checked where a locale with a decimal comma is installed.
TEST(Leading_Number, PointInEveryLocale)
{
    // The current numeric locale is saved by name and set back at the end.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    bool comma = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            comma = true;
            break;
        }
    }
    // scripts/setup generates de_DE.UTF-8, so the case is never skipped.
    ASSERT_TRUE(comma) << "no locale with a decimal comma installed (scripts/setup makes one)";
    EXPECT_DOUBLE_EQ(Leading_Number("3.5"), 3.5);
    // Under a comma locale, a comma still ends the number, and Strict_Int16 still reads "3.5" and
    // rounds it to 4.
    EXPECT_DOUBLE_EQ(Leading_Number("3,5"), 3);
    EXPECT_EQ(Strict_Int16("3.5"), std::optional<int16_t>(4));
    std::setlocale(LC_NUMERIC, before.c_str());
}

TEST(Strict_Int16, WholeTextOrNothing)
{
    // A fraction rounds half to even, so 2.5 gives 2 and 3.5 gives 4. Blanks around the number are
    // allowed, and an exponent is read.
    const std::pair<const char*, int> good[] = {{"3", 3},         {"2.5", 2},         {"3.5", 4},
                                                {"-1", -1},       {" 7 ", 7},         {"0", 0},
                                                {"32767", 32767}, {"-32768", -32768}, {"1e1", 10}};
    for (auto [text, value] : good) {
        const auto r = Strict_Int16(text);
        ASSERT_TRUE(r.has_value()) << text;
        EXPECT_EQ(*r, value) << text;
    }
    // Any text left over, a blank inside the digits, a value outside int16_t such as 32768, or an
    // overflowing exponent gives no value.
    for (const char* bad : {"", " ", "abc", "2abc", "99999", "32768", "-32769", "1 2", "-", ".",
                            "1e400", "-1e400", "inf"})
        EXPECT_FALSE(Strict_Int16(bad).has_value()) << bad;
}

TEST(Formats, TwoDigitsAndOneDecimal)
{
    // Format_00 pads to two digits after the sign and leaves wider numbers whole.
    EXPECT_EQ(Format_00(5), "05");
    EXPECT_EQ(Format_00(0), "00");
    EXPECT_EQ(Format_00(-5), "-05");
    EXPECT_EQ(Format_00(100), "100");
    EXPECT_EQ(Format_00(99), "99");
    // Format_00_0 rounds to one decimal and pads the whole part to two digits: 1687/25 is 67.48,
    // which gives "67.5". The exact half 67.25 becomes 67.3, rounding up rather than to even, and
    // 99.96 carries into a third digit. The separator is '.' unless another is given.
    EXPECT_EQ(Format_00_0(1687.0 / 25), "67.5");
    EXPECT_EQ(Format_00_0(125.0 / 25), "05.0");
    EXPECT_EQ(Format_00_0(0), "00.0");
    EXPECT_EQ(Format_00_0(67.25, ','), "67,3");
    EXPECT_EQ(Format_00_0(-2.5), "-02.5");
    EXPECT_EQ(Format_00_0(99.96), "100.0");
}

} // namespace
} // namespace grv

namespace grv {
namespace {

TEST(Compare_Sort_Texts, CaseIgnoredTiesByExactText)
{
    // Case is folded first, including code-page capitals, so "apple" comes before "Banana". Only
    // texts that are equal after folding fall back to exact bytes, where "Jets" comes before
    // "jets" and 0xC9 before 0xE9.
    EXPECT_LT(Compare_Sort_Texts("apple", "Banana"), 0);
    EXPECT_GT(Compare_Sort_Texts("banana", "Apple"), 0);
    EXPECT_LT(Compare_Sort_Texts("Jets", "jets"), 0); // tie broken by the exact bytes
    EXPECT_EQ(Compare_Sort_Texts("Jets", "Jets"), 0);
    EXPECT_LT(Compare_Sort_Texts("\xC9t\xE9", "\xE9T\xC9"), 0); // accented capitals fold too
    EXPECT_LT(Compare_Sort_Texts("", "a"), 0);
}

} // namespace
} // namespace grv
