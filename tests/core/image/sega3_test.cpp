/*
 * Tests the Sega3 roster reader and writer against a fixture image built in memory. The fixture
 * class makes the image bytes and the teams they encode, and each test imports those teams. Small
 * helpers read the big-endian pointer tables at fixed offsets to find team texts, player texts and
 * the attribute stream that follows them. Exports apply the writer's patches to a copy of the
 * image. The copy is then compared byte by byte, by region or by a second import. Other tests
 * damage or shorten the bytes and expect either an ImageError or an export refusal that names the
 * cause.
 */
#include "image/editions/sega3.h"

#include "core/image/edition_test_support.h"
#include "fixtures/sega3_image.h"
#include "image/attribute_records.h"
#include "image/editions.h"
#include "image/editions/extra_teams.h"
#include "image/editions/sega_word_block.h"
#include "image/image_routines.h"
#include "image/roster_reader.h"
#include "image/web_address.h"
#include "model/byte_order.h"
#include "model/tables.h"
#include "model/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace grv {
namespace {

// Fixed offsets in the fixture image. Exports move texts only inside the regions that start here,
// and the tables stay at these places, so the tests can read them again after an export.
constexpr std::size_t RatingPointer = 0x22064;
constexpr std::size_t TeamTextPointers = 0x226D0;
constexpr std::size_t Abbreviations = 0x22864;
constexpr std::size_t TeamTextStart = 0x228E5;
constexpr std::size_t PlayerPointers = 0x25210;
constexpr std::size_t PlayerTextStart = 0x26494;
constexpr std::size_t ScheduleNames = 0x12806E;
constexpr std::size_t YearPlace = 0x12C1D3;
constexpr std::size_t CreditsPlace = 0x1587C6;
constexpr std::size_t SignatureLine = 0x1587E6;
// The attribute stream is 185 bytes per team for all 32 teams, and Record_Place steps through it
// by 185 for each team.
constexpr std::size_t StreamLength = 32 * 185;
// There are 37 roster positions for each of 32 teams. The player-text table has one more entry,
// number Players, which marks where the last text ends.
constexpr int Players = 32 * 37;

// Entry e of the team-text table, read as 4 bytes, big-endian. The tests below show the layout:
// cities at entries 0 to 29, 3-byte codes at 30 to 33, names at 34 to 63, the word block at 64,
// and words inside that block at 65 to 100.
std::size_t Team_Entry(const RomImage& image, int e)
{
    return image.Read_Long_Be(TeamTextPointers + 4 * static_cast<std::size_t>(e));
}
// Entry i is where player text i starts. Entry Players is where the last player text ends.
std::size_t Player_Entry(const RomImage& image, int i)
{
    return image.Read_Long_Be(PlayerPointers + 4 * static_cast<std::size_t>(i));
}
// Rounds an offset up to even: 0x101 becomes 0x102, and an even offset stays as it is.
std::size_t Even(std::size_t offset)
{
    return offset + (offset & 1);
}
// The stream begins where the player texts end, rounded up to even. The pad-byte test shows the
// rating pointer holds this same offset.
std::size_t Stream_Start(const RomImage& image)
{
    return Even(Player_Entry(image, Players));
}
// Where the attribute record of roster position n of image team t begins.
std::size_t Record_Place(const RomImage& image, int t, int n)
{
    std::size_t at = Stream_Start(image) + 185 * static_cast<std::size_t>(t);
    // Records are packed with no gap, so the lengths of all earlier positions are added up. Per
    // the attribute test, the kicker at position 35 spans 6 bytes and the lineman at position 14
    // spans 4.
    for (int k = 0; k < n; ++k)
        at += Long_Record_Length(k);
    return at;
}

void Put_Long(std::string& bytes, std::size_t offset, uint32_t value)
{
    for (std::size_t b = 0; b < 4; ++b)
        bytes[offset + b] = static_cast<char>(value >> (24 - 8 * b));
}

// Team by team, so that a difference names its team, field or slot.
void Expect_Same_Teams(const std::vector<TeamRecord>& actual,
                       const std::vector<TeamRecord>& expected)
{
    // This is an assert rather than an expect, because the loop below indexes both vectors with
    // the same t.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t t = 0; t < actual.size(); ++t) {
        const TeamRecord& a = actual[t];
        const TeamRecord& e = expected[t];
        EXPECT_EQ(a.City, e.City) << "team " << t;
        EXPECT_EQ(a.Name, e.Name) << "team " << t;
        EXPECT_EQ(a.Abbreviation, e.Abbreviation) << "team " << t;
        EXPECT_EQ(a.ScheduleName, e.ScheduleName) << "team " << t;
        EXPECT_EQ(a.EditionSlot, e.EditionSlot) << "team " << t;
        // Players are compared as whole records. A mismatch is reported with the names, number and
        // face, so the slot can be found without printing the whole record.
        for (std::size_t s = 0; s < a.Players.size(); ++s) {
            const PlayerRecord& x = a.Players[s];
            const PlayerRecord& y = e.Players[s];
            if (x != y)
                ADD_FAILURE() << "team " << t << " slot " << s << ": " << x.FirstName << " "
                              << x.LastName << " #" << x.Number << " face " << x.Face
                              << ", expected " << y.FirstName << " " << y.LastName << " #"
                              << y.Number << " face " << y.Face;
        }
    }
}

