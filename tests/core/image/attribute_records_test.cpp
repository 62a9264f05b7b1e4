/*
 * Checks the byte records that carry a player's face and attribute levels in a game image: their
 * lengths for each player index, the long form's round trip through writer and reader, what the
 * short form's reader fills in on its own, and the refusal of levels and numbers out of range.
 * Each test builds a PlayerRecord with known levels, writes it for a given index, and where needed
 * reads it back into a fresh record.
 */
#include "image/attribute_records.h"
#include "image/rom_image.h"
#include "model/tables.h"

#include <gtest/gtest.h>

namespace grv {
namespace {

// Sums the record lengths of indices 0 to players - 1, the bytes that many players' records take
// together.
std::size_t Team_Bytes(std::size_t (*length)(int), int players)
{
    std::size_t total = 0;
    for (int n = 0; n < players; ++n)
        total += length(n);
    return total;
}

TEST(AttributeRecords, TeamRecordsTakeTheirKnownLengths)
{
    // The totals pin the sums over the first 30, 32 and 37 indices, so a change in any one index's
    // length changes a total.
    EXPECT_EQ(Team_Bytes([](int n) { return Short_Record_Length(n); }, 30), 117u);
    EXPECT_EQ(Team_Bytes([](int n) { return Short_Record_Length(n); }, 32), 125u);
    EXPECT_EQ(Team_Bytes([](int n) { return Long_Record_Length(n); }, 37), 185u);
}

PlayerRecord Player_With_Levels()
{
    PlayerRecord p;
    p.FirstName = "ann";
    p.LastName = "LEE";
    p.Face = 0x8A;
    // Levels a + 3 make every attribute distinct and nonzero, so a level read into the wrong
    // attribute, or dropped to 0, is caught.
    for (int a = 0; a < AttributeCount; ++a)
        p.Att[static_cast<std::size_t>(a)] = static_cast<int16_t>(a + 3);
    return p;
}

TEST(AttributeRecords, LongRecordsHoldEachPositionsOwnLevels)
{
    TeamRecord team;
    const PlayerRecord p = Player_With_Levels(); // levels 3, 4, ... 13
    struct Case
    {
        int n;
        std::string bytes;
    };
    const Case cases[] = {
        {0, std::string("\x43\x56\x78\x8A\x9A\xBC\xD0", 7)}, // QB: CO high, 0 low
        {5, std::string("\x43\x56\x78\x8A\x9A", 5)},         // WR
        {14, std::string("\x43\x56\x78\x8A", 4)},            // OL
        {35, std::string("\x43\x56\x78\x8A\x9A\xBC", 6)},    // K: AB:Att(9)
        {36, std::string("\x43\x56\x78\x8A\x9A", 5)},        // P
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // The long form is written with the EditionSega3 writer here, while the short records
        // below use EditionNes.
        const std::string record = Long_Attribute_Record(team, p, EditionSega3, c.n);
        EXPECT_EQ(record, c.bytes);
        ASSERT_EQ(record.size(), Long_Record_Length(c.n));

        PlayerRecord back;
        // Filling with 9 first shows the reader sets every attribute: those an index's record
        // lacks must come back 0, not stay 9.
        back.Att.fill(9);
        Read_Long_Attribute_Record(record, c.n, back);
        EXPECT_EQ(back.Face, 0x8A);
        for (int a = 0; a < AttributeCount; ++a) {
            // Attributes 0 to 5 are held at every index, 6 and 7 at all but index 14, 8 and 9 only
            // at 0, 1 and 35, and 10 only at 0 and 1.
            const bool held = a < 6 || (c.n != 14 && a < 8) ||
                              ((c.n <= 1 || c.n == 35) && a < 10) || (c.n <= 1 && a == 10);
            EXPECT_EQ(back.Att[static_cast<std::size_t>(a)],
                      held ? p.Att[static_cast<std::size_t>(a)] : 0)
                << "Att " << a;
        }
    }
}

TEST(AttributeRecords, ShortRecordsSupplyWhatTheyLack)
{
    TeamRecord team;
    const PlayerRecord p = Player_With_Levels();
    PlayerRecord qb;
    // At index 0 the reader supplies levels 1 and 2 for attributes 4 and 5 and sets attribute 10
    // to the integer mean of 7, 8 and 9: (10 + 11 + 12) / 3 = 11.
    Read_Short_Attribute_Record(Short_Attribute_Record(team, p, EditionNes, 0), 0, qb);
    EXPECT_EQ(qb.Att[4], 1);
    EXPECT_EQ(qb.Att[5], 2);
    EXPECT_EQ(qb.Att[10], (p.Att[7] + p.Att[8] + p.Att[9]) / 3);
    PlayerRecord k;
    Read_Short_Attribute_Record(Short_Attribute_Record(team, p, EditionNes, 28), 28, k);
    EXPECT_EQ(k.Att[8], k.Att[7]); // AB follows KA
    EXPECT_EQ(k.Att[4], 3);
    EXPECT_EQ(k.Att[5], 7);
}

TEST(AttributeRecords, ALevelAboveFifteenIsRefusedNamingThePlayerAndAttribute)
{
    TeamRecord team;
    team.Abbreviation = "NYG";
    PlayerRecord p = Player_With_Levels();
    p.Att[10] = 16; // a quarterback's CO is written only in the long record
    EXPECT_NO_THROW(Short_Attribute_Record(team, p, EditionNes, 0));
    try {
        Long_Attribute_Record(team, p, EditionSega3, 0);
        FAIL() << "a level of 16 was written";
    } catch (const ImageError& refusal) {
        // The message gives the attribute's label, the level, both names as stored, the team
        // abbreviation and the range 0 to 15.
        EXPECT_STREQ(refusal.what(), "The CO level 16 of ann LEE (NYG) does not fit in the game "
                                     "image, which holds levels 0 to 15.");
    }
    p.Att[10] = 0;
    p.Att[9] = 17; // a kicker's level without a name of its own
    try {
        Long_Attribute_Record(team, p, EditionSega3, 35);
        FAIL() << "a level of 17 was written";
    } catch (const ImageError& refusal) {
        // Attribute 9 has no label, so it is named by its index.
        EXPECT_NE(std::string(refusal.what()).find("The Att(9) level 17"), std::string::npos)
            << refusal.what();
    }
    p.Number = 100;
    // A number above the range is refused, while a negative one is written as 0x00 without a
    // refusal.
    EXPECT_THROW(Checked_Number(team, p), ImageError);
    p.Number = -4;
    EXPECT_EQ(Checked_Number(team, p), 0x00);
}

} // namespace
} // namespace grv
