// The .trs reader over arbitrary bytes, and the rating engine under whatever
// scale it accepted: no crash, no undefined behaviour, no rating above 99,
// and an accepted scale writes back as the bytes it came from.
#include "fixtures/roster_fixture.h"
#include "ratings/rating_engine.h"
#include "ratings/rating_scale_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace grv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ProgramState state = [] {
        ProgramState s = Fixture_Roster(1);
        // Extreme levels, as a data file may hold them.
        s.Teams[0].Players[0].Att.fill(32767);
        s.Teams[0].Players[1].Att.fill(-32768);
        return s;
    }();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const RatingScaleArray before = Fixture_Rating_Scale();
    RatingScaleArray scale = before;
    if (Read_Rating_Scale_Bytes(scale, bytes) == ScaleLoadResult::NotAScale) {
        if (!(scale == before))
            std::abort();
        return 0;
    }
    if (Rating_Scale_Bytes(scale) != bytes.substr(0, RatingScaleFileSize))
        std::abort();
    state.RatingScale = scale;
    for (int slot = 0; slot < SlotCount; ++slot)
        if (Player_Rating(state, 0, slot) > 99)
            std::abort();
    for (int position = 0; position < PositionCount; ++position)
        if (Team_Position_Rating(state, 0, position) > 99)
            std::abort();
    return 0;
}
