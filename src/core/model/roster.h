// New (the empty roster), the player swap and the two text splitters that
// several commands share.
#pragma once

#include "model/program_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace grv {

struct CalendarDate
{
    int Year = 0;  // four digits
    int Month = 0; // 1..12
    int Day = 0;   // 1..31
};

// Today's local date.
CalendarDate Today();

// The general information New leaves: "ANONYMOUS", dated today.
GeneralInformationRecord New_General_Information(const CalendarDate& today);

// Empties the roster: one blank team, TeamCount 0, no data file, "ANONYMOUS"
// dated today. Everything else in the state is kept.
void New_Roster(ProgramState& state, const CalendarDate& today);
inline void New_Roster(ProgramState& state)
{
    New_Roster(state, Today());
}

// A roster read whole, aside from the one in use.
struct ReadRoster
{
    std::vector<TeamRecord> Teams;
    int16_t TeamCount = 0;
    GeneralInformationRecord GeneralInformation;
};

// Puts a roster read whole in place of the current one, as New followed by
// the read leaves it: no data file, then the read's teams, count and general
// information. Teams keeps at least the one blank record.
void Replace_Roster(ProgramState& state, ReadRoster read);

void Swap_Players(PlayerRecord& a, PlayerRecord& b);

// The part after / before the last occurrence of separator; the whole text
// when it does not occur.
std::string Right_Of_Last(std::string_view text, std::string_view separator);
std::string Left_Of_Last(std::string_view text, std::string_view separator);

// The team's display text: City, one blank, Name.
std::string Team_Display_Text(const TeamRecord& team);

} // namespace grv
