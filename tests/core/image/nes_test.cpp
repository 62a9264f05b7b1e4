/*
 * Tests reading and exporting the NES edition against a synthetic image built by the NES fixture.
 * Reads must return the fixture's teams, and exports must round-trip through a fresh import. An
 * export may change bytes only in the regions Written_Regions lists. Tests also check the pointer
 * tables an export rebuilds, the limits that refuse an export and leave the image as it was, and
 * broken pointers and short images failing with ImageError. The helpers read the two little-endian
 * pointer tables; an import is always followed by a mapping, then Write_Rom_Roster.
 */
#include "image/editions/nes.h"

#include "core/image/edition_test_support.h"
#include "documents/file_io.h"
#include "fixtures/nes_image.h"
#include "image/editions.h"
#include "image/image_routines.h"
#include "image/roster_reader.h"
#include "image/roster_writer.h"
#include "image/web_address.h"
#include "model/roster.h"
#include "model/tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <sys/stat.h>

namespace grv {
namespace {

// The player text pointer table holds 841 words: a start for each of the 28 × 30 records plus one
// end. A word minus 0x7FF0 is the file offset, so 0x86CA points at 0x6DA.
constexpr std::size_t PlayerPointers = 0x48;
// Team text pointer words plus 0x14010 give the file offset. Entries 0..86 start texts, and entry
// 87 ends the last one.
constexpr std::size_t TeamTextPointers = 0x1FC50;
// The attribute stream takes 117 bytes per team, so the 28 teams end at 0x3CDB.
constexpr std::size_t Stream = 0x3010;

int Word_At(const RomImage& image, std::size_t offset)
{
    return image.Read_Word_Le(offset);
}
int Team_Entry(const RomImage& image, int e)
{
    return Word_At(image, TeamTextPointers + 2 * e);
}
int Player_Entry(const RomImage& image, int i)
{
    return Word_At(image, PlayerPointers + 2 * i);
}

// The wizard row of image team e in the NES edition (rows 9 and 29 are empty).
int16_t Row_Of(int e)
{
    // Image teams from 9 on sit one row later, so team 9 is row 10 and team 27 is row 28.
    return static_cast<int16_t>(e < 9 ? e : e + 1);
}

// The program's state right after importing the fixture.
ProgramState Imported(const RomImage& image)
{
    return Imported_State(image, EditionNes, 0);
}

// Every imported team is mapped to the row it was read from, so an export writes each team back
// where it came from.
void Map_All_To_Themselves(ProgramState& state)
{
    for (int t = 0; t < state.TeamCount; ++t)
        state.Teams[static_cast<std::size_t>(t)].EditionSlot[EditionNes] = Row_Of(t);
}

void Map_None(ProgramState& state)
{
    // Every record is unmapped, including any past TeamCount.
    for (TeamRecord& team : state.Teams)
        team.EditionSlot[EditionNes] = -1;
}

// The image is taken by value, so the caller's copy stays unchanged. No warning callback is given.
RomImage Exported(const ProgramState& state, RomImage image)
{
    Write_Rom_Roster(state, EditionNes, image, {});
    return image;
}

// The half-open byte ranges that an NES export may write, for the fixture's layout.
Regions Written_Regions(const RomImage& original)
{
    // These are the player pointer table, the player texts up to the attribute stream, the stream,
    // the 23-byte credits line, the 23-byte web address line, the 11-byte program text and the
    // team text pointers.
    Regions regions = {
        {0x48, 0x48 + 841 * 2}, {0x6DA, 0x3010},       {0x3010, 0x3CDC},   {0xC4D1, 0xC4D1 + 23},
        {0xC4E9, 0xC4E9 + 23},  {0xC503, 0xC503 + 11}, {0x1FC50, 0x1FD00},
    };
    // These four 4-byte places each hold the year.
    for (std::size_t place : {0x1E128, 0x1E28A, 0x1E2BD, 0x1F89B})
        regions.emplace_back(place, place + 4);
    // 28 abbreviations of 4 bytes each.
    regions.emplace_back(NesFixtureAbbreviationPlace, NesFixtureAbbreviationPlace + 28 * 4);
    // The team texts run from the fixture's text place to the end that entry 87 of the original
    // image gives.
    regions.emplace_back(NesFixtureTeamTextPlace,
                         static_cast<std::size_t>(Team_Entry(original, 87)) + 0x14010);
    return regions;
}

std::string Refusal(const ProgramState& state, RomImage& image)
{
    return Export_Refusal(
        image, [&](RomImage& target) { Write_Rom_Roster(state, EditionNes, target, {}); });
}

// Each test gets a fresh fixture and an image built from its bytes, so changes made by one test
// never reach another.
class NesImage : public ::testing::Test
{
  protected:
    NesFixture Fixture = Make_Nes_Fixture();
    RomImage Image{Fixture.Bytes};
};

TEST_F(NesImage, TheReaderGivesWhatTheFixtureEncoded)
{
    GeneralInformationRecord info;
    const std::vector<TeamRecord> teams = Read_Nes_Roster(Image, &info, 1, {});
    ASSERT_EQ(teams.size(), 28u);
    for (std::size_t h = 0; h < 28; ++h)
        EXPECT_EQ(teams[h], Fixture.Teams[h]) << "team " << h;
    EXPECT_EQ(info.Credits, Fixture.Info.Credits);
    EXPECT_EQ(info.Year, Fixture.Info.Year);

    // Importing proper-cases the names, so the imported state should equal the fixture after that
    // single step.
    std::vector<TeamRecord> proper = Fixture.Teams;
    Proper_Case_Names(proper);
    EXPECT_EQ(Imported(Image).Teams, proper);
}

TEST_F(NesImage, RecordsLackingLevelsReadTheSuppliedValues)
{
    std::vector<TeamRecord> teams = Fixture.Teams;
    // The probe sets levels that the 30-player record does not store. The reader has to supply
    // values of its own, which Expect_Short_Record_Supplied checks.
    Set_Short_Record_Probe(teams);
    const RomImage image(Build_Nes_Image(teams, Fixture.Info));
    Expect_Short_Record_Supplied(Read_Nes_Roster(image, nullptr, 1, {}));
}

// Records 0 and 1 take 5 bytes, records 12..16 take 3 and the rest take 4: 2×5 + 5×3 + 23×4 = 117.
// So 28 teams end at 0x3010 + 3276 − 1 = 0x3CDB, and the face byte is the third byte of each
// record.
TEST_F(NesImage, TheAttributeStreamTakes117BytesATeam)
{
    // Every record's face byte lies where the layout says: 3 base bytes, then
    // two, one or no further bytes; team h starts at 0x3010 + 117 h.
    std::size_t at = Stream;
    for (int i = 0; i < 840; ++i) {
        const int n = i % 30;
        if (n == 0) {
            EXPECT_EQ(at, Stream + 117 * static_cast<std::size_t>(i / 30));
        }
        const PlayerRecord& p = Fixture.Teams[static_cast<std::size_t>(i / 30)]
                                    .Players[static_cast<std::size_t>(Roster_Slot(EditionNes, i))];
        EXPECT_EQ(Image.Byte(at + 2), p.Face & 0xFF) << i;
        at += n <= 1 ? 5 : (n >= 12 && n <= 16 ? 3 : 4);
    }
    EXPECT_EQ(at - 1, 0x3CDBu);
}

TEST_F(NesImage, RoundTripWithEveryTeamMappedToItself)
{
    ProgramState state = Imported(Image);
    const ProgramState first = state;
    Map_All_To_Themselves(state);
    const RomImage patched = Exported(state, Image);

    ProgramState again = Imported(patched);
    EXPECT_EQ(again.TeamCount, 28);
    EXPECT_EQ(again.Teams, first.Teams);
    EXPECT_EQ(again.GeneralInformation.Credits, first.GeneralInformation.Credits);
    EXPECT_EQ(again.GeneralInformation.Year, first.GeneralInformation.Year);
    // The fixture holds its texts in the case the writer uses, so only the
    // program's signature texts differ.
    Expect_Same_Outside(Image, patched, {{0xC4E9, 0xC4E9 + 23}, {0xC503, 0xC503 + 11}});
    EXPECT_EQ(patched.Read(0xC4E9, 23), "   " + std::string(WebAddress) + "   ");
    EXPECT_EQ(patched.Read(0xC503, 11), " GRVKIT 99 ");
}

TEST_F(NesImage, WithNoTeamMappedEveryImageTeamIsWrittenBackAsRead)
{
    // With no team mapped, the export writes each image team back as it read it. The changed
    // cities must therefore not appear.
    ProgramState state = Imported(Image);
    const ProgramState first = state;
    Map_None(state);
    for (TeamRecord& team : state.Teams)
        team.City = "CHANGED";
    const RomImage patched = Exported(state, Image);
    EXPECT_EQ(Imported(patched).Teams, first.Teams);
    Expect_Same_Outside(Image, patched, {{0xC4E9, 0xC4E9 + 23}, {0xC503, 0xC503 + 11}});
}

TEST_F(NesImage, MappedTeamsAreWrittenAndTheRestKeepTheirs)
{
    ProgramState state = Imported(Image);
    const ProgramState first = state;
    Map_None(state);
    // Program team 27 goes to image team 4, program team 3 to row 9 (no team).
    TeamRecord& moved = state.Teams[27];
    moved.City = "Iron Bay";
    moved.Name = "Elk"; // as long as the texts it replaces
    moved.Abbreviation = "Ib";
    moved.EditionSlot[EditionNes] = 4;
    moved.Players[0].FirstName = "Lee";
    moved.Players[0].LastName = "3rd";
    moved.Players[0].Number = 42;
    // Placeholder numbers count by image team: 4 × 70 + 1 = 281, matching Doe 70 for slot 0 of
    // team 1 further down.
    moved.Players[1].FirstName.clear(); // becomes Doe 281
    moved.Players[7].Number = -4;
    moved.Players[7].Face = 300;
    moved.Players[8].Att[0] = -1;
    // Row 9 holds no image team, so program team 3 is written nowhere and image team 3 keeps what
    // it had.
    state.Teams[3].EditionSlot[EditionNes] = 9;
    state.GeneralInformation.Credits = "anonymous";
    Set_Year(state.GeneralInformation, "2026");

    std::vector<std::string> warnings;
    RomImage patched = Image;
    Write_Rom_Roster(state, EditionNes, patched,
                     [&](const std::string& w) { warnings.push_back(w); });
    // The out-of-range values here yield exactly one warning rather than a refusal. The export
    // also leaves the state's values as they were.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(state.Teams[27].Players[8].Att[0], -1);

    const ProgramState again = Imported(patched);
    for (int e = 0; e < 28; ++e) {
        if (e == 4)
            continue;
        EXPECT_EQ(again.Teams[static_cast<std::size_t>(e)],
                  first.Teams[static_cast<std::size_t>(e)])
            << e;
    }
    const TeamRecord& four = again.Teams[4];
    EXPECT_EQ(four.City, "Iron Bay");
    EXPECT_EQ(four.Name, "Elk");
    // The abbreviation is padded to its 4-byte field.
    EXPECT_EQ(four.Abbreviation, "Ib  ");
    // Written as lee3RD, the split falls before the first capital.
    EXPECT_EQ(four.Players[0].FirstName, "Lee3");
    EXPECT_EQ(four.Players[0].LastName, "Rd");
    EXPECT_EQ(four.Players[0].Number, 42);
    EXPECT_EQ(four.Players[1].FirstName, "John");
    EXPECT_EQ(four.Players[1].LastName, "Doe 281");
    EXPECT_EQ(four.Players[7].Number, 0);
    // The face is stored in one byte: 300 mod 256 = 44.
    EXPECT_EQ(four.Players[7].Face, 300 % 256);
    EXPECT_EQ(four.Players[8].Att[0], 0);
    EXPECT_EQ(again.GeneralInformation.Credits, "ANONYMOUS");
    EXPECT_EQ(patched.Read(0xC4D1, 23), "       ANONYMOUS       ");
    for (std::size_t place : {0x1E128, 0x1E28A, 0x1E2BD, 0x1F89B})
        EXPECT_EQ(patched.Read(place, 4), "2026");

    // The player text of slot 0 of image team 4 (player 120).
    const int start = Player_Entry(patched, 120) - 0x7FF0;
    const int end = Player_Entry(patched, 121) - 0x7FF0;
    EXPECT_EQ(patched.Read(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)),
              "\x42lee3RD");

