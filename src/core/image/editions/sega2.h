// Sega Gridvane II images: 28 teams of 37 players. The image holds its team
// texts once but three player rosters, each with its own texts and its own
// attribute stream; the import reads the roster the user picks, the export
// writes the third one. The reader, the writer and the edition's facts.
#pragma once

#include "image/edition_info.h"
#include "image/rom_image.h"
#include "model/records.h"

#include <cstdint>
#include <vector>

namespace grv {

// The 28 teams with the players of roster rosterChoice (1..3; 0 reads roster
// 1), as the image holds them (names not yet proper-cased); Credits and Year
// go into *info unless it is null. Throws ImageError, also when a pointer
// leads outside the file or a text ends before it starts.
std::vector<TeamRecord> Read_Sega2_Roster(const RomImage& image, GeneralInformationRecord* info,
                                          int16_t rosterChoice, const ImageNotice& notice);

// What writing the 28 teams of romTeams (image order, every slot named, no
// negative level) into the third roster, the three attribute streams, the
// team texts, the credits and the year changes in image, which is only read.
// The first two rosters' texts are left alone. Throws ImageError when the
// image's third roster is not where the export writes it, or when a text
// region, a number or a level does not fit.
ImagePatch Write_Sega2_Roster(const std::vector<TeamRecord>& romTeams,
                              const GeneralInformationRecord& info, const RomImage& image);

const EditionInfo& Sega2_Edition();

} // namespace grv
