// The two extra teams of the 32-team images (Sega Gridvane III and SNES
// Gridvane III): after the 30 league teams come the free agents and the old
// timers, which the export wizard never maps and whose texts the image does
// not keep for them.
#pragma once

#include "model/records.h"

#include <vector>

namespace grv {

inline constexpr int LeagueTeamCount = 30; // image teams 0..29, also the wizard's rows
inline constexpr int FreeAgentsTeam = 30;
inline constexpr int OldTimersTeam = 31;
inline constexpr int ExtraTeamsRosterCount = 32; // league teams and the two extra teams

// Gives teams 30 and 31 of a 32-team roster their fixed texts; their players
// and every other team stay as they are.
inline void Set_Extra_Team_Texts(std::vector<TeamRecord>& teams)
{
    if (teams.size() < static_cast<std::size_t>(ExtraTeamsRosterCount))
        return;
    TeamRecord& freeAgents = teams[FreeAgentsTeam];
    freeAgents.City = "[Free";
    freeAgents.Name = "Agents]";
    freeAgents.Abbreviation = "F.A";
    freeAgents.ScheduleName.clear();
    TeamRecord& oldTimers = teams[OldTimersTeam];
    oldTimers.City = "[Old";
    oldTimers.Name = "Timers]";
    oldTimers.Abbreviation = "OLD";
    oldTimers.ScheduleName.clear();
}

} // namespace grv