    Expect_Same_Outside(Image, patched, Written_Regions(Image));
}

TEST_F(NesImage, PointerTablesAfterExport)
{
    ProgramState state = Imported(Image);
    Map_All_To_Themselves(state);
    state.Teams[0].City = " new york ";
    state.Teams[1].City = "";
    const RomImage patched = Exported(state, Image);

    // Entry 0 points at the start of the team texts. The city is trimmed and upper-cased, so it
    // takes 8 bytes, and the empty city of team 1 takes none, so entries 1 and 2 are equal.
    EXPECT_EQ(Team_Entry(patched, 0) + 0x14010, static_cast<int>(NesFixtureTeamTextPlace));
    EXPECT_EQ(Team_Entry(patched, 1) - Team_Entry(patched, 0), 8); // NEW YORK
    EXPECT_EQ(patched.Read(NesFixtureTeamTextPlace, 8), "NEW YORK");
    EXPECT_EQ(Team_Entry(patched, 2), Team_Entry(patched, 1)); // the empty city
    EXPECT_EQ(Team_Entry(patched, 29) - Team_Entry(patched, 28), 1);
    EXPECT_EQ(Team_Entry(patched, 30) - Team_Entry(patched, 29), 1);
    EXPECT_EQ(Team_Entry(patched, 30), Team_Entry(patched, 32));
    EXPECT_EQ(Team_Entry(patched, 31), Team_Entry(patched, 32));
    // Entries 60..87 cover one fixed 80-byte block of words. Each entry is at a fixed distance
    // from entry 60, and the last four coincide at its end.
    EXPECT_EQ(Team_Entry(patched, 87), Team_Entry(patched, 60) + 80);
    const int words = Team_Entry(patched, 60) + 0x14010;
    EXPECT_EQ(patched.Read(static_cast<std::size_t>(words), 80),
              "AFCNFC1ST2ND3RD4TH............OFFENSEDEFENSEEASTCENTRALWESTNFLAFCNFCMANCOACOMSKP");
    const int offsets[27] = {3,  6,  6,  6,  9,  12, 15, 18, 21, 24, 27, 30, 37, 44,
                             48, 55, 59, 62, 65, 68, 71, 74, 77, 80, 80, 80, 80};
    for (int k = 0; k < 27; ++k)
        EXPECT_EQ(Team_Entry(patched, 61 + k), Team_Entry(patched, 60) + offsets[k]);

    EXPECT_EQ(Player_Entry(patched, 0), 0x86CA);
    std::size_t total = 0;
    // The player texts start at 0x86CA and take one number byte plus both names per record. The
    // end pointer is therefore the start plus that sum.
    for (int i = 0; i < 840; ++i) {
        const PlayerRecord& p = state.Teams[static_cast<std::size_t>(i / 30)]
                                    .Players[static_cast<std::size_t>(Roster_Slot(EditionNes, i))];
        total += 1 + p.FirstName.size() + p.LastName.size();
    }
    EXPECT_EQ(Player_Entry(patched, 840), 0x86CA + static_cast<int>(total));

    // The abbreviation table is only read.
    EXPECT_EQ(patched.Read(0x1FC10, 56), Image.Read(0x1FC10, 56));
}

TEST_F(NesImage, NumbersAndLevelsAtTheirLimitsAreWritten)
{
    ProgramState state = Imported(Image);
    Map_All_To_Themselves(state);
    PlayerRecord& p = state.Teams[0].Players[7];
    p.Number = 99;
    p.Att = {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15};
    // Slots 14 and 15 are records 6 and 7. Their texts start with the BCD bytes 0x07 and 0x42,
    // checked below.
    state.Teams[0].Players[14].Number = 7;
    state.Teams[0].Players[15].Number = 42;
    // Levels the record does not hold are not limited: they are never written.
    state.Teams[0].Players[28].Att[6] = 99;
    state.Teams[0].Players[0].Att[10] = 40;
    const RomImage patched = Exported(state, Image);
    const ProgramState again = Imported(patched);
    EXPECT_EQ(again.Teams[0].Players[7].Number, 99);
    EXPECT_EQ(again.Teams[0].Players[7].Att[0], 15);
    EXPECT_EQ(again.Teams[0].Players[7].Att[7], 15);
    const int start14 = Player_Entry(patched, 6) - 0x7FF0;
    const int start15 = Player_Entry(patched, 7) - 0x7FF0;
    EXPECT_EQ(patched.Byte(static_cast<std::size_t>(start14)), 0x07);
    EXPECT_EQ(patched.Byte(static_cast<std::size_t>(start15)), 0x42);
}

TEST_F(NesImage, AStoredNumberByteWithALetterDigitReadsItsHighDigit)
{
    std::string bytes = Fixture.Bytes;
    const int start = Player_Entry(Image, 0) - 0x7FF0;
    // 0x4A reads as 4, because the letter digit in the low nibble ends the number.
    bytes[static_cast<std::size_t>(start)] = 0x4A;
    EXPECT_EQ(Read_Nes_Roster(RomImage(bytes), nullptr, 1, {})[0].Players[0].Number, 4);
}

TEST_F(NesImage, NamesWithoutACapitalOrWithoutAnyBytesRead)
{
    std::vector<TeamRecord> teams = Fixture.Teams;
    teams[1].Players[0].FirstName = "xu";
    teams[1].Players[0].LastName.clear();
    teams[1].Players[1].FirstName.clear();
    teams[1].Players[1].LastName.clear();
    teams[1].Players[7].FirstName = "mark\xC9";
    teams[1].Players[7].LastName = "TIENNE";
    const RomImage image(Build_Nes_Image(teams, Fixture.Info));
    const ProgramState state = Imported(image);
    // With no capital, the whole text stays the first name; proper-casing then leaves "xu" as it
    // was read.
    EXPECT_EQ(state.Teams[1].Players[0].FirstName, "xu"); // one name: kept as read
    EXPECT_EQ(state.Teams[1].Players[0].LastName, "");
    EXPECT_EQ(state.Teams[1].Players[1].FirstName, "");
    EXPECT_EQ(state.Teams[1].Players[1].LastName, "");
    // Proper-casing lower-cases 0xC9 to 0xE9, after capitalising the first letter of each name.
    EXPECT_EQ(state.Teams[1].Players[7].FirstName, "Mark\xE9");
    EXPECT_EQ(state.Teams[1].Players[7].LastName, "Tienne");

    // Written back, the slots lacking a name become placeholders.
    ProgramState copy = state;
    Map_None(copy);
    const ProgramState again = Imported(Exported(copy, image));
    EXPECT_EQ(again.Teams[1].Players[0].FirstName, "John");
    // Team 1 placeholders are numbered 1 × 70 + slot, which gives 70 and 71.
    EXPECT_EQ(again.Teams[1].Players[0].LastName, "Doe 70");
    EXPECT_EQ(again.Teams[1].Players[1].LastName, "Doe 71");
}

TEST_F(NesImage, CreditsLongerThanTheLineAreCut)
{
    ProgramState state = Imported(Image);
    state.GeneralInformation.Credits = "abcdefghijklmnopqrstuvwxyz1234";
    const RomImage patched = Exported(state, Image);
    // The credits line is cut to its 23 characters and upper-cased on export.
    EXPECT_EQ(Imported(patched).GeneralInformation.Credits, "ABCDEFGHIJKLMNOPQRSTUVW");
}

TEST_F(NesImage, EveryLimitRefusesTheExportAndLeavesTheImageAsItWas)
{
    struct Case
    {
        const char* What;
        void (*Change)(ProgramState&);
        const char* Mentions;
    };
    // Each case breaks one limit: a BCD number above 99, a level above its field, player texts
    // beyond their room, or team texts one byte beyond theirs. The refusal message has to name
    // what failed.
    const Case cases[] = {
        {"number 100", [](ProgramState& s) { s.Teams[2].Players[9].Number = 100; }, "100"},
        {"number 32767", [](ProgramState& s) { s.Teams[27].Players[63].Number = 32767; }, "32767"},
        {"base level 16", [](ProgramState& s) { s.Teams[5].Players[0].Att[1] = 16; }, "RP"},
        {"QB level 16", [](ProgramState& s) { s.Teams[5].Players[1].Att[9] = 16; }, "AR"},
        {"kicker level 20", [](ProgramState& s) { s.Teams[9].Players[56].Att[7] = 20; }, "KA"},
        {"player texts",
         [](ProgramState& s) {
             for (int t = 20; t < 28; ++t)
                 for (PlayerRecord& p : s.Teams[static_cast<std::size_t>(t)].Players)
                     p.LastName = "Constantinopolous";
         },
         "player names"},
        {"team texts", [](ProgramState& s) { s.Teams[12].Name += "x"; }, "team"},
    };
    for (const Case& c : cases) {
        ProgramState state = Imported(Image);
        Map_All_To_Themselves(state);
        c.Change(state);
        RomImage image = Image;
        // Refusal exports into a copy and checks that the copy still matches the image after the
        // refusal.
        const std::string message = Refusal(state, image);
        EXPECT_NE(message.find(c.Mentions), std::string::npos) << c.What << ": " << message;
    }
}

TEST_F(NesImage, RefusalsNameThePlayerOrTheTeam)
{
    ProgramState state = Imported(Image);
    Map_All_To_Themselves(state);
    state.Teams[2].Players[9].Number = 100;
    RomImage image = Image;
    const PlayerRecord& p = state.Teams[2].Players[9];
    // A player is named as "First Last (ABBR)" and a team by its city.
    EXPECT_NE(Refusal(state, image)
                  .find(p.FirstName + " " + p.LastName + " (" + state.Teams[2].Abbreviation + ")"),
              std::string::npos);

    state = Imported(Image);
    Map_All_To_Themselves(state);
    state.Teams[12].Name = "Much Longer Name";
    EXPECT_NE(Refusal(state, image).find(state.Teams[12].City), std::string::npos);
}

TEST_F(NesImage, TheTeamTextsMayFillTheImagesOwnRoom)
{
    // The slack gives the team texts room for five more bytes. Five extra letters are written, and
    // a sixth is refused, which Refusal reports as a failure if it is not.
    const NesFixture roomy = Make_Nes_Fixture({.TeamTextSlack = 5});
    const RomImage image(roomy.Bytes);
    ProgramState state = Imported(image);
    Map_All_To_Themselves(state);
    state.Teams[12].Name += "abcde";
    const RomImage patched = Exported(state, image);
    EXPECT_EQ(Imported(patched).Teams[12].Name, "Mustangsabcde");
    state.Teams[12].Name += "f";
    RomImage again = image;
    Refusal(state, again);
}

TEST_F(NesImage, PlayerTextsMayEndExactlyAtTheAttributeStream)
{
    ProgramState state = Imported(Image);
    Map_All_To_Themselves(state);
    std::size_t total = static_cast<std::size_t>(Player_Entry(Image, 840) - 0x86CA);
    // The player texts have 0x3010 − 0x6DA bytes of room. Padding the last name by the unused part
    // makes the texts end exactly at the attribute stream, and one byte more is refused.
    const std::size_t room = 0x3010 - 0x6DA;
    // Lengthen the last player's name to use the whole room.
    PlayerRecord& last = state.Teams[27].Players[63];
    last.LastName += std::string(room - total, 'Z');
    const RomImage patched = Exported(state, Image);
    EXPECT_EQ(Player_Entry(patched, 840), 0x86CA + static_cast<int>(room));
    last.LastName += "Z";
    RomImage again = Image;
    Refusal(state, again);
}

TEST_F(NesImage, PointersOutsideTheFileFailWithAnImageError)
{
    struct Case
    {
        const char* What;
        std::size_t Offset;
        uint16_t Value;
    };
    // Each case overwrites one pointer word, low byte first. 0x7FEF lies below the base, so it
    // wraps to 0x7FEF − 0x7FF0 + 0x10000 = 0xFFFF. A value of 0x8000 for entry 1 gives offset
    // 0x10, before entry 0's text.
    const Case cases[] = {
        {"abbreviation past the end", 0x1FC10 + 2 * 5, 0xFFFF},
        {"city past the end", 0x1FC50 + 2 * 3, 0xFFFF},
        {"city ends before it starts", 0x1FC50 + 2 * 7, 0x0000},
        {"name past the end", 0x1FC50 + 2 * 40, 0xF000},
        {"player text past the end", 0x48 + 2 * 500, 0x7FEF}, // offset 0xFFFF
        {"player text ends before it starts", 0x48 + 2 * 1, 0x8000},
    };
    for (const Case& c : cases) {
        std::string bytes = Fixture.Bytes;
        bytes[c.Offset] = static_cast<char>(c.Value & 0xFF);
        bytes[c.Offset + 1] = static_cast<char>(c.Value >> 8);
        const RomImage image(bytes);
        ProgramState state;
        New_Roster(state, {2024, 1, 2});
        const ProgramState before = state;
        // The read fails before it changes the teams, so the state still equals the new roster.
        EXPECT_THROW(Read_Rom_Roster(state, EditionNes, state.Teams, image, false, 0), ImageError)
            << c.What;
        EXPECT_EQ(state.Teams, before.Teams) << c.What;

        // The export's reread fails the same way, before anything is written.
        ProgramState user = Imported(Image);
        Map_All_To_Themselves(user);
        RomImage target = image;
        EXPECT_THROW(Write_Rom_Roster(user, EditionNes, target, {}), ImageError) << c.What;
        EXPECT_EQ(target.Bytes(), bytes) << c.What;
    }
}

TEST_F(NesImage, ShortImagesFailWithAnImageError)
{
    // Each size cuts the image inside a different area, and every one must fail. The teams vector
    // stays empty in each case.
    for (std::size_t size : {0x0u, 0x40u, 0x800u, 0x3000u, 0x3CDBu, 0x1E12Au, 0x1FC60u, 0x1FD10u}) {
        const RomImage image(Fixture.Bytes.substr(0, size));
        std::vector<TeamRecord> teams;
        GeneralInformationRecord info;
        EXPECT_THROW(Read_Rom_Roster(EditionNes, teams, image, &info, 0), ImageError) << size;
        EXPECT_TRUE(teams.empty());
    }
}

TEST_F(NesImage, AnExportWritesTheFileOnlyWhenItSucceeded)
{
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "grv-nes-XXXXXX").string();
    // mkdtemp fills in the Xs and creates a fresh folder, so the test's file does not collide with
    // others.
    const std::string folder = mkdtemp(pattern.data());
    const std::string path = folder + "/league.nes";
    std::ofstream(path, std::ios::binary) << Fixture.Bytes;

