/*
 * Checks the fixed lookup tables against expected values: which team index and name each edition
 * gives a slot, the attribute labels of each position, the position weights, the rating values and
 * the position names. The tests build no state and depend on no order.
 */
#include "model/tables.h"

#include <gtest/gtest.h>

namespace grv {
namespace {

// In edition 2, slots 9 and 29 give -1 and the slots between them move down one, so slot 10 gives
// 9 and slot 28 gives 27. Edition 7 does the same from slot 9, and edition 6 moves slot 15 to 14.
// Editions 5 and 8 give each slot its own number.
TEST(EditionTeamIndex, RowsFollowTheirTeamCounts)
{
    struct Case
    {
        // Index is the expected result; -1 marks a slot the edition leaves out.
        int Edition, Slot, Index;
    };
    const Case cases[] = {
        {2, 0, 0},   {2, 8, 8},   {2, 9, -1},  {2, 10, 9},  {2, 28, 27}, {2, 29, -1},
        {3, 9, -1},  {4, 29, -1}, {6, 15, 14}, {7, 9, -1},  {7, 10, 9},  {7, 28, 27},
        {5, 9, 9},   {5, 29, 29}, {8, 0, 0},   {8, 17, 17},
        // rows 1 and 9 are never filled: all 0, never -1
        {1, 0, 0},   {1, 9, 0},   {1, 29, 0},  {9, 9, 0},   {9, 29, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditionTeamIndex(c.Edition, c.Slot), c.Index)
            << "edition " << c.Edition << " slot " << c.Slot;
}

// Names are compared byte for byte, so every spelling in the table, odd ones included, must stay
// exactly as listed.
TEST(EditionTeamName, CopiesAndOwnSpellings)
{
    EXPECT_EQ(EditionTeamName(6, 15), "Dallas Cowboys"); // copied from the Sega list
    EXPECT_EQ(EditionTeamName(4, 28), "S.F. 49ers");
    EXPECT_EQ(EditionTeamName(2, 15), "Washington Redskins");
    EXPECT_EQ(EditionTeamName(2, 28), "Atlanta Falcons");
    EXPECT_EQ(EditionTeamName(8, 28), "St.Louis Rams");
    EXPECT_EQ(EditionTeamName(5, 8), "Jacksonville Jaguars");
    // the system's own spellings stay as they are
    EXPECT_EQ(EditionTeamName(2, 5), "Cincinatti Bengals");
    EXPECT_EQ(EditionTeamName(3, 18), "Pheonix Cardinals");
    EXPECT_EQ(EditionTeamName(5, 5), "Cincinnati Bengals");
    // Over all 30 slots, editions 1, 7 and 9 give no name and edition 5 gives one at every slot.
    // Edition 7 still has indexes above, but no names.
    for (int slot = 0; slot < 30; ++slot) {
        EXPECT_TRUE(EditionTeamName(1, slot).empty());
        EXPECT_TRUE(EditionTeamName(7, slot).empty());
        EXPECT_TRUE(EditionTeamName(9, slot).empty());
        EXPECT_FALSE(EditionTeamName(5, slot).empty());
    }
    // Slots 9 and 29 are nameless in editions 2, 3, 4 and 6 as well.
    for (int edition : {2, 3, 4, 6}) {
        EXPECT_TRUE(EditionTeamName(edition, 9).empty());
        EXPECT_TRUE(EditionTeamName(edition, 29).empty());
    }
    // A slot outside 0 to 29 gives an empty name instead of failing.
    EXPECT_TRUE(EditionTeamName(2, 30).empty());
    EXPECT_TRUE(EditionTeamName(2, -1).empty());
}

// The third argument picks the form: 0 gives the short label, such as "CO", and 1 gives the long
// text. Position 4 has no labels at all, and position 10 lies outside the table and gives an empty
// label.
TEST(AttributeLabel, PositionsOwnAttributes)
{
    for (int j = 0; j < 5; ++j)
        for (int k = 0; k < 2; ++k)
            EXPECT_TRUE(AttributeLabel(4, j, k).empty()) << "OL has none";
    EXPECT_EQ(AttributeLabel(9, 1, 0), "AB");
    EXPECT_EQ(AttributeLabel(9, 2, 0), "");
    EXPECT_EQ(AttributeLabel(0, 3, 1), "Avoid Rush & Block");
    EXPECT_EQ(AttributeLabel(0, 4, 0), "CO");
    EXPECT_EQ(AttributeLabel(3, 1, 1), "Receptions");
    EXPECT_EQ(AttributeLabel(7, 0, 0), "IN");
    EXPECT_EQ(AttributeLabel(8, 0, 1), "Kicking Power (Ability)");
    EXPECT_EQ(AttributeLabel(8, 2, 0), "AB");
    EXPECT_EQ(AttributeLabel(10, 0, 0), "");
}

TEST(Weights, PositionWeightsAndRatingValues)
{
    int sum = 0;
    // The ten weights add up to 25, with 4 on position 0 and 1 on position 9.
    for (int p = 0; p < 10; ++p)
        sum += PositionWeight(p);
    EXPECT_EQ(sum, 25);
    EXPECT_EQ(PositionWeight(0), 4);
    EXPECT_EQ(PositionWeight(9), 1);
    // Indexes 0 to 15 give values from 6 at index 0 up to 99 at index 15. Indexes 16 and -1 lie
    // outside and give 0.
    EXPECT_EQ(RatingValue(0), 6);
    EXPECT_EQ(RatingValue(9), 63);
    EXPECT_EQ(RatingValue(15), 99);
    EXPECT_EQ(RatingValue(16), 0);
    EXPECT_EQ(RatingValue(-1), 0);
    EXPECT_EQ(Position_Name(8), "K");
}

} // namespace
} // namespace grv
