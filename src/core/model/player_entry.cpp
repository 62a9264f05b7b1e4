#include "model/player_entry.h"

#include "model/tables.h"
#include "model/text.h"

#include <algorithm>
#include <limits>

namespace grv {

int16_t Typed_Attribute_Level(std::string_view text)
{
    const double value = Leading_Number(text);
    for (int16_t level = 0; level <= 15; ++level) {
        if (RatingValue(level) >= value)
            return level;
    }
    return -1;
}

int16_t Number_Box_Value(std::string_view text)
{
    // A value beyond the 16 bits of Number is held at the nearest end, never wrapped.
    const double value = Round_Half_Even(Leading_Number(text));
    return static_cast<int16_t>(std::clamp(value, double{std::numeric_limits<int16_t>::min()},
                                           double{std::numeric_limits<int16_t>::max()}));
}

} // namespace grv
