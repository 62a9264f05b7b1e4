/*
 * Tests the 32-team SNES3 edition's roster reader and writer against the fixture image from
 * Make_Snes3_Fixture, whose layout the constants below restate as file offsets. Most tests read
 * the fixture into TeamRecords and, optionally, general information. They then edit the roster,
 * apply Write_Snes3_Roster's patch to a copy through Exported, and read the copy back or check
 * bytes at known offsets. Refusal drives the writer through Export_Refusal to get the message of a
 * turned-down export. Written_Regions with Expect_Same_Outside keeps every change inside the
 * ranges an export may write. Small helpers turn pointer-table words into file offsets, and each
 * table has its own bank adjustment.
 */
#include "image/editions/snes3.h"

#include "core/image/edition_test_support.h"
#include "fixtures/snes3_image.h"
#include "image/attribute_records.h"
#include "image/editions.h"
#include "image/image_routines.h"
#include "image/web_address.h"
#include "model/tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace grv {
namespace {

// Holds 36 little-endian words, 72 bytes up to TeamEntries: one for each of teams 0..29 and six
// for the fixed entries 30..35.
constexpr std::size_t TeamPointers = 0x7000;
constexpr std::size_t TeamEntries = 0x7048;
// Holds 30 schedule pointer words (60 bytes), and each one is already a file offset with no bank
// adjustment.
constexpr std::size_t SchedulePointers = 0xD1B2;
constexpr std::size_t ScheduleEntries = 0xD1F0;
constexpr std::size_t Credits = 0x173931;
constexpr std::size_t WebLine = 0x173943;
constexpr std::size_t Year = 0x1BD6A5;
// Holds 1185 words, 2370 bytes up to PlayerTexts: one start for each of the 32 x 37 = 1184
// players, plus the end of the last text.
constexpr std::size_t PlayerPointers = 0x1E8040;
constexpr std::size_t PlayerTexts = 0x1E8982;
constexpr std::size_t Stream = 0x1EC800;
// There are 32 teams of 185-byte attribute records, so the stream ends at 0x1EC800 + 5920 =
// 0x1EDF20.
constexpr std::size_t StreamEnd = Stream + 32 * 185;

// Subtracting 0x8000 turns a bank-0 address word into a file offset; for example, 0xF048 gives
// 0x7048, the first byte after the team pointer table.
std::size_t Team_Entry(const RomImage& image, int k)
{
    return image.Read_Word_Le(TeamPointers + 2 * static_cast<std::size_t>(k)) - 0x8000u;
}
std::size_t Schedule_Entry(const RomImage& image, int t)
{
    return image.Read_Word_Le(SchedulePointers + 2 * static_cast<std::size_t>(t));
}
// Player text words are offsets within bank 0x1E, so 0x8982 + 0x1E0000 = 0x1E8982, which is
// PlayerTexts.
std::size_t Player_Text(const RomImage& image, int i)
{
    return image.Read_Word_Le(PlayerPointers + 2 * static_cast<std::size_t>(i)) + 0x1E0000u;
}
// Where the attribute record of roster position n of team t begins.
std::size_t Record_Place(int t, int n)
{
    // Each team's records start 185 bytes after the previous team's records.
    std::size_t at = Stream + 185 * static_cast<std::size_t>(t);
    for (int k = 0; k < n; ++k)
        at += k <= 1 ? 7 : (k >= 12 && k <= 16 ? 4 : (k == 35 ? 6 : 5));
    return at;
}

std::vector<TeamRecord> Read(const RomImage& image, GeneralInformationRecord* info = nullptr)
{
    // Every test reads with roster choice 1 and an empty notice callback.
    return Read_Snes3_Roster(image, info, 1, {});
}

RomImage Exported(const std::vector<TeamRecord>& teams, const GeneralInformationRecord& info,
                  RomImage image)
{
    // The image is passed by value, so the caller's image stays as it was and only the returned
    // copy carries the patch.
    image.Apply(Write_Snes3_Roster(teams, info, image));
    return image;
}

// The refusal's message; the image must come through untouched.
std::string Refusal(const std::vector<TeamRecord>& teams, const GeneralInformationRecord& info,
                    const RomImage& original)
{
    return Export_Refusal(
        original, [&](RomImage& image) { image.Apply(Write_Snes3_Roster(teams, info, image)); });
}

// The half-open byte ranges an export may write, for the fixture's layout.
Regions Written_Regions(const RomImage& original)
{
    // Entry 35 is the 9-byte NFC entry, so its start plus 9 ends the image's own team-entry block;
    // 325 schedule bytes, 17 credit characters, 20 web-line characters and 4 year digits follow.
    return {{TeamPointers, TeamEntries},
            {TeamEntries, Team_Entry(original, 35) + 9},
            {SchedulePointers, SchedulePointers + 60},
            {ScheduleEntries, ScheduleEntries + 325},
            {Credits, Credits + 17},
            {WebLine, WebLine + 20},
            {Year, Year + 4},
            {PlayerPointers, PlayerTexts},
            {PlayerTexts, Stream},
            {Stream, StreamEnd}};
}

class Snes3Image : public ::testing::Test
{
  protected:
    // Each test gets a fresh fixture, so edits made to Fixture or Image never carry over to other
    // tests.
    ImageFixture Fixture = Make_Snes3_Fixture();
    // Members initialise in declaration order, so Image is built from an already-made Fixture.
    RomImage Image{Fixture.Bytes};
};

TEST_F(Snes3Image, TheReaderGivesWhatTheFixtureEncoded)
{
    GeneralInformationRecord info;
    // The month and day are preset so the test can show that the reader leaves them alone.
    info.Month = 5;
    info.Day = 17;
    const std::vector<TeamRecord> teams = Read(Image, &info);
    ASSERT_EQ(teams.size(), 32u);
    for (std::size_t t = 0; t < 32; ++t)
        EXPECT_EQ(teams[t], Fixture.Teams[t]) << "team " << t;
    EXPECT_EQ(info.Credits, Fixture.Info.Credits);
    EXPECT_EQ(info.Year, Fixture.Info.Year);
    EXPECT_EQ(info.Month, 5); // the image holds no roster date
    EXPECT_EQ(info.Day, 17);
    // Reading without an information record gives the same teams.
    EXPECT_EQ(Read(Image), teams);
}

TEST_F(Snes3Image, TheEditionsFacts)
{
    const EditionInfo& edition = Snes3_Edition();
    EXPECT_EQ(edition.Code, EditionSnes3);
    EXPECT_EQ(edition.TeamCount, 32);
    EXPECT_EQ(edition.PlayersPerTeam, 37);
    EXPECT_EQ(edition.RosterChoices, 1);
    EXPECT_EQ(edition.Read, &Read_Snes3_Roster);
    EXPECT_EQ(edition.Write, &Write_Snes3_Roster);
    // The signature computed from the fixture image matches the edition's, so both lookup by
    // signature and detection choose SNES3.
    EXPECT_EQ(edition.Signature, Rom_Signature(Image));
    EXPECT_EQ(Edition_For_Signature(edition.Signature), EditionSnes3);
    EXPECT_EQ(Detect_Edition(Image), EditionSnes3);
    EXPECT_EQ(Image.Size(), Snes3ImageSize);
}

TEST_F(Snes3Image, RoundTripChangesOnlyTheWebAddressLine)
{
    GeneralInformationRecord info;
    const std::vector<TeamRecord> teams = Read(Image, &info);
    const RomImage patched = Exported(teams, info, Image);

    GeneralInformationRecord again;
    EXPECT_EQ(Read(patched, &again), teams);
    EXPECT_EQ(again, info);
    // The fixture holds everything in the form the writer gives it.
    Expect_Same_Outside(Image, patched, {{WebLine, WebLine + 20}});
    // The line is one blank, then the address, then two blanks, 20 bytes in all.
    EXPECT_EQ(patched.Read(WebLine, 20), " " + std::string(WebAddress) + "  ");
    EXPECT_EQ(patched.Read(WebLine, 20), " WWW.GRVKIT99.TEST  "); // periods kept
}

TEST_F(Snes3Image, ChangedTeamsAreWrittenInTheirRegionsOnly)
{
    std::vector<TeamRecord> teams = Read(Image);
    TeamRecord& four = teams[4];
    // Blanks around the city and name and lower-case input exercise the writer's trimming and case
    // rules; the expectations below show the results.
    four.City = " Iron Bay ";
    four.Name = " Elk ";
    four.Abbreviation = "ib";
    four.ScheduleName = "Iron Bay";
    four.Players[0].FirstName = "Lee";
    four.Players[0].LastName = "Stone";
    four.Players[0].Number = 42;
    // A negative number reads back as 0, and face 300 reads back as its low byte, 44.
    four.Players[7].Number = -4;
    four.Players[7].Face = 300;
    four.Players[63].Att = {15, 0, 15, 0, 15, 0, 15, 0, 0, 0, 0};
    teams[30].Players[56].LastName = "Free Kicker"; // the extra teams' players are written
    teams[31].Players[63].FirstName = "old";
    GeneralInformationRecord info;
    info.Credits = "anonymous";
    Set_Year(info, "2026");
    const RomImage patched = Exported(teams, info, Image);

    GeneralInformationRecord readInfo;
    const std::vector<TeamRecord> again = Read(patched, &readInfo);
    for (std::size_t t = 0; t < 32; ++t) {
        if (t != 4 && t != 30 && t != 31) {
            // Every team other than 4, 30 and 31 must read exactly as the fixture encoded it.
            EXPECT_EQ(again[t], Fixture.Teams[t]) << t;
        }
    }
    // Cities come back trimmed and lower-cased, names and schedule names upper-cased, and
    // abbreviations upper-cased and padded to 4 characters.
    EXPECT_EQ(again[4].City, "iron bay");
    EXPECT_EQ(again[4].Name, "ELK");
    EXPECT_EQ(again[4].Abbreviation, "IB  ");
    EXPECT_EQ(again[4].ScheduleName, "IRON BAY");
    EXPECT_EQ(again[4].Players[0].FirstName, "lee");
    EXPECT_EQ(again[4].Players[0].LastName, "STONE");
    EXPECT_EQ(again[4].Players[0].Number, 42);
    EXPECT_EQ(again[4].Players[7].Number, 0);
    EXPECT_EQ(again[4].Players[7].Face, 300 % 256);
    EXPECT_EQ(again[4].Players[63].Att, four.Players[63].Att);
    EXPECT_EQ(again[30].Players[56].LastName, "FREE KICKER");
    EXPECT_EQ(again[31].Players[63].FirstName, "old");
    // Team 30's texts are fixed, so writing its players doesn't change the city it reads.
    EXPECT_EQ(again[30].City, "[Free");
    EXPECT_EQ(readInfo.Credits, "ANONYMOUS");
    EXPECT_EQ(readInfo.Year, "2026");
    // Credits are centred in 17 characters: 17 - 9 = 8 blanks, with 4 on each side.
    EXPECT_EQ(patched.Read(Credits, 17), "    ANONYMOUS    ");
    EXPECT_EQ(patched.Read(Year, 4), "2026");
    Expect_Same_Outside(Image, patched, Written_Regions(Image));
}

TEST_F(Snes3Image, TheNewYorkGiantsEntry)
{
    std::vector<TeamRecord> teams = Read(Image);
    teams[3].City = " New York";
    teams[3].Name = "Giants ";
    teams[3].Abbreviation = "NYG";
    const RomImage patched = Exported(teams, {}, Image);

    // The first entry starts right after the 72-byte pointer table: 0x7048 + 0x8000.
    EXPECT_EQ(patched.Read_Word_Le(TeamPointers), 0xF048); // offset + 0x8000
    // An entry is the abbreviation padded to 4, a zero, the trimmed lower-case city, one blank,
    // the upper-case name and a zero: 4 + 1 + 8 + 1 + 6 + 1 = 21 bytes.
    const std::string entry("NYG \0new york GIANTS\0", 21);
    EXPECT_EQ(patched.Read(Team_Entry(patched, 3), entry.size()), entry);
    // Team 4's entry starts right where team 3's ends, so entries are packed with no gaps.
    EXPECT_EQ(Team_Entry(patched, 4) - Team_Entry(patched, 3), entry.size());
    const TeamRecord read = Read(patched)[3];
    EXPECT_EQ(read.Abbreviation, "NYG ");
    EXPECT_EQ(read.City, "new york");
    EXPECT_EQ(read.Name, "GIANTS");
}

TEST_F(Snes3Image, TheImportSplitsEachEntryAtItsFirstDigitOrCapital)
{
    struct Case
    {
        const char* Abbreviation;
        const char* City; // the entry's text is City, one blank, Name
        const char* Name;
        const char* ReadAbbreviation;
        const char* ReadCity;
        const char* ReadName;
    };
    // Build_Snes3_Image writes these texts as given, with no case change or padding, so each case
    // tests only the reader's split and trim; for example, "area 51 ROCKETS" splits at the digit
    // 5.
    const Case cases[] = {
        {"NY", "area 51", "ROCKETS", "NY", "area", "51 ROCKETS"},
        {"ABCD", "nowhere", "", "ABCD", "nowhere", ""}, // no capital before the entry's end
        {"", "", "", "", "", ""},
        {"X  ", "  spaced  ", "Q", "X  ", "spaced", "Q"},
        {"O'H", "o'hare \xC9", "LAN", "O'H", "o'hare \xC9", "LAN"}, // only A..Z and 0..9 split
        {"low", "san jos\xE9", "earthQUAKES", "low", "san jos\xE9 earth", "QUAKES"},
    };
    std::vector<TeamRecord> teams = Fixture.Teams;
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        teams[k].Abbreviation = cases[k].Abbreviation;
        teams[k].City = cases[k].City;
        teams[k].Name = cases[k].Name;
    }
    const std::vector<TeamRecord> read = Read(RomImage(Build_Snes3_Image(teams, Fixture.Info)));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(read[k].Abbreviation, cases[k].ReadAbbreviation);
        EXPECT_EQ(read[k].City, cases[k].ReadCity);
        EXPECT_EQ(read[k].Name, cases[k].ReadName);
    }
    // The first team that no case touched reads unchanged.
    EXPECT_EQ(read[std::size(cases)], Fixture.Teams[std::size(cases)]);
}