// The roster as an import leaves it: read, proper-cased, the extra teams'
// texts kept as their capitals.
std::vector<TeamRecord> Imported(const RomImage& image, GeneralInformationRecord* info = nullptr)
{
    // Roster choice 1. The edition has only one roster, so any other choice gives the same teams.
    std::vector<TeamRecord> teams = Read_Sega3_Roster(image, info, 1, {});
    Proper_Case_Names(teams);
    // This must run after proper-casing. Otherwise proper-casing would lower-case the extra teams'
    // texts to "[free" and the like.
    Set_Extra_Team_Texts(teams);
    return teams;
}

RomImage Exported(const std::vector<TeamRecord>& romTeams, const GeneralInformationRecord& info,
                  const RomImage& image)
{
    // The patches go onto a copy, so image stays as read and can serve as the baseline for byte
    // comparisons.
    RomImage patched = image;
    patched.Apply(Write_Sega3_Roster(romTeams, info, image));
    return patched;
}

std::string Refusal(const std::vector<TeamRecord>& romTeams, const GeneralInformationRecord& info,
                    const RomImage& image)
{
    // Export_Refusal runs the write through the lambda and returns its message. The tests search
    // that message for the limit, the cause and the player.
    return Export_Refusal(
        image, [&](RomImage& target) { target.Apply(Write_Sega3_Roster(romTeams, info, target)); });
}

// The half-open byte ranges an export may write, for an image's own layout.
Regions Written_Regions(const RomImage& original)
{
    // The bounds come from the original's pointers. An export that fits never moves the word block
    // past Team_Entry(original, 64), nor the stream end past Stream_Start(original) +
    // StreamLength. Team texts run to the end of the 197-byte word block, and schedule names are
    // 30 fields of 13 bytes.
    return {
        {RatingPointer, RatingPointer + 4},
        {TeamTextPointers, TeamTextStart}, // pointer table, abbreviations, league letters
        {TeamTextStart, Team_Entry(original, 64) + 197},
        {PlayerPointers, PlayerTextStart},
        {PlayerTextStart, Stream_Start(original) + StreamLength},
        {ScheduleNames, ScheduleNames + 30 * 13},
        {YearPlace, YearPlace + 4},
        {CreditsPlace, CreditsPlace + 23},
        {SignatureLine, SignatureLine + 33},
    };
}

class Sega3Image : public ::testing::Test
{
  protected:
    // Members are initialised in declaration order. Image is built from Fixture.Bytes and Teams
    // from Image, so this order must be kept. Info is a copy, so tests can change its credits or
    // year freely.
    ImageFixture Fixture = Make_Sega3_Fixture();
    RomImage Image{Fixture.Bytes};
    std::vector<TeamRecord> Teams = Imported(Image);
    GeneralInformationRecord Info = Fixture.Info;
};

TEST_F(Sega3Image, TheReaderGivesWhatTheFixtureEncoded)
{
    // Month and Day are preset to show that the reader fills in only the credits and the year.
    GeneralInformationRecord info;
    info.Month = 7;
    info.Day = 9;
    const std::vector<TeamRecord> teams = Read_Sega3_Roster(Image, &info, 1, {});
    ASSERT_EQ(teams.size(), 32u);
    Expect_Same_Teams(teams, Fixture.Teams);
    EXPECT_EQ(info.Credits, Fixture.Info.Credits);
    EXPECT_EQ(info.Year, Fixture.Info.Year);
    EXPECT_EQ(info.Month, 7); // never touched
    EXPECT_EQ(info.Day, 9);

    // One roster: the choice changes nothing.
    Expect_Same_Teams(Read_Sega3_Roster(Image, nullptr, 3, {}), teams);
}

TEST_F(Sega3Image, AnImportFillsThirtySevenSlotsATeamAndKeepsTheExtraTeamsTexts)
{
    ASSERT_EQ(Teams.size(), 32u);
    for (const TeamRecord& team : Teams) {
        int filled = 0;
        for (const PlayerRecord& p : team.Players)
            filled += p.FirstName.empty() ? 0 : 1;
        EXPECT_EQ(filled, 37) << team.City;
        EXPECT_TRUE(team.Players[41].FirstName.empty()); // DL depth 6: no roster position
    }
    const TeamRecord& freeAgents = Teams[FreeAgentsTeam];
    EXPECT_EQ(freeAgents.City, "[Free");
    EXPECT_EQ(freeAgents.Name, "Agents]");
    EXPECT_EQ(freeAgents.Abbreviation, "F.A");
    EXPECT_EQ(freeAgents.ScheduleName, "");
    const TeamRecord& oldTimers = Teams[OldTimersTeam];
    EXPECT_EQ(oldTimers.City, "[Old");
    EXPECT_EQ(oldTimers.Name, "Timers]");
    EXPECT_EQ(oldTimers.Abbreviation, "OLD");
    EXPECT_EQ(oldTimers.ScheduleName, "");
    // Their players are the image's own.
    std::vector<TeamRecord> proper = Fixture.Teams;
    Proper_Case_Names(proper);
    // The players are compared with the proper-cased fixture teams, because the import
    // proper-cases the extra teams' players like everyone else's.
    EXPECT_EQ(freeAgents.Players, proper[30].Players);
    EXPECT_EQ(oldTimers.Players, proper[31].Players);
    // Proper-casing alone would have lower-cased them.
    EXPECT_EQ(proper[30].City, "[free");
}

