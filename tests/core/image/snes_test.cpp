/*
 * Tests the 28-team SNES edition's roster reader and writer on the fixture from Make_Snes_Fixture,
 * whose layout the constants restate as file offsets. Import reads an image and proper-cases the
 * names the way an import leaves them. With_Placeholders turns such a roster into what is written,
 * Exported applies Write_Snes_Roster's patch to a copy, and the tests then check bytes, pointer
 * tables and what reads back. Refusal drives the writer through Export_Refusal to get the message
 * of a turned-down export. Written_Regions with Expect_Same_Outside checks that no byte outside
 * the writable ranges changes.
 */
#include "image/editions/snes.h"

#include "core/image/edition_test_support.h"
#include "fixtures/snes_image.h"
#include "image/editions.h"
#include "image/image_routines.h"
#include "image/roster_reader.h"
#include "model/tables.h"
#include "model/text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace grv {
namespace {

// Holds 30 pointer words, 60 bytes up to TeamTexts: 28 teams, then the AFC and NFC entries.
constexpr std::size_t TeamTextTable = 0x7000;
constexpr std::size_t TeamTexts = 0x703C;
// Holds a 14-character date text, four blanks then "MM DD YYYY", and the year is written again at
// YearCopy.
constexpr std::size_t RosterDate = 0x123294;
constexpr std::size_t YearCopy = 0x171069;
constexpr std::size_t Credits = 0x172C83;
// Holds 897 words up to PlayerTexts: 28 x 32 = 896 text starts and the end of the last text.
constexpr std::size_t PlayerPointers = 0x178038;
constexpr std::size_t PlayerTexts = 0x17873A;
// There are 28 teams of 125-byte attribute records, ending at 0x17EDAC.
constexpr std::size_t Stream = 0x17E000;

// The abbreviation screen spot of each image team, in team order.
constexpr std::array<std::size_t, 28> ScreenSpots = {
    0x17218D, 0x1721A7, 0x1721C1, 0x1721DB, 0x1721F5, // AFC East
    0x172197, 0x1721B1, 0x1721CB, 0x1721E5,           // AFC Central
    0x1721A1, 0x1721BB, 0x1721D5, 0x1721EF, 0x172209, // AFC West
    0x17220E, 0x172228, 0x172242, 0x17225C, 0x172276, // NFC East
    0x172218, 0x172232, 0x17224C, 0x172266, 0x172280, // NFC Central
    0x172222, 0x17223C, 0x172256, 0x172270,           // NFC West
};

int Team_Entry(const RomImage& image, int e)
{
    // Returns the raw word, a bank-0 address with 0x8000 set, so callers subtract 0x8000 to get a
    // file offset.
    return image.Read_Word_Le(TeamTextTable + 2 * static_cast<std::size_t>(e));
}
int Player_Entry(const RomImage& image, int i)
{
    // Returns the raw word; adding 0x170000 gives the file offset.
    return image.Read_Word_Le(PlayerPointers + 2 * static_cast<std::size_t>(i));
}

PlayerRecord& Player(std::vector<TeamRecord>& teams, int i)
{
    // Position i belongs to team i / 32, and Roster_Slot picks its slot in Players; for example,
    // position 100 is in team 3.
    return teams[static_cast<std::size_t>(i / 32)]
        .Players[static_cast<std::size_t>(Roster_Slot(EditionSnes1, i))];
}

struct Roster
{
    std::vector<TeamRecord> Teams;
    GeneralInformationRecord Info;
};

// What an import leaves: the teams read and proper-cased, with the roster's
// general information.
Roster Import(const RomImage& image)
{
    Roster roster;
    roster.Teams = Read_Snes_Roster(image, &roster.Info, 1, {});
    // Proper-casing matches what an import produces, so tests compare with how names would look
    // after import rather than the reader's raw case.
    Proper_Case_Names(roster.Teams);
    return roster;
}

RomImage Exported(const std::vector<TeamRecord>& romTeams, const GeneralInformationRecord& info,
                  RomImage image)
{
    image.Apply(Write_Snes_Roster(romTeams, info, image));
    return image;
}

// The message of a refused export; the image must be as it was.
std::string Refusal(const std::vector<TeamRecord>& romTeams, const GeneralInformationRecord& info,
                    const RomImage& image)
{
    return Export_Refusal(
        image, [&](RomImage& target) { target.Apply(Write_Snes_Roster(romTeams, info, target)); });
}

std::size_t Text_Length(const PlayerRecord& p)
{
    // A player text is one number byte followed by both names with no separator.
    return 1 + p.FirstName.size() + p.LastName.size();
}

// The half-open byte ranges that an export may write into an image whose own
// team-text block ends where its NFC entry does.
Regions Written_Regions(const RomImage& original)
{
    // The team texts end 9 bytes after the NFC entry (entry 29), which is itself 9 bytes long.
    Regions regions = {
        {TeamTextTable, TeamTexts},
        {TeamTexts, static_cast<std::size_t>(Team_Entry(original, 29)) - 0x8000 + 9},
        {RosterDate, RosterDate + 14},
        {YearCopy, YearCopy + 4},
        {Credits, Credits + 15},
        {PlayerPointers, PlayerTexts},
        {PlayerTexts, Stream},
        {Stream, 0x17EDAC},
    };
    // Each of the 28 screen spots adds its own 4-byte range.
    for (const std::size_t spot : ScreenSpots)
        regions.emplace_back(spot, spot + 4);
    return regions;
}

class SnesImage : public ::testing::Test
{
  protected:
    ImageFixture Fixture = Make_Snes_Fixture();
    RomImage Image{Fixture.Bytes};
};

TEST_F(SnesImage, TheReaderGivesWhatTheFixtureEncoded)
{
    GeneralInformationRecord info;
    // Counts the reader's notices, and the fixture reads without any.
    int notices = 0;
    const std::vector<TeamRecord> teams =
        Read_Snes_Roster(Image, &info, 1, [&](const std::string&) { ++notices; });
    ASSERT_EQ(teams.size(), 28u);
    for (std::size_t h = 0; h < 28; ++h)
        EXPECT_EQ(teams[h], Fixture.Teams[h]) << "team " << h;
    EXPECT_EQ(info, Fixture.Info);
    EXPECT_EQ(notices, 0);
    // Reading without an information record gives the same teams.
    EXPECT_EQ(Read_Snes_Roster(Image, nullptr, 1, {}), teams);
}

TEST_F(SnesImage, TheEditionsFacts)
{
    const EditionInfo& edition = Snes_Edition();
    EXPECT_EQ(edition.Code, EditionSnes1);
    EXPECT_EQ(edition.Signature, Rom_Signature(Image));
    EXPECT_EQ(Edition_For_Signature(edition.Signature), EditionSnes1);
    EXPECT_EQ(Detect_Edition(Image), EditionSnes1);
    EXPECT_EQ(edition.TeamCount, 28);
    EXPECT_EQ(edition.PlayersPerTeam, 32);
    EXPECT_EQ(edition.RosterChoices, 1);
    EXPECT_EQ(edition.Read, &Read_Snes_Roster);
    EXPECT_EQ(edition.Write, &Write_Snes_Roster);
    EXPECT_EQ(Image.Size(), SnesImageSize);
}

TEST_F(SnesImage, TheRosterDateIsReadLeniently)
{
    struct Case
    {
        const char* Text;
        int16_t Month;
        int16_t Day;
        const char* Year;
    };
    // A month of 0, blank, negative or non-numeric reads as 8, while a day keeps 0 or a negative
    // value. Leading digits count, so "1x" reads 1, and ".5" rounds to 0.
    const Case cases[] = {
        {"    12 25 1994", 12, 25, "1994"},
        {"    00 25 1994", 8, 25, "1994"}, // no month reads as 8
        {"       25 1994", 8, 25, "1994"},
        {"    -3 25 1994", 8, 25, "1994"},
        {"    03 00 1994", 3, 0, "1994"}, // while no day stays 0
        {"    03    1994", 3, 0, "1994"},
        {"     7  4 1994", 7, 4, "1994"},
        {"    1x 2y 1994", 1, 2, "1994"},
        {"    ab cd 1994", 8, 0, "1994"},
        {"    .5 .5 1994", 8, 0, "1994"}, // a half rounds to even
        {"    11 -4 94  ", 11, -4, "94  "},
    };
    for (const Case& c : cases) {
        std::string bytes = Fixture.Bytes;
        bytes.replace(RosterDate, 14, c.Text);
        GeneralInformationRecord info;
        Read_Snes_Roster(RomImage(bytes), &info, 1, {});
        EXPECT_EQ(info.Month, c.Month) << c.Text;
        EXPECT_EQ(info.Day, c.Day) << c.Text;
        EXPECT_EQ(info.Year, c.Year) << c.Text;
        // The date text has no effect on how the credits read.
        EXPECT_EQ(info.Credits, "Fixture League") << c.Text;
    }
}

TEST_F(SnesImage, TheRosterDateIsWrittenWhole)
{
    struct Case
    {
        int16_t Month;
        int16_t Day;
        const char* Year;
        const char* Text;
        int16_t MonthRead;
    };
    // Month and day are written as two digits each, and the year goes to both places; a written
    // month of 0 reads back as 8, while 99 stays 99.
    const Case cases[] = {
        {3, 7, "2026", "    03 07 2026", 3},
        {12, 31, "1994", "    12 31 1994", 12},
        {0, 0, "93  ", "    00 00 93  ", 8},
        {99, 99, "1999", "    99 99 1999", 99},
    };
    const std::vector<TeamRecord> romTeams = With_Placeholders(Import(Image).Teams);
    for (const Case& c : cases) {
        GeneralInformationRecord info = Fixture.Info;
        info.Month = c.Month;
        info.Day = c.Day;
        Set_Year(info, c.Year);
        const RomImage patched = Exported(romTeams, info, Image);
        EXPECT_EQ(patched.Read(RosterDate, 14), c.Text);
        EXPECT_EQ(patched.Read(YearCopy, 4), c.Year);
        const GeneralInformationRecord again = Import(patched).Info;
        EXPECT_EQ(again.Month, c.MonthRead) << c.Text;
        EXPECT_EQ(again.Day, c.Day) << c.Text;
        EXPECT_EQ(again.Year, c.Year) << c.Text;
    }
}

TEST_F(SnesImage, CreditsKeepTheirCaseAndAreCutNotCentred)
{
    const std::vector<TeamRecord> romTeams = With_Placeholders(Import(Image).Teams);
    GeneralInformationRecord info = Fixture.Info;
    info.Credits = "anonymous";
    RomImage patched = Exported(romTeams, info, Image);
    // The 15-character line is filled with trailing blanks, and the credits keep the case they
    // were given.
    EXPECT_EQ(patched.Read(Credits, 15), "anonymous      ");
    EXPECT_EQ(Import(patched).Info.Credits, "anonymous");

    info.Credits = "abcdefghijKLMNOPQRST";
    patched = Exported(romTeams, info, Image);
    EXPECT_EQ(patched.Read(Credits, 15), "abcdefghijKLMNO");
    EXPECT_EQ(Import(patched).Info.Credits, "abcdefghijKLMNO");
}

TEST_F(SnesImage, ATeamEntryHoldsAbbreviationCityAndName)
{
    std::vector<TeamRecord> romTeams = With_Placeholders(Import(Image).Teams);
    romTeams[0].Abbreviation = "ne";
    romTeams[0].City = "new york";
    romTeams[0].Name = "Giants";
    romTeams[1].City = "Port"; // a name holding a blank splits at its last blank
    romTeams[1].Name = "Sea Hawks";
    romTeams[2].City = " Lake Side "; // written untrimmed
    romTeams[2].Name = "Ox";
    romTeams[3].Abbreviation = "abcdefg";
    const RomImage patched = Exported(romTeams, Fixture.Info, Image);

    // The entry is the abbreviation upper-cased and padded to 4, a zero, the lower-case city, one
    // blank, the upper-case name and a zero.
    EXPECT_EQ(patched.Read(TeamTexts, 21), std::string("NE  \0new york GIANTS\0", 21));
    EXPECT_EQ(Team_Entry(patched, 1) - Team_Entry(patched, 0), 21);
    const std::vector<TeamRecord> read = Read_Snes_Roster(patched, nullptr, 1, {});
    EXPECT_EQ(read[0].Abbreviation, "NE  ");
    EXPECT_EQ(read[0].City, "new york");
    EXPECT_EQ(read[0].Name, "GIANTS");
    EXPECT_EQ(read[0].ScheduleName, "GIANTS");
    // Written as "port SEA HAWKS", the text splits at its last blank.
    EXPECT_EQ(read[1].City, "port SEA");
    EXPECT_EQ(read[1].Name, "HAWKS");
    // Blanks around the city are written and read back.
    EXPECT_EQ(read[2].City, " lake side ");
    EXPECT_EQ(read[2].Name, "OX");
    // Abbreviations are cut to 4 characters.
    EXPECT_EQ(read[3].Abbreviation, "ABCD");
}

TEST_F(SnesImage, ATeamTextWithoutABlankIsBothCityAndName)
{
    std::string bytes = Fixture.Bytes;
    // Team 3's text follows its 4-byte abbreviation and zero, and its blank is at place + 9.
    const std::size_t place = static_cast<std::size_t>(Team_Entry(Image, 3)) - 0x8000;
    ASSERT_EQ(bytes.substr(place + 5, 11), "n.y. DRAKES");
    // Replacing that one blank leaves a text with no blank to split at.
    bytes[place + 9] = '-';
    const std::vector<TeamRecord> read = Read_Snes_Roster(RomImage(bytes), nullptr, 1, {});
    EXPECT_EQ(read[3].City, "n.y.-DRAKES");
    EXPECT_EQ(read[3].Name, "n.y.-DRAKES");
    EXPECT_EQ(read[3].Abbreviation, "NY  ");
}

TEST_F(SnesImage, PointerTablesAfterExport)
{
    std::vector<TeamRecord> romTeams = With_Placeholders(Import(Image).Teams);
    romTeams[5].City.clear();
    romTeams[7].City.clear(); // room for the longer name
    romTeams[6].Name = "Longer Than Before";
    Player(romTeams, 100).LastName = "Considerably Longer";
    const RomImage patched = Exported(romTeams, Fixture.Info, Image);

    // 0xF03C - 0x8000 = 0x703C, so the first entry follows the 60-byte pointer table.
    EXPECT_EQ(Team_Entry(patched, 0), 0xF03C);
    int sum = 0;
    for (int h = 0; h < 28; ++h) {
        const TeamRecord& team = romTeams[static_cast<std::size_t>(h)];
        // An entry takes city + name + 7 bytes: 4 for the abbreviation, 2 zeros and 1 blank.
        const int length = static_cast<int>(team.City.size() + team.Name.size()) + 7;
        EXPECT_EQ(Team_Entry(patched, h + 1) - Team_Entry(patched, h), length) << h;
        sum += length;
    }
    EXPECT_EQ(Team_Entry(patched, 28), 0xF03C + sum);
    // AFC and NFC follow the teams, and each takes 9 bytes.
    EXPECT_EQ(Team_Entry(patched, 29), Team_Entry(patched, 28) + 9);
    EXPECT_EQ(patched.Read(static_cast<std::size_t>(Team_Entry(patched, 28)) - 0x8000, 18),
              std::string("AFC \0AFC\0NFC \0NFC\0", 18));

    // 0x873A + 0x170000 = 0x17873A, the first text, right after the 897 pointer words.
    EXPECT_EQ(Player_Entry(patched, 0), 0x873A);
    std::size_t total = 0;
    for (int i = 0; i < 896; ++i) {
        total += Text_Length(Player(romTeams, i));
        EXPECT_EQ(Player_Entry(patched, i + 1), 0x873A + static_cast<int>(total)) << i;
    }
    const std::vector<TeamRecord> read = Read_Snes_Roster(patched, nullptr, 1, {});
    EXPECT_EQ(read[5].City, "");
    // Split at its last blank, "Longer Than Before" leaves "BEFORE" as the name.
    EXPECT_EQ(read[6].Name, "BEFORE");
    EXPECT_EQ(
        read[100 / 32].Players[static_cast<std::size_t>(Roster_Slot(EditionSnes1, 100))].LastName,
        "CONSIDERABLY LONGER");
}

TEST_F(SnesImage, EveryScreenSpotGetsItsOwnTeam)
{
    std::vector<TeamRecord> romTeams = With_Placeholders(Import(Image).Teams);
    for (int h = 0; h < 28; ++h)
        romTeams[static_cast<std::size_t>(h)].Abbreviation = "x" + std::to_string(h);
    const RomImage patched = Exported(romTeams, Fixture.Info, Image);
    // Screen spots are not in team order in the image: team 15's spot lies after team 19's.
    EXPECT_EQ(patched.Read(0x172228, 4), "X15 "); // the second NFC East team
    EXPECT_EQ(patched.Read(0x172218, 4), "X19 "); // the first NFC Central team
    for (int h = 0; h < 28; ++h) {
        std::string expected = "X" + std::to_string(h);
        expected.resize(4, ' ');
        EXPECT_EQ(patched.Read(ScreenSpots[static_cast<std::size_t>(h)], 4), expected) << h;
    }
    Expect_Same_Outside(Image, patched, Written_Regions(Image));
}

TEST_F(SnesImage, TheAttributeStreamTakes125BytesATeam)
{
    std::vector<TeamRecord> romTeams = With_Placeholders(Import(Image).Teams);
    // i % 251 keeps every face within one byte, so each byte read equals the value set.
    for (int i = 0; i < 896; ++i)
        Player(romTeams, i).Face = static_cast<int16_t>(i % 251);
    PlayerRecord& fifth = romTeams[1].Players[53]; // DB 5 of team 1: player 62
    fifth.Att = {1, 2, 3, 4, 0, 0, 5, 6, 0, 0, 0};
    const RomImage patched = Exported(romTeams, Fixture.Info, Image);

    // Each face byte lies where the layout says: three base bytes, then two,
    // one or no further bytes; team h starts at 0x17E000 + 125 h.
    std::size_t at = Stream;
    for (int i = 0; i < 896; ++i) {
        const int n = i % 32;
        if (n == 0) {
            EXPECT_EQ(at, Stream + 125 * static_cast<std::size_t>(i / 32));
        }
        if (i == 62) {
            // Player 62 is position 30 of team 1, and its third byte is face 62, which is 0x3E.
            EXPECT_EQ(patched.Read(at, 4), "\x21\x34\x3E\x56");
        }
        EXPECT_EQ(patched.Byte(at + 2), i % 251) << i;
        at += n <= 1 ? 5 : (n >= 12 && n <= 16 ? 3 : 4);
    }
    // 28 x 125 = 3500 = 0xDAC, so the last byte is at 0x17E000 + 0xDAC - 1.
    EXPECT_EQ(at - 1, 0x17EDABu);
    Expect_Same_Outside(Image, patched, Written_Regions(Image));
}

TEST_F(SnesImage, RecordsLackingLevelsReadTheSuppliedValues)
{
    std::vector<TeamRecord> teams = Fixture.Teams;
    Set_Short_Record_Probe(teams);
    PlayerRecord& sixth = teams[0].Players[54]; // DB 6
    sixth.Att[6] = 13;                          // IN
    sixth.Att[7] = 4;                           // QU
    sixth.Att[8] = 9;
    const RomImage image(Build_Snes_Image(teams, Fixture.Info));

    const std::vector<TeamRecord> read = Read_Snes_Roster(image, nullptr, 1, {});
    Expect_Short_Record_Supplied(read);
    const PlayerRecord& rsixth = read[0].Players[54];
    EXPECT_EQ(rsixth.Att[6], 13);
    EXPECT_EQ(rsixth.Att[7], 4);
    // The DB 6 record holds Att[6] and Att[7] but not Att[8], which reads 0 whatever it was set
    // to; Att[4] and Att[5] read the supplied 3 and 7.
    EXPECT_EQ(rsixth.Att[8], 0);
    EXPECT_EQ(rsixth.Att[4], 3);
    EXPECT_EQ(rsixth.Att[5], 7);
    // Slots that no roster position reaches come back empty.
    for (const int slot : {2, 11, 18, 33, 38, 46, 55, 57, 64})
        EXPECT_EQ(read[0].Players[static_cast<std::size_t>(slot)], PlayerRecord{}) << slot;
}

TEST_F(SnesImage, RoundTripWritesTheFixtureBackByteForByte)
{
    const Roster first = Import(Image);
    std::vector<TeamRecord> romTeams = With_Placeholders(first.Teams);
    // Slots that no roster position reaches are never written.
    for (TeamRecord& team : romTeams)
        for (const int slot : {2, 11, 33, 55, 69})
            team.Players[static_cast<std::size_t>(slot)].LastName = "Unwritten";
    const RomImage patched = Exported(romTeams, first.Info, Image);
    // Import, then With_Placeholders, then export reproduces the fixture byte for byte.
    EXPECT_EQ(patched.Bytes(), Image.Bytes());

    const Roster again = Import(patched);
    EXPECT_EQ(again.Teams, first.Teams);
    EXPECT_EQ(again.Info, first.Info);
}

TEST_F(SnesImage, AChangedRosterChangesOnlyTheListedRegions)
{
    const Roster first = Import(Image);
    std::vector<TeamRecord> romTeams = first.Teams;
    TeamRecord& four = romTeams[4];
    four.City = "Iron Bay";
    four.Name = "Elk";
    four.Abbreviation = "ib";
    four.Players[0].FirstName = "Lee";
    four.Players[0].LastName = "3rd";
    four.Players[0].Number = 42;
    four.Players[1].FirstName.clear(); // becomes Doe 281
    four.Players[7].Number = -4;
    four.Players[7].Face = 300;
    four.Players[53].FirstName = "Dee";
    four.Players[53].LastName = "Fifth";
    four.Players[54].Att[7] = 15;
    // Placeholders are filled only after the edits, so the cleared first name gets one.
    romTeams = With_Placeholders(romTeams);
    GeneralInformationRecord info;
    info.Credits = "New Credits";
    Set_Year(info, "2026");
    info.Month = 1;
    info.Day = 31;
    const RomImage patched = Exported(romTeams, info, Image);

    const Roster again = Import(patched);
    for (std::size_t e = 0; e < 28; ++e)
        if (e != 4) {
            EXPECT_EQ(again.Teams[e], first.Teams[e]) << e;
        }
    const TeamRecord& read = again.Teams[4];
    EXPECT_EQ(read.City, "Iron Bay");
    EXPECT_EQ(read.Name, "Elk");
    // The abbreviation written to the team text is also the one at team 4's screen spot, checked
    // below.
    EXPECT_EQ(read.Abbreviation, "IB  ");
    // Written as lee3RD, the split falls before the first capital.
    EXPECT_EQ(read.Players[0].FirstName, "Lee3");
    EXPECT_EQ(read.Players[0].LastName, "Rd");
    EXPECT_EQ(read.Players[0].Number, 42);
    EXPECT_EQ(read.Players[1].FirstName, "John");
    EXPECT_EQ(read.Players[1].LastName, "Doe 281");
    EXPECT_EQ(read.Players[7].Number, 0);
    EXPECT_EQ(read.Players[7].Face, 300 % 256);
    EXPECT_EQ(read.Players[53].FirstName, "Dee");
    EXPECT_EQ(read.Players[53].LastName, "Fifth");
    EXPECT_EQ(read.Players[54].Att[7], 15);
    EXPECT_EQ(again.Info.Credits, "New Credits");
    EXPECT_EQ(again.Info.Year, "2026");
    EXPECT_EQ(again.Info.Month, 1);
    EXPECT_EQ(again.Info.Day, 31);
    EXPECT_EQ(patched.Read(ScreenSpots[4], 4), "IB  ");

    // The player text of slot 0 of image team 4 (player 128).
    const std::size_t start = static_cast<std::size_t>(Player_Entry(patched, 128)) + 0x170000;
    const std::size_t end = static_cast<std::size_t>(Player_Entry(patched, 129)) + 0x170000;
    // Number 42 becomes the byte 0x42, followed by "lee" and "3RD" with no separator.
    EXPECT_EQ(patched.Read(start, end - start), "\x42lee3RD");

    Expect_Same_Outside(Image, patched, Written_Regions(Image));
}

TEST_F(SnesImage, NumbersAndLevelsAtTheirLimitsAreWritten)
{
    std::vector<TeamRecord> romTeams = With_Placeholders(Import(Image).Teams);
    PlayerRecord& p = romTeams[0].Players[53];
    p.Number = 99;
    p.Att = {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15};
    romTeams[0].Players[14].Number = 7;
    romTeams[0].Players[15].Number = -3;
    // Levels the record does not hold are not limited: they are never written.
    romTeams[0].Players[28].Att[6] = 99;
    romTeams[0].Players[0].Att[10] = 40;
    romTeams[0].Players[54].Att[4] = 20;
    const RomImage patched = Exported(romTeams, Fixture.Info, Image);
    const std::vector<TeamRecord> read = Read_Snes_Roster(patched, nullptr, 1, {});
    EXPECT_EQ(read[0].Players[53].Number, 99);
    EXPECT_EQ(read[0].Players[53].Att[0], 15);
    EXPECT_EQ(read[0].Players[53].Att[7], 15);
    auto numberByte = [&](int i) {
        return patched.Byte(static_cast<std::size_t>(Player_Entry(patched, i)) + 0x170000);
    };
    EXPECT_EQ(numberByte(30), 0x99); // DB 5 of team 0
    // Number 7 is written as 0x07, and -3 as 0.
    EXPECT_EQ(numberByte(6), 0x07);
    EXPECT_EQ(numberByte(7), 0x00);
}

TEST_F(SnesImage, EveryLimitRefusesTheExportAndLeavesTheImageAsItWas)
{
    struct Case
    {
        const char* What;
        void (*Change)(std::vector<TeamRecord>&, GeneralInformationRecord&);
        const char* Mentions;
    };
    using Teams = std::vector<TeamRecord>;
    using Info = GeneralInformationRecord;
    // Each case pushes one value past its limit on a fresh copy of the imported roster, and the
    // refusal must name that value or level.
    const Case cases[] = {
        {"number 100", [](Teams& t, Info&) { t[2].Players[53].Number = 100; }, "100"},
        {"number 32767", [](Teams& t, Info&) { t[27].Players[63].Number = 32767; }, "32767"},
        {"base level 16", [](Teams& t, Info&) { t[5].Players[0].Att[1] = 16; }, "RP"},
        {"QB level 16", [](Teams& t, Info&) { t[5].Players[1].Att[9] = 16; }, "AR"},
        {"DB 6 level 16", [](Teams& t, Info&) { t[6].Players[54].Att[7] = 16; }, "QU"},
        {"kicker level 20", [](Teams& t, Info&) { t[9].Players[56].Att[7] = 20; }, "KA"},
        {"month 100", [](Teams&, Info& i) { i.Month = 100; }, "month 100"},
        {"month -1", [](Teams&, Info& i) { i.Month = -1; }, "month -1"},
        {"day 100", [](Teams&, Info& i) { i.Day = 100; }, "day 100"},
        {"day -1", [](Teams&, Info& i) { i.Day = -1; }, "day -1"},
        {"player texts",
         [](Teams& t, Info&) {
             // Twenty-four-character last names for all 896 players overflow the 22726 bytes of
             // player texts.
             for (std::size_t h = 0; h < 28; ++h)
                 for (PlayerRecord& p : t[h].Players)
                     p.LastName = "Constantinopolous-Smythe";
         },
         "player names"},
        {"team texts", [](Teams& t, Info&) { t[12].Name += "x"; }, "team"},
        {"27 teams", [](Teams& t, Info&) { t.pop_back(); }, "28 teams"},
    };
    const Roster imported = Import(Image);
    for (const Case& c : cases) {
        std::vector<TeamRecord> romTeams = With_Placeholders(imported.Teams);
        GeneralInformationRecord info = imported.Info;
        c.Change(romTeams, info);
        const std::string message = Refusal(romTeams, info, Image);
        EXPECT_NE(message.find(c.Mentions), std::string::npos) << c.What << ": " << message;
    }
}

TEST_F(SnesImage, RefusalsNameThePlayerOrTheTeam)
{
    std::vector<TeamRecord> romTeams = With_Placeholders(Import(Image).Teams);
    romTeams[2].Players[53].Number = 100;
    const PlayerRecord& p = romTeams[2].Players[53];
    // A player refusal names the player's first and last name and the team abbreviation.
    EXPECT_NE(Refusal(romTeams, Fixture.Info, Image)
                  .find(p.FirstName + " " + p.LastName + " (" + romTeams[2].Abbreviation + ")"),
              std::string::npos);

    romTeams = With_Placeholders(Import(Image).Teams);
    romTeams[12].Name = "Much Longer Name";
    // A team refusal quotes the city and the new name.
    EXPECT_NE(Refusal(romTeams, Fixture.Info, Image).find("Red Hollow Much Longer Name"),
              std::string::npos);
}

TEST_F(SnesImage, TheTeamTextsMayFillTheImagesOwnRoom)
{
    // Five spare bytes after the NFC entry let team 12's name grow by 5 characters.
    const RomImage image(Build_Snes_Image(Fixture.Teams, Fixture.Info, {.TeamTextSlack = 5}));
    std::vector<TeamRecord> romTeams = With_Placeholders(Import(image).Teams);
    romTeams[12].Name += "abcde";
    const RomImage patched = Exported(romTeams, Fixture.Info, image);
    EXPECT_EQ(Import(patched).Teams[12].Name, "Mustangsabcde");
    // The NFC entry stays where the image had it.
    EXPECT_EQ(Team_Entry(patched, 29), Team_Entry(image, 29));
    romTeams[12].Name += "f";
    Refusal(romTeams, Fixture.Info, image);
}

TEST_F(SnesImage, TheTeamTextsEndWithTheFirstBank)
{
    // The image's own NFC entry at 0x7FFF: its block ends 8 bytes into bank 1,
    // but the rebuilt block may only reach the end of bank 0.
    const std::size_t afc = static_cast<std::size_t>(Team_Entry(Image, 28)) - 0x8000;
    const RomImage image(
        Build_Snes_Image(Fixture.Teams, Fixture.Info, {.TeamTextSlack = 0x7FF6 - afc}));
    ASSERT_EQ(Team_Entry(image, 29), 0xFFFF);
    std::vector<TeamRecord> romTeams = With_Placeholders(Import(image).Teams);
    // Team 20's name grows until the AFC and NFC entries, 9 bytes each, end exactly at 0x8000.
    romTeams[20].Name += std::string(0x8000 - (afc + 18), 'Z');
    const RomImage patched = Exported(romTeams, Fixture.Info, image);
    EXPECT_EQ(Team_Entry(patched, 29), 0xFFF7);
    EXPECT_EQ(patched.Read(0x7FF7, 9), std::string("NFC \0NFC\0", 9));
    EXPECT_EQ(Import(patched).Teams[20].Name.size(), romTeams[20].Name.size());
    romTeams[20].Name += "Z";
    // One more character would cross into bank 1, so the refusal mentions the bank.
    EXPECT_NE(Refusal(romTeams, Fixture.Info, image).find("bank"), std::string::npos);
}

TEST_F(SnesImage, PlayerTextsMayEndExactlyAtTheAttributeStream)
{
    std::vector<TeamRecord> romTeams = With_Placeholders(Import(Image).Teams);
    const std::size_t total = static_cast<std::size_t>(Player_Entry(Image, 896) - 0x873A);
    // 0x17E000 - 0x17873A = 22726 bytes lie between the first player text and the attribute
    // stream.
    const std::size_t room = 22726;
    PlayerRecord& last = romTeams[27].Players[54]; // the last player: DB 6 of team 27
    last.LastName += std::string(room - total, 'Z');
    const RomImage patched = Exported(romTeams, Fixture.Info, Image);
    // 0xE000 + 0x170000 = 0x17E000, which is Stream.
    EXPECT_EQ(Player_Entry(patched, 896), 0xE000);
    EXPECT_EQ(Read_Snes_Roster(patched, nullptr, 1, {})[27].Players[54].LastName,
              Upper_Case(last.LastName));
    last.LastName += "Z";
    // The refusal quotes the overflowing last name.
    EXPECT_NE(Refusal(romTeams, Fixture.Info, Image).find(last.LastName), std::string::npos);
}

TEST_F(SnesImage, DamagedPointersFailWithAnImageError)
{
    struct Case
    {
        const char* What;
        std::size_t Offset;
        uint16_t Value;
    };
    // Word 1 set to 0x8000 points to 0x178000, below the first text's start at 0x17873A.
    const Case cases[] = {
        {"player text ends before it starts", PlayerPointers + 2 * 1, 0x8000},
        {"player text at the last byte", PlayerPointers + 2 * 500, 0xFFFF},
    };
    for (const Case& c : cases) {
        std::string bytes = Fixture.Bytes;
        bytes[c.Offset] = static_cast<char>(c.Value & 0xFF);
        bytes[c.Offset + 1] = static_cast<char>(c.Value >> 8);
        GeneralInformationRecord info;
        const GeneralInformationRecord before = info;
        EXPECT_THROW(Read_Snes_Roster(RomImage(bytes), &info, 1, {}), ImageError) << c.What;
        // A failed read leaves the caller's record as it was.
        EXPECT_EQ(info, before) << c.What;
    }

    // The writer refuses an image whose own team-text block it cannot place.
    const std::vector<TeamRecord> romTeams = With_Placeholders(Import(Image).Teams);
    // Each value is the NFC word, bytes 58 and 59 of the table: 0x1234 lies below 0x8000, while
    // 0xF000 and 0xF032 point before TeamTexts at 0x703C.
    for (const uint16_t nfc : {0x1234, 0xF000, 0xF032}) {
        std::string bytes = Fixture.Bytes;
        bytes[TeamTextTable + 58] = static_cast<char>(nfc & 0xFF);
        bytes[TeamTextTable + 59] = static_cast<char>(nfc >> 8);
        EXPECT_NE(Refusal(romTeams, Fixture.Info, RomImage(bytes)).find("damaged"),
                  std::string::npos)
            << nfc;
    }
}

TEST_F(SnesImage, ShortImagesFailWithAnImageError)
{
    const std::vector<TeamRecord> romTeams = With_Placeholders(Import(Image).Teams);
    // This is the file offset where the image's own team-text block ends.
    const std::size_t teamTextsEnd = static_cast<std::size_t>(Team_Entry(Image, 29)) - 0x8000 + 9;
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{0x20}, std::size_t{0x7010}, std::size_t{0x7040},
          TeamTexts + 60, RosterDate + 10, Credits + 3, PlayerPointers + 0x100, PlayerTexts + 0x100,
          Stream + 100, std::size_t{0x17EDAB}}) {
        const RomImage image(Fixture.Bytes.substr(0, size));
        GeneralInformationRecord info;
        const GeneralInformationRecord before = info;
        EXPECT_THROW(Read_Snes_Roster(image, &info, 1, {}), ImageError) << std::hex << size;
        EXPECT_EQ(info, before) << std::hex << size;
        EXPECT_THROW(Read_Snes_Roster(image, nullptr, 1, {}), ImageError) << std::hex << size;

        // A patch that reaches past the end is refused as a whole.
        if (size < teamTextsEnd)
            continue;
        RomImage target = image;
        // The patch is built from the cut image, and applying it must throw and leave the copy
        // unchanged.
        EXPECT_THROW(target.Apply(Write_Snes_Roster(romTeams, Fixture.Info, target)), ImageError)
            << std::hex << size;
        EXPECT_EQ(target.Bytes(), image.Bytes()) << std::hex << size;
    }
}

} // namespace
} // namespace grv