TEST_F(Snes3Image, TheExtraTeamsKeepTheirFixedTextsAndEntries)
{
    // Teams 30 and 31 read fixed texts rather than the "free agent" text their entries hold, and
    // they have empty schedule names.
    const std::vector<TeamRecord> read = Read(Image);
    EXPECT_EQ(read[30].City, "[Free");
    EXPECT_EQ(read[30].Name, "Agents]");
    EXPECT_EQ(read[30].Abbreviation, "F.A");
    EXPECT_EQ(read[30].ScheduleName, "");
    EXPECT_EQ(read[31].City, "[Old");
    EXPECT_EQ(read[31].Name, "Timers]");
    EXPECT_EQ(read[31].Abbreviation, "OLD");
    EXPECT_EQ(read[31].ScheduleName, "");
    EXPECT_EQ(read[30].Players, Fixture.Teams[30].Players);
    EXPECT_EQ(read[31].Players, Fixture.Teams[31].Players);

    // Whatever the roster holds for them, entries 30..35 are written fixed.
    std::vector<TeamRecord> teams = read;
    for (int t : {30, 31}) {
        teams[static_cast<std::size_t>(t)].City = "Somewhere";
        teams[static_cast<std::size_t>(t)].Name = "Else";
        teams[static_cast<std::size_t>(t)].Abbreviation = "SE";
        teams[static_cast<std::size_t>(t)].ScheduleName = "SOMEWHERE";
    }
    teams[29].Name = "Stars"; // shifts the fixed entries
    const RomImage patched = Exported(teams, {}, Image);
    // The six fixed entries take 16, 16, 20, 20, 9 and 9 bytes, 90 in all, and they follow entry
    // 29 wherever it ends.
    const std::string fixed("FA1 \0free agent\0FA2 \0free agent\0CSTM\0custom players\0"
                            "CSTM\0custom players\0AFC \0AFC\0NFC \0NFC\0",
                            90);
    EXPECT_EQ(patched.Read(Team_Entry(patched, 30), fixed.size()), fixed);
    const std::size_t lengths[] = {16, 16, 20, 20, 9};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Team_Entry(patched, 31 + k) - Team_Entry(patched, 30 + k), lengths[k]) << k;
    EXPECT_EQ(Read(patched)[30], read[30]);
    EXPECT_EQ(Schedule_Entry(patched, 29), Schedule_Entry(Image, 29)); // no entries for 30, 31
}