TEST_F(Sega3Image, PeriodsAreStoredAsBackslashesInEveryTeamText)
{
    // The fixture holds "ST\ LOUIS", "N\Y\" (city and abbreviation) and "S\F\".
    EXPECT_EQ(Image.Read(Team_Entry(Image, 1), 9), "ST\\ LOUIS");
    EXPECT_EQ(Image.Read(Abbreviations + 4 * 2, 4), "N\\Y\\");
    EXPECT_EQ(Fixture.Teams[1].City, "ST. LOUIS"); // read in upper case with the period
    EXPECT_EQ(Teams[1].City, "St. Louis");
    EXPECT_EQ(Teams[2].City, "N.Y."); // turned before proper-casing, so not "N.y."
    EXPECT_EQ(Teams[2].Abbreviation, "N.Y.");
    EXPECT_EQ(Teams[1].Abbreviation, "SL  "); // trailing blanks kept
    EXPECT_EQ(Teams[6].ScheduleName, "S.F.");

    std::vector<TeamRecord> rom = Teams;
    rom[10].City = "Ft. Worth";
    rom[10].Name = "Mr. Big";
    rom[10].Abbreviation = "F.W";
    rom[8].Abbreviation = "ab";
    rom[9].ScheduleName = "l.a.x.";
    const RomImage patched = Exported(rom, Info, Image);
    // Cities and names are written in upper case with a backslash for each period. Names start at
    // entry 34, so team 10's name is entry 44.
    EXPECT_EQ(patched.Read(Team_Entry(patched, 10), 9), "FT\\ WORTH");
    EXPECT_EQ(patched.Read(Team_Entry(patched, 34 + 10), 7), "MR\\ BIG");
    // The abbreviation is padded with blanks to its 4 bytes.
    EXPECT_EQ(patched.Read(Abbreviations + 4 * 10, 4), "F\\W ");
    EXPECT_EQ(patched.Read(Abbreviations + 4 * 8, 4), "ab  "); // case as entered
    // "l.a.x." has 6 characters in 13 bytes: 4 blanks go before it and 3 after.
    EXPECT_EQ(patched.Read(ScheduleNames + 13 * 9, 13), "    L\\A\\X\\   ");
    const std::vector<TeamRecord> again = Imported(patched);
    EXPECT_EQ(again[10].City, "Ft. Worth");
    EXPECT_EQ(again[10].Name, "Mr. Big");
    // The blank padding written above comes back on the next read.
    EXPECT_EQ(again[10].Abbreviation, "F.W ");
    EXPECT_EQ(again[8].Abbreviation, "ab  ");
    EXPECT_EQ(again[9].ScheduleName, "L.A.X.");
}

TEST_F(Sega3Image, RoundTripChangesOnlyTheSignatureLine)
{
    GeneralInformationRecord info;
    const RomImage patched = Exported(Teams, Info, Image);
    // info starts empty here, so the credits and year it ends up with can only come from the
    // patched image.
    Expect_Same_Teams(Imported(patched, &info), Teams);
    EXPECT_EQ(info.Credits, Fixture.Info.Credits);
    EXPECT_EQ(info.Year, Fixture.Info.Year);
    // The fixture holds its texts as the writer writes them.
    Expect_Same_Outside(Image, patched, {{SignatureLine, SignatureLine + 33}});
    // The web address is written like every other text, with backslashes in place of its periods.
    EXPECT_EQ(patched.Read(SignatureLine, 33), " GRVKIT 99] BY WWW\\GRVKIT99\\TEST ");
    EXPECT_EQ(std::string(WebAddress), "WWW.GRVKIT99.TEST");

    // The raw teams as read write the same bytes.
    EXPECT_EQ(Exported(Fixture.Teams, Info, Image).Bytes(), patched.Bytes());
}

TEST_F(Sega3Image, AnExportWritesOnlyItsRegions)
{
    std::vector<TeamRecord> rom = Teams;
    rom[0].City = "X";             // shorter texts move everything after them
    rom[29].Name = "Longer Foxes"; // and a longer one takes some of the room back
    rom[3].ScheduleName = "DUNMORE";
    rom[30].Players[0].LastName = "Q";
    rom[12].Players[28].FirstName = "Ab";
    // Credits and year are written too, each to its fixed place inside the written regions.
    Info.Credits = "someone else";
    Set_Year(Info, "2031");
    const RomImage patched = Exported(rom, Info, Image);
    Expect_Same_Outside(Image, patched, Written_Regions(Image));
    EXPECT_EQ(patched.Read(YearPlace, 4), "2031");
    Expect_Same_Teams(Imported(patched), rom);
}

