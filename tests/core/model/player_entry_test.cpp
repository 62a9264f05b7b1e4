/*
 * Drives two text-to-number parsers through tables of typed strings: Typed_Attribute_Level must
 * give the first level whose rating reaches the number, 0 for text without a usable number and -1
 * above the top level, while Number_Box_Value must take the leading number, round halves to even
 * and clamp it to the int16_t range.
 */
#include "model/player_entry.h"

#include <gtest/gtest.h>

namespace grv {
namespace {

TEST(Typed_Attribute_Level, TheFirstLevelWhoseRatingIsAtLeastTheNumber)
{
    struct Case
    {
        const char* Text;
        int16_t Level;
    };
    // Fractions count here, so 98.5 still reaches level 15 but 99.1 gives -1; inf and nan give 0,
    // while 1e400 overflows to -1.
    const Case cases[] = {
        {"50", 7},    {"51", 8},     {"55", 8},     {"56", 8},   {"7", 1},   {"6", 0},
        {"06", 0},    {"0", 0},      {"", 0},       {"abc", 0},  {"-5", 0},  {"99", 15},
        {"98.5", 15}, {"99.1", -1},  {"100", -1},   {"120", -1}, {"13x", 1}, {" 44 ", 6},
        {"6.5", 1},   {"1e400", -1}, {"-1e400", 0}, {"inf", 0},  {"nan", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Typed_Attribute_Level(c.Text), c.Level) << '"' << c.Text << '"';
}

TEST(Number_Box_Value, LeadingNumberRoundedHalvesToEvenWithinSixteenBits)
{
    struct Case
    {
        const char* Text;
        int16_t Number;
    };
    const Case cases[] = {
        {"12abc", 12},      {"2.5", 2},       {"3.5", 4},         {"", 0},
        {"abc", 0},         {"-7", -7},       {" 42", 42},        {"32767", 32767},
        {"32768", 32767},   {"99999", 32767}, {"-32768", -32768}, {"-40000", -32768},
        {"32767.5", 32767}, {"1e3", 1000},    {"1e400", 32767},   {"-1e400", -32768},
        {"1e-400", 0},      {"inf", 0},       {"-inf", 0},        {"nan", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Number_Box_Value(c.Text), c.Number) << '"' << c.Text << '"';
}

} // namespace
} // namespace grv
