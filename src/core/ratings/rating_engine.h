// Player and depth-chart ratings on the 0..99 scale under the rating scale.
#pragma once

#include "model/program_state.h"

#include <cstdint>

namespace grv {

// The rating of Teams(team).Players(slot) under RatingScale(slot / 7).
int16_t Player_Rating(const ProgramState& state, int team, int slot);

// The rating of a team's depth chart at one position under RatingScale(position).
int16_t Team_Position_Rating(const ProgramState& state, int team, int position);

} // namespace grv
