// Import and export of every edition's synthetic fixture image, against
// plainly reading the same file (import) and plainly reading it and
// rewriting it atomically (export). Names end with the edition.
#include "documents/file_io.h"
#include "fixtures/edition_fixtures.h"
#include "image/editions.h"
#include "image/roster_reader.h"
#include "image/roster_writer.h"
#include "model/tables.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

using namespace grv;

namespace {

std::string Label(int16_t code)
{
    std::string label;
    for (const char c : Edition_Description(code))
        if (std::isalnum(static_cast<unsigned char>(c)))
            label += c;
    return label;
}

// The fixture image as a file, written once per edition and run.
std::string Image_File(int16_t code)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / ("grv-bench-" + Label(code) + ".img")).string();
    Write_File_Atomically(path, Make_Edition_Fixture(code).Bytes);
    return path;
}

// The program state after importing the image, every team mapped to its own row.
ProgramState Mapped_State(int16_t code, const std::string& path)
{
    ProgramState state;
    state.TeamCount = Read_Rom_Roster(state, code, state.Teams, RomImage::Load(path), false, 1);
    state.CurrentEdition = code;
    Map_Every_Team_To_Its_Row(state, code);
    return state;
}

// Registers the edition's benchmarks; gives the file they use.
std::string Register(int16_t code)
{
    const std::string path = Image_File(code);
    const std::string label = Label(code);
    benchmark::RegisterBenchmark(("PlainRead/" + label).c_str(), [path](benchmark::State& s) {
        for (auto _ : s)
            benchmark::DoNotOptimize(Read_File_Bytes(path));
    });
    benchmark::RegisterBenchmark(("Import/" + label).c_str(), [path, code](benchmark::State& s) {
        ProgramState state;
        for (auto _ : s) {
            const RomImage image = RomImage::Load(path);
            state.TeamCount = Read_Rom_Roster(state, code, state.Teams, image, false, 1);
            benchmark::DoNotOptimize(state.Teams.data());
        }
    });
    benchmark::RegisterBenchmark(("PlainReadAndAtomicRewrite/" + label).c_str(),
                                 [path](benchmark::State& s) {
                                     for (auto _ : s)
                                         Write_File_Atomically(path, Read_File_Bytes(path));
                                 });
    benchmark::RegisterBenchmark(("Export/" + label).c_str(), [path, code](benchmark::State& s) {
        const ProgramState state = Mapped_State(code, path);
        for (auto _ : s) {
            RomImage image = RomImage::Load(path);
            Write_Rom_Roster(state, code, image, {});
            // As the command does: written back only while the file holds what was read.
            image.Save_If_Unchanged(path);
        }
    });
    // The export's work in memory alone, without the file.
    benchmark::RegisterBenchmark(("ExportInMemory/" + label).c_str(),
                                 [path, code](benchmark::State& s) {
                                     const ProgramState state = Mapped_State(code, path);
                                     const RomImage original = RomImage::Load(path);
                                     for (auto _ : s) {
                                         RomImage image = original;
                                         Write_Rom_Roster(state, code, image, {});
                                         benchmark::DoNotOptimize(image.Bytes().data());
                                     }
                                 });
    return path;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> files;
    for (const EditionInfo* e : Known_Editions())
        if (e->Read != nullptr && !Make_Edition_Fixture(e->Code).Bytes.empty())
            files.push_back(Register(e->Code));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const std::string& file : files)
        std::filesystem::remove(file);
    return 0;
}
