// New (the empty roster), the player swap and the two text splitters that
// several commands share.
#pragma once

#include "model/program_state.h"

#include <string>
#include <string_view>

namespace grv {

struct CalendarDate
{
    int Year = 0;  // four digits
    int Month = 0; // 1..12
    int Day = 0;   // 1..31
};

// Today's local date.
CalendarDate Today();

// Empties the roster: one blank team, TeamCount 0, no data file, "ANONYMOUS"
// dated today. Everything else in the state is kept.
void New_Roster(ProgramState& state, const CalendarDate& today);
inline void New_Roster(ProgramState& state) { New_Roster(state, Today()); }

void Swap_Players(PlayerRecord& a, PlayerRecord& b);

// The part after / before the last occurrence of separator; the whole text
// when it does not occur.
std::string Right_Of_Last(std::string_view text, std::string_view separator);
std::string Left_Of_Last(std::string_view text, std::string_view separator);

// The team's display text: City, one blank, Name.
std::string Team_Display_Text(const TeamRecord& team);

} // namespace grv
