/*
 * Exercises the Sega edition that holds three rosters, all against a fixture image built from
 * three known rosters. Each roster's player texts sit in a block of 1037 big-endian pointers
 * followed by the texts, and the three blocks chain at even offsets. Three 5180-byte attribute
 * streams follow block 3, and three rating pointers lead into them. Reading walks every block and
 * stream whichever roster is chosen. Export rewrites only block 3, the team texts, the schedule
 * names, credits and year, copies stream 3 over streams 1 and 2, and points all three rating
 * pointers at stream 1. The helpers decode pointers, mimic the export's preparation, and check
 * refusals that leave the image unchanged.
 */
#include "image/editions/sega2.h"

#include "core/image/edition_test_support.h"
#include "fixtures/sega2_image.h"
#include "image/attribute_records.h"
#include "image/editions.h"
#include "image/editions/sega_word_block.h"
#include "image/image_routines.h"
#include "image/roster_reader.h"
#include "model/tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace grv {
namespace {

// Fixed byte offsets of the image regions the tests inspect. StreamBytes is 28 teams × 185 bytes,
// and Players is 28 × 37.
constexpr std::size_t RatingPointers = 0x2506C;
constexpr std::size_t TeamTextPointers = 0x2567C;
constexpr std::size_t Abbreviations = 0x25800;
constexpr std::size_t TeamTexts = 0x25879;
constexpr std::size_t Block1 = 0x271AE;
constexpr std::size_t Block3 = 0x2F00E;
constexpr std::size_t Block3Texts = 0x30042;
constexpr std::size_t ScheduleNames = 0x5A1D8;
constexpr std::size_t YearPlace = 0x5E0E9;
constexpr std::size_t CreditsPlace = 0x125E88;
constexpr std::size_t StreamBytes = 5180;
constexpr int Players = 1036;

// Entry e of the 97-entry team text pointer table, read as a 4-byte big-endian offset.
std::size_t Team_Entry(const RomImage& image, int e)
{
    return image.Read_Long_Be(TeamTextPointers + 4 * static_cast<std::size_t>(e));
}
// Entry i of a player block's pointer table: entry i is where player i's text starts, entry i+1
// where it ends, and entry 1036 where the whole block ends.
std::size_t Player_Entry(const RomImage& image, std::size_t table, int i)
{
    return image.Read_Long_Be(table + 4 * static_cast<std::size_t>(i));
}
std::size_t Block3_End(const RomImage& image)
{
    return Player_Entry(image, Block3, Players);
}
// Stream 1 starts at the first even offset at or after block 3's end. For example, an odd end such
// as 0x3001 gives 0x3002, while an even end is kept as it is.
std::size_t Streams_Of(const RomImage& image)
{
    const std::size_t end = Block3_End(image);
    return end + end % 2;
}
// The bytes between player i's pointer and the next one, including the leading number byte that
// later tests check.
std::string Player_Text(const RomImage& image, std::size_t table, int i)
{
    const std::size_t start = Player_Entry(image, table, i);
    return image.Read(start, Player_Entry(image, table, i + 1) - start);
}

std::vector<TeamRecord> Read(const RomImage& image, int16_t roster)
{
    return Read_Sega2_Roster(image, nullptr, roster, {});
}

// The roster the user has after importing roster `roster` of the image.
std::vector<TeamRecord> Imported(const RomImage& image, int16_t roster)
{
    // Proper_Case_Names is applied because the user's roster holds proper-cased names, while Read
    // returns the raw image spelling.
    std::vector<TeamRecord> teams = Read(image, roster);
    Proper_Case_Names(teams);
    return teams;
}

// What the export's common phase hands the writer: the image's third roster,
// the one it writes, reread and proper-cased, the user's teams laid over
// every image team but the unmapped ones, placeholders in the slots lacking a
// name.
std::vector<TeamRecord> Rom_Teams(const RomImage& image, const std::vector<TeamRecord>& user,
                                  const std::vector<int>& unmapped = {})
{
    // Roster 3 is the one the writer writes, so the image's roster 3 is the base under the user's
    // teams.
    std::vector<TeamRecord> romTeams = Imported(image, 3);
    for (std::size_t e = 0; e < romTeams.size(); ++e)
        if (std::find(unmapped.begin(), unmapped.end(), static_cast<int>(e)) == unmapped.end())
            romTeams[e] = user[e];
    // With_Placeholders fills the nameless slots, as the export does before writing.
    return With_Placeholders(std::move(romTeams));
}

// The image is taken by value, so the caller's original stays intact for byte comparisons.
RomImage Exported(RomImage image, const std::vector<TeamRecord>& romTeams,
                  const GeneralInformationRecord& info)
{
    image.Apply(Write_Sega2_Roster(romTeams, info, image));
    return image;
}

std::string Refusal(const std::vector<TeamRecord>& romTeams, const GeneralInformationRecord& info,
                    RomImage& image)
{
    // The lambda is the export attempt that Export_Refusal runs against the target image. Tests
    // either search the message it returns or check that the message is not empty.
    return Export_Refusal(
        image, [&](RomImage& target) { target.Apply(Write_Sega2_Roster(romTeams, info, target)); });
}

// Every region an export may write, for an image whose own texts end as before's.
Regions Written_Regions(const RomImage& before, const RomImage& after)
{
    // Each pair is a half-open [begin, end) range: three rating pointers, 97 team pointers, the
    // abbreviations, team texts through the 197-byte word block, block 3 through all three
    // streams, 28 schedule names of 13 bytes, the 4-byte year and the 23-byte credits. The block 3
    // range uses the later stream start because text growth can shift the streams.
    return {{RatingPointers, RatingPointers + 12},
            {TeamTextPointers, TeamTextPointers + 97 * 4},
            {Abbreviations, TeamTexts},
            {TeamTexts, Team_Entry(before, 60) + 197},
            {Block3, std::max(Streams_Of(before), Streams_Of(after)) + 3 * StreamBytes},
            {ScheduleNames, ScheduleNames + 28 * 13},
            {YearPlace, YearPlace + 4},
            {CreditsPlace, CreditsPlace + 23}};
}

// The first byte of the record of player i in the stream that begins at stream.
std::size_t Record_At(std::size_t stream, int i)
{
    std::size_t at = stream;
    for (int j = 0; j < i; ++j) {
        // Record length by position n within a team of 37: 7,7, then ten of 5, five of 4, eighteen
        // of 5, one of 6 and one of 5. That sums to 14+50+20+90+6+5 = 185 bytes per team, and 28
        // teams make StreamBytes.
        const int n = j % 37;
        at += n <= 1 ? 7 : n <= 11 ? 5 : n <= 16 ? 4 : n <= 34 ? 5 : n == 35 ? 6 : 5;
    }
    return at;
}

class Sega2Image : public ::testing::Test
{
  protected:
    // Each test gets a fresh fixture and image, so byte edits in one test never leak into another.
    Sega2Fixture Fixture = Make_Sega2_Rosters_Fixture();
    RomImage Image{Fixture.Bytes};

