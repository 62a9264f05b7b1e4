// Edition detection over arbitrary bytes: the signature, the edition it
// names and every filter index's edition must stay consistent, whatever the
// image holds and however short it is.
#include "image/editions.h"
#include "model/tables.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace grv;

namespace {

bool Supported(int16_t edition)
{
    switch (edition) {
    case EditionUnsupported:
    case EditionNes:
    case EditionSega1:
    case EditionSega2:
    case EditionSega3:
    case EditionSnes1:
    case EditionSnes3:
        return true;
    default:
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const RomImage image(std::string(reinterpret_cast<const char*>(data), size));
    const std::string signature = Rom_Signature(image);
    const int16_t edition = Detect_Edition(image);

    if (size < 32 ? !signature.empty() || edition != EditionUnsupported : signature.size() != 32)
        __builtin_trap();
    for (const char c : signature)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            __builtin_trap();
    if (Edition_For_Signature(signature) != edition || !Supported(edition))
        __builtin_trap();
    if (Resolve_Edition(EditionAutoDetect, image) != edition)
        __builtin_trap();
    for (int index = -2; index <= 11; ++index)
        if (!Supported(Resolve_Edition(index, image)))
            __builtin_trap();
    return 0;
}
