/*
 * Tests the roster-wide operations: New_Roster and Replace_Roster swap out the teams, team count,
 * general information and data file name, yet keep the ROM, scale and HTML paths, the rating
 * scales, the current edition and the dialog result. A roster with no teams is held as a single
 * Unplaced_Team record with TeamCount 0. It also checks the small helpers Fixed_Year,
 * Swap_Players, the last-separator splitters and Team_Display_Text.
 */
#include "model/roster.h"

#include <gtest/gtest.h>

namespace grv {
namespace {

TEST(New_Roster, EmptiesTheRosterAndKeepsTheRest)
{
    ProgramState state;
    state.Teams.resize(3);
    state.Teams[1].City = "Old";
    // Every field gets a non-default value, so the checks below show which fields are reset and
    // which survive.
    state.Teams[0].EditionSlot[2] = 7;
    state.TeamCount = 3;
    state.DataFileName = "/tmp/a.grv";
    state.RomFileName = "/tmp/a.nes";
    state.ScaleFileName = "/tmp/a.trs";
    state.HtmlFileName = "/tmp/a.html";
    state.RatingScale[3].Weight[2] = 9;
    state.CurrentEdition = 5;
    state.DialogResult = 17;
    state.GeneralInformation.Credits = "SOMEONE";

    // The date is passed in as year, month, day, so the written Year, Month and Day can be checked
    // exactly.
    New_Roster(state, {2026, 12, 15});

    ASSERT_EQ(state.Teams.size(), 1u);
    EXPECT_EQ(state.Teams[0], Unplaced_Team());
    // Every edition from 1 to EditionCount must point to -1 in the blank record; index 0 is not
    // checked.
    for (int edition = 1; edition <= EditionCount; ++edition)
        EXPECT_EQ(state.Teams[0].EditionSlot[static_cast<std::size_t>(edition)], -1) << edition;
    EXPECT_EQ(state.TeamCount, 0);
    EXPECT_EQ(state.DataFileName, "");
    EXPECT_EQ(state.GeneralInformation.Credits, "ANONYMOUS");
    EXPECT_EQ(state.GeneralInformation.Year, "2026");
    EXPECT_EQ(state.GeneralInformation.Month, 12);
    EXPECT_EQ(state.GeneralInformation.Day, 15);
    EXPECT_EQ(state.RomFileName, "/tmp/a.nes");
    EXPECT_EQ(state.ScaleFileName, "/tmp/a.trs");
    EXPECT_EQ(state.HtmlFileName, "/tmp/a.html");
    EXPECT_EQ(state.RatingScale[3].Weight[2], 9);
    EXPECT_EQ(state.CurrentEdition, 5);
    EXPECT_EQ(state.DialogResult, 17);
}

TEST(New_Roster, TodayHasFourDigitYear)
{
    ProgramState state;
    // Without a date today's is used, so only its shape is checked: a four-digit year, and a month
    // and day in calendar range.
    New_Roster(state);
    ASSERT_EQ(state.GeneralInformation.Year.size(), 4u);
    for (char c : state.GeneralInformation.Year)
        EXPECT_TRUE(c >= '0' && c <= '9');
    EXPECT_GE(state.GeneralInformation.Month, 1);
    EXPECT_LE(state.GeneralInformation.Month, 12);
    EXPECT_GE(state.GeneralInformation.Day, 1);
    EXPECT_LE(state.GeneralInformation.Day, 31);
}

TEST(Replace_Roster, LeavesWhatNewThenTheReadLeave)
{
    ProgramState state;
    state.Teams.assign(3, TeamRecord{});
    state.Teams[2].City = "Old";
    state.TeamCount = 3;
    state.DataFileName = "/tmp/old.grv";
    state.RomFileName = "/tmp/a.nes";
    state.RatingScale[1].DepthA = 2;
    state.GeneralInformation.Credits = "OLD";

    ReadRoster read;
    read.Teams.assign(2, TeamRecord{});
    read.Teams[1].City = "New";
    read.Teams[1].EditionSlot[3] = 0; // a read slot stays as read, 0 included
    read.TeamCount = 2;
    read.GeneralInformation = New_General_Information({2001, 2, 3});
    read.GeneralInformation.Credits = "READ";
    const std::vector<TeamRecord> teams = read.Teams;
    const GeneralInformationRecord information = read.GeneralInformation;

    // The read teams and general information are taken over whole, DataFileName is cleared as in
    // New_Roster, and the untouched settings stay.
    Replace_Roster(state, read);
    EXPECT_EQ(state.Teams, teams);
    EXPECT_EQ(state.TeamCount, 2);
    EXPECT_EQ(state.GeneralInformation, information);
    EXPECT_EQ(state.DataFileName, "");
    EXPECT_EQ(state.RomFileName, "/tmp/a.nes");
    EXPECT_EQ(state.RatingScale[1].DepthA, 2);
}

TEST(Replace_Roster, ARosterWithoutTeamsHoldsNewsBlankRecord)
{
    // Zero read records and one read record both end with TeamCount 0 and the single Unplaced_Team
    // record that New_Roster leaves.
    for (const std::size_t records : {0u, 1u}) {
        SCOPED_TRACE(records);
        ProgramState state;
        state.Teams.assign(3, TeamRecord{});
        state.TeamCount = 3;
        ReadRoster read;
        read.Teams.assign(records, TeamRecord{});
        Replace_Roster(state, read);
        EXPECT_EQ(state.TeamCount, 0);
        ASSERT_EQ(state.Teams.size(), 1u);
        EXPECT_EQ(state.Teams[0], Unplaced_Team());
    }
}

TEST(New_General_Information, IsWhatNewLeaves)
{
    ProgramState state;
    New_Roster(state, {1994, 9, 4});
    EXPECT_EQ(New_General_Information({1994, 9, 4}), state.GeneralInformation);
    EXPECT_EQ(state.GeneralInformation.Credits, "ANONYMOUS");
    EXPECT_EQ(state.GeneralInformation.Year, "1994");
    EXPECT_EQ(state.GeneralInformation.Month, 9);
    EXPECT_EQ(state.GeneralInformation.Day, 4);
}

TEST(Fixed_Year, PadsOrCutsToFour)
{
    // Short years are padded with trailing spaces and long ones keep their first four characters,
    // so 19999 becomes 1999.
    EXPECT_EQ(Fixed_Year("99"), "99  ");
    EXPECT_EQ(Fixed_Year(""), "    ");
    EXPECT_EQ(Fixed_Year("19999"), "1999");
}

TEST(Swap_Players, ExchangesEverythingAndTwiceRestores)
{
    PlayerRecord a{"Ann", "ABLE", 12, 130, {}};
    a.Att = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1};
    PlayerRecord b{"bob", "", -3, 7, {}};
    const PlayerRecord a0 = a, b0 = b;
    Swap_Players(a, b);
    EXPECT_EQ(a, b0);
    EXPECT_EQ(b, a0);
    Swap_Players(a, b);
    EXPECT_EQ(a, a0);
    // Swapping a record with itself must leave it as it was.
    Swap_Players(a, a);
    EXPECT_EQ(a, a0);
}

TEST(Splitters, RightAndLeftOfLast)
{
    struct Case
    {
        const char* Text;
        const char* Separator;
        const char* Right;
        const char* Left;
    };
    // When the separator is absent, both splitters return the whole text, and a trailing separator
    // leaves an empty right part. A multi-character separator must match whole, so ":" holds no
    // "::".
    const Case cases[] = {
        {"/games/nes/gv.nes", "/", "gv.nes", "/games/nes"},
        {"gv.nes", "/", "gv.nes", "gv.nes"},
        {"/games/", "/", "", "/games"},
        {"", "/", "", ""},
        {"New York Jets", " ", "Jets", "New York"},
        {"Jets", " ", "Jets", "Jets"},
        {"a::b::c", "::", "c", "a::b"},
        {":", "::", ":", ":"},
        {"C:\\games\\gv.nes", "\\", "gv.nes", "C:\\games"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Right_Of_Last(c.Text, c.Separator), c.Right) << c.Text;
        EXPECT_EQ(Left_Of_Last(c.Text, c.Separator), c.Left) << c.Text;
    }
}

TEST(Team_Display_Text, CityBlankName)
{
    TeamRecord t;
    t.City = "New York";
    t.Name = "Jets";
    EXPECT_EQ(Team_Display_Text(t), "New York Jets");
    // City and name are joined by one blank even when both are empty, giving a single space.
    EXPECT_EQ(Team_Display_Text(TeamRecord{}), " ");
}

} // namespace
} // namespace grv
