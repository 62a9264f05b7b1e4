// Define Teams' rules: which four texts may become a team, and adding a team
// or changing the texts of one in place. Teams are never removed or reordered.
#pragma once

#include "model/program_state.h"

#include <string>

namespace grv {

struct TeamTexts
{
    std::string City;
    std::string Name;
    std::string Abbreviation;
    std::string ScheduleName;
};

enum class TeamRefusal {
    None,
    EmptyField,     // one of the four texts is empty (a blank is not empty)
    CityNotALetter, // the city does not begin with a letter a..z of either case
    AlreadyExists,  // another team has the same city and name, run together, any case
    RosterFull,     // no room for another team in the 16-bit team count
};

// The first rule the texts break, in the order above; except names the team
// being edited (it is not compared with itself), -1 for a new team.
TeamRefusal Check_Team_Texts(const ProgramState& state, const TeamTexts& texts, int except);

// The message and its title for a refusal (the code page's texts).
const char* Refusal_Message(TeamRefusal refusal);
const char* Refusal_Title(TeamRefusal refusal);

// Appends a blank team with the four texts at index TeamCount and counts it;
// with TeamCount 0 the one blank record the empty roster holds is filled.
// Answers the new team's index.
int Add_Team(ProgramState& state, const TeamTexts& texts);

// The four texts of team index, as given; its players stay.
void Change_Team_Texts(ProgramState& state, int index, const TeamTexts& texts);

} // namespace grv
