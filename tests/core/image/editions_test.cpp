/*
 * Tests the edition registry and its lookups. Detection turns the 16 bytes at offset 0x10 into
 * upper-case hex and matches that text against each edition's signature. Resolving a file-dialog
 * filter index gives an edition code directly, and only auto-detect looks at the image. The
 * registry, the dialog filter text, the per-index descriptions and the team counts are checked
 * against each other. Image_With_Signature builds small synthetic images, and the Known table
 * pairs each signature with the edition it must yield.
 */
#include "image/editions.h"
#include "model/tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grv {
namespace {

// An image of size bytes whose bytes 0x10..0x1F are the given hex digits.
RomImage Image_With_Signature(const std::string& hex, std::size_t size = 64)
{
    // Every byte outside 0x10..0x1F gets one fixed filler value, so only the signature bytes vary
    // between images.
    std::string bytes(size, '\x5A');
    // The size bound leaves short images with part of a signature or none. At size 16 no byte is
    // written, at 31 the first 15 are, and only at 32 or more are all 16 written.
    for (std::size_t k = 0; k < 16 && 0x10 + k < size; ++k)
        bytes[0x10 + k] = static_cast<char>(std::stoi(hex.substr(2 * k, 2), nullptr, 16));
    return RomImage(bytes);
}

// One row of the detection table: the hex text of bytes 0x10..0x1F and the edition code it must
// resolve to.
struct KnownCase
{
    const char* Signature;
    int16_t Edition;
};
// Six signatures, one for each edition the registry holds; the same texts must come back from
// Rom_Signature unchanged.
const KnownCase Known[] = {
    {"38807480B080EC8028816481A081DC81", EditionNes},
    {"00000578000005820000058C00000596", EditionSega1},
    {"000005B0000005BA000005C4000005CE", EditionSega2},
    {"000005BC000005C6000005D0000005DA", EditionSega3},
    {"A2FF1F9AA900005BE220A98048AB2200", EditionSnes1},
    {"A2FF079AA900005BE220A98048AB2200", EditionSnes3},
};

TEST(EditionDetection, EachKnownSignatureGivesItsEdition)
{
    for (const KnownCase& c : Known) {
        const RomImage image = Image_With_Signature(c.Signature);
        // Rom_Signature renders two upper-case digits per byte, so its result equals the table
        // text character for character.
        EXPECT_EQ(Rom_Signature(image), c.Signature);
        EXPECT_EQ(Detect_Edition(image), c.Edition) << c.Signature;
        EXPECT_EQ(Resolve_Edition(EditionAutoDetect, image), c.Edition) << c.Signature;
        // Exactly 32 bytes are enough.
        EXPECT_EQ(Detect_Edition(Image_With_Signature(c.Signature, 32)), c.Edition);
    }
}

TEST(EditionDetection, UnknownOrShortImagesAreUnsupported)
{
    // This differs from the NES signature only in its last digit. A single changed nibble is
    // enough to leave an image unsupported.
    EXPECT_EQ(Detect_Edition(Image_With_Signature("38807480B080EC8028816481A081DC82")),
              EditionUnsupported);
    EXPECT_EQ(Detect_Edition(Image_With_Signature("00000000000000000000000000000000")),
              EditionUnsupported);
    // A lower-case rendering of a signature is no signature.
    EXPECT_EQ(Edition_For_Signature("a2ff1f9aa900005be220a98048ab2200"), EditionUnsupported);
    EXPECT_EQ(Edition_For_Signature(""), EditionUnsupported);

    const std::string nes = "38807480B080EC8028816481A081DC81";
    // Below 32 bytes Rom_Signature gives an empty text, even at 31 where 15 of the 16 bytes are
    // present. Both detection paths then report unsupported.
    for (std::size_t size : {0u, 1u, 16u, 31u}) {
        const RomImage image = Image_With_Signature(nes, size);
        EXPECT_EQ(Rom_Signature(image), "") << size;
        EXPECT_EQ(Detect_Edition(image), EditionUnsupported) << size;
        EXPECT_EQ(Resolve_Edition(EditionAutoDetect, image), EditionUnsupported) << size;
    }
}

// Edition codes 2..6 and 8 pass through Resolve_Edition as they are, for a matching image and an
// unknown one alike. Other indices, including 7 and 9, resolve to unsupported.
TEST(EditionDetection, FilterIndexResolvesWithoutLookingAtTheImage)
{
    const RomImage nes = Image_With_Signature("38807480B080EC8028816481A081DC81");
    const RomImage unknown = Image_With_Signature("0102030405060708090A0B0C0D0E0F10");
    for (int index : {2, 3, 4, 5, 6, 8}) {
        EXPECT_EQ(Resolve_Edition(index, nes), index);
        EXPECT_EQ(Resolve_Edition(index, unknown), index);
    }
    for (int index : {-1, 0, 7, 9, 10, 32767})
        EXPECT_EQ(Resolve_Edition(index, nes), EditionUnsupported) << index;
    EXPECT_EQ(Resolve_Edition(EditionAutoDetect, unknown), EditionUnsupported);
}

TEST(EditionDetection, EachFilterIndexNamesItsEdition)
{
    // Index 1 is the auto-detect entry. The other descriptions are the labels that the dialog
    // filter shows at the same position.
    EXPECT_EQ(Edition_Description(1), "Gridvane (Auto Detect)");
    EXPECT_EQ(Edition_Description(EditionNes), "[NES] Gridvane");
    EXPECT_EQ(Edition_Description(EditionSnes3), "[SNES] Gridvane III");
    EXPECT_EQ(Edition_Description(EditionPsx), "[PSX] Gridvane");
    for (int index : {-1, 0, 10})
        EXPECT_EQ(Edition_Description(index), "") << index;
}

// Each registry entry must be found by its code and by its signature. Codes with no entry give
// nullptr, and that includes 1, the auto-detect index.
TEST(EditionDetection, TheRegistryKnowsTheSixEditionsInCodeOrder)
{
    std::vector<int> codes;
    for (const EditionInfo* e : Known_Editions()) {
        codes.push_back(e->Code);
        EXPECT_EQ(Find_Edition(e->Code), e);
        EXPECT_EQ(Edition_For_Signature(e->Signature), e->Code);
    }
    EXPECT_EQ(codes, (std::vector<int>{2, 3, 4, 5, 6, 8}));
    for (int code : {-1, 0, 1, 7, 9, 10})
        EXPECT_EQ(Find_Edition(code), nullptr) << code;
}

TEST(EditionDetection, DialogFilterHoldsTheNineEditionsInCodeOrder)
{
    // The labels and patterns alternate, each followed by '|'. Auto-detect comes first, so the
    // pair at position k belongs to filter index k.
    EXPECT_EQ(ImageFileFilter,
              "Gridvane (Auto Detect)|*.nes;*.bin;*.smc|[NES] Gridvane|*.nes|[SEGA] Gridvane|*.bin|"
              "[SEGA] Gridvane II|*.bin|[SEGA] Gridvane III|*.bin|[SNES] Gridvane|*.smc|"
              "[SNES] Gridvane II|*.smc|[SNES] Gridvane III|*.smc|[PSX] Gridvane|*.dat|");
}

TEST(EditionDetection, TeamCounts)
{
    // Every edition in the registry holds either 28 or 32 teams. Codes without an entry report 0.
    EXPECT_EQ(Team_Count(EditionNes), 28);
    EXPECT_EQ(Team_Count(EditionSega1), 28);
    EXPECT_EQ(Team_Count(EditionSega2), 28);
    EXPECT_EQ(Team_Count(EditionSnes1), 28);
    EXPECT_EQ(Team_Count(EditionSega3), 32);
    EXPECT_EQ(Team_Count(EditionSnes3), 32);
    for (int16_t e : {0, 1, 7, 9, 10})
        EXPECT_EQ(Team_Count(e), 0);
}

} // namespace
} // namespace grv
