// One edition's import, and the export's reread and rewrite, over damaged
// images; built once per edition with GRV_FUZZ_EDITION set to its code. A
// large input is taken as the image itself; a smaller one as patches laid
// over the edition's synthetic fixture image (3 bytes offset, 1 byte length,
// the bytes), which reaches the pointer tables and texts far more often than
// random files would. Every failure must be an ImageError, never a crash, a
// refused export must leave the image as it was, and an accepted one must
// read back.
#include "fixtures/edition_fixtures.h"
#include "image/editions.h"
#include "image/roster_reader.h"
#include "image/roster_writer.h"
#include "model/tables.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace grv;

namespace {

constexpr int16_t Edition = GRV_FUZZ_EDITION;

const std::string& Fixture_Bytes()
{
    static const std::string bytes = Make_Edition_Fixture(Edition).Bytes;
    return bytes;
}

// Calls write(offset, bytes) for each patch of a small input over an image
// of the fixture's size.
template <typename Write> void Lay_Patches(const uint8_t* data, std::size_t size, Write write)
{
    const std::size_t imageSize = Fixture_Bytes().size();
    std::size_t at = 0;
    while (at + 4 <= size) {
        const std::size_t offset =
            (static_cast<std::size_t>(data[at]) << 16 | data[at + 1] << 8 | data[at + 2]) %
            imageSize;
        std::size_t length = data[at + 3];
        at += 4;
        length = std::min({length, size - at, imageSize - offset});
        write(offset, std::string_view(reinterpret_cast<const char*>(data + at), length));
        at += length;
    }
}

bool Is_Whole_Image(std::size_t size)
{
    return size >= Fixture_Bytes().size() / 2;
}

// The image an input stands for, in a buffer kept from run to run, for
// checking a refused export against.
const std::string& Expected_Image(const uint8_t* data, std::size_t size)
{
    static std::string image;
    if (Is_Whole_Image(size)) {
        image.assign(reinterpret_cast<const char*>(data), size);
        return image;
    }
    image = Fixture_Bytes();
    Lay_Patches(data, size, [&](std::size_t offset, std::string_view bytes) {
        image.replace(offset, bytes.size(), bytes);
    });
    return image;
}

// A small input's image, built in one buffer kept from run to run: filling
// memory already mapped is far cheaper than mapping two fresh full-size
// buffers for every run. Refilled as if loaded afresh, so that no run keeps
// what the writes of the runs before it replaced.
RomImage& Reused_Image(const uint8_t* data, std::size_t size)
{
    static RomImage image;
    image.Refill(Fixture_Bytes());
    Lay_Patches(data, size,
                [&](std::size_t offset, std::string_view bytes) { image.Write(offset, bytes); });
    return image;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const EditionInfo& info = *Find_Edition(Edition);
    RomImage whole;
    if (Is_Whole_Image(size))
        whole = RomImage(std::string(reinterpret_cast<const char*>(data), size));
    RomImage& image = Is_Whole_Image(size) ? whole : Reused_Image(data, size);
    ProgramState state;
    // Each roster the image holds; the last one read is exported.
    for (int16_t choice = 1; choice <= info.RosterChoices; ++choice) {
        try {
            state.TeamCount = Read_Rom_Roster(state, Edition, state.Teams, image, false, choice);
        } catch (const ImageError&) {
            if (state.Teams.size() != 1 || state.TeamCount != 0) // the fresh roster stays
                __builtin_trap();
            return 0;
        }
        if (state.TeamCount != info.TeamCount ||
            state.Teams.size() != static_cast<std::size_t>(info.TeamCount))
            __builtin_trap();
        for (const TeamRecord& team : state.Teams)
            for (const PlayerRecord& p : team.Players) {
                if (p.Number < 0 || p.Number > 99 || p.Face < 0 || p.Face > 255)
                    __builtin_trap();
                for (const int16_t level : p.Att)
                    if (level < 0 || level > 15)
                        __builtin_trap();
            }
    }

    // Export the roster back onto the same image, every team to its own row.
    // The export works in image itself; a refused one is checked against the
    // input's image laid out again.
    state.CurrentEdition = Edition;
    Map_Every_Team_To_Its_Row(state, Edition);
    const std::size_t sizeBefore = image.Size();
    try {
        Write_Rom_Roster(state, Edition, image, {});
    } catch (const ImageError&) {
        if (image.Bytes() != Expected_Image(data, size)) // a refused export changes nothing
            __builtin_trap();
        return 0;
    }
    if (image.Size() != sizeBefore)
        __builtin_trap();
    // An accepted export reads back: its writes spoil neither each other nor
    // a table the edition reads.
    for (int16_t choice = 1; choice <= info.RosterChoices; ++choice) {
        try {
            std::vector<TeamRecord> again;
            Read_Rom_Roster(Edition, again, image, nullptr, choice);
        } catch (const ImageError&) {
            __builtin_trap();
        }
    }
    return 0;
}