TEST_F(Sega3Image, TheAttributeBytesOfKickerQuarterbackAndLineman)
{
    std::vector<TeamRecord> rom = Teams;
    // Slot 56 is the kicker at roster position 35, slot 1 the quarterback at position 1, and slot
    // 30 a lineman at position 14. The Record_Place calls below pair them this way.
    PlayerRecord& kicker = rom[4].Players[56];
    kicker.Att[6] = 12; // KP
    kicker.Att[7] = 9;  // KA
    kicker.Att[8] = 5;  // AB
    kicker.Att[9] = 0;
    kicker.Att[10] = 11; // not held: never written
    PlayerRecord& qb = rom[4].Players[1];
    qb.Att[10] = 7; // CO
    PlayerRecord& lineman = rom[4].Players[30];
    lineman.Att[6] = 9;
    lineman.Att[10] = 4;
    lineman.Att[4] = 13; // BB:AG is stored for everyone
    lineman.Att[5] = 2;
    const RomImage patched = Exported(rom, Info, Image);

    const std::size_t k = Record_Place(patched, 4, 35);
    // Each byte holds two levels, the first in the high nibble: KP 12 and KA 9 give 0xC9, and AB 5
    // with 0 gives 0x50.
    EXPECT_EQ(patched.Byte(k + 4), 0xC9);
    EXPECT_EQ(patched.Byte(k + 5), 0x50);
    EXPECT_EQ(Record_Place(patched, 4, 36) - k, 6u);
    const std::size_t q = Record_Place(patched, 4, 1);
    // CO 7 sits in the high nibble, which gives 0x70.
    EXPECT_EQ(patched.Byte(q + 6), 0x70);
    const std::size_t ol = Record_Place(patched, 4, 14);
    EXPECT_EQ(Record_Place(patched, 4, 15) - ol, 4u);
    // BB 13 and AG 2 give 0xD2. The byte after it holds the low byte of the face.
    EXPECT_EQ(patched.Byte(ol + 2), 0xD2);
    EXPECT_EQ(patched.Byte(ol + 3), lineman.Face & 0xFF);

    const std::vector<TeamRecord> again = Imported(patched);
    const auto& ka = again[4].Players[56].Att;
    EXPECT_EQ(ka[6], 12);
    EXPECT_EQ(ka[7], 9);
    EXPECT_EQ(ka[8], 5);
    EXPECT_EQ(ka[9], 0);
    // Att[10] is not held by the kicker's record, so it comes back as 0.
    EXPECT_EQ(ka[10], 0);
    EXPECT_EQ(again[4].Players[1].Att[10], 7);
    const auto& la = again[4].Players[30].Att;
    // Levels 6 to 10 have no place in a lineman's 4-byte record, so they all come back as 0.
    for (int a = 6; a <= 10; ++a)
        EXPECT_EQ(la[static_cast<std::size_t>(a)], 0) << a;
    EXPECT_EQ(la[4], 13);
    EXPECT_EQ(la[5], 2);

    // The low nibble of the quarterback's CO byte is ignored.
    std::string bytes = patched.Bytes();
    // bytes is a separate string, so patched itself is left untouched.
    bytes[q + 6] = '\x7F';
    EXPECT_EQ(Read_Sega3_Roster(RomImage(bytes), nullptr, 1, {})[4].Players[1].Att[10], 7);
}

TEST_F(Sega3Image, APadByteFollowsTextsEndingAtAnOddOffset)
{
    // The fixture's texts end at an odd offset.
    const std::size_t end = Player_Entry(Image, Players);
    // This test needs the fixture's player texts to end at an odd offset.
    ASSERT_EQ(end % 2, 1u);
    // The pad byte is 0xFF, and the stream starts one byte after it.
    EXPECT_EQ(Image.Byte(end), 0xFF);
    EXPECT_EQ(Image.Read_Long_Be(RatingPointer), end + 1);

    std::vector<TeamRecord> rom = Teams;
    // With one byte fewer the end is even, so no pad is written and the stream starts at the end
    // itself.
    rom[10].Players[7].LastName.pop_back(); // one byte shorter: an even end
    const RomImage even = Exported(rom, Info, Image);
    const std::size_t evenEnd = Player_Entry(even, Players);
    EXPECT_EQ(evenEnd, end - 1);
    EXPECT_EQ(even.Read_Long_Be(RatingPointer), evenEnd);
    const auto& first = rom[0].Players[0].Att; // the stream follows with no pad byte
    // The first stream byte holds Att[1] in its high nibble and Att[0] in its low nibble.
    EXPECT_EQ(even.Byte(evenEnd), first[1] * 16 + first[0]);
    Expect_Same_Teams(Imported(even), rom);

    rom[10].Players[7].LastName.pop_back(); // odd again, two bytes earlier
    const RomImage odd = Exported(rom, Info, Image);
    EXPECT_EQ(Player_Entry(odd, Players), end - 2);
    EXPECT_EQ(odd.Byte(end - 2), 0xFF);
    EXPECT_EQ(odd.Read_Long_Be(RatingPointer), end - 1);
    EXPECT_EQ(odd.Byte(end - 1), first[1] * 16 + first[0]);
    Expect_Same_Teams(Imported(odd), rom);
}

TEST_F(Sega3Image, ScheduleNamesAreCentredWithTheirBlanks)
{
    struct Case
    {
        std::string Name;
        std::string Field;
        std::string ReadBack;
    };
    // Centring puts the odd blank in front. Twelve characters get one blank before and none after,
    // while "S.F." gets 5 before and 4 after. Longer names are cut to 13 characters. Blanks inside
    // an entered name are kept and counted.
    const std::vector<Case> cases = {
        {"thirteen char", "THIRTEEN CHAR", "THIRTEEN CHAR"},
        {"twelve chars", " TWELVE CHARS", "TWELVE CHARS"},
        {"", std::string(13, ' '), ""},
        {"twenty characters xx", "TWENTY CHARAC", "TWENTY CHARAC"},
        {"ABCD ", "    ABCD     ", "ABCD"}, // centred as 5 characters, from the fifth byte
        {"  abc", "      ABC    ", "ABC"},  // blanks and all
        {"S.F.", "     S\\F\\    ", "S.F."},
    };
    std::vector<TeamRecord> rom = Teams;
    for (std::size_t c = 0; c < cases.size(); ++c)
        rom[c].ScheduleName = cases[c].Name;
    const RomImage patched = Exported(rom, Info, Image);
    const std::vector<TeamRecord> again = Imported(patched);
    for (std::size_t c = 0; c < cases.size(); ++c) {
        EXPECT_EQ(patched.Read(ScheduleNames + 13 * c, 13), cases[c].Field) << cases[c].Name;
        // Reading back drops the blanks on both sides and turns backslashes back into periods.
        EXPECT_EQ(again[c].ScheduleName, cases[c].ReadBack) << cases[c].Name;
    }
}

