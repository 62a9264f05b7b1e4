// The roster editor on a league of 32 full teams, on the offscreen platform:
// opening it (building the window with its loading, then showing and painting
// it, and the whole Define Players command in the main window), and a change
// of team as the user makes it, with the repaint.
#include "documents/recent_files.h"
#include "editors/frm_rosters.h"
#include "fixtures/roster_fixture.h"
#include "mainwindow/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace grv;

const ProgramState& League()
{
    static const ProgramState state = Fixture_Roster(32);
    return state;
}

void BM_Open_Roster_Editor(benchmark::State& st)
{
    for (auto _ : st) {
        st.PauseTiming();
        ProgramState state = League(); // loading writes into team 0
        st.ResumeTiming();
        frmRosters form(state);
        benchmark::DoNotOptimize(form.Current_Team());
    }
}
BENCHMARK(BM_Open_Roster_Editor)->Unit(benchmark::kMillisecond);

void BM_Open_And_Show_Roster_Editor(benchmark::State& st)
{
    for (auto _ : st) {
        st.PauseTiming();
        ProgramState state = League();
        st.ResumeTiming();
        frmRosters form(state);
        form.show();
        QApplication::processEvents(); // lay out and paint the first frame
        benchmark::DoNotOptimize(form.isVisible());
    }
}
BENCHMARK(BM_Open_And_Show_Roster_Editor)->Unit(benchmark::kMillisecond);

void BM_Define_Players_Command(benchmark::State& st)
{
    const QTemporaryDir folder;
    frmMain window(folder.path().toStdString(), std::make_unique<MemorySettingsStore>());
    window.Show_Centred();
    QApplication::processEvents();
    for (auto _ : st) {
        st.PauseTiming();
        window.State.Teams = League().Teams;
        window.State.TeamCount = League().TeamCount;
        st.ResumeTiming();
        window.mnuEditDefinePlayers->trigger();
        QApplication::processEvents(); // lay out and paint it in the workspace
        st.PauseTiming();
        window.Workspace->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        st.ResumeTiming();
    }
}
BENCHMARK(BM_Define_Players_Command)->Unit(benchmark::kMillisecond);

void BM_Change_Of_Team(benchmark::State& st)
{
    ProgramState state = League();
    frmRosters form(state);
    form.show();
    QApplication::processEvents();
    int entry = 0;
    for (auto _ : st) {
        entry = (entry + 1) % form.cmbTeams->count();
        // What choosing an entry of the list does: the selection, then the user's signal.
        form.cmbTeams->setCurrentIndex(entry);
        emit form.cmbTeams->activated(entry);
        QApplication::processEvents(); // the repaint of the rows
        benchmark::DoNotOptimize(state.Teams.data());
    }
}
BENCHMARK(BM_Change_Of_Team)->Unit(benchmark::kMillisecond);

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
