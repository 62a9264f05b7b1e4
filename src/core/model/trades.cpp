/*
 * Builds the entries the trade dialog lists for one team and maps a chosen entry back to a roster
 * slot. Trade_Entries and Trade_Answer both build each slot's text with Trade_Entry_Text and both
 * skip slots whose last name is empty. An answer therefore exists for exactly the texts that were
 * listed.
 */
#include "model/trades.h"

#include "model/tables.h"
#include "model/team_lists.h"
#include "model/text.h"

#include <algorithm>

namespace grv {

std::string Slot_Label(int slot)
{
    if (slot < 0 || slot >= SlotCount)
        return {};
    // The position comes from the slot's quotient by DepthCount and the depth from the remainder
    // plus one: with seven depths, slot 15 is position 2 at depth 2.
    return std::string(Position_Name(slot / DepthCount)) + std::to_string(slot % DepthCount + 1);
}

std::string Trade_Entry_Text(const PlayerRecord& player, int slot)
{
    return player.LastName + ", " + player.FirstName + " (" + Slot_Label(slot) + ")";
}

std::vector<TradeEntry> Trade_Entries(const ProgramState& state, std::string_view teamText)
{
    std::vector<TradeEntry> entries;
    const int team = Find_Team(state, teamText);
    if (team < 0)
        return entries;
    for (int s = 0; s < SlotCount; ++s) {
        const PlayerRecord& player = state.Teams[team].Players[s];
        if (!player.LastName.empty())
            entries.push_back({Trade_Entry_Text(player, s), s});
    }
    // The slot label makes every entry of a team different.
    std::sort(entries.begin(), entries.end(), [](const TradeEntry& a, const TradeEntry& b) {
        return Compare_Sort_Texts(a.Text, b.Text) < 0;
    });
    return entries;
}

int Trade_Answer(const ProgramState& state, std::string_view teamText, std::string_view entry)
{
    const int team = Find_Team(state, teamText);
    if (team < 0)
        return -1;
    for (int s = 0; s < SlotCount; ++s) {
        const PlayerRecord& player = state.Teams[team].Players[s];
        // Only a slot that the list offers can be answered.
        if (!player.LastName.empty() && Trade_Entry_Text(player, s) == entry)
            return team * SlotCount + s;
    }
    return -1;
}

} // namespace grv
