// How the roster editor reads what the user typed into a player's boxes.
#pragma once

#include <cstdint>
#include <string_view>

namespace grv {

// The level of a typed attribute text: the first level whose rating is at
// least the text's leading number (0 when it has none), so 7 gives level 1
// ("13") and a negative number level 0; -1 for a number above 99.
int16_t Typed_Attribute_Level(std::string_view text);

// The jersey number of a number box: its leading number ("12abc" gives 12),
// rounded halves to even ("2.5" gives 2), limited to -32768..32767.
int16_t Number_Box_Value(std::string_view text);

} // namespace grv