    ProgramState state = Imported(Image);
    Map_All_To_Themselves(state);
    state.Teams[0].Players[0].Number = 120;
    {
        Check_Writable(path);
        RomImage image = RomImage::Load(path);
        // Number 120 is refused, Save is never reached, and the file on disk keeps the fixture
        // bytes.
        EXPECT_THROW(Write_Rom_Roster(state, EditionNes, image, {}), ImageError);
    }
    EXPECT_EQ(Read_File_Bytes(path), Fixture.Bytes);

    state.Teams[0].Players[0].Number = 12;
    RomImage image = RomImage::Load(path);
    Write_Rom_Roster(state, EditionNes, image, {});
    image.Save(path);
    EXPECT_EQ(Imported(RomImage::Load(path)).Teams[0].Players[0].Number, 12);

    ::chmod(path.c_str(), 0444);
    // A read-only file is refused by Check_Writable before any export starts.
    EXPECT_THROW(Check_Writable(path), ImageError);
    ::chmod(path.c_str(), 0644);
    fs::remove_all(folder);
}

TEST_F(NesImage, DetectedFromItsSignature)
{
    EXPECT_EQ(Detect_Edition(Image), EditionNes);
    // The fixture has exactly the size the edition expects.
    EXPECT_EQ(Image.Size(), NesImageSize);
}

} // namespace
} // namespace grv
