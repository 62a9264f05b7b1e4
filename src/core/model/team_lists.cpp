/*
 * Lists and finds teams by display text. Every walk is limited to Team_Total, so a count that is
 * negative or larger than the records held never reads past Teams. Sorted_Team_Texts and
 * Sorted_Position both order by Compare_Sort_Texts, so an insertion point agrees with the list.
 */
#include "model/team_lists.h"

#include "model/roster.h"
#include "model/text.h"

#include <algorithm>

namespace grv {

int Team_Total(const ProgramState& state)
{
    // TeamCount 0 with New's one blank record gives 0; a negative count also gives 0.
    return std::clamp<int>(state.TeamCount, 0, static_cast<int>(state.Teams.size()));
}

int Find_Team(const ProgramState& state, std::string_view text)
{
    const int total = Team_Total(state);
    for (int i = 0; i < total; ++i) {
        const TeamRecord& team = state.Teams[i];
        // Compared in two parts, so that a long roster builds no texts.
        if (text.size() == team.City.size() + 1 + team.Name.size() &&
            text.substr(0, team.City.size()) == team.City && text[team.City.size()] == ' ' &&
            text.substr(team.City.size() + 1) == team.Name)
            return i;
    }
    return -1;
}

std::vector<std::string> Sorted_Team_Texts(const ProgramState& state)
{
    std::vector<std::string> texts;
    const int total = Team_Total(state);
    texts.reserve(total);
    for (int i = 0; i < total; ++i)
        texts.push_back(Team_Display_Text(state.Teams[i]));
    // stable_sort keeps identical texts in team index order, since the comparison calls only equal
    // texts ties.
    std::stable_sort(texts.begin(), texts.end(), [](const std::string& a, const std::string& b) {
        return Compare_Sort_Texts(a, b) < 0;
    });
    return texts;
}

std::size_t Sorted_Position(const std::vector<std::string>& entries, std::string_view text,
                            std::size_t first)
{
    std::size_t i = std::min(first, entries.size());
    // Entries equal to text stay before it: entries {"a","b","c"} with text "b" give 2.
    while (i < entries.size() && Compare_Sort_Texts(entries[i], text) <= 0)
        ++i;
    return i;
}

} // namespace grv