    const std::vector<TeamRecord>& Roster(int k) const
    {
        // Roster choices are numbered from 1, while the fixture stores them from index 0.
        return Fixture.Rosters[static_cast<std::size_t>(k - 1)];
    }
};

TEST_F(Sega2Image, EachRosterChoiceReadsItsOwnRoster)
{
    for (int16_t k = 1; k <= 3; ++k) {
        GeneralInformationRecord info;
        // Passing the info record also checks that every roster choice yields the same credits and
        // year.
        const std::vector<TeamRecord> teams = Read_Sega2_Roster(Image, &info, k, {});
        ASSERT_EQ(teams.size(), 28u);
        for (std::size_t h = 0; h < 28; ++h)
            EXPECT_EQ(teams[h], Roster(k)[h]) << "roster " << k << ", team " << h;
        EXPECT_EQ(info.Credits, "FIXTURE LEAGUE II");
        EXPECT_EQ(info.Year, "1993");
    }
    // The fixture's rosters differ in every player the image holds.
    for (int i = 0; i < Players; ++i) {
        // Image player i belongs to team i / 37, and Roster_Slot gives its slot in the program's
        // team record.
        const auto h = static_cast<std::size_t>(i / 37);
        const auto s = static_cast<std::size_t>(Roster_Slot(EditionSega2, i));
        EXPECT_NE(Roster(1)[h].Players[s], Roster(2)[h].Players[s]) << i;
        EXPECT_NE(Roster(2)[h].Players[s], Roster(3)[h].Players[s]) << i;
        EXPECT_NE(Roster(1)[h].Players[s], Roster(3)[h].Players[s]) << i;
    }
    // The single-roster fixture is the same image, and its teams are roster 1.
    const ImageFixture single = Make_Sega2_Fixture();
    EXPECT_EQ(single.Bytes, Fixture.Bytes);
    EXPECT_EQ(Read_Sega2_Roster(RomImage(single.Bytes), nullptr, 1, {}), single.Teams);
}

TEST_F(Sega2Image, RosterZeroReadsTheFirstAndOthersOutsideOneToThreeAreRefused)
{
    // Roster choice 0 falls back to roster 1; -1, 4 and 32767 throw instead of reading.
    EXPECT_EQ(Read(Image, 0), Roster(1));
    for (const int16_t k : {int16_t{-1}, int16_t{4}, int16_t{32767}})
        EXPECT_THROW(Read(Image, k), ImageError) << k;
}

TEST_F(Sega2Image, TheReaderTakesCreditsAndYearButNoDate)
{
    GeneralInformationRecord info;
    info.Credits = "MINE";
    // Month and day must survive the read, because the image holds only a year.
    Set_Year(info, "2001");
    info.Month = 5;
    info.Day = 6;
    Read_Sega2_Roster(Image, &info, 3, {});
    EXPECT_EQ(info.Credits, "FIXTURE LEAGUE II");
    EXPECT_EQ(info.Year, "1993");
    EXPECT_EQ(info.Month, 5);
    EXPECT_EQ(info.Day, 6);
}

TEST_F(Sega2Image, BlocksChainAtEvenOffsets)
{
    // Block 1 ends at an odd offset: one byte that belongs to nothing, then block 2.
    const std::size_t end1 = Player_Entry(Image, Block1, Players);
    EXPECT_EQ(end1 % 2, 1u);
    // The pad byte after block 1's odd end is skipped, and block 2's table begins at the next even
    // offset.
    EXPECT_EQ(end1 + 1, Sega2FixtureRosterTables[1]);
    // Block 2's first text starts right after its 1037 four-byte pointers.
    EXPECT_EQ(Player_Entry(Image, Sega2FixtureRosterTables[1], 0),
              Sega2FixtureRosterTables[1] + 4 * 1037);
    // Block 2 ends at an even offset and block 3 follows it directly.
    EXPECT_EQ(Player_Entry(Image, Sega2FixtureRosterTables[1], Players), Block3);
    EXPECT_EQ(Player_Entry(Image, Block3, 0), Block3Texts);

    // One byte more in block 1 fills the pad byte: the chain stays.
    Sega2Rosters rosters = Fixture.Rosters;
    // Adding one byte moves block 1's end from the odd offset T−1 onto the pad byte at T, so block
    // 2 stays at T.
    rosters[0][27].Players[63].LastName += "X";
    RomImage longer(Build_Sega2_Image(rosters, Fixture.Info));
    EXPECT_EQ(Player_Entry(longer, Block1, Players), Sega2FixtureRosterTables[1]);
    EXPECT_EQ(Read(longer, 1), rosters[0]);
    EXPECT_EQ(Read(longer, 2), Roster(2));
    EXPECT_EQ(Read(longer, 3), Roster(3));

    // Two bytes more move blocks 2 and 3, and the reader follows them.
    rosters[0][27].Players[63].LastName += "X";
    longer = RomImage(Build_Sega2_Image(rosters, Fixture.Info));
    EXPECT_EQ(Player_Entry(longer, Block1, Players), Sega2FixtureRosterTables[1] + 1);
    EXPECT_EQ(Read(longer, 2), Roster(2));
    EXPECT_EQ(Read(longer, 3), Roster(3));
}

TEST_F(Sega2Image, EveryBlockAndStreamIsWalkedWhicheverRosterIsChosen)
{
    // A damaged text pointer in a block that is not chosen still fails the read.
    for (const std::size_t table : Sega2FixtureRosterTables) {
        std::string bytes = Fixture.Bytes;
        // Zeroing entry 500 in any one table breaks every roster choice, because every block is
        // walked whichever roster is chosen.
        const std::size_t at = table + 4 * 500;
        for (std::size_t b = 0; b < 4; ++b)
            bytes[at + b] = '\0';
        for (int16_t k = 1; k <= 3; ++k)
            EXPECT_THROW(Read(RomImage(bytes), k), ImageError) << std::hex << table << " " << k;
    }
    // The streams lie one after another; the record of a roster comes only from its own.
    std::string bytes = Fixture.Bytes;
    const std::size_t streams = Streams_Of(Image);
    // Stream 2 starts StreamBytes after stream 1, and byte 2 of a record is the face.
    bytes[streams + StreamBytes + 2] = '\x5A'; // roster 2's first face
    const RomImage image(bytes);
    EXPECT_EQ(Read(image, 2)[0].Players[0].Face, 0x5A);
    EXPECT_EQ(Read(image, 1), Roster(1));
    EXPECT_EQ(Read(image, 3), Roster(3));
    // The image must hold all three streams, even to read the first.
    for (const std::size_t end :
         {Sega2ImageSize - 3 * StreamBytes, Sega2ImageSize - 3 * StreamBytes + 1}) {
        bytes = Fixture.Bytes;
        for (std::size_t b = 0; b < 4; ++b)
            bytes[Block3 + 4 * 1036 + b] = static_cast<char>(end >> (24 - 8 * b) & 0xFF);
        if (end % 2 == 0) {
            EXPECT_NO_THROW(Read(RomImage(bytes), 1));
        } else {
            EXPECT_THROW(Read(RomImage(bytes), 1), ImageError);
        }
    }
}

TEST_F(Sega2Image, AttributeRecordsByteForByte)
{
    // Every team takes 185 bytes, and every record's face byte lies where the
    // layout says.
    const std::size_t streams = Streams_Of(Image);
    for (int k = 1; k <= 3; ++k) {
        // Stream k begins (k−1) × StreamBytes after stream 1.
        const std::size_t stream = streams + StreamBytes * static_cast<std::size_t>(k - 1);
        for (int i = 0; i < Players; ++i) {
            if (i % 37 == 0) {
                // Every 37th record opens a team, and it must sit at a multiple of 185 bytes from
                // the stream start.
                EXPECT_EQ(Record_At(stream, i), stream + 185 * static_cast<std::size_t>(i / 37));
            }
            const PlayerRecord& p =
                Roster(k)[static_cast<std::size_t>(i / 37)]
                    .Players[static_cast<std::size_t>(Roster_Slot(EditionSega2, i))];
            EXPECT_EQ(Image.Byte(Record_At(stream, i) + 2), p.Face & 0xFF) << i;
        }
        EXPECT_EQ(Record_At(stream, Players), stream + StreamBytes);
    }

    struct Case
    {
        const char* What;
        // Player is an image player index and Byte an offset within its record. Slot and Att
        // choose the field to check, with Att −1 meaning the face.
        int Player;       // in roster 3
        std::size_t Byte; // within the record
        uint8_t Value;
        int Slot;
        int Att;
        int16_t Expected;
    };
    // For example, "P byte 4 is KP:AB" writes 0x9E into the punter's record; KP takes the high
    // nibble 9 and AB (Att 7) the low nibble 14.
    const Case cases[] = {
        {"QB byte 6 is CO", 0, 5, 0x07, 0, 10, 7},
        {"CO keeps the low nibble", 1, 5, 0xA9, 1, 10, 9},
        {"K byte 4 is KP", 35, 3, 0x2A, 56, 6, 10},
        {"BB in the high nibble, low one ignored", 2, 4, 0xCF, 7, 4, 12},
        {"and AG follows BB", 2, 4, 0xCF, 7, 5, 12},
        {"P byte 4 is KP:AB", 36, 3, 0x9E, 63, 7, 14},
        {"OL BB", 12, 3, 0x30, 28, 4, 3},
        {"QB PA:AR", 0, 4, 0x5B, 0, 9, 11},
        {"face byte up to 255", 17, 2, 0xFF, 35, -1, 255},
    };
    for (const Case& c : cases) {
        std::string bytes = Fixture.Bytes;
        // Roster 3's stream is the third one, 2 × StreamBytes past stream 1.
        bytes[Record_At(streams + 2 * StreamBytes, c.Player) + c.Byte] = static_cast<char>(c.Value);
        const PlayerRecord p =
            Read(RomImage(bytes), 3)[0].Players[static_cast<std::size_t>(c.Slot)];
        EXPECT_EQ(c.Att < 0 ? p.Face : p.Att[static_cast<std::size_t>(c.Att)], c.Expected)
            << c.What;
    }
}

TEST_F(Sega2Image, LevelsThePositionLacksReadAsZeroAndAgAsBb)
{
    for (const std::vector<TeamRecord>& roster : {Read(Image, 1), Read(Image, 3)}) {
        for (int i = 0; i < Players; ++i) {
            const int n = i % 37;
            const PlayerRecord& p =
                roster[static_cast<std::size_t>(i / 37)]
                    .Players[static_cast<std::size_t>(Roster_Slot(EditionSega2, i))];
            // AG is not stored, so it reads back as a copy of BB.
            EXPECT_EQ(p.Att[5], p.Att[4]) << i;
            // Levels from `held` up to 10 read as zero. Records 0 and 1 hold all 11; records 12 to
            // 16 hold 6; record 35 holds 9; every other record holds 8.
            const int held = n <= 1 ? 11 : (n >= 12 && n <= 16) ? 6 : n == 35 ? 9 : 8;
            for (int k = held; k < 11; ++k)
                EXPECT_EQ(p.Att[static_cast<std::size_t>(k)], 0) << i << " " << k;
        }
    }
}

TEST_F(Sega2Image, RoundTripOfRosterThreeChangesOnlyTheOtherStreams)
{
    const std::vector<TeamRecord> user = Imported(Image, 3);
    // Roster 3 read, proper-cased and written back as roster 3.
    const RomImage patched = Exported(Image, Rom_Teams(Image, user), Fixture.Info);

    EXPECT_EQ(Imported(patched, 3), user);
    GeneralInformationRecord info;
    Read_Sega2_Roster(patched, &info, 3, {});
    EXPECT_EQ(info, Fixture.Info);

    // Block 3 and its stream were written as they were; streams 1 and 2 now
    // repeat stream 3, and every rating pointer leads to stream 1.
    const std::size_t streams = Streams_Of(Image);
    ASSERT_EQ(Streams_Of(patched), streams);
    // Only rating pointers 2 and 3 and streams 1 and 2 may differ. Rating pointer 1 already led to
    // stream 1, so it is rewritten with the same value.
    Expect_Same_Outside(
        Image, patched,
        {{RatingPointers + 4, RatingPointers + 12}, {streams, streams + 2 * StreamBytes}});
    const std::string third = Image.Read(streams + 2 * StreamBytes, StreamBytes);
    EXPECT_EQ(patched.Read(streams, StreamBytes), third);
    EXPECT_EQ(patched.Read(streams + StreamBytes, StreamBytes), third);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(patched.Read_Long_Be(RatingPointers + 4 * k), streams);

    // So the first two rosters keep their names but take roster 3's levels and faces.
    const std::vector<TeamRecord> first = Read(patched, 1);
    const PlayerRecord& p = first[4].Players[36];
    EXPECT_EQ(p.LastName, Roster(1)[4].Players[36].LastName);
    EXPECT_EQ(p.Number, Roster(1)[4].Players[36].Number);
    EXPECT_EQ(p.Att, Roster(3)[4].Players[36].Att);
    EXPECT_EQ(p.Face, Roster(3)[4].Players[36].Face);
}

TEST_F(Sega2Image, UnmappedTeamsKeepTheirPlayersOfRosterThree)
{
    std::vector<TeamRecord> user = Imported(Image, 1);
    // Teams 4 and 27 are left unmapped, so they keep the image's own roster 3 players; every other
    // team takes roster 1's players.
    const RomImage patched = Exported(Image, Rom_Teams(Image, user, {4, 27}), Fixture.Info);

    const std::vector<TeamRecord> again = Read(patched, 3);
    const std::vector<TeamRecord> third = Imported(Image, 3);
    std::vector<TeamRecord> proper = Imported(patched, 3);
    for (std::size_t e = 0; e < 28; ++e) {
        const bool unmapped = e == 4 || e == 27;
        EXPECT_EQ(proper[e], unmapped ? third[e] : user[e]) << e;
        // Raw, exactly the bytes of roster 3's players as the fixture holds them.
        if (unmapped) {
            // Compared raw, without proper-casing: the unmapped teams keep roster 3's exact bytes.
            EXPECT_EQ(again[e], Roster(3)[e]) << e;
        }
    }
    // Blocks 1 and 2 are never looked at.
    EXPECT_EQ(patched.Read(Block1, Block3 - Block1), Image.Read(Block1, Block3 - Block1));
    Expect_Same_Outside(Image, patched, Written_Regions(Image, patched));
}

TEST_F(Sega2Image, WithNoTeamMappedRosterThreeStaysAsItWas)
{
    const RomImage patched =
        Exported(Image,
                 Rom_Teams(Image, Imported(Image, 1),
                           {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                            14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27}),
                 Fixture.Info);
    EXPECT_EQ(Read(patched, 3), Roster(3));
    // Block 3 (table and texts) and stream 3 byte for byte.
    const std::size_t streams = Streams_Of(Image);
    ASSERT_EQ(Streams_Of(patched), streams);
    // Block 3's table and texts come out identical, from Block3 up to stream 1.
    EXPECT_EQ(patched.Read(Block3, streams - Block3), Image.Read(Block3, streams - Block3));
    EXPECT_EQ(patched.Read(streams + 2 * StreamBytes, StreamBytes),
              Image.Read(streams + 2 * StreamBytes, StreamBytes));
    // The first two rosters keep their names and take roster 3's levels.
    const std::vector<TeamRecord> second = Read(patched, 2);
    EXPECT_EQ(second[9].Players[0].FirstName, Roster(2)[9].Players[0].FirstName);
    EXPECT_EQ(second[9].Players[0].Att, Roster(3)[9].Players[0].Att);
    // The team texts the fixture holds are in the writer's form: written back unchanged.
    EXPECT_EQ(patched.Read(TeamTextPointers, Block1 - TeamTextPointers),
              Image.Read(TeamTextPointers, Block1 - TeamTextPointers));
    EXPECT_EQ(patched.Read(ScheduleNames, 28 * 13), Image.Read(ScheduleNames, 28 * 13));
    Expect_Same_Outside(Image, patched, Written_Regions(Image, patched));
}

TEST_F(Sega2Image, ThePadByteAndTheRatingPointersFollowTheEndOfBlockThree)
{
    // The fixture's block 3 ends at an odd offset; the export writes 0xFF there
    // whatever the byte held.
    const std::size_t end = Block3_End(Image);
    ASSERT_EQ(end % 2, 1u);
    std::string bytes = Fixture.Bytes;
    // The pad byte is cleared beforehand to show the export writes 0xFF there regardless of its
    // old value.
    bytes[end] = '\0';
    const RomImage image(bytes);
    std::vector<TeamRecord> user = Imported(image, 3);
    RomImage patched = Exported(image, Rom_Teams(image, user), Fixture.Info);
    EXPECT_EQ(patched.Byte(end), 0xFF);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(patched.Read_Long_Be(RatingPointers + 4 * k), end + 1);

    // One byte more: the texts end at an even offset and stream 1 follows
    // them directly, overwriting the old pad byte.
    user[3].Players[42].LastName += "y";
    patched = Exported(image, Rom_Teams(image, user), Fixture.Info);
    EXPECT_EQ(Block3_End(patched), end + 1);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(patched.Read_Long_Be(RatingPointers + 4 * k), end + 1);
    EXPECT_EQ(patched.Byte(end),
              static_cast<uint8_t>(Make_Player_Text(user[27].Players[63]).back()));
    EXPECT_EQ(Imported(patched, 3), user);

    // One byte fewer than the fixture: no pad, stream 1 two bytes earlier.
    user = Imported(image, 3);
    // Block 3 now ends at end−1, an even offset, so no pad byte is needed and the streams start
    // two bytes earlier.
    user[3].Players[42].LastName.pop_back();
    patched = Exported(image, Rom_Teams(image, user), Fixture.Info);
    EXPECT_EQ(Block3_End(patched), end - 1);
    EXPECT_EQ(patched.Read_Long_Be(RatingPointers), end - 1);
    EXPECT_EQ(Imported(patched, 3), user);
}

TEST_F(Sega2Image, TeamTextPointersAndTheLongWordBlock)
{
    std::string bytes = Fixture.Bytes;
    // The nine bytes after the 28 four-byte abbreviations are zeroed, to show the export writes
    // them back.
    bytes.replace(Abbreviations + 28 * 4, 9, 9, '\0');
    const RomImage image(bytes);
    std::vector<TeamRecord> user = Imported(image, 3);
    // The cities are trimmed and uppercased, an empty city takes no bytes, and "." and "\" pass
    // through unchanged here.
    user[0].City = "  new york ";
    user[1].City = "";
    user[2].City = "l\\a.x";
    user[2].Name = "ma\xEFs";
    const RomImage patched = Exported(image, Rom_Teams(image, user), Fixture.Info);

    // Team pointers are 0x00 and 24 bits.
    for (int e = 0; e < 97; ++e)
        EXPECT_EQ(patched.Byte(TeamTextPointers + 4 * static_cast<std::size_t>(e)), 0) << e;
    // Entry 0 points at the start of the texts; "NEW YORK" is 8 bytes, so entry 1 starts 8 bytes
    // later.
    EXPECT_EQ(Team_Entry(patched, 0), TeamTexts);
    EXPECT_EQ(patched.Read(TeamTexts, 8), "NEW YORK");
    EXPECT_EQ(Team_Entry(patched, 1), TeamTexts + 8);
    EXPECT_EQ(Team_Entry(patched, 2), Team_Entry(patched, 1)); // the empty city
    const std::vector<TeamRecord> again = Read(patched, 3);
    EXPECT_EQ(again[2].City, "L\\A.X"); // neither "." nor "\" is mapped here
    // The writer uppercases byte 0xEF to 0xCF, as it does ASCII letters.
    EXPECT_EQ(again[2].Name, "MA\xCFS");
    EXPECT_EQ(again[1].City, "");

    const std::size_t codes = Team_Entry(patched, 28);
    // Entry 28 points at a 12-byte run; entries 29 to 32 point 3, 6, 9 and 12 bytes into it.
    EXPECT_EQ(patched.Read(codes, 12), "efghifbcdjkl");
    for (int e = 29; e <= 32; ++e)
        EXPECT_EQ(Team_Entry(patched, e), codes + 3 * static_cast<std::size_t>(e - 28)) << e;

    const std::size_t words = Team_Entry(patched, 60);
    // Entry 60 starts the 197-byte word block. The last mark, entry 96 at offset 193, covers its
    // final 4 bytes.
    EXPECT_EQ(patched.Read(words, 197), LongSegaWordBlock);
    const struct
    {
        int Entry;
        std::size_t Offset;
        const char* Word;
    } marks[] = {{61, 3, "NFC"},          {62, 6, " 1ST"},
                 {63, 6, " 1ST"},         {64, 6, " 1ST"},
                 {72, 38, " 9TH"},        {73, 42, "10TH"},
                 {82, 78, "OFFENSE"},     {86, 105, "REGULAR SEASON"},
                 {91, 160, "TITLEMATCH"}, {92, 170, "STARGAME"},
                 {95, 189, "WEST"},       {96, 193, "    "}};
    for (const auto& mark : marks) {
        EXPECT_EQ(Team_Entry(patched, mark.Entry), words + mark.Offset) << mark.Entry;
        EXPECT_EQ(patched.Read(words + mark.Offset, std::string_view(mark.Word).size()), mark.Word)
            << mark.Entry;
    }
    // The zeroed bytes come back as the fixed text the export always writes.
    EXPECT_EQ(patched.Read(Abbreviations + 28 * 4, 9), "NFLAFCNFC");
}

TEST_F(Sega2Image, AbbreviationsAndScheduleNames)
{
    struct Case
    {
        const char* Abbreviation;
        const char* Stored;
        const char* ReadBack;
    };
    // Abbreviations take 4 bytes, are cut or padded with spaces, and store "." as "\". Letter case
    // is kept, and reading back turns "\" into "." but keeps the trailing spaces.
    const Case abbreviations[] = {
        {"N.E.", "N\\E\\", "N.E."}, {"KC", "KC  ", "KC  "},   {"Phila", "Phil", "Phil"},
        {"", "    ", "    "},       {"s.f", "s\\f ", "s.f "},
    };
    struct Schedule
    {
        const char* Name;
        const char* Stored;
        const char* ReadBack;
    };
    // Schedule names are stripped, cut to 13 and uppercased, then centred with any odd extra space
    // on the left. For example, "ABC" leaves 10 spaces, 5 on each side, and "AB" leaves 11, which
    // splits 6 left and 5 right. Reading back strips the padding.
    const Schedule schedules[] = {
        {"S.F.", "     S\\F\\    ", "S.F."},
        {"  abc", "     ABC     ", "ABC"},
        {"", "             ", ""},
        {"Philadelphia Eagles", " PHILADELPHIA", "PHILADELPHIA"}, // cut to 13, then stripped
        {"x", "      X      ", "X"},
        {"ab", "      AB     ", "AB"},
        {"SAN FRANCISCO", "SAN FRANCISCO", "SAN FRANCISCO"},
    };
    std::vector<TeamRecord> user = Imported(Image, 3);
    for (std::size_t k = 0; k < std::size(abbreviations); ++k)
        user[k].Abbreviation = abbreviations[k].Abbreviation;
    for (std::size_t k = 0; k < std::size(schedules); ++k)
        user[10 + k].ScheduleName = schedules[k].Name;
    const RomImage patched = Exported(Image, Rom_Teams(Image, user), Fixture.Info);
    const std::vector<TeamRecord> again = Read(patched, 3);
    for (std::size_t k = 0; k < std::size(abbreviations); ++k) {
        EXPECT_EQ(patched.Read(Abbreviations + 4 * k, 4), abbreviations[k].Stored) << k;
        EXPECT_EQ(again[k].Abbreviation, abbreviations[k].ReadBack) << k;
    }
    for (std::size_t k = 0; k < std::size(schedules); ++k) {
        EXPECT_EQ(patched.Read(ScheduleNames + 13 * (10 + k), 13), schedules[k].Stored) << k;
        EXPECT_EQ(again[10 + k].ScheduleName, schedules[k].ReadBack) << k;
    }
    // A "\" in the image reads as "." in both.
    std::string bytes = Fixture.Bytes;
    // The image's own "\" bytes, written here directly, also read back as ".".
    bytes.replace(Abbreviations, 4, "A\\B ");
    bytes.replace(ScheduleNames, 13, "  \\X\\        ");
    const std::vector<TeamRecord> read = Read(RomImage(bytes), 1);
    EXPECT_EQ(read[0].Abbreviation, "A.B ");
    EXPECT_EQ(read[0].ScheduleName, ".X.");
}

TEST_F(Sega2Image, CreditsAndYear)
{
    const std::vector<TeamRecord> romTeams = Rom_Teams(Image, Imported(Image, 3));
    GeneralInformationRecord info = Fixture.Info;
    info.Credits = "anonymous";
    Set_Year(info, "99");
    RomImage patched = Exported(Image, romTeams, info);
    // The credits are uppercased and centred in 23 bytes: "ANONYMOUS" is 9 characters, so 14
    // spaces split 7 and 7.
    EXPECT_EQ(patched.Read(CreditsPlace, 23), "       ANONYMOUS       ");
    // The year is left-aligned and space-padded to 4 bytes, and it reads back with the padding.
    EXPECT_EQ(patched.Read(YearPlace, 4), "99  ");
    GeneralInformationRecord again;
    Read_Sega2_Roster(patched, &again, 2, {});
    EXPECT_EQ(again.Credits, "ANONYMOUS");
    EXPECT_EQ(again.Year, "99  ");

    info.Credits = "abcdefghijklmnopqrstuvwxyz";
    patched = Exported(Image, romTeams, info);
    // A 26-letter text is cut to the first 23 letters.
    EXPECT_EQ(patched.Read(CreditsPlace, 23), "ABCDEFGHIJKLMNOPQRSTUVW");
}

TEST_F(Sega2Image, WrittenValuesAtTheirLimitsAndWhatIsNeverWritten)
{
    std::vector<TeamRecord> user = Imported(Image, 3);
    PlayerRecord& qb = user[0].Players[0];
    qb.Number = 99;
    // Level 15 is the largest accepted value. The AG value of 3 has no place in the record and is
    // dropped.
    qb.Att = {15, 15, 15, 15, 15, 3, 15, 15, 15, 15, 15}; // AG is not stored
    PlayerRecord& kicker = user[0].Players[56];
    kicker.Att = {0, 0, 0, 0, 0, 0, 15, 15, 15, 0, 0};
    // Levels a position does not hold, however large, are never written and read back as zero.
    kicker.Att[9] = 77;              // a level the kicker does not have
    user[0].Players[28].Att[6] = 99; // nor the lineman
    // A negative number is not refused; it is written as 0x00. Only the low 8 bits of the face are
    // written, so 300 becomes 44.
    user[0].Players[7].Number = -5;  // written as 0x00
    user[0].Players[8].Face = 300;   // the low 8 bits
    const RomImage patched = Exported(Image, Rom_Teams(Image, user), Fixture.Info);

    const std::size_t stream = Streams_Of(patched);
    EXPECT_EQ(patched.Read(Record_At(stream, 0), 7),
              std::string("\xFF\xFF") + static_cast<char>(qb.Face & 0xFF) + "\xFF\xFF\x0F\xF0");
    EXPECT_EQ(patched.Read(Record_At(stream, 35), 6), std::string("\x00\x00", 2) +
                                                          static_cast<char>(kicker.Face & 0xFF) +
                                                          "\x0F\xFF" + std::string(1, '\0'));
    EXPECT_EQ(static_cast<uint8_t>(Player_Text(patched, Block3, 2)[0]), 0x00);
    // The first byte of a player's text holds the jersey number, with number 99 stored as byte
    // 0x99.
    EXPECT_EQ(static_cast<uint8_t>(Player_Text(patched, Block3, 0)[0]), 0x99);

    const std::vector<TeamRecord> again = Read(patched, 3);
    EXPECT_EQ(again[0].Players[0].Att[5], 15); // AG comes back as BB
    EXPECT_EQ(again[0].Players[0].Att[10], 15);
    EXPECT_EQ(again[0].Players[56].Att[9], 0);
    EXPECT_EQ(again[0].Players[28].Att[6], 0);
    EXPECT_EQ(again[0].Players[7].Number, 0);
    EXPECT_EQ(again[0].Players[8].Face, 300 % 256);
}

TEST_F(Sega2Image, EveryLimitRefusesTheExportAndLeavesTheImageAsItWas)
{
    struct Case
    {
        const char* What;
        void (*Change)(std::vector<TeamRecord>&);
        const char* Mentions;
    };
    // Numbers above 99 and levels above 15 are refused, even for levels that have a whole byte to
    // themselves. The message names the ability and the value. Texts that outgrow their room are
    // refused by kind.
    const Case cases[] = {
        {"number 100", [](auto& t) { t[2].Players[9].Number = 100; }, "jersey number 100"},
        {"number 32767", [](auto& t) { t[27].Players[63].Number = 32767; }, "32767"},
        {"base level 16", [](auto& t) { t[5].Players[0].Att[1] = 16; }, "RP level 16"},
        {"CO 16, a whole byte", [](auto& t) { t[5].Players[1].Att[10] = 16; }, "CO level 16"},
        {"KP 16, a whole byte", [](auto& t) { t[9].Players[56].Att[6] = 16; }, "KP level 16"},
        {"KA 20", [](auto& t) { t[9].Players[56].Att[7] = 20; }, "KA level 20"},
        {"BB 16", [](auto& t) { t[9].Players[28].Att[4] = 16; }, "BB level 16"},
        {"punter AB 16", [](auto& t) { t[9].Players[63].Att[7] = 16; }, "AB level 16"},
        {"defender QU 31", [](auto& t) { t[9].Players[55].Att[7] = 31; }, "QU level 31"},
        {"player texts", [](auto& t) { t[20].Players[14].LastName += "zz"; }, "player names"},
        {"team texts", [](auto& t) { t[12].Name += "X"; }, "team cities and names"},
    };
    for (const Case& c : cases) {
        std::vector<TeamRecord> user = Imported(Image, 3);
        c.Change(user);
        RomImage image = Image;
        // Each case starts from a fresh copy of the image and a freshly imported roster.
        const std::string message = Refusal(Rom_Teams(Image, user), Fixture.Info, image);
        EXPECT_NE(message.find(c.Mentions), std::string::npos) << c.What << ": " << message;
    }
}

TEST_F(Sega2Image, RefusalsNameThePlayerOrTheTeam)
{
    std::vector<TeamRecord> user = Imported(Image, 3);
    user[2].Players[9].Number = 100;
    RomImage image = Image;
    const PlayerRecord& p = user[2].Players[9];
    // A player refusal names the player in the form "First Last (ABBR)".
    const std::string label = p.FirstName + " " + p.LastName + " (" + user[2].Abbreviation + ")";
    EXPECT_NE(Refusal(Rom_Teams(Image, user), Fixture.Info, image).find(label), std::string::npos);

    // Texts that outgrow their room are refused from the player where they pass its end.
    user = Imported(Image, 3);
    user[20].Players[14].LastName += "zz";
    const std::string texts = Refusal(Rom_Teams(Image, user), Fixture.Info, image);
    // Two extra bytes in team 20 push every later text along, so the overflow surfaces at the last
    // player, team 27 slot 63.
    EXPECT_NE(texts.find(Player_Label(user[27], user[27].Players[63])), std::string::npos) << texts;

    user = Imported(Image, 3);
    user[12].Name = "Much Longer Name";
    // A team text refusal names the team; "Red Hollow" is the fixture's text for team 12.
    EXPECT_NE(Refusal(Rom_Teams(Image, user), Fixture.Info, image).find("Red Hollow"),
              std::string::npos);
}

TEST_F(Sega2Image, PlayerTextsMayGrowToTheImagesOwnEndRoundedUpToEven)
{
    // The fixture's block 3 ends at an odd offset, so one byte more still fits.
    std::vector<TeamRecord> user = Imported(Image, 3);
    user[27].Players[63].LastName += "q";
    const RomImage patched = Exported(Image, Rom_Teams(Image, user), Fixture.Info);
    // The odd end leaves a pad byte, so one extra byte fits; a second one is refused.
    EXPECT_EQ(Block3_End(patched), Block3_End(Image) + 1);
    user[27].Players[63].LastName += "q";
    RomImage image = Image;
    Refusal(Rom_Teams(Image, user), Fixture.Info, image);

    // Shorter texts elsewhere make room.
    user[0].Players[0].LastName.resize(2);
    // Player 0 loses L−2 bytes while the last player gains 2 + (L−3) = L−1, where L is player 0's
    // original last-name length. That is a net gain of one byte, which fits in the pad.
    user[27].Players[63].LastName += std::string(Roster(3)[0].Players[0].LastName.size() - 3, 'q');
    EXPECT_EQ(Imported(Exported(Image, Rom_Teams(Image, user), Fixture.Info), 3), user);
}

TEST_F(Sega2Image, AShortThirdRosterTakesItsOwnUnmappedTeamsBack)
{
    // Roster 1's longer texts would not fit block 3; an unmapped team's own
    // roster 3 players do.
    Sega2Rosters rosters = Fixture.Rosters;
    // Every roster 3 last name is cut to one letter, which leaves block 3 far too small for roster
    // 1's texts.
    for (TeamRecord& team : rosters[2])
        for (PlayerRecord& p : team.Players)
            if (!p.LastName.empty())
                p.LastName.resize(1);
    const RomImage image(Build_Sega2_Image(rosters, Fixture.Info));
    const std::vector<TeamRecord> user = Imported(image, 3);
    EXPECT_EQ(Imported(Exported(image, Rom_Teams(image, user), Fixture.Info), 3), user);
    // The unmapped team 0 takes back its own short roster 3 players, so the texts still fit.
    EXPECT_EQ(Imported(Exported(image, Rom_Teams(image, user, {0}), Fixture.Info), 3), user);
    // Roster 1's players laid over block 3 by the user are refused for room.
    RomImage target = image;
    EXPECT_NE(
        Refusal(Rom_Teams(image, Imported(image, 1)), Fixture.Info, target).find("player names"),
        std::string::npos);
}

TEST_F(Sega2Image, TeamTextsMayFillTheRoomUpToTheFirstRoster)
{
    // Shorter texts make room for longer ones, up to the image's own end.
    std::vector<TeamRecord> user = Imported(Image, 3);
    // Shortening team 4's name frees room, so team 12 can grow by two characters; a third is
    // refused.
    user[4].Name = "8";
    user[12].Name += "ab";
    EXPECT_EQ(Imported(Exported(Image, Rom_Teams(Image, user), Fixture.Info), 3)[12].Name,
              "Mustangsab");
    user[12].Name += "c";
    RomImage image = Image;
    Refusal(Rom_Teams(Image, user), Fixture.Info, image);

    // An image whose own block reaches past the first roster: the texts must
    // still end where the roster begins.
    std::string bytes = Fixture.Bytes;
    // Entry 60 is moved 100 bytes into block 1, so the image's own word block appears to reach
    // past the first roster.
    const std::size_t entry60 = Block1 + 100;
    for (std::size_t b = 0; b < 4; ++b)
        bytes[TeamTextPointers + 4 * 60 + b] = static_cast<char>(entry60 >> (24 - 8 * b) & 0xFF);
    const RomImage roomy(bytes);
    std::vector<TeamRecord> romTeams = Rom_Teams(Image, Imported(Image, 3));
    // used is the length of the current team texts, including the 197-byte word block; room is
    // everything up to Block1. Adding room − used characters fills it exactly.
    const std::size_t used = Team_Entry(Image, 60) + 197 - TeamTexts;
    const std::size_t room = Block1 - TeamTexts;
    romTeams[0].City += std::string(room - used, 'W');
    const RomImage filled = Exported(roomy, romTeams, Fixture.Info);
    EXPECT_EQ(Team_Entry(filled, 60) + 197, Block1);
    // Block 1's 1037 × 4 = 4148-byte pointer table stays intact.
    EXPECT_EQ(filled.Read(Block1, 4148), Image.Read(Block1, 4148));
    romTeams[0].City += "W";
    RomImage again = roomy;
    // One character beyond Block1 is refused, and the message mentions the first roster.
    EXPECT_NE(Refusal(romTeams, Fixture.Info, again).find("first roster"), std::string::npos);
}

TEST_F(Sega2Image, AnImageWhoseThirdRosterIsElsewhereIsRefused)
{
    // Two bytes more in roster 1 move block 3 to 0x2F010: the reader follows
    // the chain, but the export would write block 3 over the end of block 2.
    Sega2Rosters rosters = Fixture.Rosters;
    rosters[0][10].Players[0].LastName += "XY";
    const RomImage moved(Build_Sega2_Image(rosters, Fixture.Info));
    EXPECT_EQ(Read(moved, 3), Roster(3));
    RomImage image = moved;
    const std::string message = Refusal(Rom_Teams(moved, Imported(moved, 3)), Fixture.Info, image);
    // The message names the offset where block 3 actually lies and the offset where it is
    // expected.
    EXPECT_NE(message.find("0x2F010"), std::string::npos) << message;
    EXPECT_NE(message.find("0x2F00E"), std::string::npos) << message;

    // Shorter rosters move it the other way.
    rosters = Fixture.Rosters;
    rosters[1][10].Players[0].LastName.resize(2);
    const RomImage earlier(Build_Sega2_Image(rosters, Fixture.Info));
    EXPECT_EQ(Read(earlier, 2), rosters[1]);
    image = earlier;
    // Block 3 moved earlier is refused as well.
    Refusal(Rom_Teams(earlier, Imported(earlier, 3)), Fixture.Info, image);
}

TEST_F(Sega2Image, PointersOutsideTheFileFailWithAnImageError)
{
    struct Case
    {
        const char* What;
        std::size_t Offset;
        uint32_t Value;
    };
    const std::size_t block2 = Sega2FixtureRosterTables[1];
    // Each case rewrites one pointer to lead outside the file or to end before it starts; every
    // roster choice must then throw ImageError.
    const Case cases[] = {
        {"city past the end", TeamTextPointers + 4 * 3, 0x00FFFFFF},
        {"city ends before it starts", TeamTextPointers + 4 * 7, 0},
        {"name past the end", TeamTextPointers + 4 * 40, 0x7FFFFFFF},
        {"last name ends past the end", TeamTextPointers + 4 * 60, 0xFFFFFFFF},
        {"player text past the end", Block1 + 4 * 500, 0x00300000},
        {"player text ends before it starts", Block1 + 4 * 1, 0x00000010},
        {"block 1 leads past the end", Block1 + 4 * 1036, 0x7FFFFFF0},
        {"block 2 text past the end", block2 + 4 * 1035, 0x80000000},
        {"block 3 leads the streams past the end", Block3 + 4 * 1036, 0x001FFFF0},
        {"block 3 ends before it starts", Block3 + 4 * 1036, 0x00030000},
    };
    for (const Case& c : cases) {
        std::string bytes = Fixture.Bytes;
        for (std::size_t b = 0; b < 4; ++b)
            bytes[c.Offset + b] = static_cast<char>(c.Value >> (24 - 8 * b) & 0xFF);
        const RomImage image(bytes);
        for (int16_t k = 1; k <= 3; ++k) {
            std::vector<TeamRecord> teams;
            GeneralInformationRecord info;
            EXPECT_THROW(teams = Read_Sega2_Roster(image, &info, k, {}), ImageError)
                << c.What << ", roster " << k;
        }
    }
}

TEST_F(Sega2Image, TheWriterRefusesADamagedImageBeforeWritingAnything)
{
    const std::vector<TeamRecord> romTeams = Rom_Teams(Image, Imported(Image, 3));
    struct Case
    {
        const char* What;
        std::size_t Offset;
        uint32_t Value;
    };
    // These damaged pointers must make the export refuse, with a non-empty message.
    const Case cases[] = {
        {"block 3 ends before its texts", Block3 + 4 * 1036, 0x00030000},
        {"block 1 ends inside its table", Block1 + 4 * 1036, 0x00027200},
        {"team texts end before they start", TeamTextPointers + 4 * 60, 0x00010000},
        {"block 1 leads past the end", Block1 + 4 * 1036, 0xFFFFFFF0},
    };
    for (const Case& c : cases) {
        std::string bytes = Fixture.Bytes;
        for (std::size_t b = 0; b < 4; ++b)
            bytes[c.Offset + b] = static_cast<char>(c.Value >> (24 - 8 * b) & 0xFF);
        RomImage image(bytes);
        const std::string message = Refusal(romTeams, Fixture.Info, image);
        EXPECT_FALSE(message.empty()) << c.What;
    }
    RomImage image = Image;
    // Passing 27 teams instead of 28 is refused, and the message says how many teams are expected.
    EXPECT_NE(Refusal(std::vector<TeamRecord>(27), Fixture.Info, image).find("28 teams"),
              std::string::npos);
}

TEST_F(Sega2Image, ShortImagesFailWithAnImageError)
{
    // Each size cuts the image inside some region the roster read needs, so every size must throw.
    for (const std::size_t size : {0x0u, 0x40u, 0x25700u, 0x25850u, 0x27000u, 0x2C000u, 0x5A200u}) {
        const RomImage image(Fixture.Bytes.substr(0, size));
        EXPECT_THROW(Read(image, 3), ImageError) << std::hex << size;
    }
    // 0x5E0EA keeps only 1 of the year's 4 bytes, and 0x125E90 ends before 0x125E88 + 23. Both
    // fail only when general information is requested.
    for (const std::size_t size : {0x5E0EAu, 0x125E90u}) {
        const RomImage image(Fixture.Bytes.substr(0, size));
        GeneralInformationRecord info;
        EXPECT_THROW(Read_Sega2_Roster(image, &info, 3, {}), ImageError) << std::hex << size;
    }
    // Without the general information the roster needs no more than the schedule names,
    // but the export still needs the credits and the year: refused, unchanged.
    const RomImage image(Fixture.Bytes.substr(0, 0x100000));
    EXPECT_EQ(Read(image, 3), Roster(3));
    RomImage target = image;
    Refusal(Rom_Teams(image, Imported(image, 3)), Fixture.Info, target);
}

TEST_F(Sega2Image, EditionFacts)
{
    // The edition record ties the signature, the counts and the read and write functions together,
    // and detection must pick this edition for the fixture.
    const EditionInfo& edition = Sega2_Edition();
    EXPECT_EQ(edition.Code, EditionSega2);
    EXPECT_EQ(edition.Signature, Rom_Signature(Image));
    EXPECT_EQ(edition.TeamCount, 28);
    EXPECT_EQ(edition.PlayersPerTeam, 37);
    EXPECT_EQ(edition.RosterChoices, 3);
    EXPECT_EQ(edition.Read, &Read_Sega2_Roster);
    EXPECT_EQ(edition.Write, &Write_Sega2_Roster);
    EXPECT_EQ(Detect_Edition(Image), EditionSega2);
    EXPECT_EQ(Image.Size(), Sega2ImageSize);
}

} // namespace
} // namespace grv
