/*
 * Tests how team texts are checked and stored. Check_Team_Texts returns the first refusal for a
 * city, name, abbreviation and schedule name, and Refusal_Message and Refusal_Title give the words
 * shown for it. Add_Team and Change_Team_Texts write the texts into a ProgramState. Most tests
 * start from League, a three-team roster, and compare whole records so that a field changed by
 * mistake shows up. The cases fix the order of the checks: an empty field is reported before a
 * city that does not start with a letter, and that before a duplicate of another team.
 */
#include "model/team_definitions.h"

#include <gtest/gtest.h>

#include <string>

namespace grv {
namespace {

// Team 1 is "AB" "C", so its city and name run together as "ABC", the same as a candidate "A"
// "BC"; the run-together duplicate case depends on this.
ProgramState League()
{
    ProgramState state;
    // assign replaces the single blank record that a default ProgramState holds with exactly three
    // records.
    state.Teams.assign(3, TeamRecord{});
    const char* const cities[] = {"Lake City", "AB", "Harbor"};
    const char* const names[] = {"Bears", "C", "Gulls"};
    for (int i = 0; i < 3; ++i) {
        state.Teams[i].City = cities[i];
        state.Teams[i].Name = names[i];
        state.Teams[i].Abbreviation = "T" + std::to_string(i);
        state.Teams[i].ScheduleName = "SCHED" + std::to_string(i);
        // Each team gets its own abbreviation, schedule name and a player's last name, so
        // whole-record comparisons can tell the teams apart.
        state.Teams[i].Players[9].LastName = "Keeper" + std::to_string(i);
    }
    state.TeamCount = 3;
    return state;
}

// Abbreviation and schedule default to filled texts, so each case fails only on the field it
// blanks.
TeamTexts Texts(const char* city, const char* name, const char* abbreviation = "ABBR",
                const char* schedule = "SCHED")
{
    return {city, name, abbreviation, schedule};
}

TEST(Check_Team_Texts, TheRulesInTheirOrder)
{
    const ProgramState state = League();
    struct Case
    {
        const char* Label;
        TeamTexts Texts;
        // Except is the index of the team being edited, or -1 for a new team; that team is left
        // out of the duplicate check.
        int Except;
        TeamRefusal Expected;
    };
    // A single blank passes, so fields are not trimmed before the empty check. Only A-Z and a-z
    // may start a city, and "Z" and "a" test the ends of those ranges. Duplicates are found
    // without regard to case, on the city and name joined together.
    const Case cases[] = {
        {"all filled", Texts("River", "Otters"), -1, TeamRefusal::None},
        {"a blank is not empty", Texts("River", " ", " ", " "), -1, TeamRefusal::None},
        {"empty city", Texts("", "Otters"), -1, TeamRefusal::EmptyField},
        {"empty name", Texts("River", ""), -1, TeamRefusal::EmptyField},
        {"empty abbreviation", Texts("River", "Otters", ""), -1, TeamRefusal::EmptyField},
        {"empty schedule", Texts("River", "Otters", "RIV", ""), -1, TeamRefusal::EmptyField},
        {"empty before a bad city", Texts("1st", "Otters", ""), -1, TeamRefusal::EmptyField},
        {"digit", Texts("1st City", "Otters"), -1, TeamRefusal::CityNotALetter},
        {"blank", Texts(" River", "Otters"), -1, TeamRefusal::CityNotALetter},
        {"sign", Texts("-River", "Otters"), -1, TeamRefusal::CityNotALetter},
        {"accented", Texts("\xC9toile", "Otters"), -1, TeamRefusal::CityNotALetter},
        {"capital Z", Texts("Zenith", "Otters"), -1, TeamRefusal::None},
        {"small a", Texts("a", "Otters"), -1, TeamRefusal::None},
        {"bad city before a duplicate", Texts("1Lake City", "Bears"), -1,
         TeamRefusal::CityNotALetter},
        {"duplicate in another case", Texts("lake city", "bears"), -1, TeamRefusal::AlreadyExists},
        {"duplicate run together", Texts("A", "BC"), -1, TeamRefusal::AlreadyExists},
        {"own case change while editing", Texts("LAKE CITY", "bears"), 0, TeamRefusal::None},
        {"another team's texts while editing", Texts("Harbor", "Gulls"), 0,
         TeamRefusal::AlreadyExists},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Check_Team_Texts(state, c.Texts, c.Except), c.Expected) << c.Label;
}

// A default state holds one blank record with TeamCount 0. Filling that record does not make it a
// team, because only records below TeamCount are checked.
TEST(Check_Team_Texts, RecordsBeyondTheTeamCountAreNoTeams)
{
    ProgramState state; // the empty roster's blank record
    EXPECT_EQ(Check_Team_Texts(state, Texts("A", "B"), -1), TeamRefusal::None);
    state.Teams[0].City = "A";
    state.Teams[0].Name = "B";
    EXPECT_EQ(Check_Team_Texts(state, Texts("A", "B"), -1), TeamRefusal::None);
}

TEST(Check_Team_Texts, AFullRosterTakesNoNewTeamButStillEdits)
{
    ProgramState state = League();
    // 32767 is the largest int16_t, so no new team fits, yet editing team 2 is still allowed.
    state.TeamCount = 32767;
    state.Teams.resize(32767);
    EXPECT_EQ(Check_Team_Texts(state, Texts("River", "Otters"), -1), TeamRefusal::RosterFull);
    EXPECT_EQ(Check_Team_Texts(state, Texts("River", "Otters"), 2), TeamRefusal::None);
}

TEST(Refusal_Message, TheWordsAndTitles)
{
    EXPECT_STREQ(Refusal_Message(TeamRefusal::EmptyField), "You must fill in all the fields.");
    EXPECT_STREQ(Refusal_Message(TeamRefusal::CityNotALetter),
                 "The city must begin with a letter.");
    EXPECT_STREQ(Refusal_Message(TeamRefusal::AlreadyExists), "That team already exists!");
    // Both input refusals share one title; the duplicate refusal has its own.
    EXPECT_STREQ(Refusal_Title(TeamRefusal::EmptyField), "Read Me");
    EXPECT_STREQ(Refusal_Title(TeamRefusal::CityNotALetter), "Read Me");
    EXPECT_STREQ(Refusal_Title(TeamRefusal::AlreadyExists), "Whoops!");
}

TEST(Add_Team, TheFirstTeamOfAnEmptyRosterFillsItsBlankRecord)
{
    ProgramState state;
    // The first team fills the existing blank record instead of appending one, so the index is 0
    // and the vector stays at one record.
    EXPECT_EQ(Add_Team(state, Texts("River", "Otters", "RIV", "OTTERS")), 0);
    EXPECT_EQ(state.TeamCount, 1);
    ASSERT_EQ(state.Teams.size(), 1u);
    // Apart from the four texts, the record equals Unplaced_Team, and it is compared whole.
    TeamRecord expected = Unplaced_Team(); // exported nowhere until placed
    expected.City = "River";
    expected.Name = "Otters";
    expected.Abbreviation = "RIV";
    expected.ScheduleName = "OTTERS";
    EXPECT_EQ(state.Teams[0], expected);
}

TEST(Add_Team, GrowsAtTheEndKeepingEveryRecord)
{
    const ProgramState before = League();
    ProgramState state = before;
    // A later team is appended, and the index returned is the old count, 3.
    EXPECT_EQ(Add_Team(state, Texts("River", "Otters", "RIVERS", "OTTERS")), 3);
    EXPECT_EQ(state.TeamCount, 4);
    ASSERT_EQ(state.Teams.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(state.Teams[i], before.Teams[i]) << i;
    EXPECT_EQ(state.Teams[3].Abbreviation, "RIVERS"); // as given: the limit is the editor's
    // The new team's players and edition slots are fresh, not taken from any existing record.
    EXPECT_EQ(state.Teams[3].Players, TeamRecord{}.Players);
    EXPECT_EQ(state.Teams[3].EditionSlot, Unplaced_Edition_Slots());
}

TEST(Change_Team_Texts, TheFourTextsOnlyAndOnlyOfThatTeam)
{
    const ProgramState before = League();
    ProgramState state = before;
    // Only team 1's four texts change; its players, the other teams and TeamCount stay as they
    // were.
    Change_Team_Texts(state, 1, Texts("Ash", "Owls", "ASH", "OWLS"));
    EXPECT_EQ(state.Teams[1].City, "Ash");
    EXPECT_EQ(state.Teams[1].Name, "Owls");
    EXPECT_EQ(state.Teams[1].Abbreviation, "ASH");
    EXPECT_EQ(state.Teams[1].ScheduleName, "OWLS");
    EXPECT_EQ(state.Teams[1].Players, before.Teams[1].Players);
    EXPECT_EQ(state.Teams[0], before.Teams[0]);
    EXPECT_EQ(state.Teams[2], before.Teams[2]);
    EXPECT_EQ(state.TeamCount, 3);
    // Indexes 7 and -1 lie outside the three records, change nothing and add no record.
    Change_Team_Texts(state, 7, Texts("X", "Y"));
    Change_Team_Texts(state, -1, Texts("X", "Y"));
    EXPECT_EQ(state.Teams.size(), 3u);
}

} // namespace
} // namespace grv
