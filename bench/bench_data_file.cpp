// Save and open of the roster data file for a league of 32 full teams: the
// bytes alone and the whole file through the atomic write and the read.
#include "documents/data_file.h"
#include "fixtures/roster_fixture.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace grv;

// Built once on first call and shared by every benchmark after it, so later timed loops never pay
// for the fixture.
const ProgramState& League()
{
    static const ProgramState state = Fixture_Roster(32);
    return state;
}

// The folder the whole-file benchmarks write into; made and removed by main.
std::string BenchFolder;

void BM_Data_File_Bytes(benchmark::State& st)
{
    std::size_t size = 0;
    for (auto _ : st) {
        std::string bytes = Data_File_Bytes(League());
        size = bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    // The size comes from the last pass, so 1000 passes over a 50000-byte file report 50000000
    // bytes processed.
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * size));
}
BENCHMARK(BM_Data_File_Bytes)->Unit(benchmark::kMicrosecond);

void BM_Read_Data_File_Bytes(benchmark::State& st)
{
    const std::string bytes = Data_File_Bytes(League());
    // One state is reused, so each pass reads over what the pass before it left.
    ProgramState state;
    for (auto _ : st) {
        if (!Read_Data_File_Bytes(state, bytes))
            st.SkipWithError("the league did not read back");
        benchmark::DoNotOptimize(state.Teams.data());
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * bytes.size()));
}
BENCHMARK(BM_Read_Data_File_Bytes)->Unit(benchmark::kMicrosecond);

void BM_Save_Data_File(benchmark::State& st)
{
    // Every pass saves over the same file.
    const std::string path = BenchFolder + "/league.grv";
    for (auto _ : st)
        Save_Data_File(League(), path);
}
BENCHMARK(BM_Save_Data_File)->Unit(benchmark::kMicrosecond);

void BM_Open_Data_File(benchmark::State& st)
{
    const std::string path = BenchFolder + "/open.grv";
    // Saved once before the loop so that only opening is timed.
    Save_Data_File(League(), path);
    ProgramState state;
    for (auto _ : st) {
        if (!Open_Data_File(state, path))
            st.SkipWithError("the league did not open");
        benchmark::DoNotOptimize(state.Teams.data());
    }
}
BENCHMARK(BM_Open_Data_File)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // mkdtemp replaces the trailing XXXXXX in the string's own buffer; on failure the program
    // exits with 1 before any benchmark runs.
    std::string pattern = (std::filesystem::temp_directory_path() / "grv-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return 1;
    // Set before the benchmarks run, since the whole-file ones build their paths from it.
    BenchFolder = pattern;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Removed after Shutdown, together with every file the benchmarks saved in it.
    std::filesystem::remove_all(BenchFolder);
    return 0;
}
