#include "model/roster_edits.h"

#include "fixtures/roster_fixture.h"

#include <gtest/gtest.h>

namespace grv {
namespace {

// The slot whose player a slot holds after one swap: DB rows 3 and 5, 4 and 6.
int Source_Of(int slot)
{
    switch (slot) {
    case 51:
        return 53;
    case 52:
        return 54;
    case 53:
        return 51;
    case 54:
        return 52;
    default:
        return slot;
    }
}

TEST(Swap_Defensive_Backs, SwapsTheMiddleRowsOfEveryTeamAndTwiceRestores)
{
    const ProgramState before = Fixture_Roster(3);
    ProgramState state = before;
    Swap_Defensive_Backs(state);
    for (int t = 0; t < 3; ++t)
        for (int slot = 0; slot < SlotCount; ++slot)
            EXPECT_EQ(state.Teams[t].Players[slot], before.Teams[t].Players[Source_Of(slot)])
                << "team " << t << " slot " << slot;
    EXPECT_EQ(state.GeneralInformation, before.GeneralInformation);

    Swap_Defensive_Backs(state);
    EXPECT_TRUE(state.Teams == before.Teams);
}

TEST(Swap_Defensive_Backs, TouchesOnlyTheTeamsOfTheCount)
{
    // Define Teams may leave records beyond the count; a count beyond the
    // records must not reach past them.
    ProgramState state = Fixture_Roster(3);
    state.TeamCount = 2;
    const ProgramState before = state;
    Swap_Defensive_Backs(state);
    EXPECT_FALSE(state.Teams[1] == before.Teams[1]);
    EXPECT_TRUE(state.Teams[2] == before.Teams[2]);

    state.TeamCount = 5;
    Swap_Defensive_Backs(state);
    EXPECT_EQ(state.Teams.size(), 3u);

    ProgramState empty;
    empty.Teams[0] = Fixture_Team(1);
    const TeamRecord blank = empty.Teams[0];
    Swap_Defensive_Backs(empty);
    EXPECT_TRUE(empty.Teams[0] == blank);
}

} // namespace
} // namespace grv
