#include "image/roster_reader.h"

#include "image/editions.h"
#include "image/editions/extra_teams.h"
#include "model/tables.h"
#include "model/text.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace grv {
namespace {

// The code page's lower and upper case of every byte, looked up rather than
// computed: proper-casing runs over every name of every import.
struct CaseTable
{
    std::array<char, 256> Lower{};
    std::array<char, 256> Upper{}; // of the lower-cased byte
    CaseTable()
    {
        for (int b = 0; b < 256; ++b) {
            Lower[static_cast<std::size_t>(b)] = Lower_Char(static_cast<char>(b));
            Upper[static_cast<std::size_t>(b)] = Upper_Char(Lower[static_cast<std::size_t>(b)]);
        }
    }
};

void Proper_Case_In_Place(std::string& text)
{
    static const CaseTable table;
    bool starts = true; // the first character, and each after a "." or a blank
    for (char& c : text) {
        const auto b = static_cast<unsigned char>(c);
        const bool separator = c == '.' || c == ' ';
        c = starts ? table.Upper[b] : table.Lower[b];
        starts = separator;
    }
}

void Proper_Case_Pair(std::string& a, std::string& b)
{
    if (a.empty() || b.empty())
        return;
    Proper_Case_In_Place(a);
    Proper_Case_In_Place(b);
}

} // namespace

int16_t Read_Rom_Roster(int16_t edition, std::vector<TeamRecord>& roster, const RomImage& image,
                        GeneralInformationRecord* generalInformation, int16_t rosterChoice,
                        const ImageNotice& notice)
{
    const EditionInfo* e = Find_Edition(edition);
    if (e == nullptr || e->Read == nullptr)
        return 0;
    rosterChoice = std::clamp<int16_t>(rosterChoice, 1, e->RosterChoices);
    // Everything is read into fresh records and handed over only when the
    // whole read succeeded, so a failure never leaves a half-filled roster.
    GeneralInformationRecord info =
        generalInformation ? *generalInformation : GeneralInformationRecord{};
    std::vector<TeamRecord> fresh =
        e->Read(image, generalInformation ? &info : nullptr, rosterChoice, notice);
    if (fresh.size() != static_cast<std::size_t>(e->TeamCount))
        throw ImageError("The game image gave " + std::to_string(fresh.size()) +
                         " teams where its edition holds " + std::to_string(e->TeamCount) + ".");
    Proper_Case_Names(fresh);
    // The two fixed teams keep their texts as their edition gives them.
    if (e->TeamCount == ExtraTeamsRosterCount)
        Set_Extra_Team_Texts(fresh);
    const auto count = static_cast<int16_t>(fresh.size());
    roster.swap(fresh);
    if (generalInformation)
        *generalInformation = std::move(info);
    return count;
}

int16_t Read_Rom_Roster(ProgramState& state, int16_t edition, std::vector<TeamRecord>& roster,
                        const RomImage& image, bool skipGeneralInformation, int16_t rosterChoice,
                        const ImageNotice& notice)
{
    return Read_Rom_Roster(edition, roster, image,
                           skipGeneralInformation ? nullptr : &state.GeneralInformation,
                           rosterChoice, notice);
}

void Place_Imported_Teams(std::vector<TeamRecord>& roster, int16_t edition)
{
    for (TeamRecord& team : roster)
        team.EditionSlot = Unplaced_Edition_Slots();
    // Rows of the editions without a reader stand for no image team.
    const EditionInfo* info = Find_Edition(edition);
    if (info == nullptr || info->Read == nullptr)
        return;
    const auto e = static_cast<std::size_t>(edition);
    for (int slot = 0; slot < WizardSlotCount; ++slot) {
        const int team = EditionTeamIndex(edition, slot);
        if (team >= 0 && team < static_cast<int>(roster.size()))
            roster[static_cast<std::size_t>(team)].EditionSlot[e] = static_cast<int16_t>(slot);
    }
}

std::string Proper_Case(std::string_view text)
{
    std::string out(text);
    Proper_Case_In_Place(out);
    return out;
}

void Proper_Case_Names(std::vector<TeamRecord>& roster)
{
    for (TeamRecord& team : roster) {
        Proper_Case_Pair(team.City, team.Name);
        for (PlayerRecord& player : team.Players)
            Proper_Case_Pair(player.FirstName, player.LastName);
    }
}

} // namespace grv