TEST_F(Snes3Image, ScheduleEntriesAndTheirPointers)
{
    struct Case
    {
        std::string Name;
        std::string Bytes; // the entry as written
        std::string Read;
    };
    // Each entry is one leading byte, then the name upper-cased and cut to 13 characters, then a
    // 0xFF end byte; in every case the leading byte is 13 minus the written length, e.g. 13 - 6 =
    // 7 for " S.F. ".
    const Case cases[] = {
        {"", std::string("\x0D\xFF", 2), ""},
        {"abcdefghijklm",
         std::string("\x00"
                     "ABCDEFGHIJKLM\xFF",
                     15),
         "ABCDEFGHIJKLM"},
        {" s.f. ", std::string("\x07 S.F. \xFF", 8), " S.F. "}, // blanks kept both ways
        {"abcdefghijklmnopqrst",
         std::string("\x00"
                     "ABCDEFGHIJKLM\xFF",
                     15),
         "ABCDEFGHIJKLM"},
        {"x", std::string("\x0CX\xFF", 3), "X"},
    };
    std::vector<TeamRecord> teams = Read(Image);
    for (std::size_t k = 0; k < std::size(cases); ++k)
        teams[k].ScheduleName = cases[k].Name;
    const RomImage patched = Exported(teams, {}, Image);
    const std::vector<TeamRecord> read = Read(patched);

    EXPECT_EQ(Schedule_Entry(patched, 0), ScheduleEntries); // the offset itself
    std::size_t at = ScheduleEntries;
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Schedule_Entry(patched, static_cast<int>(k)), at);
        EXPECT_EQ(patched.Read(at, cases[k].Bytes.size()), cases[k].Bytes);
        EXPECT_EQ(read[k].ScheduleName, cases[k].Read);
        at += cases[k].Bytes.size();
    }
    // The untouched fixture names are packed after the changed ones, and each takes its length
    // plus 2 bytes.
    for (int t = static_cast<int>(std::size(cases)); t < 30; ++t) {
        EXPECT_EQ(Schedule_Entry(patched, t), at) << t;
        at += teams[static_cast<std::size_t>(t)].ScheduleName.size() + 2;
    }
}

