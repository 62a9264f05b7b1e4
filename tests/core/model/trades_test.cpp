/*
 * Tests the trade list. Slot_Label names a player slot by position and depth. Trade_Entries lists
 * a team's players as sorted entries, choosing the team by its shown text, and Trade_Answer turns
 * a chosen entry back into one number for team and slot. The helpers build teams without players
 * and fill only the names a test needs, so every listed entry comes from a Set call.
 */
#include "model/trades.h"

#include <gtest/gtest.h>

namespace grv {
namespace {

TEST(Slot_Label, NamesThePositionAndTheDepthFromOne)
{
    // Slots run in ten groups of seven: slot / 7 picks the position and slot % 7 + 1 gives the
    // depth. So 15 is WR2, since 15 = 2 * 7 + 1, and 56 is K1. Slots outside 0 to 69 give an empty
    // label.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "QB1"},  {6, "QB7"},  {7, "RB1"},  {15, "WR2"}, {27, "TE7"},
        {28, "OL1"}, {41, "DL7"}, {42, "LB1"}, {55, "DB7"}, {56, "K1"},
        {63, "P1"},  {69, "P7"},  {-1, ""},    {70, ""},    {32767, ""}};
    for (const auto& [slot, label] : cases)
        EXPECT_EQ(Slot_Label(slot), label) << slot;
}

// Teams "City<t> Name<t>" without players; the test fills the slots it needs.
ProgramState Empty_Teams(int count)
{
    // assign replaces the default blank record, leaving exactly count teams.
    ProgramState state;
    state.Teams.assign(static_cast<std::size_t>(count), TeamRecord{});
    state.TeamCount = static_cast<int16_t>(count);
    for (int t = 0; t < count; ++t) {
        state.Teams[t].City = "City" + std::to_string(t);
        state.Teams[t].Name = "Name" + std::to_string(t);
    }
    return state;
}

void Set(ProgramState& state, int team, int slot, std::string first, std::string last)
{
    state.Teams[team].Players[slot].FirstName = std::move(first);
    state.Teams[team].Players[slot].LastName = std::move(last);
}

// Keeps only the entry texts, so the lists compare as plain strings.
std::vector<std::string> Texts(const std::vector<TradeEntry>& entries)
{
    std::vector<std::string> texts;
    for (const TradeEntry& e : entries)
        texts.push_back(e.Text);
    return texts;
}

TEST(Trade_Entries, ListEveryLastNameSortedWithoutRegardToCase)
{
    ProgramState state = Empty_Teams(2);
    Set(state, 1, 15, "Tom", "Miller");
    Set(state, 1, 0, "Ann", "adams");
    Set(state, 1, 1, "Bo", "Adams");
    Set(state, 1, 63, "", "Zorn");   // last name only: listed, two blanks before "("
    Set(state, 1, 8, "Solo", "");    // first name only: not listed
    Set(state, 1, 30, "  ", "Kent"); // blanks count as a name
    // Entries read "Last, First (Label)". A blank first name keeps its blanks, so "  " gives
    // "Kent," followed by four blanks. Case is folded over the whole text, so "adams, Ann" comes
    // before "Adams, Bo" because "ann" sorts before "bo"; the exact-byte tie-break is never
    // reached.
    const std::vector<TradeEntry> entries = Trade_Entries(state, "City1 Name1");
    const std::vector<std::string> expected = {"adams, Ann (QB1)", "Adams, Bo (QB2)",
                                               "Kent,    (OL3)", "Miller, Tom (WR2)",
                                               "Zorn,  (P1)"};
    EXPECT_EQ(Texts(entries), expected);
    ASSERT_EQ(entries.size(), 5u);
    // Slot keeps each entry's own slot, whatever its place in the sorted list.
    EXPECT_EQ(entries[1].Slot, 1);
    EXPECT_EQ(entries[4].Slot, 63);

    EXPECT_TRUE(Trade_Entries(state, "City0 Name0").empty()) << "a team without last names";
    EXPECT_TRUE(Trade_Entries(state, "Nowhere Team").empty());
}

TEST(Trade_Answer, IsTeamTimesSeventyPlusTheSlotOfTheEntry)
{
    ProgramState state = Empty_Teams(4);
    Set(state, 3, 15, "Tom", "Miller");
    Set(state, 0, 0, "Ann", "Lee");
    Set(state, 2, 69, "", "Punter");
    // The answer is the team index times 70 plus the slot: team 3, slot 15 gives 225, and team 2,
    // slot 69 gives 209.
    EXPECT_EQ(Trade_Answer(state, "City3 Name3", "Miller, Tom (WR2)"), 225);
    EXPECT_EQ(Trade_Answer(state, "City0 Name0", "Lee, Ann (QB1)"), 0);
    EXPECT_EQ(Trade_Answer(state, "City2 Name2", "Punter,  (P7)"), 209);
}

TEST(Trade_Answer, NeverNamesASlotThatWasNotListed)
{
    ProgramState state = Empty_Teams(2);
    Set(state, 1, 8, "Solo", "");
    Set(state, 1, 9, "Tom", "Miller");
    // The answer is looked up among the listed texts, so any text Trade_Entries would not list
    // gives -1.
    EXPECT_EQ(Trade_Answer(state, "City1 Name1", ", Solo (RB2)"), -1) << "first name only";
    EXPECT_EQ(Trade_Answer(state, "City1 Name1", ""), -1) << "nothing selected";
    EXPECT_EQ(Trade_Answer(state, "City0 Name0", "Miller, Tom (RB3)"), -1) << "another team";
    EXPECT_EQ(Trade_Answer(state, "Nowhere Team", "Miller, Tom (RB3)"), -1);
    // A record beyond the count is not a team of the roster.
    state.TeamCount = 1;
    EXPECT_EQ(Trade_Answer(state, "City1 Name1", "Miller, Tom (RB3)"), -1);
    EXPECT_TRUE(Trade_Entries(state, "City1 Name1").empty());
    // Nor does a count beyond the records reach past them.
    state.TeamCount = 9;
    EXPECT_EQ(Trade_Answer(state, "City1 Name1", "Miller, Tom (RB3)"), 79);
}

TEST(Trade_Answer, TwoTeamsOfOneTextAnswerForTheFirst)
{
    ProgramState state = Empty_Teams(3);
    state.Teams[2].City = "City0";
    state.Teams[2].Name = "Name0";
    Set(state, 0, 3, "Ann", "Lee");
    Set(state, 2, 3, "Ann", "Lee");
    Set(state, 2, 4, "Bo", "Kim");
    // Teams 0 and 2 share a text, and only the first is listed, so team 2's own player Kim gives
    // -1.
    EXPECT_EQ(Texts(Trade_Entries(state, "City0 Name0")),
              std::vector<std::string>{"Lee, Ann (QB4)"});
    EXPECT_EQ(Trade_Answer(state, "City0 Name0", "Lee, Ann (QB4)"), 3);
    EXPECT_EQ(Trade_Answer(state, "City0 Name0", "Kim, Bo (QB5)"), -1);
}

} // namespace
} // namespace grv
