#include "image/roster_writer.h"

#include "image/editions.h"
#include "image/image_routines.h"
#include "image/roster_reader.h"
#include "model/tables.h"
#include "model/text.h"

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

// A team text as every edition gives it back: its letters in one case, its
// blanks left out (an edition may trim or split at them) and "\" and "_", the
// stand-ins some images keep for ".", taken as ".".
std::string Text_Key(std::string_view text)
{
    std::string key;
    key.reserve(text.size());
    for (char c : text) {
        if (c == ' ')
            continue;
        key += c == '\\' || c == '_' ? '.' : Upper_Char(c);
    }
    return key;
}

[[noreturn]] void Refuse_Read_Back(const std::string& what)
{
    throw ImageError("The export was refused: the game image would not read back as written (" +
                     what + "). The image is damaged or of another edition.");
}

std::string Team_Label(std::size_t t)
{
    return "team " + std::to_string(t + 1);
}

// The patched image read back against what was written: the year, each
// league team's abbreviation, city and name, and each player's number, name,
// face and the four levels every edition keeps. The comparison leaves aside
// what the editions' own forms change (case, blanks, cuts of fixed fields).
void Check_Read_Back(const EditionInfo& e, const RomImage& patched,
                     const std::vector<TeamRecord>& romTeams, const GeneralInformationRecord& info)
{
    GeneralInformationRecord readInfo;
    std::vector<TeamRecord> read;
    try {
        // The writer of an image with several rosters writes its last one.
        read = e.Read(patched, &readInfo, e.RosterChoices, {});
    } catch (const ImageError& error) {
        throw ImageError("The export was refused, since the game image would not read back after "
                         "it. " +
                         std::string(error.what()));
    }
    if (read.size() != romTeams.size())
        Refuse_Read_Back("the number of teams");
    if (Fixed_Year(readInfo.Year) != Fixed_Year(info.Year))
        Refuse_Read_Back("the year");
    const std::size_t leagueTeams = std::min<std::size_t>(romTeams.size(), WizardSlotCount);
    for (std::size_t t = 0; t < leagueTeams; ++t) {
        const TeamRecord& wrote = romTeams[t];
        const TeamRecord& got = read[t];
        if (Text_Key(std::string_view(wrote.Abbreviation).substr(0, 4)) !=
            Text_Key(got.Abbreviation))
            Refuse_Read_Back("the abbreviation of " + Team_Label(t));
        if (Text_Key(wrote.City + wrote.Name) != Text_Key(got.City + got.Name))
            Refuse_Read_Back("the city and name of " + Team_Label(t));
    }
    const int perTeam = e.PlayersPerTeam;
    const int players = static_cast<int>(romTeams.size()) * perTeam;
    for (int i = 0; i < players; ++i) {
        const auto t = static_cast<std::size_t>(i / perTeam);
        const auto slot = static_cast<std::size_t>(Roster_Slot(e.Code, i));
        const PlayerRecord& wrote = romTeams[t].Players[slot];
        const PlayerRecord& got = read[t].Players[slot];
        const bool same = got.Number == std::max<int16_t>(wrote.Number, 0) &&
                          got.FirstName + got.LastName ==
                              Lower_Case(wrote.FirstName) + Upper_Case(wrote.LastName) &&
                          got.Face == (wrote.Face & 0xFF) &&
                          std::equal(wrote.Att.begin(), wrote.Att.begin() + 4, got.Att.begin());
        if (!same)
            Refuse_Read_Back("player " + std::to_string(i % perTeam + 1) + " of " + Team_Label(t));
    }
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
    const EditionInfo* e = Find_Edition(edition);
    if (e == nullptr)
        return romTeams;
    // The roster the writer writes, its last where the image holds several,
    // so that a team on no row keeps that roster's own players.
    Read_Rom_Roster(edition, romTeams, image, nullptr, e->RosterChoices, notice);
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
    // are known, and undone unless the image reads back as written, so a
    // refused export leaves the image as it was.
    const ImagePatch undo =
        image.Apply_Undoable(e->Write(romTeams, state.GeneralInformation, image));
    try {
        Check_Read_Back(*e, image, romTeams, state.GeneralInformation);
    } catch (...) {
        image.Apply(undo);
        throw;
    }
}

} // namespace grv
