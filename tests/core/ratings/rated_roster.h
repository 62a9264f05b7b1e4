// Rosters whose position ratings a test sets directly: under Two_Level_Scale
// a team's rating at a position depends only on its starter's RS and RP.
#pragma once

#include "model/program_state.h"
#include "ratings/rating_engine.h"

#include <gtest/gtest.h>
#include <string>

namespace grv::testing {

// Every position: weights RS 1 and RP 1, one starter, no backups.
inline RatingScaleArray Two_Level_Scale()
{
    RatingScaleArray scale{};
    for (RatingScaleRecord& record : scale) {
        record.Weight[0] = 1;
        record.Weight[1] = 1;
    }
    return scale;
}

// count teams "City<t> Name<t>" (abbreviation "T<t>"), every slot named, every level 0.
inline ProgramState Rated_Roster(int count)
{
    ProgramState state;
    state.Teams.assign(static_cast<std::size_t>(count > 0 ? count : 1), TeamRecord{});
    state.TeamCount = static_cast<int16_t>(count);
    state.RatingScale = Two_Level_Scale();
    for (int t = 0; t < count; ++t) {
        TeamRecord& team = state.Teams[static_cast<std::size_t>(t)];
        team.City = "City" + std::to_string(t);
        team.Name = "Name" + std::to_string(t);
        team.Abbreviation = "T" + std::to_string(t);
        for (int s = 0; s < SlotCount; ++s) {
            team.Players[static_cast<std::size_t>(s)].FirstName = "F" + std::to_string(s);
            team.Players[static_cast<std::size_t>(s)].LastName = "L" + std::to_string(s);
        }
    }
    return state;
}

// Gives the team's starter at position the RS and RP levels (-1..15) that
// rate the position at rating under Two_Level_Scale.
inline void Set_Position_Rating(ProgramState& state, int team, int position, int rating)
{
    PlayerRecord& starter = state.Teams[static_cast<std::size_t>(team)]
                                .Players[static_cast<std::size_t>(Slot_Of(position, 0))];
    for (int16_t a = -1; a <= 15; ++a) {
        for (int16_t b = a; b <= 15; ++b) {
            starter.Att[0] = a;
            starter.Att[1] = b;
            if (Team_Position_Rating(state, team, position) == rating)
                return;
        }
    }
    FAIL() << "no levels rate a position at " << rating;
}

} // namespace grv::testing
