// Which edition a game image is: the dialog's nine filters, the signature of
// an image (its bytes 0x10..0x1F as 32 hex digits), the six known
// signatures, and the edition that a chosen filter stands for.
#pragma once

#include "image/rom_image.h"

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

// The answer of the edition routines for an image or choice the program cannot handle.
inline constexpr int16_t EditionUnsupported = 0;

// What the commands say then, titled "Read Me".
inline constexpr std::string_view UnsupportedRomMessage =
    "Sorry, support for that ROM isn't available yet.";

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

// Teams in an edition's image: 28 or 32; 0 for an edition without an image roster.
int16_t Team_Count(int16_t edition);

} // namespace grv
