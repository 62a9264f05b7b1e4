// The NES import, and the export's reread and rewrite, over damaged images.
// A large input is taken as the image itself; a smaller one as patches laid
// over the synthetic fixture image (3 bytes offset, 1 byte length, the bytes),
// which reaches the pointer tables and texts far more often than random
// 128 KiB files would. Every failure must be an ImageError, never a crash.
#include "fixtures/nes_image.h"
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

const std::string& Fixture_Bytes()
{
    static const std::string bytes = Make_Nes_Fixture().Bytes;
    return bytes;
}

std::string Image_From(const uint8_t* data, std::size_t size)
{
    if (size >= 0x1FD00)
        return std::string(reinterpret_cast<const char*>(data), size);
    std::string image = Fixture_Bytes();
    std::size_t at = 0;
    while (at + 4 <= size) {
        const std::size_t offset =
            (static_cast<std::size_t>(data[at]) << 16 | data[at + 1] << 8 | data[at + 2]) %
            image.size();
        std::size_t length = data[at + 3];
        at += 4;
        length = std::min({length, size - at, image.size() - offset});
        image.replace(offset, length, reinterpret_cast<const char*>(data + at), length);
        at += length;
    }
    return image;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const RomImage image(Image_From(data, size));
    ProgramState state;
    try {
        state.TeamCount = Read_Rom_Roster(state, EditionNes, state.Teams, image, false, 0);
    } catch (const ImageError&) {
        if (state.Teams.size() != 1 || state.TeamCount != 0) // the fresh roster stays
            __builtin_trap();
        return 0;
    }
    if (state.TeamCount != 28 || state.Teams.size() != 28)
        __builtin_trap();
    for (const TeamRecord& team : state.Teams)
        for (const PlayerRecord& p : team.Players) {
            if (p.Number < 0 || p.Number > 99 || p.Face < 0 || p.Face > 255)
                __builtin_trap();
            for (const int16_t level : p.Att)
                if (level < 0 || level > 15)
                    __builtin_trap();
        }

    // Export the roster back onto the same image, every team to its own row.
    state.CurrentEdition = EditionNes;
    for (int t = 0; t < 28; ++t)
        state.Teams[static_cast<std::size_t>(t)].EditionSlot[EditionNes] =
            static_cast<int16_t>(t < 9 ? t : t + 1);
    RomImage patched = image;
    try {
        Write_Rom_Roster(state, EditionNes, patched, {});
    } catch (const ImageError&) {
        if (patched.Bytes() != image.Bytes()) // a refused export changes nothing
            __builtin_trap();
        return 0;
    }
    if (patched.Size() != image.Size())
        __builtin_trap();
    try {
        std::vector<TeamRecord> again;
        Read_Rom_Roster(EditionNes, again, patched, nullptr, 0);
    } catch (const ImageError&) {
        // Possible when the image's own tables overlap what the export rewrote.
    }
    return 0;
}
