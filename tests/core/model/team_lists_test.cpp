/*
 * Tests the team lists built from a roster. Find_Team looks a team up by its shown text, and
 * Sorted_Team_Texts gives every team's text in sort order. Sorted_Position finds where a new entry
 * goes in a sorted list, and Team_Total counts the teams. Roster_Of builds the ProgramState each
 * test uses from city and name pairs.
 */
#include "model/team_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace grv {
namespace {

ProgramState Roster_Of(const std::vector<std::pair<std::string, std::string>>& teams)
{
    ProgramState state;
    // At least one record is always kept, as in a default ProgramState, while TeamCount is the
    // number given. An empty list therefore leaves a blank record that is not a team.
    state.Teams.assign(std::max<std::size_t>(teams.size(), 1), TeamRecord{});
    for (std::size_t i = 0; i < teams.size(); ++i) {
        state.Teams[i].City = teams[i].first;
        state.Teams[i].Name = teams[i].second;
    }
    state.TeamCount = static_cast<int16_t>(teams.size());
    return state;
}

TEST(Find_Team, TheFirstTeamWhoseTextMatchesExactly)
{
    // Teams 1 and 3 show the same text "A B C" although they differ.
    const ProgramState state =
        Roster_Of({{"Lake City", "Bears"}, {"A B", "C"}, {"lake city", "bears"}, {"A", "B C"}});
    // A team's text is its city, one space and its name, matched exactly including case. When two
    // teams share a text, the lower index wins, so "A B C" finds team 1 and not team 3.
    EXPECT_EQ(Find_Team(state, "Lake City Bears"), 0);
    EXPECT_EQ(Find_Team(state, "lake city bears"), 2);
    EXPECT_EQ(Find_Team(state, "A B C"), 1);
    EXPECT_EQ(Find_Team(state, "Lake City  Bears"), -1);
    EXPECT_EQ(Find_Team(state, "Lake CityBears"), -1);
    EXPECT_EQ(Find_Team(state, ""), -1);
}

TEST(Find_Team, OnlyTheRosterTeamsCount)
{
    ProgramState state; // as New leaves it: one blank record, no team
    EXPECT_EQ(Find_Team(state, " "), -1);
    state = Roster_Of({{"A", "B"}});
    state.Teams.push_back(state.Teams[0]);
    state.Teams[1].City = "X";
    // With TeamCount 1, the second record is not searched. At count 5, both the search and
    // Team_Total stop at the two records that exist.
    EXPECT_EQ(Find_Team(state, "X B"), -1);
    state.TeamCount = 5; // more than the records hold
    EXPECT_EQ(Find_Team(state, "X B"), 1);
    EXPECT_EQ(Team_Total(state), 2);
}

TEST(Sorted_Team_Texts, WithoutRegardToCaseTiesByTheExactText)
{
    const ProgramState state = Roster_Of({{"bravo", "Two"},
                                          {"Alpha", "One"},
                                          {"alpha", "One"},
                                          {"\xE9"
                                           "clair",
                                           "X"},
                                          {"ALPHA", "One"},
                                          {"\xC9"
                                           "clair",
                                           "X"},
                                          {"", "Blank"}});
    // Texts sort without regard to case. Texts that are equal after folding are ordered by their
    // exact bytes, capitals first: "ALPHA" before "Alpha" before "alpha", and 0xC9 before 0xE9. An
    // empty city gives a text starting with a blank, which sorts first.
    const std::vector<std::string> expected = {" Blank",
                                               "ALPHA One",
                                               "Alpha One",
                                               "alpha One",
                                               "bravo Two",
                                               "\xC9"
                                               "clair X",
                                               "\xE9"
                                               "clair X"};
    EXPECT_EQ(Sorted_Team_Texts(state), expected);
}

TEST(Sorted_Position, BeforeTheFirstEntryThatSortsAfter)
{
    const std::vector<std::string> entries = {"-- New Team --", "Alpha One", "Charlie Three"};
    // The third argument is the first index searched, so entries before it stay in front. "bravo
    // Two" falls after "Alpha One" and before "Charlie Three" without regard to case, giving 2. A
    // new entry goes after an equal entry. Past the end, or with a start beyond it, the result is
    // the size, 3.
    EXPECT_EQ(Sorted_Position(entries, "bravo Two", 1), 2u);
    EXPECT_EQ(Sorted_Position(entries, "Aardvark", 1), 1u); // still after the fixed first entry
    EXPECT_EQ(Sorted_Position(entries, "Zulu", 1), 3u);
    EXPECT_EQ(Sorted_Position(entries, "Alpha One", 1), 2u); // after an equal entry
    EXPECT_EQ(Sorted_Position({}, "A"), 0u);
    EXPECT_EQ(Sorted_Position(entries, "A", 9), 3u);
}

} // namespace
} // namespace grv