TEST_F(Sega3Image, CreditsAreCentredInTwentyThreeBytesAndReadFromTwentyTwo)
{
    struct Case
    {
        std::string Credits;
        std::string Line;
        std::string ReadBack;
    };
    // Here the odd blank goes after the text, unlike schedule names. Twenty-two characters leave
    // one blank at the end, and nine leave 7 on each side. Longer credits are cut to 23 bytes, but
    // the reader takes only 22, so a 23rd character is lost.
    const Case cases[] = {
        {"anonymous", "       ANONYMOUS       ", "ANONYMOUS"},
        {"", std::string(23, ' '), ""},
        {"abcdefghijklmnopqrstuvw", "ABCDEFGHIJKLMNOPQRSTUVW", "ABCDEFGHIJKLMNOPQRSTUV"},
        {"abcdefghijklmnopqrstuvwxyz1234", "ABCDEFGHIJKLMNOPQRSTUVW", "ABCDEFGHIJKLMNOPQRSTUV"},
        {"abcdefghijklmnopqrstuv", "ABCDEFGHIJKLMNOPQRSTUV ", "ABCDEFGHIJKLMNOPQRSTUV"},
    };
    for (const Case& c : cases) {
        Info.Credits = c.Credits;
        const RomImage patched = Exported(Teams, Info, Image);
        EXPECT_EQ(patched.Read(CreditsPlace, 23), c.Line) << c.Credits;
        GeneralInformationRecord info;
        // Reads into a fresh info, so the credits can come only from this patched image.
        Read_Sega3_Roster(patched, &info, 1, {});
        EXPECT_EQ(info.Credits, c.ReadBack) << c.Credits;
    }
}

TEST_F(Sega3Image, TheExtraTeamsPlayersAreWrittenBackAndTheFixedTextsInTheirForm)
{
    std::vector<TeamRecord> rom = Teams;
    rom[FreeAgentsTeam].Players[0].LastName = "Newman";
    rom[OldTimersTeam].Players[63].Number = 88;
    // Their texts are not the image's to keep: none of this is written.
    rom[FreeAgentsTeam].City = "Somewhere";
    rom[OldTimersTeam].Abbreviation = "XXXX";
    rom[OldTimersTeam].ScheduleName = "Elsewhere";
    const RomImage patched = Exported(rom, Info, Image);
    const std::vector<TeamRecord> again = Imported(patched);
    EXPECT_EQ(again[FreeAgentsTeam].Players[0].LastName, "Newman");
    EXPECT_EQ(again[OldTimersTeam].Players[63].Number, 88);
    EXPECT_EQ(again[FreeAgentsTeam].City, "[Free");
    EXPECT_EQ(again[OldTimersTeam].Abbreviation, "OLD");

    // The 9 league letters follow the 30 four-byte abbreviations and are written whatever was
    // entered.
    EXPECT_EQ(patched.Read(Abbreviations + 4 * 30, 9), "NFLAFCNFC");
    const char* codes[] = {"efg", "hif", "bcd", "jkl"};
    for (int k = 0; k < 4; ++k) {
        // Entries 30 to 33 point to 3-byte codes laid end to end. Entry 34, team 0's name, follows
        // right after the last code.
        EXPECT_EQ(Team_Entry(patched, 31 + k) - Team_Entry(patched, 30 + k), 3u);
        EXPECT_EQ(patched.Read(Team_Entry(patched, 30 + k), 3), codes[k]);
    }
    const std::size_t words = Team_Entry(patched, 64);
    // The 197-byte word block is written from entry 64 on, as the LongSegaWordBlock text.
    EXPECT_EQ(patched.Read(words, 197), std::string(LongSegaWordBlock));
    // Entries 65..100 point into the block at its words' offsets.
    struct Word
    {
        int Entry;
        std::size_t Offset;
        const char* Text;
    };
    const Word checks[] = {{65, 3, "NFC"},
                           {66, 6, " 1ST"},
                           {67, 6, " 1ST"},
                           {68, 6, " 1ST"},
                           {77, 42, "10TH"},
                           {86, 78, "OFFENSE"},
                           {90, 105, "REGULAR SEASON"},
                           {95, 160, "TITLEMATCH"},
                           {96, 170, "STARGAME"},
                           {100, 193, "    "}};
    for (const Word& w : checks) {
        EXPECT_EQ(Team_Entry(patched, w.Entry), words + w.Offset) << w.Entry;
        EXPECT_EQ(patched.Read(words + w.Offset, std::string(w.Text).size()), w.Text) << w.Entry;
    }
}

