/*
 * Exchanges players within one team or across the roster, both through Swap_Players. Trade_Players
 * checks both teams against Team_Total, so records beyond the team count are never touched.
 */
#include "model/roster_moves.h"

#include "model/roster.h"
#include "model/team_lists.h"

namespace grv {

int Move_Player(TeamRecord& team, int position, int row, MoveDirection direction)
{
    if (position < 0 || position >= PositionCount || row < 0 || row >= DepthCount)
        return -1;
    const int target = direction == MoveDirection::Up ? row - 1 : row + 1;
    if (target < 0 || target >= DepthCount)
        return -1;
    Swap_Players(team.Players[Slot_Of(position, row)], team.Players[Slot_Of(position, target)]);
    return target;
}

bool Trade_Players(ProgramState& state, int team, int slot, int answer)
{
    const int total = Team_Total(state);
    if (answer < 0 || team < 0 || team >= total || slot < 0 || slot >= SlotCount)
        return false;
    // Example: answer 145 gives team 2, slot 5. The modulo always yields a slot 0..69, so only the
    // team needs checking.
    const int otherTeam = answer / SlotCount;
    const int otherSlot = answer % SlotCount;
    if (otherTeam >= total)
        return false;
    Swap_Players(state.Teams[team].Players[slot], state.Teams[otherTeam].Players[otherSlot]);
    return true;
}

} // namespace grv
