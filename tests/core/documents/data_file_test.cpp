/*
 * Tests the data-file writer and reader: the exact bytes saved, round trips through a file and
 * through bytes alone, which parts of the state opening replaces, and each refusal with the cause
 * it gives. Expected bytes are built by hand from Magic, Le16 and Information_Bytes, so the tests
 * spell out the layout: magic, signed 16-bit team count, each team's four texts, 70 players and
 * edition slots, then the general information. The RefusedFile fixture checks both the refusal and
 * that a refused read leaves the roster it was given unchanged.
 */
#include "documents/data_file.h"

#include "core/documents/temp_folder.h"
#include "documents/file_io.h"
#include "fixtures/roster_fixture.h"
#include "model/roster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace grv {
namespace {

// The 14 bytes each data file begins with.
const std::string Magic = "GRV Data 01.00";

std::string Le16(int value)
{
    // Low byte first, for signed and unsigned values alike: Le16(-300) is 0xFED4, giving the bytes
    // D4 FE.
    const auto u = static_cast<uint16_t>(value);
    return {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}

std::string Information_Bytes(const std::string& year, int month, int day,
                              const std::string& credits)
{
    // The year as its raw characters, then month, day, credit length and credits; a 4-character
    // year with nine credit bytes gives 4 + 2 + 2 + 2 + 9 = 19 bytes.
    return year + Le16(month) + Le16(day) + Le16(static_cast<int>(credits.size())) + credits;
}

// The parts of the state that a data file holds.
void Expect_Same_Roster(const ProgramState& actual, const ProgramState& expected)
{
    // Only these three parts are compared; OpeningReplacesOnlyTheRoster checks the rest of the
    // state separately.
    EXPECT_EQ(actual.TeamCount, expected.TeamCount);
    EXPECT_TRUE(actual.Teams == expected.Teams);
    EXPECT_EQ(actual.GeneralInformation, expected.GeneralInformation);
}

TEST(DataFile, NewRosterSavesAs35Bytes)
{
    ProgramState state;
    New_Roster(state, {2026, 3, 7});
    TempFolder folder;
    const std::string path = folder.Path("new.grv");
    Save_Data_File(state, path);
    const std::string expected = Magic + Le16(0) + Information_Bytes("2026", 3, 7, "ANONYMOUS");
    // 14 magic + 2 count + 4 year + 2 month + 2 day + 2 length + 9 for ANONYMOUS = 35.
    ASSERT_EQ(expected.size(), 35u);
    EXPECT_EQ(TempFolder::Read(path), expected);

    ProgramState opened = Fixture_Roster(2);
    // Opening the new file must replace a two-team roster: the count becomes 0 and a single blank
    // team remains.
    ASSERT_TRUE(Open_Data_File(opened, path));
    EXPECT_EQ(opened.TeamCount, 0);
    ASSERT_EQ(opened.Teams.size(), 1u);
    EXPECT_TRUE(opened.Teams[0] == TeamRecord{});
    EXPECT_EQ(opened.GeneralInformation, state.GeneralInformation);
}

TEST(DataFile, BlankTeamTakes2126Bytes)
{
    ProgramState state;
    New_Roster(state, {1999, 12, 31});
    state.TeamCount = 1;
    const std::string bytes = Data_File_Bytes(state);
    // A blank team takes 8 bytes of text lengths, 70 players of 30 bytes each (four 16-bit fields
    // plus 11 attributes) and 9 slots of 2 bytes: 8 + 2100 + 18 = 2126.
    EXPECT_EQ(bytes.size(), 14u + 2 + 2126 + 4 + 2 + 2 + 2 + 9);
    EXPECT_EQ(bytes.substr(14, 2), Le16(1));
    // Texts and players all zero, then New's nine slots of a team exported nowhere.
    EXPECT_EQ(bytes.substr(16, 2126 - 18), std::string(2126 - 18, '\0'));
    // The last 18 bytes are the nine edition slots, each -1 stored as FF FF.
    EXPECT_EQ(bytes.substr(16 + 2126 - 18, 18), std::string(18, '\xFF'));
}

TEST(DataFile, SlotsOfZeroOpenAsTheyAre)
{
    ProgramState saved;
    New_Roster(saved, {1999, 12, 31});
    saved.Teams.assign(2, TeamRecord{}); // every slot 0, as older files hold them
    // Team 2 mixes zeros with one -1, so both an all-zero and a mixed set of slots must come back
    // unchanged.
    saved.Teams[1].EditionSlot[EditionCount] = -1;
    saved.TeamCount = 2;
    ProgramState opened;
    ASSERT_TRUE(Read_Data_File_Bytes(opened, Data_File_Bytes(saved)));
    EXPECT_EQ(opened.Teams[0].EditionSlot, EditionSlotArray{});
    EXPECT_EQ(opened.Teams[1].EditionSlot, saved.Teams[1].EditionSlot);
}

TEST(DataFile, FieldsAreStoredInOrderLittleEndian)
{
    ProgramState state;
    state.TeamCount = 1;
    // Teams[0] of a default state is written because TeamCount is set to 1.
    TeamRecord& team = state.Teams[0];
    team.City = "Ci";
    team.Name = "Nam";
    team.Abbreviation = "ABCD";
    team.ScheduleName = "S";
    PlayerRecord& first = team.Players[0];
    first.FirstName = "Jo";
    first.LastName = "Smith";
    first.Number = 12;
    first.Face = 212;
    for (int k = 0; k < AttributeCount; ++k)
        first.Att[static_cast<std::size_t>(k)] = static_cast<int16_t>(k == 10 ? -1 : k + 4);
    team.Players[69].LastName = "Last";
    team.Players[69].Number = -300;
    for (int e = 1; e <= EditionCount; ++e)
        team.EditionSlot[static_cast<std::size_t>(e)] = static_cast<int16_t>(e == 9 ? -1 : e * 3);
    state.GeneralInformation.Year = "1994";
    state.GeneralInformation.Month = 11;
    state.GeneralInformation.Day = -2;
    state.GeneralInformation.Credits = "C";

    std::string expected = Magic + Le16(1);
    expected += Le16(2) + "Ci" + Le16(3) + "Nam" + Le16(4) + "ABCD" + Le16(1) + "S";
    expected += Le16(2) + "Jo" + Le16(5) + "Smith" + Le16(12) + Le16(212);
    for (int k = 0; k < AttributeCount; ++k)
        expected += Le16(k == 10 ? -1 : k + 4);
    // Players 1 to 68 are blank: 30 zero bytes each.
    for (int slot = 1; slot < 69; ++slot)
        expected += std::string(30, '\0');
    // Player 69 has an empty first name, then its last name, number -300 (D4 FE), face 0 and
    // eleven zero attributes.
    expected += Le16(0) + Le16(4) + "Last" + Le16(-300) + Le16(0) + std::string(22, '\0');
    for (int e = 1; e <= EditionCount; ++e)
        expected += Le16(e == 9 ? -1 : e * 3);
    expected += Information_Bytes("1994", 11, -2, "C");
    EXPECT_EQ(Data_File_Bytes(state), expected);
}

TEST(DataFile, YearIsWrittenAsFourCharacters)
{
    ProgramState state;
    state.GeneralInformation.Year = "99";
    // Offset 16 is just after the magic and count, where the year lies when no team is written;
    // short years are padded with spaces and long ones cut to four.
    EXPECT_EQ(Data_File_Bytes(state).substr(16, 4), "99  ");
    state.GeneralInformation.Year = "12345";
    EXPECT_EQ(Data_File_Bytes(state).substr(16, 4), "1234");
}

TEST(DataFile, FullRosterReadsBackFieldForField)
{
    const ProgramState saved = Fixture_Roster(32);
    // The fixture has to hold the values that are easy to lose.
    bool minusOneLevel = false, minusOneSlot = false, wideByte = false;
    for (const TeamRecord& team : saved.Teams) {
        // Slot 0 is skipped because only slots 1..EditionCount are in the file.
        minusOneSlot |= std::count(team.EditionSlot.begin() + 1, team.EditionSlot.end(), -1) > 0;
        for (const PlayerRecord& player : team.Players)
            minusOneLevel |= std::count(player.Att.begin(), player.Att.end(), -1) > 0;
        wideByte |= std::any_of(team.City.begin(), team.City.end(),
                                [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    }
    // Without these values in the fixture, the round trip could not show that -1 and high bytes
    // survive.
    ASSERT_TRUE(minusOneLevel && minusOneSlot && wideByte);

    TempFolder folder;
    const std::string path = folder.Path("league.grv");
    Save_Data_File(saved, path);
    ProgramState opened;
    ASSERT_TRUE(Open_Data_File(opened, path));
    Expect_Same_Roster(opened, saved);
    // Writing the opened state again must give the file's exact bytes, not only equal fields.
    EXPECT_EQ(Data_File_Bytes(opened), TempFolder::Read(path));
}

TEST(DataFile, OpeningReplacesOnlyTheRoster)
{
    TempFolder folder;
    const ProgramState saved = Fixture_Roster(3);
    const std::string path = folder.Path("three.grv");
    Save_Data_File(saved, path);

    ProgramState state = Fixture_Roster(7);
    state.RatingScale = Fixture_Rating_Scale();
    state.DataFileName = "/old.grv";
    state.RomFileName = "/game.smc";
    state.DialogResult = 12;
    ASSERT_TRUE(Open_Data_File(state, path));
    Expect_Same_Roster(state, saved);
    EXPECT_EQ(state.Teams.size(), 3u);
    EXPECT_EQ(state.RatingScale, Fixture_Rating_Scale());
    EXPECT_EQ(state.DataFileName, "/old.grv");
    EXPECT_EQ(state.RomFileName, "/game.smc");
    EXPECT_EQ(state.DialogResult, 12);
}

TEST(DataFile, SmallerRosterSavedOverALargerFileLeavesOnlyItself)
{
    TempFolder folder;
    const std::string path = folder.Path("shrink.grv");
    Save_Data_File(Fixture_Roster(32), path);
    const ProgramState small = Fixture_Roster(1);
    Save_Data_File(small, path);
    // The save must truncate: the file ends where the one-team roster's bytes end.
    EXPECT_EQ(TempFolder::Read(path), Data_File_Bytes(small));
    ProgramState opened;
    ASSERT_TRUE(Open_Data_File(opened, path));
    Expect_Same_Roster(opened, small);
}

TEST(DataFile, BytesAfterTheGeneralInformationAreIgnored)
{
    const ProgramState saved = Fixture_Roster(2);
    ProgramState opened;
    // The extra bytes after the credits neither cause a refusal nor change the roster.
    ASSERT_TRUE(Read_Data_File_Bytes(opened, Data_File_Bytes(saved) + "trailing junk"));
    Expect_Same_Roster(opened, saved);
}

TEST(DataFile, TextLengthsAreUnsigned)
{
    ProgramState saved;
    saved.TeamCount = 1;
    saved.Teams[0].City = std::string(40000, 'c'); // above the signed 16-bit range
    // 65535, the largest length two bytes can hold, must still be accepted.
    saved.Teams[0].Players[5].LastName = std::string(65535, 'n');
    saved.GeneralInformation.Credits = std::string(32768, 'x');
    const std::string bytes = Data_File_Bytes(saved);
    // 40000 is 0x9C40, stored low byte first as 40 9C at offset 16, where team 1's city length
    // begins.
    EXPECT_EQ(bytes.substr(16, 2), "\x40\x9C");
    ProgramState opened;
    ASSERT_TRUE(Read_Data_File_Bytes(opened, bytes));
    Expect_Same_Roster(opened, saved);
}

TEST(DataFile, TextsTooLongToStoreAreRefusedByName)
{
    const struct
    {
        // Spoil makes one text longer than 65535 bytes; Named is the phrase the error message must
        // contain.
        void (*Spoil)(ProgramState&);
        const char* Named;
    } cases[] = {
        {[](ProgramState& s) { s.Teams[1].City.assign(65536, 'c'); }, "city of team 2"},
        {[](ProgramState& s) { s.Teams[0].ScheduleName.assign(70000, 's'); },
         "schedule name of team 1"},
        {[](ProgramState& s) { s.Teams[2].Players[15].FirstName.assign(65536, 'f'); },
         "first name of the WR in row 2 of team 3"},
        {[](ProgramState& s) { s.Teams[0].Players[69].LastName.assign(65536, 'l'); },
         "last name of the P in row 7 of team 1"},
        {[](ProgramState& s) { s.GeneralInformation.Credits.assign(65536, 'c'); }, "credits"},
    };
    TempFolder folder;
    const ProgramState good = Fixture_Roster(3);
    const std::string path = folder.Path("kept.grv");
    // A good file is saved first, so each refused save can be checked to leave it as it was.
    Save_Data_File(good, path);
    for (const auto& c : cases) {
        ProgramState state = Fixture_Roster(3);
        c.Spoil(state);
        try {
            Save_Data_File(state, path);
            ADD_FAILURE() << c.Named << ": saved";
        } catch (const FileError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.Named), std::string::npos) << message;
            EXPECT_NE(message.find(path), std::string::npos) << message;
        }
        // The file still holds the good roster's bytes, so a refused save has written nothing.
        EXPECT_EQ(TempFolder::Read(path), Data_File_Bytes(good)) << c.Named;
    }
}

TEST(DataFile, RosterShorterThanItsCountIsRefused)
{
    ProgramState state = Fixture_Roster(2);
    state.TeamCount = 3;
    // Data_File_Bytes throws rather than write a count it has no team records for.
    EXPECT_THROW(Data_File_Bytes(state), FileError);
}

class RefusedFile : public testing::Test
{
  protected:
    // A state that a refused file must leave exactly as it is.
    ProgramState State = Fixture_Roster(2);
    // Declared after State, so it is initialised from the roster State already holds; the order of
    // these two declarations matters.
    const ProgramState Before = State;

    // The refusal must say why: its cause holds the fragment given.
    void Expect_Refused(const DataFileResult& result, const std::string& what,
                        const std::string& cause)
    {
        EXPECT_FALSE(result.Opened) << what;
        EXPECT_NE(result.Cause.find(cause), std::string::npos)
            << what << ": \"" << result.Cause << "\" lacks \"" << cause << "\"";
        // A refusal must leave the roster untouched, however far into the file the read got.
        Expect_Same_Roster(State, Before);
    }
    void Expect_Refused(const std::string& bytes, const std::string& what, const std::string& cause)
    {
        Expect_Refused(Read_Data_File_Bytes(State, bytes), what, cause);
    }
};

// The cause given when the magic does not match or the file is shorter than the magic.
const std::string NotOurs = "is not a GRVkit 99 data file";

TEST_F(RefusedFile, MagicMustMatchByteForByte)
{
    const std::string good = Data_File_Bytes(Fixture_Roster(1));
    // Each of the 14 magic bytes is spoiled in turn in an otherwise good file.
    for (std::size_t i = 0; i < Magic.size(); ++i) {
        std::string bad = good;
        bad[i] = static_cast<char>(bad[i] ^ 0x20); // another letter case, or another byte
        Expect_Refused(bad, "byte " + std::to_string(i), NotOurs);
    }
    Expect_Refused("", "empty file", NotOurs);
    Expect_Refused(Magic.substr(0, 13), "short magic", NotOurs);
}

TEST_F(RefusedFile, EveryTruncationIsRefused)
{
    ProgramState saved = Fixture_Roster(2);
    // Non-empty credits make some cuts fall inside the credit text itself.
    saved.GeneralInformation.Credits = "CREDITS";
    const std::string good = Data_File_Bytes(saved);
    // Every prefix shorter than the whole file must be refused; below 14 bytes the magic itself is
    // incomplete.
    for (std::size_t length = 0; length < good.size(); ++length)
        Expect_Refused(good.substr(0, length), "length " + std::to_string(length),
                       length < Magic.size() ? NotOurs : "The file ends");
}

TEST_F(RefusedFile, TruncationSaysWhereTheFileEnds)
{
    ProgramState saved = Fixture_Roster(3);
    saved.GeneralInformation.Credits = "CREDITS";
    const std::string good = Data_File_Bytes(saved);
    // The general information with seven credit bytes: 4 + 2 + 2 + 2 + 7 = 17.
    const std::size_t information = 4 + 2 + 2 + 2 + 7;
    const struct
    {
        std::size_t Length;
        const char* Cause;
    } cases[] = {
        {Magic.size() + 1, "ends before its team count"},
        {good.size() - information - 5, "ends inside team 3 of 3"},
        {good.size() - 1, "ends inside the general information"},
        {Magic.size() + 2 + 9, "ends before the 3 teams its team count promises"},
    };
    // Cutting 5 bytes before the information lands in team 3's edition slots; 14 + 2 + 9 = 25
    // bytes leaves only 9 after the count, too few for three teams; 15 bytes ends inside the
    // count.
    for (const auto& c : cases)
        Expect_Refused(good.substr(0, c.Length), std::to_string(c.Length), c.Cause);
    // With no teams, four bytes after the count must read as ending before, not inside, the
    // general information.
    Expect_Refused(Magic + Le16(0) + "1999", "no teams", "ends before its general information");
}

TEST_F(RefusedFile, CountsTheFileCannotHoldAreRefused)
{
    const std::string information = Information_Bytes("2000", 1, 1, "");
    const ProgramState one = Fixture_Roster(1);
    const std::string file = Data_File_Bytes(one);
    const GeneralInformationRecord& info = one.GeneralInformation;
    const std::size_t infoSize =
        Information_Bytes(info.Year, info.Month, info.Day, info.Credits).size();
    // The single team's record: the bytes after the 16-byte head and before the information.
    const std::string oneTeam = file.substr(16, file.size() - 16 - infoSize);
    Expect_Refused(Magic + Le16(32767) + information, "largest count, no teams",
                   "ends before the 32767 teams");
    // One complete team where the count promises two.
    Expect_Refused(Magic + Le16(2) + oneTeam + information, "two promised, one there",
                   "ends before the 2 teams");
    // A count that would fit the length but whose teams are not there.
    Expect_Refused(Magic + Le16(1) + std::string(2126, '\xFF') + information, "lengths overrun",
                   "ends inside team 1 of 1");
}

TEST_F(RefusedFile, NegativeCountsAreNoDataFile)
{
    // Three blank teams and the information follow, so only the sign of the count can cause the
    // refusal.
    const std::string rest = std::string(3 * 2126, '\0') + Information_Bytes("2000", 1, 1, "");
    // FF FF must be read as the signed -1, not as 65535.
    Expect_Refused(Magic + Le16(-1) + rest, "-1", "impossible team count of -1");
    Expect_Refused(Magic + Le16(-32768) + rest, "-32768", "impossible team count of -32768");
}

TEST_F(RefusedFile, FilesThatCannotBeReadSayWhy)
{
    TempFolder folder;
    // A missing file and a missing folder are expected to give the same cause.
    Expect_Refused(Open_Data_File(State, folder.Path("missing.grv")), "missing",
                   "The file does not exist.");
    Expect_Refused(Open_Data_File(State, folder.Path("no/such/folder.grv")), "no folder",
                   "The file does not exist.");
    // Opening the folder itself must give a cause that mentions a folder.
    Expect_Refused(Open_Data_File(State, folder.Root), "folder", "folder");
    Expect_Refused(Open_Data_File(State, ""), "no name", "No file name");
    const std::string locked = folder.Path("locked.grv");
    Save_Data_File(Fixture_Roster(1), locked);
    // Removes every permission bit; the check below runs only when that really stops reading.
    ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
    if (::access(locked.c_str(), R_OK) != 0) { // root reads it anyway
        Expect_Refused(Open_Data_File(State, locked), "locked", "permission");
    }
    const std::string other = folder.Write("other.grv", "not a roster at all");
    // A readable file with other content is refused as not being a data file.
    Expect_Refused(Open_Data_File(State, other), "other", NotOurs);
}

TEST(DataFile, AFileReadHasNoCause)
{
    ProgramState state;
    const DataFileResult result = Read_Data_File_Bytes(state, Data_File_Bytes(Fixture_Roster(1)));
    EXPECT_TRUE(result.Opened);
    EXPECT_EQ(result.Cause, "");
}

TEST(DataFile, OnlyFilesThatBeginWithTheMagicAreOurs)
{
    TempFolder folder;
    Save_Data_File(Fixture_Roster(1), folder.Path("league.grv"));
    folder.Write("cut.grv", Magic);
    folder.Write("case.grv", "GRV data 01.00" + std::string(40, '\0'));
    folder.Write("short.grv", Magic.substr(0, 13));
    folder.Write("empty.grv", "");
    EXPECT_TRUE(Has_Data_File_Magic(folder.Path("league.grv")));
    // Only the opening bytes decide: a file of just the magic counts as ours, though it would not
    // read.
    EXPECT_TRUE(Has_Data_File_Magic(folder.Path("cut.grv")));
    // A case change, a 13-byte prefix, an empty file, a missing file and the folder all fail.
    for (const char* name : {"case.grv", "short.grv", "empty.grv", "missing.grv"})
        EXPECT_FALSE(Has_Data_File_Magic(folder.Path(name))) << name;
    EXPECT_FALSE(Has_Data_File_Magic(folder.Root));
}

TEST(DataFile, ZeroTeamsLeaveOneBlankRecord)
{
    ProgramState state = Fixture_Roster(4);
    ASSERT_TRUE(
        Read_Data_File_Bytes(state, Magic + Le16(0) + Information_Bytes("1990", 1, 2, "X")));
    EXPECT_EQ(state.TeamCount, 0);
    ASSERT_EQ(state.Teams.size(), 1u);
    EXPECT_TRUE(state.Teams[0] == TeamRecord{});
    EXPECT_EQ(state.GeneralInformation.Credits, "X");
}

} // namespace
} // namespace grv
