// The roster editor's exchanges of players: a move one row up or down within
// a position, and a trade with any slot of the roster.
#pragma once

#include "model/program_state.h"

namespace grv {

enum class MoveDirection { Up, Down };

// Exchanges the player at row (0..6) of position with the row above or below
// it, and answers the row the player now stands in; -1 when nothing moved
// (the top row moving up, the bottom row moving down, or no such row).
int Move_Player(TeamRecord& team, int position, int row, MoveDirection direction);

// The trade dialog's answer is team * 70 + slot. Exchanges that player with
// the slot of team; false, with nothing changed, when either lies outside the
// roster's teams 0..TeamCount-1 or their 70 slots.
bool Trade_Players(ProgramState& state, int team, int slot, int answer);

} // namespace grv