TEST_F(Sega3Image, PointerTablesAfterExport)
{
    std::vector<TeamRecord> rom = Teams;
    // The city is trimmed of its surrounding blanks and upper-cased, which leaves 8 bytes.
    rom[0].City = " new york ";
    rom[1].City = "";
    const RomImage patched = Exported(rom, Info, Image);

    EXPECT_EQ(Team_Entry(patched, 0), TeamTextStart);
    EXPECT_EQ(patched.Read(TeamTextStart, 8), "NEW YORK"); // trimmed, upper case
    EXPECT_EQ(Team_Entry(patched, 1), TeamTextStart + 8);
    EXPECT_EQ(Team_Entry(patched, 2), Team_Entry(patched, 1)); // the empty city
    // Only the first byte of each entry is checked. It is zero for every entry, so no pointer
    // reaches 0x01000000.
    for (int e = 0; e <= 100; ++e)
        EXPECT_EQ(patched.Byte(TeamTextPointers + 4 * static_cast<std::size_t>(e)), 0) << e;

    EXPECT_EQ(Player_Entry(patched, 0), PlayerTextStart);
    std::size_t total = 0;
    // Player texts lie end to end with no terminator: one number byte followed by both names.
    for (int i = 0; i < Players; ++i) {
        const PlayerRecord& p =
            rom[static_cast<std::size_t>(i / 37)]
                .Players[static_cast<std::size_t>(Roster_Slot(EditionSega3, i))];
        total += 1 + p.FirstName.size() + p.LastName.size();
        EXPECT_EQ(Player_Entry(patched, i + 1), PlayerTextStart + total) << i;
    }
    // The rating pointer is the end of the last player text, rounded up to even.
    EXPECT_EQ(patched.Read_Long_Be(RatingPointer), Even(PlayerTextStart + total));
    // Player i of team 3, roster position 5: number byte, lower-case first
    // name, upper-case last name.
    const std::size_t at = Player_Entry(patched, 3 * 37 + 5);
    // Roster position 5 is slot 10 in the team's record.
    const PlayerRecord& p = rom[3].Players[10];
    EXPECT_EQ(patched.Read(at, 1 + p.FirstName.size() + p.LastName.size()),
              std::string(1, static_cast<char>(Number_To_Bcd(p.Number))) + Lower_Case(p.FirstName) +
                  Upper_Case(p.LastName));
}

TEST_F(Sega3Image, NumbersAndLevelsAtTheirLimitsAreWritten)
{
    std::vector<TeamRecord> rom = Teams;
    PlayerRecord& p = rom[0].Players[0];
    p.Number = 99;
    p.Att.fill(15);
    rom[0].Players[7].Number = -4; // written as 0x00
    rom[0].Players[56].Att.fill(15);
    rom[0].Players[56].Att[10] = 40; // not held by the record: not limited
    rom[0].Players[28].Att[6] = 99;
    rom[0].Players[63].Att[8] = 16;
    const RomImage patched = Exported(rom, Info, Image);
    const std::vector<TeamRecord> again = Imported(patched);
    EXPECT_EQ(again[0].Players[0].Number, 99);
    for (int a = 0; a <= 10; ++a)
        EXPECT_EQ(again[0].Players[0].Att[static_cast<std::size_t>(a)], 15) << a;
    EXPECT_EQ(again[0].Players[7].Number, 0);
    // Player text 2 belongs to team 0's slot 7, and its first byte is the number byte.
    EXPECT_EQ(patched.Byte(Player_Entry(patched, 2)), 0x00);
    EXPECT_EQ(again[0].Players[56].Att[9], 15);
    EXPECT_EQ(again[0].Players[56].Att[10], 0);
}

TEST_F(Sega3Image, EveryLimitRefusesTheExportAndNamesItsCause)
{
    struct Case
    {
        const char* What;
        // A plain function pointer works here because every change is a lambda with no capture.
        void (*Change)(std::vector<TeamRecord>&);
        std::vector<std::string> Mentions;
    };
    // Each case breaks one limit on a fresh copy of the imported teams. It lists the texts the
    // refusal must contain.
    const Case cases[] = {
        {"number 100",
         [](std::vector<TeamRecord>& t) { t[2].Players[9].Number = 100; },
         {"100", "up to 99"}},
        {"number 32767 of an old timer",
         [](std::vector<TeamRecord>& t) { t[31].Players[63].Number = 32767; },
         {"32767", "(OLD)"}},
        {"base level 16",
         [](std::vector<TeamRecord>& t) { t[5].Players[0].Att[1] = 16; },
         {"RP", "16"}},
        {"AG level 16",
         [](std::vector<TeamRecord>& t) { t[5].Players[28].Att[5] = 16; },
         {"AG", "16"}},
        {"QB CO 16",
         [](std::vector<TeamRecord>& t) { t[6].Players[1].Att[10] = 16; },
         {"CO", "16"}},
        {"kicker's fourth level 16",
         [](std::vector<TeamRecord>& t) { t[9].Players[56].Att[9] = 16; },
         {"16", "levels 0 to 15"}},
        {"defender level 20",
         [](std::vector<TeamRecord>& t) { t[9].Players[55].Att[7] = 20; },
         {"QU", "20"}},
        {"player texts",
         [](std::vector<TeamRecord>& t) {
             // Adding three letters to every filled last name of team 20 overruns the room for
             // player texts.
             for (PlayerRecord& p : t[20].Players)
                 if (!p.LastName.empty())
                     p.LastName += "son";
         },
         {"player names", "room"}},
        {"team texts",
         [](std::vector<TeamRecord>& t) { t[12].Name += "x"; },
         {"team cities and names", "Gaspar Mustangsx"}},
    };
    for (const Case& c : cases) {
        std::vector<TeamRecord> rom = Teams;
        c.Change(rom);
        const std::string message = Refusal(rom, Info, Image);
        for (const std::string& mention : c.Mentions)
            EXPECT_NE(message.find(mention), std::string::npos) << c.What << ": " << message;
    }
}

TEST_F(Sega3Image, RefusalsNameThePlayer)
{
    std::vector<TeamRecord> rom = Teams;
    rom[2].Players[9].Number = 100;
    const PlayerRecord& p = rom[2].Players[9];
    // The player is named by first name, last name and the team abbreviation in brackets.
    EXPECT_NE(Refusal(rom, Info, Image)
                  .find(p.FirstName + " " + p.LastName + " (" + rom[2].Abbreviation + ")"),
              std::string::npos);

    rom = Teams;
    rom[9].Players[56].Att[9] = 16;
    const PlayerRecord& k = rom[9].Players[56];
    EXPECT_NE(Refusal(rom, Info, Image).find(k.FirstName + " " + k.LastName), std::string::npos);
}

