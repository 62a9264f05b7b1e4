// Writes the synthetic image of the fixtures for the edition code given
// (2 NES, 3 Sega, 4 Sega II with its three rosters, 5 Sega III, 6 SNES,
// 8 SNES III) to the path given, so that an end-to-end script can import it
// through the real program.
//
// With --league-names the teams that fill the export wizard's rows carry the
// names of the game's own teams instead (the wizard's original team: city
// before its last blank, nickname after it), as a real image's do, so that
// the wizard's Auto maps every team of the image back to its own row.
#include "documents/file_io.h"
#include "fixtures/edition_fixtures.h"
#include "fixtures/nes_image.h"
#include "fixtures/sega2_image.h"
#include "fixtures/sega3_image.h"
#include "fixtures/sega_image.h"
#include "fixtures/snes3_image.h"
#include "fixtures/snes_image.h"
#include "model/tables.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int WizardSlots = 30;

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool Has_In(const std::string& text, char from, char to)
{
    for (char c : text)
        if (c >= from && c <= to)
            return true;
    return false;
}

// Keeps each text in the case the edition's image holds it (an SNES
// Gridvane III image tells its lower-case city from its upper-case name).
std::string In_Case_Of(const std::string& text, const std::string& model)
{
    std::string result = text;
    const bool upper = !Has_In(model, 'a', 'z');
    const bool lower = !Has_In(model, 'A', 'Z');
    for (char& c : result) {
        if (upper && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (lower && !upper && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

void Name_As_League(int16_t edition, std::vector<grv::TeamRecord>& teams)
{
    std::vector<std::string> keys;
    std::vector<bool> named(teams.size(), false);
    for (int slot = 0; slot < WizardSlots; ++slot) {
        const std::string original(grv::EditionTeamName(edition, slot));
        const int index = grv::EditionTeamIndex(edition, slot);
        if (original.empty() || index < 0 || index >= static_cast<int>(teams.size()))
            continue;
        const std::size_t blank = original.rfind(' ');
        const std::string city =
            blank == std::string::npos ? std::string() : original.substr(0, blank);
        const std::string name = blank == std::string::npos ? original : original.substr(blank + 1);
        grv::TeamRecord& team = teams[index];
        team.City = In_Case_Of(city, team.City);
        team.Name = In_Case_Of(name, team.Name);
        named[index] = true;
        keys.push_back(Lower(name));
    }
    // A team outside the rows that shares a row's nickname would take the row.
    for (std::size_t i = 0; i < teams.size(); ++i)
        for (const std::string& key : keys)
            if (!named[i] && Lower(teams[i].Name) == key)
                throw std::invalid_argument("team " + std::to_string(i) + " shares a nickname");
}

std::string Make_Image(int16_t edition, bool leagueNames)
{
    if (!leagueNames)
        return grv::Make_Edition_Fixture(edition).Bytes;
    switch (edition) {
    case grv::EditionNes: {
        auto teams = grv::Nes_Fixture_Teams();
        Name_As_League(edition, teams);
        return grv::Build_Nes_Image(teams, grv::Nes_Fixture_General_Information());
    }
    case grv::EditionSega1: {
        auto teams = grv::Sega_Fixture_Teams();
        Name_As_League(edition, teams);
        return grv::Build_Sega_Image(teams, grv::Sega_Fixture_General_Information());
    }
    case grv::EditionSega2: {
        auto rosters = grv::Sega2_Fixture_Rosters();
        for (auto& roster : rosters)
            Name_As_League(edition, roster);
        return grv::Build_Sega2_Image(rosters, grv::Sega2_Fixture_General_Information());
    }
    case grv::EditionSega3: {
        auto teams = grv::Sega3_Fixture_Teams();
        Name_As_League(edition, teams);
        return grv::Build_Sega3_Image(teams, grv::Sega3_Fixture_General_Information());
    }
    case grv::EditionSnes1: {
        auto teams = grv::Snes_Fixture_Teams();
        Name_As_League(edition, teams);
        return grv::Build_Snes_Image(teams, grv::Snes_Fixture_General_Information());
    }
    case grv::EditionSnes3: {
        auto teams = grv::Snes3_Fixture_Teams();
        Name_As_League(edition, teams);
        return grv::Build_Snes3_Image(teams, grv::Snes3_Fixture_General_Information());
    }
    default:
        return {};
    }
}

} // namespace

int main(int argc, char** argv)
{
    const bool leagueNames = argc > 1 && std::strcmp(argv[1], "--league-names") == 0;
    const int first = leagueNames ? 2 : 1;
    if (argc != first + 2) {
        std::fprintf(stderr, "usage: %s [--league-names] EDITION-CODE IMAGE-PATH\n",
                     argc > 0 ? argv[0] : "make_edition_image");
        return 2;
    }
    char* end = nullptr;
    const long code = std::strtol(argv[first], &end, 10);
    if (end == argv[first] || *end != '\0' || code < 0 || code > 99) {
        std::fprintf(stderr, "not an edition code: %s\n", argv[first]);
        return 2;
    }
    try {
        const std::string bytes = Make_Image(static_cast<int16_t>(code), leagueNames);
        if (bytes.empty()) {
            std::fprintf(stderr, "no fixture for edition %ld\n", code);
            return 2;
        }
        grv::Write_File_Atomically(argv[first + 1], bytes);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
