#include "image/editions.h"

#include "image/image_routines.h"
#include "model/tables.h"

#include <array>

namespace grv {
namespace {

struct KnownSignature
{
    std::string_view Signature;
    int16_t Edition;
};

// Tested in this order.
constexpr std::array<KnownSignature, 6> KnownSignatures = {{
    {"38807480B080EC8028816481A081DC81", EditionNes},
    {"00000578000005820000058C00000596", EditionSega1},
    {"000005B0000005BA000005C4000005CE", EditionSega2},
    {"000005BC000005C6000005D0000005DA", EditionSega3},
    {"A2FF1F9AA900005BE220A98048AB2200", EditionSnes1},
    {"A2FF079AA900005BE220A98048AB2200", EditionSnes3},
}};

constexpr std::size_t SignatureOffset = 0x10;
constexpr std::size_t SignatureLength = 16;

} // namespace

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
    for (const KnownSignature& known : KnownSignatures)
        if (known.Signature == signature)
            return known.Edition;
    return EditionUnsupported;
}

int16_t Detect_Edition(const RomImage& image)
{
    return Edition_For_Signature(Rom_Signature(image));
}

int16_t Resolve_Edition(int filterIndex, const RomImage& image)
{
    switch (filterIndex) {
    case EditionAutoDetect:
        return Detect_Edition(image);
    case EditionNes:
    case EditionSega1:
    case EditionSega2:
    case EditionSega3:
    case EditionSnes1:
    case EditionSnes3:
        return static_cast<int16_t>(filterIndex);
    default:
        return EditionUnsupported;
    }
}

int16_t Team_Count(int16_t edition)
{
    switch (edition) {
    case EditionNes:
    case EditionSega1:
    case EditionSega2:
    case EditionSnes1:
        return 28;
    case EditionSega3:
    case EditionSnes3:
        return 32;
    default:
        return 0;
    }
}

} // namespace grv