TEST_F(Sega3Image, TextsMayFillTheImagesOwnRoomExactly)
{
    // Team texts: one name grows by what another city gives up.
    std::vector<TeamRecord> rom = Teams;
    rom[11].City = "Red"; // "RED HOLLOW" less 7 bytes
    rom[12].Name += "abcdefg";
    RomImage patched = Exported(rom, Info, Image);
    // The word-block entry does not move, because the 7 bytes the city gives up are the 7 the name
    // takes.
    EXPECT_EQ(Team_Entry(patched, 64), Team_Entry(Image, 64));
    EXPECT_EQ(Imported(patched)[12].Name, "Mustangsabcdefg");
    rom[12].Name += "h";
    Refusal(rom, Info, Image);

    // Player texts: their end rounded up to even may reach the image's own,
    // rounded the same way; the fixture's end is odd, so one byte more fits.
    rom = Teams;
    rom[31].Players[63].LastName += "z";
    patched = Exported(rom, Info, Image);
    // One more byte moves the end from odd to even. It then meets the image's own rating pointer,
    // which does not change.
    EXPECT_EQ(Player_Entry(patched, Players), Player_Entry(Image, Players) + 1);
    EXPECT_EQ(patched.Read_Long_Be(RatingPointer), Image.Read_Long_Be(RatingPointer));
    Expect_Same_Teams(Imported(patched), rom);
    // A second extra byte would pass that pointer, so the export is refused and the refusal names
    // the player.
    rom[31].Players[63].LastName += "z";
    const std::string message = Refusal(rom, Info, Image);
    EXPECT_NE(message.find(Player_Label(rom[31], rom[31].Players[63])), std::string::npos)
        << message;
}

TEST_F(Sega3Image, TeamTextsNeverReachThePlayerTextTable)
{
    // An image whose own team texts seem to run into the player-text table
    // (its word-block entry lies past it) still gives them no more room than
    // up to that table.
    std::string bytes = Fixture.Bytes;
    // Entry 64 is set past PlayerPointers (0x25300 is beyond 0x25210), as if the team texts ran
    // into the player-text table.
    Put_Long(bytes, TeamTextPointers + 4 * 64, 0x25300);
    const RomImage image(bytes);
    std::vector<TeamRecord> rom = Read_Sega3_Roster(image, nullptr, 1, {});
    // Team 29's name is entry 63 and ends where entry 64 now points, so it is replaced with a
    // short name.
    rom[29].Name = "FOXES";
    // block counts everything laid out from TeamTextStart: four 3-byte codes, the 197-byte word
    // block, and all 30 cities and names.
    std::size_t block = 4 * 3 + 197;
    for (int h = 0; h < 30; ++h)
        block += rom[static_cast<std::size_t>(h)].City.size() +
                 rom[static_cast<std::size_t>(h)].Name.size();
    // 0x25210 - 0x228E5 = 10539 bytes.
    const std::size_t room = PlayerPointers - TeamTextStart;
    // Pads team 0's city until the block fills the room exactly.
    rom[0].City += std::string(room - block, 'Q');
    const RomImage patched = Exported(rom, Info, image);
    EXPECT_EQ(Team_Entry(patched, 64) + 197, PlayerPointers);
    rom[0].City += "Q";
    const std::string message = Refusal(rom, Info, image);
    EXPECT_NE(message.find("room for " + std::to_string(room)), std::string::npos) << message;
}

TEST_F(Sega3Image, PointersOutsideTheFileFailWithAnImageError)
{
    struct Case
    {
        const char* What;
        std::size_t Offset;
        uint32_t Value;
        const char* Mentions;
    };
    // The image size used as a pointer value is the first offset past the last byte.
    const uint32_t past = static_cast<uint32_t>(Sega3ImageSize);
    // Each case overwrites one pointer, and the message must name the text it belonged to. The
    // values 0x100 and 0x10 lie below the entries before them, so a text would end before it
    // starts.
    const Case cases[] = {
        {"city past the end", TeamTextPointers + 4 * 3, past + 5, "city of team 3"},
        {"city far past the end", TeamTextPointers + 4 * 3, 0xFFFFFFFF, "city of team 3"},
        {"city ends before it starts", TeamTextPointers + 4 * 8, 0x100, "city of team 8"},
        {"name past the end", TeamTextPointers + 4 * 40, 0x7FFFFFFF, "name of team"},
        {"last name ends past the end", TeamTextPointers + 4 * 64, past + 1, "name of team 30"},
        {"player text past the end", PlayerPointers + 4 * 500, past, "player"},
        {"player text ends before it starts", PlayerPointers + 4 * 1, 0x10, "player 1 of team 1"},
        {"stream past the end", PlayerPointers + 4 * Players, past - 100, "ratings"},
    };
    for (const Case& c : cases) {
        std::string bytes = Fixture.Bytes;
        Put_Long(bytes, c.Offset, c.Value);
        const RomImage image(bytes);
        // Both with and without an info record, the bad pointer must fail.
        for (const bool withInformation : {true, false}) {
            GeneralInformationRecord info;
            info.Credits = "untouched";
            try {
                Read_Sega3_Roster(image, withInformation ? &info : nullptr, 1, {});
                ADD_FAILURE() << c.What << ": read";
            } catch (const ImageError& error) {
                EXPECT_NE(std::string(error.what()).find(c.Mentions), std::string::npos)
                    << c.What << ": " << error.what();
            }
            // When the read fails, the reader leaves info as it was.
            EXPECT_EQ(info.Credits, "untouched") << c.What;
        }
    }
}

