/*
 * Checks the two rating functions against worked numbers. Player_Rating turns one player's
 * attribute levels into a rating through the weights of his slot's position. Team_Position_Rating
 * combines the rows of a position's depth chart into one rating. The helpers build a one-team
 * state whose only nonzero scale record is the position under test, so reading the wrong record or
 * the wrong slots changes the result. Each parameterised case carries its arithmetic in its What
 * text, which gtest also prints when the case fails.
 */
#include "ratings/rating_engine.h"

#include "fixtures/roster_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace grv {
namespace {

using Levels = std::vector<int16_t>;

// A state of one team whose every level is fill, with the given weights at
// one position (the rest of the scale zero).
ProgramState One_Team(int position, const std::vector<int16_t>& weights, int16_t fill = 0)
{
    ProgramState state;
    state.TeamCount = 1;
    // Filling every level first gives slots that a case does not set a known value; with fill 15,
    // a stray read raises the result.
    for (PlayerRecord& player : state.Teams[0].Players)
        player.Att.fill(fill);
    RatingScaleRecord& record = state.RatingScale[static_cast<std::size_t>(position)];
    for (std::size_t k = 0; k < weights.size(); ++k)
        record.Weight[k] = weights[k];
    return state;
}

// Sets only the first levels.size() attributes of team 0's slot; the later attributes keep the
// fill.
void Set_Levels(ProgramState& state, int slot, const Levels& levels)
{
    PlayerRecord& player = state.Teams[0].Players[static_cast<std::size_t>(slot)];
    for (std::size_t k = 0; k < levels.size(); ++k)
        player.Att[k] = levels[k];
}

// The fixture's scale is all zero, so every weight sum is zero, and each slot and position rates 0
// rather than dividing by zero.
TEST(RatingEngine, EveryRatingIsZeroUnderAnAllZeroScale)
{
    const ProgramState state = Fixture_Roster(4);
    for (int team = 0; team < 4; ++team) {
        for (int slot = 0; slot < SlotCount; ++slot)
            EXPECT_EQ(Player_Rating(state, team, slot), 0) << team << " " << slot;
        for (int position = 0; position < PositionCount; ++position)
            EXPECT_EQ(Team_Position_Rating(state, team, position), 0) << team << " " << position;
    }
}

struct PlayerCase
{
    const char* What;
    std::vector<int16_t> Weights;
    Levels Att;
    int16_t Expected;
};
void PrintTo(const PlayerCase& c, std::ostream* os)
{
    *os << c.What;
}

class PlayerRatingCases : public testing::TestWithParam<PlayerCase>
{
};

TEST_P(PlayerRatingCases, RatesTheQuarterback)
{
    const PlayerCase& c = GetParam();
    // Slot 3 lies within the QB rows, so the position 0 scale is the one that applies.
    ProgramState state = One_Team(0, c.Weights);
    Set_Levels(state, 3, c.Att);
    EXPECT_EQ(Player_Rating(state, 0, 3), c.Expected) << c.What;
}

// As the cases work out, the rating is 100 × (Σ w·v / Σ w) / 15, rounded half to even and capped
// at 99. Level 14 alone gives 14/15 × 100 = 93.3, which becomes 93. Weights {1,7} with levels
// {5,10} give 75/8 = 9.375, then 62.5, which rounds to 62. The unused-weights case gives (15 +
// 0)/2 = 7.5, so 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerRatingCases,
    testing::Values(PlayerCase{"RS only, level 15: r = 100 is capped", {1}, {15}, 99},
                    PlayerCase{"RS only, level 14", {1}, {14}, 93},
                    PlayerCase{"RS only, level 0", {1}, {0}, 0},
                    PlayerCase{"every level 15 under any weights",
                               {3, 0, 7, 1, 0, 0, 2, 9, 0, 4, 15},
                               Levels(11, 15),
                               99},
                    PlayerCase{"weights of unused attributes still count",
                               {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
                               {15},
                               50},
                    PlayerCase{"r = 62.5 rounds to even", {1, 7}, {5, 10}, 62},
                    PlayerCase{"the weight is divided by the sum before it multiplies the level",
                               {1, 8, 15},
                               {7, 7, 0},
                               17},
                    PlayerCase{"v is divided by 15 before the times 100", {0, 1, 7}, {0, 6, 9}, 57},
                    PlayerCase{"a level of -1 rates below zero", {1}, {-1}, -7},
                    PlayerCase{"a weight sum of zero rates 0", {5, -5}, {15, 0}, 0},
                    PlayerCase{"a negative weight sum rates 0", {-1}, {15}, 0},
                    PlayerCase{"values no editor makes stay inside 16 bits",
                               {32767, -32766},
                               {-32768, 32767},
                               -32768}),
    [](const testing::TestParamInfo<PlayerCase>& info) {
        // Cases are named by index because the What texts hold spaces and symbols that gtest test
        // names do not accept.
        return "Case" + std::to_string(info.index);
    });

TEST(RatingEngine, PlayerRatingUsesTheScaleOfTheSlotsPosition)
{
    // Slot 13 with RS 12 under the RS-only RB scale gives 12/15 × 100 = 80. Slot 14 with RP 6
    // under the RP-only WR scale gives 40.
    ProgramState state = One_Team(1, {1}); // RB: RS only
    state.RatingScale[2].Weight[1] = 1;    // WR: RP only
    Set_Levels(state, 6, {15, 15});        // last QB row: QB scale is zero
    Set_Levels(state, 7, {15, 0});         // first RB row
    Set_Levels(state, 13, {12, 0});        // last RB row
    Set_Levels(state, 14, {15, 6});        // first WR row
    EXPECT_EQ(Player_Rating(state, 0, 6), 0);
    EXPECT_EQ(Player_Rating(state, 0, 7), 99);
    EXPECT_EQ(Player_Rating(state, 0, 13), 80);
    EXPECT_EQ(Player_Rating(state, 0, 14), 40);
}

struct DepthCase
{
    const char* What;
    int16_t DepthA;
    int16_t DepthB;
    std::vector<int16_t> Weights;
    std::vector<Levels> Rows; // rows 0.. of the position, top first
    int16_t Expected;
};
void PrintTo(const DepthCase& c, std::ostream* os)
{
    *os << c.What;
}

class PositionRatingCases : public testing::TestWithParam<DepthCase>
{
};

// Rated at LB (slots 42..48), with the neighbouring positions at level 15 so
// that a read outside the seven rows would show.
TEST_P(PositionRatingCases, RatesTheLinebackers)
{
    const DepthCase& c = GetParam();
    ProgramState state = One_Team(6, c.Weights, 15);
    state.RatingScale[6].DepthA = c.DepthA;
    state.RatingScale[6].DepthB = c.DepthB;
    // Zeroing all seven LB rows first makes rows a case leaves out count as 0 rather than as the
    // fill of 15.
    for (int d = 0; d < DepthCount; ++d)
        Set_Levels(state, Slot_Of(6, d), Levels(AttributeCount, 0));
    for (std::size_t d = 0; d < c.Rows.size(); ++d)
        Set_Levels(state, Slot_Of(6, static_cast<int>(d)), c.Rows[d]);
    EXPECT_EQ(Team_Position_Rating(state, 0, 6), c.Expected) << c.What;
}

// A row's value is its weighted mean level, times 1.2 when it exceeds 7.0 (7.5 becomes 9.0). The
// top 1 + DepthA rows count whole, and the next DepthB rows count at half, against a maximum of 15
// or 7.5 each. Backup case: 12.0 + 5.0 = 17 over 22.5 gives 75.6, so 76. Depths 2 and 9 use three
// whole rows and four half rows: 63 over 75 gives 84.
INSTANTIATE_TEST_SUITE_P(
    Cases, PositionRatingCases,
    testing::Values(
        DepthCase{"a starter of exactly 7.0 earns no bonus", 0, 0, {1}, {{7}}, 47},
        DepthCase{"7.5 earns the bonus: 9.0", 0, 0, {1, 1}, {{15, 0}}, 60},
        DepthCase{"15 becomes 18.0, r = 120 is capped", 0, 0, {1}, {{15}}, 99},
        DepthCase{"a backup counts at half value", 0, 1, {1}, {{10}, {10}}, 76},
        DepthCase{"a halved backup above 7.0 earns the bonus", 0, 1, {1}, {{0}, {15}}, 40},
        DepthCase{"a halved backup of exactly 7.0 earns none", 0, 1, {1}, {{0}, {14}}, 31},
        DepthCase{"r = 62.5 rounds to even", 0, 0, {1, 15}, {{5, 8}}, 62},
        DepthCase{"r = 63.5 rounds to even", 0, 0, {1, 15}, {{7, 8}}, 64},
        DepthCase{"rows below the counted ones do not count", 1, 0, {1}, {{6}, {6}, {15}}, 40},
        DepthCase{"all seven rows count when DepthA + DepthB = 6",
                  3,
                  3,
                  {1},
                  {{15}, {15}, {15}, {15}, {0}, {0}, {15}},
                  98},
        DepthCase{"empty rows of -1 rate below zero", 1, 1, {1}, {{-1}, {-1}, {-1}}, -7},
        DepthCase{"a weight sum of zero rates 0", 0, 0, {3, -3}, {{15}}, 0},
        DepthCase{"DepthA beyond the seven rows is held at 6",
                  20,
                  0,
                  {1},
                  {{8}, {8}, {8}, {8}, {8}, {8}, {0}},
                  55},
        DepthCase{"DepthB is held so that the rows stay within seven",
                  2,
                  9,
                  {1},
                  {{15}, {15}, {15}, {0}, {0}, {0}, {15}},
                  84},
        DepthCase{"negative depths count as zero", -4, -2, {1}, {{10}}, 80}),
    [](const testing::TestParamInfo<DepthCase>& info) {
        return "Case" + std::to_string(info.index);
    });

TEST(RatingEngine, PunterRatingCountsExactlyTheLastSevenSlots)
{
    // P is the last position: with every row counted the chart ends at slot 69.
    ProgramState state = One_Team(9, {1}, 0);
    for (int d = 0; d < DepthCount; ++d)
        Set_Levels(state, Slot_Of(9, d), {8});
    // DepthA 6 already covers all seven rows, so DepthB 6 adds nothing here.
    state.RatingScale[9].DepthA = 6;
    state.RatingScale[9].DepthB = 6;
    EXPECT_EQ(Team_Position_Rating(state, 0, 9), 64); // 7 x 9.6 over M = 105
    state.RatingScale[9].DepthA = 0;
    EXPECT_EQ(Team_Position_Rating(state, 0, 9), 56); // 9.6 + 6 x 4.0 over M = 60
}

TEST(RatingEngine, IndicesOutsideTheRosterRateZero)
{
    // Under fill 15, team 0 rates 99. A team past TeamCount 1, a slot outside 0..69 and a position
    // outside 0..9 each rate 0.
    ProgramState state = One_Team(0, {1}, 15);
    EXPECT_EQ(Player_Rating(state, 0, 0), 99);
    EXPECT_EQ(Player_Rating(state, 1, 0), 0);
    EXPECT_EQ(Player_Rating(state, -1, 0), 0);
    EXPECT_EQ(Player_Rating(state, 0, 70), 0);
    EXPECT_EQ(Player_Rating(state, 0, -1), 0);
    EXPECT_EQ(Team_Position_Rating(state, 0, 0), 99);
    EXPECT_EQ(Team_Position_Rating(state, 1, 0), 0);
    EXPECT_EQ(Team_Position_Rating(state, 0, 10), 0);
    EXPECT_EQ(Team_Position_Rating(state, 0, -1), 0);
}

} // namespace
} // namespace grv
