// The constant tables that start-up fills: attribute labels, the export
// wizard's team rows per edition, position weights and level ratings.
// Every accessor answers the neutral value (empty text, 0) outside its table.
#pragma once

#include <cstdint>
#include <string_view>

namespace grv {

// Edition codes, also the 1-based filter index of the image dialogs.
enum EditionCode : int16_t {
    EditionAutoDetect = 1,
    EditionNes = 2,
    EditionSega1 = 3,
    EditionSega2 = 4,
    EditionSega3 = 5,
    EditionSnes1 = 6,
    EditionSnes2 = 7,
    EditionSnes3 = 8,
    EditionPsx = 9,
};

// Position abbreviations "QB".."P" by position 0..9.
std::string_view Position_Name(int position);

// Abbreviation (k = 0) or full name (k = 1) of Att(6 + j) of a position; empty where none.
std::string_view AttributeLabel(int position, int j, int k);

// Image team index of a wizard row, -1 for a row without a team; rows 1 and 9 are all 0.
int16_t EditionTeamIndex(int edition, int wizardSlot);

// The game's own team name of a wizard row; empty where there is no team.
std::string_view EditionTeamName(int edition, int wizardSlot);

// Weight of a position in a team's overall rating: 4,3,3,2,2,3,3,3,1,1.
int16_t PositionWeight(int position);

// The two-digit rating shown for an attribute level 0..15.
int16_t RatingValue(int level);

} // namespace grv
