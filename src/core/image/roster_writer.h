// Write_Rom_Roster: patches the program's roster into a game image held in
// memory. The image's own roster is read back into RomTeams, the teams the
// export wizard mapped are laid over it, every empty slot gets a placeholder
// player, and the edition's writer writes everything from that copy. Teams is
// never changed.
#pragma once

#include "image/edition_info.h"
#include "image/rom_image.h"
#include "model/program_state.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace grv {

// Told once per undefined (negative) level of a named player, in team, slot
// and level order, before anything is written. The GUI shows the text in a
// message box with the critical icon and UndefinedAttributeTitle.
using WarningCallback = std::function<void(const std::string& text)>;
inline constexpr std::string_view UndefinedAttributeTitle = "Uh Oh!";

// The first program team (index order, 0..TeamCount-1) whose EditionSlot for
// the edition is a wizard row 0..29 of image team romTeam; -1 when none.
int16_t Find_Team_For_Rom_Team(const ProgramState& state, int16_t edition, int romTeam);

// The common phase: the image's own roster reread (its general information
// left alone), the mapped teams laid over it, placeholders in the slots
// lacking a first or last name, negative levels of named players made 0
// after their warnings. Empty for an edition without a reader. notice
// receives what the reread tells the user. Throws ImageError.
std::vector<TeamRecord> Prepare_Rom_Teams(const ProgramState& state, int16_t edition,
                                          const RomImage& image, const WarningCallback& warn,
                                          const ImageNotice& notice = {});

// The common phase's first step alone: the image's own roster (its last
// roster where it holds several: the one the writer writes) with the general
// information left alone.
// Empty for an edition without a reader. Throws ImageError.
std::vector<TeamRecord> Reread_Rom_Roster(int16_t edition, const RomImage& image,
                                          const ImageNotice& notice = {});

// The rest of the common phase, on the roster Reread_Rom_Roster gave.
std::vector<TeamRecord> Prepare_Rom_Teams(const ProgramState& state, int16_t edition,
                                          std::vector<TeamRecord> romTeams,
                                          const WarningCallback& warn);

// The common phase, then the edition's writer, all in image's buffer; nothing
// is written for an edition without a writer. Throws ImageError naming the
// cause (and the team or player) when the roster does not fit the image, and
// image then stays byte for byte as it was. Saving the buffer is the caller's.
void Write_Rom_Roster(const ProgramState& state, int16_t edition, RomImage& image,
                      const WarningCallback& warn, const ImageNotice& notice = {});

// The same with the image's own roster already reread by Reread_Rom_Roster
// from this image, so that an export can read it once, before the wizard.
void Write_Rom_Roster(const ProgramState& state, int16_t edition, RomImage& image,
                      std::vector<TeamRecord> reread, const WarningCallback& warn);

} // namespace grv