TEST_F(Snes3Image, TheScheduleBlockHoldsAtMost325Bytes)
{
    std::vector<TeamRecord> teams = Read(Image);
    // 25 names of 9 characters and 5 of 8: 25 x 11 + 5 x 10 = 325 bytes.
    for (std::size_t t = 0; t < 30; ++t)
        teams[t].ScheduleName = std::string(t < 25 ? 9 : 8, static_cast<char>('A' + t % 26));
    const RomImage patched = Exported(teams, {}, Image);
    // Since 0xD1F0 + 325 = 0xD335, the last end byte lands at 0xD334, and team 29's 8-character
    // entry starts 9 bytes before it.
    EXPECT_EQ(patched.Byte(0xD334), 0xFF);
    EXPECT_EQ(Schedule_Entry(patched, 29), 0xD334u - 9);
    EXPECT_EQ(Read(patched)[29].ScheduleName, "DDDDDDDD");
    // The bytes after the schedule block stay as they were.
    EXPECT_EQ(patched.Read(0xD335, 64), Image.Read(0xD335, 64));

    // Thirty names of 9 characters take 330 bytes: refused, nothing cut.
    for (TeamRecord& team : teams)
        team.ScheduleName = "SCHEDULES";
    // Teams 30 and 31 have no schedule entries, so only 30 names count: 30 x 11 = 330 bytes.
    teams[30].ScheduleName = teams[31].ScheduleName = "";
    const std::string message = Refusal(teams, {}, Image);
    EXPECT_NE(message.find("schedule names"), std::string::npos) << message;
    EXPECT_NE(message.find("330"), std::string::npos) << message;
    EXPECT_NE(message.find("325"), std::string::npos) << message;
}

