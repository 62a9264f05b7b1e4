/*
 * Keeps one registry of the six editions, built on first use, and answers questions about them:
 * the edition for a code, the dialog description for a filter index, and the edition named by an
 * image's signature. Detection turns bytes 0x10..0x1F into hex and compares the result with each
 * edition's Signature in registry order. Resolve_Edition either runs that detection or takes the
 * filter index itself as the code.
 */
#include "image/editions.h"

#include "image/editions/nes.h"
#include "image/editions/sega.h"
#include "image/editions/sega2.h"
#include "image/editions/sega3.h"
#include "image/editions/snes.h"
#include "image/editions/snes3.h"
#include "image/image_routines.h"
#include "model/tables.h"

#include <array>

namespace grv {
namespace {

constexpr std::size_t SignatureOffset = 0x10;
constexpr std::size_t SignatureLength = 16;

// ByCode is indexed by edition code, so it needs EditionCount + 1 slots; a code that no listed
// edition claims stays null.
struct Registry
{
    std::array<const EditionInfo*, 6> List{};
    std::array<const EditionInfo*, EditionCount + 1> ByCode{};

    Registry()
    {
        List = {&Nes_Edition(),   &Sega_Edition(), &Sega2_Edition(),
                &Sega3_Edition(), &Snes_Edition(), &Snes3_Edition()};
        // If two editions shared a code, the later one in List would take the slot.
        for (const EditionInfo* e : List)
            ByCode[static_cast<std::size_t>(e->Code)] = e;
    }
};

const Registry& The_Registry()
{
    // A function-local static is built once, on the first call, and its initialization is
    // thread-safe, so every caller sees the same pointers.
    static const Registry registry;
    return registry;
}

} // namespace

std::span<const EditionInfo* const> Known_Editions()
{
    return The_Registry().List;
}

const EditionInfo* Find_Edition(int edition)
{
    // This range check matches ByCode's size, so any int may be passed without reading outside the
    // array.
    if (edition < 0 || edition > EditionCount)
        return nullptr;
    return The_Registry().ByCode[static_cast<std::size_t>(edition)];
}

std::string_view Edition_Description(int filterIndex)
{
    // Descriptions and patterns alternate, separated by "|".
    std::string_view rest = ImageFileFilter;
    // Each pass skips one description and its pattern. For filterIndex 2, pass 1 skips "Gridvane
    // (Auto Detect)|*.nes;*.bin;*.smc|" and pass 2 returns "[NES] Gridvane"; an index below 1
    // never matches and gives an empty view.
    for (int k = 1; !rest.empty(); ++k) {
        const std::size_t bar = rest.find('|');
        const std::string_view description = rest.substr(0, bar);
        if (k == filterIndex)
            return description;
        if (bar == std::string_view::npos)
            break;
        const std::size_t next = rest.find('|', bar + 1);
        if (next == std::string_view::npos)
            break;
        rest.remove_prefix(next + 1);
    }
    return {};
}

std::string Rom_Signature(const RomImage& image)
{
    if (image.Size() < SignatureOffset + SignatureLength)
        return {};
    std::string signature = image.Read(SignatureOffset, SignatureLength);
    Bytes_To_Hex(signature);
    return signature;
}

int16_t Edition_For_Signature(std::string_view signature)
{
    // The first edition in List whose signature matches wins.
    for (const EditionInfo* e : Known_Editions())
        if (e->Signature == signature)
            return e->Code;
    return EditionUnsupported;
}

int16_t Detect_Edition(const RomImage& image)
{
    return Edition_For_Signature(Rom_Signature(image));
}

int16_t Resolve_Edition(int filterIndex, const RomImage& image)
{
    if (filterIndex == EditionAutoDetect)
        return Detect_Edition(image);
    // Filter k is edition code k, so a valid index is returned unchanged.
    return Find_Edition(filterIndex) ? static_cast<int16_t>(filterIndex) : EditionUnsupported;
}

int16_t Team_Count(int16_t edition)
{
    const EditionInfo* e = Find_Edition(edition);
    return e ? e->TeamCount : 0;
}

} // namespace grv
