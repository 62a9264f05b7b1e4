// The roster editor on a league of 32 full teams, on the offscreen platform:
// opening it (building the window with its loading; then also showing and
// painting it; and the whole Define Players command in the main window), and
// a change of team as the user makes it, with the repaint of the rows.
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

// One turn of the event loop: the window is exposed and painted where it
// changed, as on the screen before the user can go on.
void Show_On_Screen()
{
    QApplication::processEvents();
}

void BM_Open_Roster_Editor(benchmark::State& st)
{
    for (auto _ : st) {
        st.PauseTiming();
        ProgramState state = League(); // loading writes into team 0
        st.ResumeTiming();
        auto form = std::make_unique<frmRosters>(state);
        benchmark::DoNotOptimize(form->Current_Team());
        st.PauseTiming(); // closing is no part of opening
        form.reset();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_Open_Roster_Editor)->Unit(benchmark::kMillisecond);

void BM_Open_And_Show_Roster_Editor(benchmark::State& st)
{
    for (auto _ : st) {
        st.PauseTiming();
        ProgramState state = League();
        st.ResumeTiming();
        auto form = std::make_unique<frmRosters>(state);
        form->show();
        Show_On_Screen();
        benchmark::DoNotOptimize(form->isVisible());
        st.PauseTiming();
        form.reset();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_Open_And_Show_Roster_Editor)->Unit(benchmark::kMillisecond);

void BM_Define_Players_Command(benchmark::State& st)
{
    const QTemporaryDir folder;
    frmMain window(folder.path().toStdString(), std::make_unique<MemorySettingsStore>());
    window.Show_Centred();
    Show_On_Screen();
    for (auto _ : st) {
        st.PauseTiming();
        window.State.Teams = League().Teams;
        window.State.TeamCount = League().TeamCount;
        st.ResumeTiming();
        window.mnuEditDefinePlayers->trigger();
        Show_On_Screen();
        st.PauseTiming();
        window.Workspace->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Show_On_Screen();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_Define_Players_Command)->Unit(benchmark::kMillisecond);

void BM_Change_Of_Team(benchmark::State& st)
{
    ProgramState state = League();
    frmRosters form(state);
    form.show();
    Show_On_Screen();
    int entry = 0;
    for (auto _ : st) {
        entry = (entry + 1) % form.cmbTeams->count();
        // What choosing an entry of the list does: the selection, then the user's signal.
        form.cmbTeams->setCurrentIndex(entry);
        emit form.cmbTeams->activated(entry);
        Show_On_Screen();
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
