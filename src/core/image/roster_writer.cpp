#include "image/roster_writer.h"

#include "image/editions.h"
#include "image/roster_reader.h"
#include "model/tables.h"

#include <algorithm>
#include <utility>

namespace grv {
namespace {

// Number and Face stay as the slot held them.
void Make_Placeholder(PlayerRecord& player, int romTeam, int slot)
{
    player.FirstName = "John";
    player.LastName = "Doe " + std::to_string(romTeam * SlotCount + slot);
    player.Att.fill(0);
}

} // namespace

int16_t Find_Team_For_Rom_Team(const ProgramState& state, int16_t edition, int romTeam)
{
    if (edition < 1 || edition > EditionCount || romTeam < 0)
        return -1;
    const std::size_t count = std::min(
        state.Teams.size(), static_cast<std::size_t>(state.TeamCount < 0 ? 0 : state.TeamCount));
    for (std::size_t t = 0; t < count; ++t) {
        const int16_t slot = state.Teams[t].EditionSlot[static_cast<std::size_t>(edition)];
        // A slot outside the wizard's rows can only come from a data file: unmapped.
        if (slot < 0 || slot >= WizardSlotCount)
            continue;
        if (EditionTeamIndex(edition, slot) == romTeam)
            return static_cast<int16_t>(t);
    }
    return -1;
}

std::vector<TeamRecord> Reread_Rom_Roster(int16_t edition, const RomImage& image,
                                          const ImageNotice& notice)
{
    std::vector<TeamRecord> romTeams;
    Read_Rom_Roster(edition, romTeams, image, nullptr, 0, notice);
    return romTeams;
}

std::vector<TeamRecord> Prepare_Rom_Teams(const ProgramState& state, int16_t edition,
                                          const RomImage& image, const WarningCallback& warn,
                                          const ImageNotice& notice)
{
    return Prepare_Rom_Teams(state, edition, Reread_Rom_Roster(edition, image, notice), warn);
}

std::vector<TeamRecord> Prepare_Rom_Teams(const ProgramState& state, int16_t edition,
                                          std::vector<TeamRecord> romTeams,
                                          const WarningCallback& warn)
{
    for (std::size_t e = 0; e < romTeams.size(); ++e) {
        const int16_t t = Find_Team_For_Rom_Team(state, edition, static_cast<int>(e));
        if (t >= 0)
            romTeams[e] = state.Teams[static_cast<std::size_t>(t)];
    }

    for (std::size_t e = 0; e < romTeams.size(); ++e) {
        TeamRecord& team = romTeams[e];
        for (int s = 0; s < SlotCount; ++s) {
            PlayerRecord& player = team.Players[static_cast<std::size_t>(s)];
            if (player.FirstName.empty() || player.LastName.empty()) {
                Make_Placeholder(player, static_cast<int>(e), s);
                continue;
            }
            for (int16_t& level : player.Att) {
                if (level >= 0)
                    continue;
                level = 0;
                if (warn)
                    warn("Warning!\r" + player.FirstName + " " + player.LastName + " (" +
                         team.Abbreviation + ") has an undefined attribute!");
            }
        }
    }
    return romTeams;
}

void Write_Rom_Roster(const ProgramState& state, int16_t edition, RomImage& image,
                      const WarningCallback& warn, const ImageNotice& notice)
{
    Write_Rom_Roster(state, edition, image, Reread_Rom_Roster(edition, image, notice), warn);
}

void Write_Rom_Roster(const ProgramState& state, int16_t edition, RomImage& image,
                      std::vector<TeamRecord> reread, const WarningCallback& warn)
{
    const EditionInfo* e = Find_Edition(edition);
    if (e == nullptr || e->Write == nullptr || reread.empty())
        return;
    const std::vector<TeamRecord> romTeams =
        Prepare_Rom_Teams(state, edition, std::move(reread), warn);
    // The edition only gathers its changes; they are made once all of them
    // are known, so a refused export leaves the image as it was.
    image.Apply(e->Write(romTeams, state.GeneralInformation, image));
}

} // namespace grv
