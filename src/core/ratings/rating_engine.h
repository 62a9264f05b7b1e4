// Player and depth-chart ratings on the 0..99 scale under the rating scale.
#pragma once

#include "model/program_state.h"

#include <cstdint>

namespace grv {

// Ratings are 0..99 for levels 0..15, lower with levels of -1; a weight sum
// of 0 or less rates 0, and so does a team, slot or position outside the roster.

// The rating of Teams(team).Players(slot) under RatingScale(slot / 7).
int16_t Player_Rating(const ProgramState& state, int team, int slot);

// The rating of a team's depth chart at one position under RatingScale(position).
// Depths that a file may hold beyond the seven rows are held within them.
int16_t Team_Position_Rating(const ProgramState& state, int team, int position);

} // namespace grv
