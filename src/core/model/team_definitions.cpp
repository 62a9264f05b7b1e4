/*
 * Checks the four texts Define Teams collects and stores them, either in a new team appended at
 * the end or in an existing team in place. Add_Team and Change_Team_Texts store whatever they are
 * given, so Check_Team_Texts must come first. Its checks run in the order of the refusal codes,
 * and the first rule broken is the answer.
 */
#include "model/team_definitions.h"

#include "model/team_lists.h"
#include "model/text.h"

#include <limits>

namespace grv {

TeamRefusal Check_Team_Texts(const ProgramState& state, const TeamTexts& texts, int except)
{
    if (texts.City.empty() || texts.Name.empty() || texts.Abbreviation.empty() ||
        texts.ScheduleName.empty())
        return TeamRefusal::EmptyField;
    // By character code: accented letters, digits, blanks and signs are refused.
    const char first = Lower_Char(texts.City.front());
    // Lower_Char turns 'A'..'Z' into 'a'..'z', so one range test covers both cases.
    if (first < 'a' || first > 'z')
        return TeamRefusal::CityNotALetter;
    // The key joins city and name with no blank, so "Bay" + "Hawks" and "Ba" + "yHawks" count as
    // the same team.
    const std::string key = Lower_Case(texts.City + texts.Name);
    const int total = Team_Total(state);
    for (int i = 0; i < total; ++i) {
        // except skips the team being edited; with -1 no index matches, so every team is compared.
        if (i != except && Lower_Case(state.Teams[i].City + state.Teams[i].Name) == key)
            return TeamRefusal::AlreadyExists;
    }
    // Only a new team can be refused for room: once TeamCount reaches 32767, one more would
    // overflow int16_t.
    if (except < 0 && state.TeamCount >= std::numeric_limits<int16_t>::max())
        return TeamRefusal::RosterFull;
    return TeamRefusal::None;
}

const char* Refusal_Message(TeamRefusal refusal)
{
    switch (refusal) {
    case TeamRefusal::EmptyField:
        return "You must fill in all the fields.";
    case TeamRefusal::CityNotALetter:
        return "The city must begin with a letter.";
    case TeamRefusal::AlreadyExists:
        return "That team already exists!";
    case TeamRefusal::RosterFull:
        return "The roster cannot hold another team.";
    case TeamRefusal::None:
        break;
    }
    // None has no message and gives empty text.
    return "";
}

const char* Refusal_Title(TeamRefusal refusal)
{
    return refusal == TeamRefusal::AlreadyExists ? "Whoops!" : "Read Me";
}

int Add_Team(ProgramState& state, const TeamTexts& texts)
{
    // With TeamCount 0 and one blank record, resize(0) drops it and push_back makes a fresh one at
    // index 0, so TeamCount becomes 1. Records beyond the count are dropped the same way.
    const int index = Team_Total(state);
    // With no team yet, the empty roster's one blank record becomes the first
    // team; it is made afresh, so that it too is exported nowhere until placed.
    state.Teams.resize(index);
    state.Teams.push_back(Unplaced_Team());
    Change_Team_Texts(state, index, texts);
    state.TeamCount = static_cast<int16_t>(index + 1);
    return index;
}

void Change_Team_Texts(ProgramState& state, int index, const TeamTexts& texts)
{
    // An index outside the records held is ignored.
    if (index < 0 || index >= static_cast<int>(state.Teams.size()))
        return;
    TeamRecord& team = state.Teams[index];
    team.Abbreviation = texts.Abbreviation;
    team.City = texts.City;
    team.Name = texts.Name;
    team.ScheduleName = texts.ScheduleName;
}

} // namespace grv
