/*
 * Checks the roster moves on numbered teams whose fields differ from slot to slot. Move_Player
 * swaps a row with its neighbour inside one position and returns the new row, or returns -1 and
 * leaves the team untouched at a position's ends or out of range. Trade_Players exchanges a player
 * with the slot an answer names, counted as team times 70 plus slot, and returns false without
 * changing anything when either side lies outside the teams of TeamCount.
 */
#include "model/roster_moves.h"

#include <gtest/gtest.h>

#include <string>

namespace grv {
namespace {

// A team whose every slot holds a player named after the slot.
TeamRecord Numbered_Team()
{
    TeamRecord team;
    for (int slot = 0; slot < SlotCount; ++slot) {
        team.Players[slot].LastName = "P" + std::to_string(slot);
        team.Players[slot].Number = static_cast<int16_t>(slot);
        team.Players[slot].Face = static_cast<int16_t>(128 + slot);
        // Attributes repeat every 16 slots, but name, number and face still make each row unique,
        // so any misplaced move shows up in the comparison.
        team.Players[slot].Att.fill(static_cast<int16_t>(slot % 16));
    }
    return team;
}

TEST(Move_Player, ExchangesTheRowWithItsNeighbourWithinThePosition)
{
    const TeamRecord before = Numbered_Team();
    TeamRecord team = before;
    constexpr int Lb = 6;
    // Down moves row 3 to row 4 and returns 4; moving it back up returns 3 and must restore the
    // team exactly.
    EXPECT_EQ(Move_Player(team, Lb, 3, MoveDirection::Down), 4);
    EXPECT_EQ(team.Players[Slot_Of(Lb, 4)], before.Players[Slot_Of(Lb, 3)]);
    EXPECT_EQ(team.Players[Slot_Of(Lb, 3)], before.Players[Slot_Of(Lb, 4)]);
    EXPECT_EQ(Move_Player(team, Lb, 4, MoveDirection::Up), 3);
    EXPECT_EQ(team, before);
}

TEST(Move_Player, TheEndsOfThePositionAndRowsOutsideItMoveNothing)
{
    const TeamRecord before = Numbered_Team();
    TeamRecord team = before;
    struct Case
    {
        int Position, Row;
        MoveDirection Direction;
    };
    // Row 6 of QB must not reach RB's row 0, nor row 0 of RB QB's row 6.
    const Case cases[] = {{0, 6, MoveDirection::Down},  {1, 0, MoveDirection::Up},
                          {9, 6, MoveDirection::Down},  {0, 0, MoveDirection::Up},
                          {0, 7, MoveDirection::Up},    {0, -1, MoveDirection::Down},
                          {10, 2, MoveDirection::Down}, {-1, 2, MoveDirection::Up}};
    for (const Case& c : cases) {
        EXPECT_EQ(Move_Player(team, c.Position, c.Row, c.Direction), -1)
            << c.Position << " " << c.Row;
        EXPECT_EQ(team, before);
    }
}

ProgramState Two_Teams()
{
    ProgramState state;
    // Both teams use the same numbering, so the distinct FirstName is what tells a player of team
    // 1 from its twin on team 0.
    state.Teams = {Numbered_Team(), Numbered_Team()};
    for (auto& player : state.Teams[1].Players)
        player.FirstName = "Other";
    state.TeamCount = 2;
    return state;
}

TEST(Trade_Players, ExchangesWithTheSlotTheAnswerNames)
{
    ProgramState state = Two_Teams();
    const ProgramState before = state;
    // Team 1, slot 40: 1 * 70 + 40.
    EXPECT_TRUE(Trade_Players(state, 0, 5, 110));
    EXPECT_EQ(state.Teams[0].Players[5], before.Teams[1].Players[40]);
    EXPECT_EQ(state.Teams[1].Players[40], before.Teams[0].Players[5]);
    // Within the same team and position, and with the player itself.
    EXPECT_TRUE(Trade_Players(state, 1, 40, 1 * 70 + 41));
    EXPECT_EQ(state.Teams[1].Players[41], before.Teams[0].Players[5]);
    const ProgramState now = state;
    // Answer 73 is team 1, slot 3, the source itself: the call still succeeds and nothing changes.
    EXPECT_TRUE(Trade_Players(state, 1, 3, 73));
    EXPECT_EQ(state.Teams, now.Teams);
}

TEST(Trade_Players, AnAnswerOutsideTheRosterChangesNothing)
{
    ProgramState state = Two_Teams();
    state.Teams.emplace_back(); // a record beyond TeamCount is no team
    const ProgramState before = state;
    const int answers[] = {-1, -2, 2 * 70, 2 * 70 + 3, 1000000};
    for (int answer : answers) {
        EXPECT_FALSE(Trade_Players(state, 0, 0, answer)) << answer;
        EXPECT_EQ(state.Teams, before.Teams);
    }
    EXPECT_FALSE(Trade_Players(state, 2, 0, 0));
    EXPECT_FALSE(Trade_Players(state, 0, 70, 0));
    EXPECT_FALSE(Trade_Players(state, -1, 0, 0));
    EXPECT_EQ(state.Teams, before.Teams);
}

} // namespace
} // namespace grv
