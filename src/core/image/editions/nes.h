// NES Gridvane images: 28 teams of 30 players. The reader and the writer of
// this edition, called through Read_Rom_Roster and Write_Rom_Roster.
#pragma once

#include "image/edition_info.h"

#include <vector>

namespace grv {

// The 28 teams as the image holds them (names not yet proper-cased); Credits
// and Year go into *info unless it is null. Throws ImageError.
std::vector<TeamRecord> Read_Nes_Roster(const RomImage& image, GeneralInformationRecord* info,
                                        int16_t rosterChoice, const ImageNotice& notice);

// What writing the 28 teams of romTeams (image order, every slot named, no
// negative level), the credits, the year and the program's signature texts
// changes in image, which is only read. Throws ImageError when a text
// region, a number or a level does not fit.
ImagePatch Write_Nes_Roster(const std::vector<TeamRecord>& romTeams,
                            const GeneralInformationRecord& info, const RomImage& image);

// The edition's facts, reader and writer.
const EditionInfo& Nes_Edition();

} // namespace grv
