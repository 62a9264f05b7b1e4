#include "image/roster_reader.h"

#include "image/edition_nes.h"
#include "model/tables.h"
#include "model/text.h"

#include <array>
#include <utility>

namespace grv {
namespace {

bool Read_Edition(int16_t edition, const RomImage& image, std::vector<TeamRecord>& fresh,
                  GeneralInformationRecord& info, bool withInformation, int16_t /*rosterChoice*/)
{
    switch (edition) {
    case EditionNes:
        fresh = Read_Nes_Roster(image, withInformation ? &info : nullptr);
        return true;
    default:
        return false;
    }
}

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
                        GeneralInformationRecord* generalInformation, int16_t rosterChoice)
{
    if (rosterChoice == 0)
        rosterChoice = 1;
    // Everything is read into fresh records and handed over only when the
    // whole read succeeded, so a failure never leaves a half-filled roster.
    std::vector<TeamRecord> fresh;
    GeneralInformationRecord info =
        generalInformation ? *generalInformation : GeneralInformationRecord{};
    if (!Read_Edition(edition, image, fresh, info, generalInformation != nullptr, rosterChoice))
        return 0;
    Proper_Case_Names(fresh);
    const auto count = static_cast<int16_t>(fresh.size());
    roster.swap(fresh);
    if (generalInformation)
        *generalInformation = std::move(info);
    return count;
}

int16_t Read_Rom_Roster(ProgramState& state, int16_t edition, std::vector<TeamRecord>& roster,
                        const RomImage& image, bool skipGeneralInformation, int16_t rosterChoice)
{
    return Read_Rom_Roster(edition, roster, image,
                           skipGeneralInformation ? nullptr : &state.GeneralInformation,
                           rosterChoice);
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
