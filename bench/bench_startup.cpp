// Start-up in process: building frmMain (settings, recent menu, default.trs,
// New) and showing it, on the offscreen platform. The whole program's time to
// its window under Xvfb, with its peak memory, is measured by startup_xvfb.sh.
#include "documents/file_io.h"
#include "documents/recent_files.h"
#include "mainwindow/frm_main.h"
#include "ratings/rating_scale_file.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A program folder as a user's would look after some use.
class ProgramFolder
{
  public:
    ProgramFolder()
    {
        const std::string folder = Path();
        grv::Write_File_Atomically(folder + "/grvkit99.ini",
                                   "[files]\nhtml=" + folder + "/out.html\nrom=" + folder +
                                       "/game.bin\ntrs=" + folder + "/mine.trs\ngrv=" + folder +
                                       "/league.grv\n");
        grv::RatingScaleArray scale{};
        for (auto& position : scale)
            position.Weight.fill(5);
        grv::Save_Rating_Scale(scale, folder + "/default.trs");
    }
    std::string Path() const { return Folder.path().toStdString(); }

    std::unique_ptr<grv::SettingsStore> Store() const
    {
        auto store = std::make_unique<grv::MemorySettingsStore>();
        for (int i = 0; i < grv::RecentFileCount; ++i)
            store->Write_Value("recent", std::to_string(i),
                               Path() + "/roster" + std::to_string(i) + ".grv");
        return store;
    }

  private:
    QTemporaryDir Folder;
};

void BM_StartUp(benchmark::State& state)
{
    const ProgramFolder folder;
    for (auto _ : state) {
        grv::frmMain window(folder.Path(), folder.Store());
        benchmark::DoNotOptimize(window.State.TeamCount);
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMicrosecond);

void BM_StartUpAndShow(benchmark::State& state)
{
    const ProgramFolder folder;
    for (auto _ : state) {
        grv::frmMain window(folder.Path(), folder.Store());
        window.Show_Centred();
        // Lay out and paint the first frame.
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
    }
}
BENCHMARK(BM_StartUpAndShow)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
