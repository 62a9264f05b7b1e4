// Filling the two rating lists for a full 32-team roster: the rows computed
// in core, and the windows' lists rebuilt from them (with and without the
// repaint that follows), on the offscreen platform.
#include "fixtures/roster_fixture.h"
#include "platform/list_view.h"
#include "ratings/player_ratings.h"
#include "ratings/rating_lists.h"
#include "ratings/team_ratings.h"

#include <QApplication>
#include <QComboBox>
#include <benchmark/benchmark.h>

namespace {

grv::ProgramState Full_League()
{
    grv::ProgramState state = grv::Fixture_Roster(32);
    state.RatingScale = grv::Fixture_Rating_Scale();
    return state;
}

void BM_TeamRatingRows(benchmark::State& state)
{
    const grv::ProgramState league = Full_League();
    for (auto _ : state)
        benchmark::DoNotOptimize(grv::Team_Rating_Rows(league));
}
BENCHMARK(BM_TeamRatingRows)->Unit(benchmark::kMicrosecond);

// Arg: the position; QB has the most columns.
void BM_PlayerRatingRows(benchmark::State& state)
{
    const grv::ProgramState league = Full_League();
    const int position = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(grv::Player_Rating_Rows(league, position));
}
BENCHMARK(BM_PlayerRatingRows)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

// Arg: 1 to let the shown window repaint after each fill.
void BM_FillTeamRatings(benchmark::State& state)
{
    grv::ProgramState league = Full_League();
    grv::frmTeamRatings form(league);
    form.show();
    QApplication::processEvents();
    const bool paint = state.range(0) != 0;
    for (auto _ : state) {
        form.Update_lsvTeams();
        if (paint)
            QApplication::processEvents();
        benchmark::DoNotOptimize(form.lsvTeams->Count());
    }
}
BENCHMARK(BM_FillTeamRatings)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Arg: 1 to let the shown window repaint after each fill. The list is sorted
// by "Name", so that every row lands somewhere in the middle.
void BM_FillPlayerRatings(benchmark::State& state)
{
    grv::ProgramState league = Full_League();
    grv::frmPlayerRatings form(league);
    form.show();
    form.lsvPlayers->Set_SortKey(1);
    QApplication::processEvents();
    const bool paint = state.range(0) != 0;
    for (auto _ : state) {
        form.Redraw_Form();
        if (paint)
            QApplication::processEvents();
        benchmark::DoNotOptimize(form.lsvPlayers->Count());
    }
}
BENCHMARK(BM_FillPlayerRatings)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
