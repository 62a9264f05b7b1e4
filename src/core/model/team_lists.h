// The lists of teams the windows show: each team by its display text (City,
// one blank, Name), in the order of every sorted list, and the team found
// back from a chosen entry.
#pragma once

#include "model/program_state.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace grv {

// The teams the roster really holds: TeamCount, within the records of Teams.
int Team_Total(const ProgramState& state);

// The first team, in index order, whose display text equals text exactly
// (case counts); -1 when none does.
int Find_Team(const ProgramState& state, std::string_view text);

// The display texts of every team, sorted without regard to case, ties
// broken by the exact text.
std::vector<std::string> Sorted_Team_Texts(const ProgramState& state);

// Where text goes among entries that are sorted (or, after edits in place,
// nearly so): before the first entry, from index first on, that sorts after it.
std::size_t Sorted_Position(const std::vector<std::string>& entries, std::string_view text,
                            std::size_t first = 0);

} // namespace grv
