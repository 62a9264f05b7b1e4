#include "model/roster_edits.h"

#include "model/roster.h"

#include <algorithm>

namespace grv {
namespace {

constexpr int DefensiveBacks = 7; // the position DB

} // namespace

void Swap_Defensive_Backs(ProgramState& state)
{
    // A count beyond the records held touches only the records there are.
    const int teams = std::clamp<int>(state.TeamCount, 0, static_cast<int>(state.Teams.size()));
    for (int t = 0; t < teams; ++t) {
        auto& players = state.Teams[static_cast<std::size_t>(t)].Players;
        Swap_Players(players[Slot_Of(DefensiveBacks, 2)], players[Slot_Of(DefensiveBacks, 4)]);
        Swap_Players(players[Slot_Of(DefensiveBacks, 3)], players[Slot_Of(DefensiveBacks, 5)]);
    }
}

} // namespace grv
