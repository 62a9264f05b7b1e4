// Edits of the roster that its commands make, kept apart from the windows
// that start them so that they can be tested without a screen.
#pragma once

#include "model/program_state.h"

namespace grv {

// In every team, the DB rows at depths 2 and 4 change places, and those at
// depths 3 and 5; depths 0, 1 and 6 stay. Running it twice restores the roster.
void Swap_Defensive_Backs(ProgramState& state);

} // namespace grv
