/*
 * Resets the roster to New's empty state or puts a roster read whole in its place, and supplies
 * the player swap, the last-separator splitters and the team display text. New_Roster touches only
 * the teams, the count, the data file name and the general information. Replace_Roster runs it
 * first, so a read roster always leaves no data file name, then moves the read parts in.
 */
#include "model/roster.h"

#include <ctime>
#include <utility>

namespace grv {

CalendarDate Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r is the POSIX call that fills local with the local broken-down time; tm_year
    // counts from 1900 and tm_mon from 0, hence the corrections below.
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

GeneralInformationRecord New_General_Information(const CalendarDate& today)
{
    GeneralInformationRecord info;
    info.Credits = "ANONYMOUS";
    // Set_Year keeps four characters, so a year such as 2024 is stored as is.
    Set_Year(info, std::to_string(today.Year));
    info.Month = static_cast<int16_t>(today.Month);
    info.Day = static_cast<int16_t>(today.Day);
    return info;
}

void New_Roster(ProgramState& state, const CalendarDate& today)
{
    // assign drops every old record and leaves one unplaced blank team.
    state.Teams.assign(1, Unplaced_Team());
    state.TeamCount = 0;
    state.DataFileName.clear();
    state.GeneralInformation = New_General_Information(today);
}

void Replace_Roster(ProgramState& state, ReadRoster read)
{
    New_Roster(state);
    // A roster without teams holds New's one blank record, whatever the read left.
    if (read.TeamCount <= 0 || read.Teams.empty()) {
        read.TeamCount = 0;
        read.Teams.assign(1, Unplaced_Team());
    }
    state.Teams = std::move(read.Teams);
    state.TeamCount = read.TeamCount;
    state.GeneralInformation = std::move(read.GeneralInformation);
}

void Swap_Players(PlayerRecord& a, PlayerRecord& b)
{
    // A record exchanged with itself is left untouched.
    if (&a != &b)
        std::swap(a, b);
}

namespace {

// 0-based index of the last occurrence, or npos.
std::size_t Last_Occurrence(std::string_view text, std::string_view separator)
{
    if (separator.size() > text.size())
        return std::string_view::npos;
    return text.rfind(separator);
}

} // namespace

std::string Right_Of_Last(std::string_view text, std::string_view separator)
{
    if (separator.empty())
        return {}; // an empty separator matches after the last character
    const auto p = Last_Occurrence(text, separator);
    if (p == std::string_view::npos)
        return std::string(text);
    // Example: "a/b/c" with "/" finds 3 and gives "c"; Left_Of_Last gives "a/b".
    return std::string(text.substr(p + separator.size()));
}

std::string Left_Of_Last(std::string_view text, std::string_view separator)
{
    // With an empty separator rfind answers the text's length, so Left_Of_Last then returns the
    // whole text.
    const auto p = Last_Occurrence(text, separator);
    if (p == std::string_view::npos)
        return std::string(text);
    return std::string(text.substr(0, p));
}

std::string Team_Display_Text(const TeamRecord& team)
{
    return team.City + " " + team.Name;
}

} // namespace grv