TEST_F(Snes3Image, TheCreditsLineHas17Characters)
{
    struct Case
    {
        std::string Credits;
        std::string Line;
        std::string Read;
    };
    // Lines are upper-cased and centred, with any odd blank going after the text. For "Gridvane",
    // 17 - 8 = 9 blanks give 4 before and 5 after, and a 16-character text gets none before and 1
    // after.
    const Case cases[] = {
        {"abcdefghijklmnop", "ABCDEFGHIJKLMNOP ", "ABCDEFGHIJKLMNOP"},      // positions 1..16
        {"x", "        X        ", "X"},                                    // position 9
        {"abcdefghijklmnopqrst", "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOPQ"}, // cut to 17
        {"", std::string(17, ' '), ""},
        {"Gridvane", "    GRIDVANE     ", "GRIDVANE"},
    };
    const std::vector<TeamRecord> teams = Read(Image);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Credits);
        GeneralInformationRecord info;
        info.Credits = c.Credits;
        const RomImage patched = Exported(teams, info, Image);
        EXPECT_EQ(patched.Read(Credits, 17), c.Line);
        GeneralInformationRecord read;
        Read(patched, &read);
        EXPECT_EQ(read.Credits, c.Read);
        // The byte just past the 17-character line is never touched.
        EXPECT_EQ(patched.Byte(Credits + 17), Image.Byte(Credits + 17));
    }
}

TEST_F(Snes3Image, KickerAndQuarterbackRecords)
{
    std::vector<TeamRecord> teams = Read(Image);
    PlayerRecord& kicker = teams[2].Players[56];
    kicker.Att[6] = 12; // KP
    kicker.Att[7] = 9;  // KA
    kicker.Att[8] = 5;  // AB
    kicker.Att[9] = 0;
    PlayerRecord& qb = teams[2].Players[1];
    qb.Att[10] = 7; // CO
    PlayerRecord& lineman = teams[2].Players[30];
    lineman.Att[6] = 9; // not held: never written, 0 after import
    const RomImage patched = Exported(teams, {}, Image);

    // Position 35 holds a 6-byte record. KP 12 and KA 9 pack into byte 4 as 0xC9, and AB 5 with
    // Att[9] 0 pack into byte 5 as 0x50.
    const std::size_t k = Record_Place(2, 35);
    EXPECT_EQ(patched.Byte(k + 4), 0xC9);
    EXPECT_EQ(patched.Byte(k + 5), 0x50);
    // The quarterback's 7-byte record holds CO 7 in the high nibble of byte 6.
    EXPECT_EQ(patched.Byte(Record_Place(2, 1) + 6), 0x70);
    // Position 14 lies in the 4-byte span 12..16, and the test compares its byte 3 with the low
    // byte of slot 30's face.
    EXPECT_EQ(Record_Place(2, 15) - Record_Place(2, 14), 4u);
    EXPECT_EQ(patched.Byte(Record_Place(2, 14) + 3), lineman.Face & 0xFF);
    std::vector<TeamRecord> read = Read(patched);
    EXPECT_EQ(read[2].Players[56].Att, kicker.Att);
    EXPECT_EQ(read[2].Players[1].Att[10], 7);
    EXPECT_EQ(read[2].Players[30].Att[6], 0);

    // The low nibble of the quarterback's last byte is not read.
    std::string bytes = patched.Bytes();
    bytes[Record_Place(2, 1) + 6] = '\x7F';
    // With the low nibble set to 0xF, CO still reads 7.
    EXPECT_EQ(Read(RomImage(bytes))[2].Players[1].Att[10], 7);
}

