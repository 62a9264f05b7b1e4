#include "model/roster.h"

#include <ctime>
#include <utility>

namespace grv {

CalendarDate Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void New_Roster(ProgramState& state, const CalendarDate& today)
{
    state.Teams.assign(1, TeamRecord{});
    state.TeamCount = 0;
    state.DataFileName.clear();
    state.GeneralInformation.Credits = "ANONYMOUS";
    Set_Year(state.GeneralInformation, std::to_string(today.Year));
    state.GeneralInformation.Month = static_cast<int16_t>(today.Month);
    state.GeneralInformation.Day = static_cast<int16_t>(today.Day);
}

void Swap_Players(PlayerRecord& a, PlayerRecord& b)
{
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
    return std::string(text.substr(p + separator.size()));
}

std::string Left_Of_Last(std::string_view text, std::string_view separator)
{
    const auto p = Last_Occurrence(text, separator);
    if (p == std::string_view::npos)
        return std::string(text);
    return std::string(text.substr(0, p));
}

std::string Team_Display_Text(const TeamRecord& team) { return team.City + " " + team.Name; }

} // namespace grv
