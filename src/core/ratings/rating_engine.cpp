#include "ratings/rating_engine.h"

#include "model/text.h"

#include <algorithm>
#include <cstdint>

namespace grv {
namespace {

// The average level of a player under one position's weights: each weight is
// divided by the sum first and then multiplied by the level, in index order.
// A backup counts every term at half value.
double Weighted_Value(const RatingScaleRecord& record, int32_t weightSum,
                      const PlayerRecord& player, bool halved)
{
    double v = 0.0;
    for (int k = 0; k < AttributeCount; ++k) {
        double term = static_cast<double>(record.Weight[k]) / static_cast<double>(weightSum) *
                      static_cast<double>(player.Att[k]);
        if (halved)
            term = term * 0.5;
        v = v + term;
    }
    return v;
}

int32_t Weight_Sum(const RatingScaleRecord& record)
{
    int32_t sum = 0;
    for (const int16_t w : record.Weight)
        sum += w;
    return sum;
}

// Halves to even, capped at 99. Levels of -1, or weights no editor makes,
// can push r far below zero, so it is held inside the 16-bit range.
int16_t Final_Rating(double r)
{
    const double rounded = Round_Half_Even(r);
    if (rounded > 99.0)
        return 99;
    if (rounded < -32768.0)
        return -32768;
    return static_cast<int16_t>(rounded);
}

const TeamRecord* Team_At(const ProgramState& state, int team)
{
    if (team < 0 || static_cast<std::size_t>(team) >= state.Teams.size())
        return nullptr;
    return &state.Teams[static_cast<std::size_t>(team)];
}

} // namespace

int16_t Player_Rating(const ProgramState& state, int team, int slot)
{
    const TeamRecord* record = Team_At(state, team);
    if (record == nullptr || slot < 0 || slot >= SlotCount)
        return 0;
    const RatingScaleRecord& scale = state.RatingScale[static_cast<std::size_t>(slot / DepthCount)];
    const int32_t s = Weight_Sum(scale);
    if (s <= 0)
        return 0;
    const double v =
        Weighted_Value(scale, s, record->Players[static_cast<std::size_t>(slot)], false);
    const double r = v / 15.0 * 100.0;
    return Final_Rating(r);
}

int16_t Team_Position_Rating(const ProgramState& state, int team, int position)
{
    const TeamRecord* record = Team_At(state, team);
    if (record == nullptr || position < 0 || position >= PositionCount)
        return 0;
    const RatingScaleRecord& scale = state.RatingScale[static_cast<std::size_t>(position)];

    // A scale from a file may hold depths no editor makes; clamping keeps the
    // counted rows inside this position's seven.
    const int a = std::clamp<int>(scale.DepthA, 0, DepthCount - 1);
    const int b = std::clamp<int>(scale.DepthB, 0, DepthCount - 1 - a);
    const double m = static_cast<double>(a + 1) * 15.0 + static_cast<double>(b) * 7.5;

    const int32_t s = Weight_Sum(scale);
    if (s <= 0)
        return 0;

    double t = 0.0;
    for (int d = 0; d <= a + b; ++d) {
        const PlayerRecord& player =
            record->Players[static_cast<std::size_t>(Slot_Of(position, d))];
        double p = Weighted_Value(scale, s, player, d > a);
        if (p > 7.0)
            p = p + p * 0.2;
        t = t + p;
    }
    const double r = t / m * 100.0;
    return Final_Rating(r);
}

} // namespace grv