TEST_F(Snes3Image, PlayerTextsAndTheirBankPointers)
{
    std::vector<TeamRecord> teams = Read(Image);
    teams[0].Players[7].FirstName = "john";
    teams[0].Players[7].LastName = "DOE 143";
    teams[0].Players[7].Number = 16;
    const RomImage patched = Exported(teams, {}, Image);

    EXPECT_EQ(patched.Read_Word_Le(PlayerPointers), 0x8982); // offset - 0x1E0000
    const std::size_t start = Player_Text(patched, 2);       // roster position 2 is slot 7
    EXPECT_EQ(Player_Text(patched, 3) - start, 12u);
    // A text is the number as two decimal digits in one byte (16 gives 0x16), then the lower-case
    // first name and the upper-case last name: 1 + 4 + 7 = 12 bytes.
    EXPECT_EQ(patched.Read(start, 12), "\x16johnDOE 143");
    std::size_t total = 0;
    // Word 1184 marks the end of the last text, which is the sum of all 1184 text lengths taken in
    // roster-position order.
    for (int i = 0; i < 1184; ++i) {
        const PlayerRecord& p =
            teams[static_cast<std::size_t>(i / 37)]
                .Players[static_cast<std::size_t>(Roster_Slot(EditionSnes3, i))];
        total += 1 + p.FirstName.size() + p.LastName.size();
    }
    EXPECT_EQ(Player_Text(patched, 1184), PlayerTexts + total);
}

TEST_F(Snes3Image, PlayerTextsMayEndExactlyAtTheAttributeStream)
{
    std::vector<TeamRecord> teams = Read(Image);
    // used is the fixture's total text length, and the padding added to the last player's last
    // name fills the gap up to Stream exactly.
    const std::size_t used = Player_Text(Image, 1184) - PlayerTexts;
    PlayerRecord& last = teams[31].Players[63];
    last.LastName += std::string(Stream - PlayerTexts - used, 'Z');
    const RomImage patched = Exported(teams, {}, Image);
    // 0xC800 + 0x1E0000 = 0x1EC800, which is Stream.
    EXPECT_EQ(patched.Read_Word_Le(PlayerPointers + 2 * 1184), 0xC800);
    const std::vector<TeamRecord> read = Read(patched);
    EXPECT_EQ(read[31].Players[63], last);
    EXPECT_EQ(patched.Read(Stream, StreamEnd - Stream), Image.Read(Stream, StreamEnd - Stream));

    // One more byte pushes the texts into the stream, and the refusal names that player.
    last.LastName += "Z";
    const std::string message = Refusal(teams, {}, Image);
    EXPECT_NE(message.find("player names"), std::string::npos) << message;
    EXPECT_NE(message.find(Player_Label(teams[31], last)), std::string::npos) << message;
}

TEST_F(Snes3Image, TeamEntriesMayFillTheImagesOwnRoom)
{
    // Five spare bytes after the fixture's team entries let team 12's name grow by 5 characters
    // and no more.
    const RomImage roomy(Make_Snes3_Fixture({.TeamEntrySlack = 5}).Bytes);
    std::vector<TeamRecord> teams = Read(roomy);
    teams[12].Name += "ABCDE";
    const RomImage patched = Exported(teams, {}, roomy);
    EXPECT_EQ(Read(patched)[12].Name, "MUSTANGSABCDE");
    // The rebuilt block ends exactly where the image's own block did.
    EXPECT_EQ(Team_Entry(patched, 35) + 9, Team_Entry(roomy, 35) + 9);

    teams[12].Name += "F";
    const std::string message = Refusal(teams, {}, roomy);
    EXPECT_NE(message.find("team abbreviations, cities and names"), std::string::npos) << message;
    EXPECT_NE(message.find("red hollow MUSTANGSABCDEF"), std::string::npos) << message;
}

