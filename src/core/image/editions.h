// The editions the program knows, found by code through one registry: the
// dialog's nine filters, the signature of an image (its bytes 0x10..0x1F as
// 32 hex digits) and the edition it names, and the edition that a chosen
// filter stands for.
#pragma once

#include "image/edition_info.h"
#include "image/rom_image.h"

#include <span>

#include <cstdint>
#include <string>
#include <string_view>

namespace grv {

// The filter of the import and export dialogs; filter k is edition code k.
inline constexpr std::string_view ImageFileFilter = "Gridvane (Auto Detect)|*.nes;*.bin;*.smc|"
                                                    "[NES] Gridvane|*.nes|"
                                                    "[SEGA] Gridvane|*.bin|"
                                                    "[SEGA] Gridvane II|*.bin|"
                                                    "[SEGA] Gridvane III|*.bin|"
                                                    "[SNES] Gridvane|*.smc|"
                                                    "[SNES] Gridvane II|*.smc|"
                                                    "[SNES] Gridvane III|*.smc|"
                                                    "[PSX] Gridvane|*.dat|";

// The description of filter k of ImageFileFilter, the edition's name in the
// dialogs ("[NES] Gridvane"); empty for an index without a filter.
std::string_view Edition_Description(int filterIndex);

// The answer of the edition routines for an image or choice the program cannot handle.
inline constexpr int16_t EditionUnsupported = 0;

// What the commands say then, titled "Read Me".
inline constexpr std::string_view UnsupportedRomMessage =
    "Sorry, support for that ROM isn't available yet.";

// The six editions of the game whose images the program reads and writes, in
// code order (also the order in which detection tries their signatures).
std::span<const EditionInfo* const> Known_Editions();

// The edition of a code, or null for a code that names no image the program
// handles (auto-detect, SNES Gridvane II, PlayStation, anything else).
const EditionInfo* Find_Edition(int edition);

// Bytes 0x10..0x1F as 32 upper-case hex digits; empty for an image shorter than 32 bytes.
std::string Rom_Signature(const RomImage& image);

// The edition of a known signature, else EditionUnsupported.
int16_t Edition_For_Signature(std::string_view signature);

// The edition recognised from the image's signature, else EditionUnsupported.
int16_t Detect_Edition(const RomImage& image);

// The edition a dialog filter index stands for: 1 detects it from the image,
// 2..6 and 8 are themselves; 7, 9, any other index and an unknown signature
// give EditionUnsupported.
int16_t Resolve_Edition(int filterIndex, const RomImage& image);

// Teams in an edition's image: 28 or 32; 0 for a code Find_Edition does not know.
int16_t Team_Count(int16_t edition);

} // namespace grv