TEST_F(Sega3Image, DamagedTablesNeverReadOutsideTheFile)
{
    // Random pointers in both tables: a read either succeeds or says why it
    // cannot, and so does the writer on what was read.
    uint32_t state = 12345;
    auto next = [&] {
        state = state * 1103515245u + 12345u;
        return state;
    };
    RomImage image = Image;
    for (int round = 0; round < 200; ++round) {
        const bool teamTable = round % 2 == 0;
        // The ranges 101 and Players + 1 include the closing entry of each table.
        const std::size_t entry = next() % (teamTable ? 101 : Players + 1);
        const std::size_t place = (teamTable ? TeamTextPointers : PlayerPointers) + 4 * entry;
        const std::string own = image.Read(place, 4);
        std::string value;
        // One round in three uses any 32-bit value. The other rounds use a value below 0x40000,
        // which lands inside the file.
        Append_Long_Be(value, round % 3 == 0 ? next() : next() % 0x40000);
        image.Write(place, value);
        try {
            const std::vector<TeamRecord> teams = Read_Sega3_Roster(image, nullptr, 1, {});
            // The writer also runs on what a damaged image gave. Only ImageError is caught, so any
            // other exception fails the test.
            Write_Sega3_Roster(teams, Info, image);
        } catch (const ImageError&) {
        }
        // Each entry is restored before the next round, so only one pointer is damaged at a time.
        // The final comparison confirms every restore.
        image.Write(place, own);
    }
    EXPECT_EQ(image.Bytes(), Image.Bytes());
}

TEST_F(Sega3Image, AnImageWhoseTextsLieElsewhereIsRefusedNotOverwritten)
{
    // Every player text empty at 0x200, the stream after it: readable, but
    // this edition's player-text region is not where the image keeps them.
    std::string bytes = Fixture.Bytes;
    // The loop runs through the closing entry too, so the stream also begins at 0x200.
    for (int i = 0; i <= Players; ++i)
        Put_Long(bytes, PlayerPointers + 4 * static_cast<std::size_t>(i), 0x200);
    RomImage image(bytes);
    std::vector<TeamRecord> rom = Read_Sega3_Roster(image, nullptr, 1, {});
    for (TeamRecord& team : rom)
        for (PlayerRecord& p : team.Players) {
            p.FirstName = "a";
            p.LastName = "B";
        }
    EXPECT_NE(Refusal(rom, Info, image).find("player names do not lie where"), std::string::npos);

    // The same for team texts whose block would end before it starts.
    bytes = Fixture.Bytes;
    // Entries 0 to 64 are all set, so every team text is empty and the word block sits at 0x1000,
    // before TeamTextStart.
    for (int e = 0; e <= 64; ++e)
        Put_Long(bytes, TeamTextPointers + 4 * static_cast<std::size_t>(e), 0x1000);
    image = RomImage(bytes);
    rom = Read_Sega3_Roster(image, nullptr, 1, {});
    EXPECT_NE(Refusal(rom, Info, image).find("team texts do not lie where"), std::string::npos);
}

TEST_F(Sega3Image, ShortImagesFailWithAnImageError)
{
    // Each size cuts the image short inside a different area, from an empty image up to the
    // credits.
    for (const std::size_t size : {0x0u, 0x40u, 0x22870u, 0x228F0u, 0x25300u, 0x264A0u, 0x27000u,
                                   0x128070u, 0x12C1D5u, 0x1587D0u}) {
        const RomImage image(Fixture.Bytes.substr(0, size));
        GeneralInformationRecord info;
        EXPECT_THROW(Read_Sega3_Roster(image, &info, 1, {}), ImageError) << size;
        // Schedule names are read even without info, but year and credits only with it. So the two
        // largest cuts read fine without info.
        if (size < 0x128070u + 30 * 13) {
            EXPECT_THROW(Read_Sega3_Roster(image, nullptr, 1, {}), ImageError) << size;
        }
    }
    // The writer asks the image for its own room, and for 32 teams.
    EXPECT_THROW(Write_Sega3_Roster(Teams, Info, RomImage(Fixture.Bytes.substr(0, 0x22800))),
                 ImageError);
    std::vector<TeamRecord> fewer = Teams;
    // With 31 teams the write fails, because the writer needs all 32.
    fewer.pop_back();
    EXPECT_THROW(Write_Sega3_Roster(fewer, Info, Image), ImageError);
}

TEST_F(Sega3Image, DetectedFromItsSignatureWithItsFacts)
{
    // The signature picks the edition, and the edition record's facts must agree with the free
    // functions for that edition.
    EXPECT_EQ(Detect_Edition(Image), EditionSega3);
    EXPECT_EQ(Image.Size(), Sega3ImageSize);
    const EditionInfo& edition = Sega3_Edition();
    EXPECT_EQ(edition.Code, EditionSega3);
    EXPECT_EQ(edition.Signature, Rom_Signature(Image));
    EXPECT_EQ(Edition_For_Signature(edition.Signature), EditionSega3);
    EXPECT_EQ(edition.TeamCount, Team_Count(EditionSega3));
    EXPECT_EQ(edition.PlayersPerTeam, Players_Per_Team(EditionSega3));
    EXPECT_EQ(edition.RosterChoices, 1);
    Expect_Same_Teams(edition.Read(Image, nullptr, 1, {}), Fixture.Teams);
    RomImage written = Image;
    written.Apply(edition.Write(Teams, Info, Image));
    // Writing through the edition record gives the same bytes as calling Write_Sega3_Roster
    // directly.
    EXPECT_EQ(written.Bytes(), Exported(Teams, Info, Image).Bytes());
}

} // namespace
} // namespace grv
