// What the trade dialog offers and answers: the label of a slot (QB1 .. P7),
// the player entries of a team, and the answer for a chosen entry,
// team * 70 + slot. The dialog itself changes nothing in the roster.
#pragma once

#include "model/program_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace grv {

// The position of slot \ 7 and the depth (slot mod 7) + 1: slot 0 "QB1",
// slot 15 "WR2", slot 69 "P7"; the empty text for a slot outside 0..69.
std::string Slot_Label(int slot);

// LastName & ", " & FirstName & " (" & Slot_Label & ")": "Miller, Tom (WR2)".
std::string Trade_Entry_Text(const PlayerRecord& player, int slot);

struct TradeEntry
{
    std::string Text;
    int Slot = 0;
};

// The entries of every slot of the team shown by teamText (the first team,
// in index order, whose City & " " & Name equals it) that has a last name,
// in the order of every sorted list; none when no team shows that text.
std::vector<TradeEntry> Trade_Entries(const ProgramState& state, std::string_view teamText);

// team * 70 + slot of the first slot of that team whose entry equals entry;
// -1 when the team or such a slot does not exist, so that an answer never
// names a slot that was not listed.
int Trade_Answer(const ProgramState& state, std::string_view teamText, std::string_view entry);

} // namespace grv