TEST_F(Snes3Image, TeamEntriesNeverPassTheEndOfBankZero)
{
    // The image's own last entry lies so far on that its room would reach
    // past 0x8000, where a bank-0 address ends.
    const std::size_t packedEnd = Team_Entry(Image, 35) + 9;
    // The slack places entry 35 at 0x7FFA, so the image's own block would end at 0x8003.
    const std::size_t slack = 0x7FFA - Team_Entry(Image, 35);
    const RomImage far(Make_Snes3_Fixture({.TeamEntrySlack = slack}).Bytes);
    ASSERT_EQ(Team_Entry(far, 35) + 9, 0x8003u);
    std::vector<TeamRecord> teams = Read(far);
    // The name grows until the packed block ends exactly at 0x8000.
    teams[0].Name += std::string(0x8000 - packedEnd, 'X');
    const RomImage patched = Exported(teams, {}, far);
    EXPECT_EQ(Team_Entry(patched, 35) + 9, 0x8000u);
    EXPECT_EQ(Read(patched)[0].Name, teams[0].Name);

    teams[0].Name += "X";
    const std::string message = Refusal(teams, {}, far);
    // 0x8000 - 0x7048 = 4024 bytes is the room given, even though the image's own block claims
    // more.
    EXPECT_NE(message.find("room for " + std::to_string(0x8000 - TeamEntries)), std::string::npos)
        << message;
}

TEST_F(Snes3Image, EveryLimitRefusesTheExportAndNamesTheCause)
{
    using Teams = std::vector<TeamRecord>;
    struct Case
    {
        const char* What;
        void (*Change)(Teams&);
        std::string (*Mentions)(const Teams&);
    };
    // Each case pushes one value past a limit on a fresh read of the roster and names text that
    // the refusal must contain.
    const Case cases[] = {
        {"number 100", [](Teams& t) { t[2].Players[9].Number = 100; },
         [](const Teams& t) { return Player_Label(t[2], t[2].Players[9]) + " does not fit"; }},
        {"number 32767", [](Teams& t) { t[31].Players[63].Number = 32767; },
         [](const Teams& t) { return "32767 of " + Player_Label(t[31], t[31].Players[63]); }},
        {"base level 16", [](Teams& t) { t[5].Players[0].Att[4] = 16; },
         [](const Teams& t) { return "BB level 16 of " + Player_Label(t[5], t[5].Players[0]); }},
        {"CO level 16", [](Teams& t) { t[5].Players[1].Att[10] = 16; },
         [](const Teams& t) { return "CO level 16 of " + Player_Label(t[5], t[5].Players[1]); }},
        {"kicker Att(9) 20", [](Teams& t) { t[9].Players[56].Att[9] = 20; },
         [](const Teams& t) { return "level 20 of " + Player_Label(t[9], t[9].Players[56]); }},
        {"extra team level 16", [](Teams& t) { t[30].Players[49].Att[7] = 16; },
         [](const Teams& t) { return "QU level 16 of " + Player_Label(t[30], t[30].Players[49]); }},
        {"player texts",
         [](Teams& t) {
             // Seventeen-character last names for every player overflow the player-text region.
             for (TeamRecord& team : t)
                 for (PlayerRecord& p : team.Players)
                     p.LastName = "CONSTANTINOPOULOS";
         },
         [](const Teams&) { return std::string("player names"); }},
        {"team entries", [](Teams& t) { t[12].City += "x"; },
         [](const Teams&) { return std::string("Longer than before: red hollowx MUSTANGS"); }},
        {"schedule names",
         [](Teams& t) {
             // Thirteen characters plus 2 bytes make 15 bytes for each of the 30 teams that have
             // entries: 450.
             for (TeamRecord& team : t)
                 team.ScheduleName = "THIRTEEN CHAR";
         },
         [](const Teams&) { return std::string("take 450 bytes"); }},
    };
    for (const Case& c : cases) {
        Teams teams = Read(Image);
        c.Change(teams);
        const std::string message = Refusal(teams, {}, Image);
        EXPECT_NE(message.find(c.Mentions(teams)), std::string::npos) << c.What << ": " << message;
    }
}

TEST_F(Snes3Image, NumbersAndLevelsAtTheirLimitsAreWritten)
{
    std::vector<TeamRecord> teams = Read(Image);
    PlayerRecord& p = teams[0].Players[0];
    p.Number = 99;
    // Number 99 and level 15 are the largest values written; the cases above refuse 100 and 16.
    p.Att = {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15};
    teams[0].Players[28].Att[6] = 99; // not held by a lineman's record: never written
    teams[0].Players[63].Att[8] = 40; // nor by a punter's
    const std::vector<TeamRecord> read = Read(Exported(teams, {}, Image));
    EXPECT_EQ(read[0].Players[0].Number, 99);
    EXPECT_EQ(read[0].Players[0].Att, p.Att);
    EXPECT_EQ(read[0].Players[28].Att[6], 0);
}

TEST_F(Snes3Image, ARosterOfAnotherSizeIsRefused)
{
    std::vector<TeamRecord> teams = Read(Image);
    // A 28-team roster is refused with a message naming the 32 teams the edition needs.
    teams.resize(28);
    EXPECT_NE(Refusal(teams, {}, Image).find("32 teams"), std::string::npos);
}

