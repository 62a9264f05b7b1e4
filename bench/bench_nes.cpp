// NES Gridvane import and export of the synthetic fixture image, against
// plainly reading the same file (import) and plainly reading it and
// rewriting it atomically (export).
#include "documents/file_io.h"
#include "fixtures/nes_image.h"
#include "image/roster_reader.h"
#include "image/roster_writer.h"
#include "model/tables.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace grv;

namespace {

// The fixture image as a file, written once per run of the program.
const std::string& Image_Path()
{
    static const std::string path = [] {
        const std::string p =
            (std::filesystem::temp_directory_path() / "grv-bench-nes.nes").string();
        Write_File_Atomically(p, Make_Nes_Fixture().Bytes);
        return p;
    }();
    return path;
}

// The program state after importing the fixture, every team mapped to its own row.
ProgramState Mapped_State()
{
    ProgramState state;
    state.TeamCount =
        Read_Rom_Roster(state, EditionNes, state.Teams, RomImage::Load(Image_Path()), false, 0);
    state.CurrentEdition = EditionNes;
    for (int t = 0; t < state.TeamCount; ++t)
        state.Teams[static_cast<std::size_t>(t)].EditionSlot[EditionNes] =
            static_cast<int16_t>(t < 9 ? t : t + 1);
    return state;
}

void BM_PlainRead(benchmark::State& s)
{
    for (auto _ : s)
        benchmark::DoNotOptimize(Read_File_Bytes(Image_Path()));
}
BENCHMARK(BM_PlainRead);

void BM_NesImport(benchmark::State& s)
{
    ProgramState state;
    for (auto _ : s) {
        const RomImage image = RomImage::Load(Image_Path());
        state.TeamCount = Read_Rom_Roster(state, EditionNes, state.Teams, image, false, 0);
        benchmark::DoNotOptimize(state.Teams.data());
    }
}
BENCHMARK(BM_NesImport);

void BM_PlainReadAndAtomicRewrite(benchmark::State& s)
{
    for (auto _ : s)
        Write_File_Atomically(Image_Path(), Read_File_Bytes(Image_Path()));
}
BENCHMARK(BM_PlainReadAndAtomicRewrite);

void BM_NesExport(benchmark::State& s)
{
    const ProgramState state = Mapped_State();
    for (auto _ : s) {
        RomImage image = RomImage::Load(Image_Path());
        Write_Rom_Roster(state, EditionNes, image, {});
        image.Save(Image_Path());
    }
}
BENCHMARK(BM_NesExport);

// The export's work in memory alone, without the file.
void BM_NesExportInMemory(benchmark::State& s)
{
    const ProgramState state = Mapped_State();
    const RomImage original = RomImage::Load(Image_Path());
    for (auto _ : s) {
        RomImage image = original;
        Write_Rom_Roster(state, EditionNes, image, {});
        benchmark::DoNotOptimize(image.Bytes().data());
    }
}
BENCHMARK(BM_NesExportInMemory);

} // namespace

BENCHMARK_MAIN();