TEST_F(Snes3Image, AnImageWhoseLastEntryLiesBeforeTheEntriesIsRefused)
{
    const std::vector<TeamRecord> teams = Read(Image);
    std::string bytes = Fixture.Bytes;
    bytes[TeamPointers + 2 * 35] = '\x00'; // address 0x8000: offset 0
    bytes[TeamPointers + 2 * 35 + 1] = '\x80';
    EXPECT_NE(Refusal(teams, {}, RomImage(bytes)).find("end before they start"), std::string::npos);
}

TEST_F(Snes3Image, PointersOutsideTheFileFailWithAnImageError)
{
    struct Case
    {
        const char* What;
        std::size_t Size; // the image is cut to this size
        std::size_t Offset;
        uint16_t Value;
        const char* Mentions;
    };
    // Word 1 set to 0x8000 points to 0x1E8000, below the first text's start at 0x1E8982; with the
    // image cut at 0x1EDF20, an end word of 0xFFFF points to 0x1EFFFF, past the file.
    const Case cases[] = {
        {"player text ends before it starts", Snes3ImageSize, PlayerPointers + 2, 0x8000,
         "player 1 of team 1 ends before it starts"},
        {"last player text ends before it starts", Snes3ImageSize, PlayerPointers + 2 * 1184,
         0x8982, "player 37 of team 32"},
        {"player text past the end", StreamEnd, PlayerPointers + 2 * 1184, 0xFFFF, "0x1EDF20"},
        {"team entry past the end", 0x1EDF20, TeamPointers + 2 * 7, 0xFFFF, "no end"},
    };
    for (const Case& c : cases) {
        // Each case starts from a copy cut to its size and writes the pointer word in
        // little-endian order.
        std::string bytes = Fixture.Bytes.substr(0, c.Size);
        bytes[c.Offset] = static_cast<char>(c.Value & 0xFF);
        bytes[c.Offset + 1] = static_cast<char>(c.Value >> 8);
        if (c.Offset == TeamPointers + 2 * 7) // no end byte from 0x7FFF to the end of the image
            for (std::size_t k = 0x7FFF; k < bytes.size(); ++k)
                if (bytes[k] == '\0')
                    bytes[k] = '\x01';
        try {
            Read(RomImage(bytes));
            ADD_FAILURE() << c.What << ": read without a failure";
        } catch (const ImageError& error) {
            EXPECT_NE(std::string(error.what()).find(c.Mentions), std::string::npos)
                << c.What << ": " << error.what();
        }
    }
}

TEST_F(Snes3Image, ShortImagesFailWithAnImageError)
{
    // The smallest image that holds every region reads; anything cut shorter fails.
    EXPECT_EQ(Read(RomImage(Fixture.Bytes.substr(0, StreamEnd))), Fixture.Teams);
    // Each size cuts into a different region, from the team pointers up to one byte short of
    // StreamEnd.
    for (std::size_t size : {0x0u, 0x20u, 0x7010u, 0x7050u, 0x7100u, 0xD1C0u, 0xD1F4u, 0xD300u,
                             0x173935u, 0x1BD6A7u, 0x1E8100u, 0x1E9000u, 0x1EC900u, 0x1EDF1Fu}) {
        const RomImage image(Fixture.Bytes.substr(0, size));
        GeneralInformationRecord info;
        EXPECT_THROW(Read(image, &info), ImageError) << std::hex << size;
        // Reading with and without an information record must both fail.
        EXPECT_THROW(Read(image), ImageError) << std::hex << size;
    }
}

TEST_F(Snes3Image, DamagedPointersNeverReachPastTheImage)
{
    // Any pointer bytes at all give a roster or an ImageError (the sanitizer
    // build watches every access).
    uint32_t state = 0x1234567u;
    // A linear congruential generator with a fixed seed makes every run damage the same bytes.
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    // Each row gives a table's start and its byte length: 36, 30 and 1185 pointer words.
    const std::size_t tables[][2] = {
        {TeamPointers, 72}, {SchedulePointers, 60}, {PlayerPointers, 2370}};
    const std::string cut = Fixture.Bytes.substr(0, StreamEnd);
    for (int round = 0; round < 60; ++round) {
        // Odd rounds damage the full image, and even rounds damage the smallest image that reads.
        std::string bytes = round % 2 ? Fixture.Bytes : cut;
        for (int k = 0; k < 8; ++k) {
            const auto& table = tables[next() % 3];
            // Each round makes eight random byte writes, each into a randomly chosen table.
            bytes[table[0] + next() % table[1]] = static_cast<char>(next() & 0xFF);
        }
        try {
            // Both a roster and an ImageError pass, so the test fails only on other exceptions or
            // on access past the image.
            Read(RomImage(bytes));
        } catch (const ImageError&) {
        }
    }
}

} // namespace
} // namespace grv
