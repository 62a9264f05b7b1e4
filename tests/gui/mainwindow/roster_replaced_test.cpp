// Roster_Replaced: every command that empties or replaces the roster tells
// the windows holding its rows, and the commands that keep it do not.
#include "main_window_fixture.h"

#include "fixtures/nes_image.h"

#include <QSignalSpy>
#include <functional>

namespace grv::testing {
namespace {

// Writes a two-team data file, a text file that is no data file, a whole NES image and a rating
// scale for the cases to use.
class RosterReplaced : public MainWindowTest
{
  protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Save_Data_File(Sample_Roster(2), Path("league.grv"));
        Write("notes.txt", "no data file");
        Write("league.nes", Make_Nes_Fixture().Bytes);
        Save_Rating_Scale(Sample_Scale(3), Path("three.trs"));
    }
};

TEST_F(RosterReplaced, IsEmittedWheneverTheRosterIsEmptiedOrReplaced)
{
    struct Case
    {
        // Emitted is how many times Roster_Replaced should fire. TeamCount is the count expected
        // after the act.
        const char* Name;
        std::function<void()> Act;
        int Emitted;
        int TeamCount; // afterwards
    };
    const std::vector<Case> cases = {
        {"New", [this] { Choose("mnuFile", "mnuFileNew"); }, 1, 0},
        // Only a roster read whole replaces the one in use.
        {"Open",
         [this] {
             CommonDialog::Queue_Answer(Path("league.grv"));
             Choose("mnuFile", "mnuFileOpen");
         },
         1, 2},
        {"Open cancelled",
         [this] {
             CommonDialog::Queue_Cancel();
             Choose("mnuFile", "mnuFileOpen");
         },
         0, 3},
        {"Open refused",
         [this] {
             CommonDialog::Queue_Answer(Path("notes.txt"));
             Choose("mnuFile", "mnuFileOpen");
         },
         0, 3},
        {"Import",
         [this] {
             CommonDialog::Queue_Answer(Path("league.nes"));
             Choose("mnuFile", "mnuFileImportData");
         },
         1, 28},
        {"Import cancelled",
         [this] {
             CommonDialog::Queue_Cancel();
             Choose("mnuFile", "mnuFileImportData");
         },
         0, 3},
        {"Import refused",
         [this] {
             CommonDialog::Queue_Answer(Path("notes.txt"));
             Choose("mnuFile", "mnuFileImportData");
         },
         0, 3},
        {"recent entry read", [this] { Choose("mnuFile", "mnuFileRecent(0)"); }, 1, 2},
        {"recent entry refused", [this] { Choose("mnuFile", "mnuFileRecent(1)"); }, 0, 3},
        {"recent entry gone", [this] { Choose("mnuFile", "mnuFileRecent(2)"); }, 0, 3},
        {"Save As",
         [this] {
             CommonDialog::Queue_Answer(Path("copy.grv"));
             Choose("mnuFile", "mnuFileSaveAs");
         },
         0, 3},
        {"Load Rating Scale",
         [this] {
             CommonDialog::Queue_Answer(Path("three.trs"));
             Choose("mnuFile", "mnuFileLoadRatingScale");
         },
         0, 3},
        {"Swap Defensive Backs", [this] { Choose("mnuEdit", "mnuEditSwapDefensiveBacks"); }, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Seed.clear();
        // Recent slot 0 is readable, slot 1 is refused as no data file, and slot 2 was never
        // written. These match the three "recent entry" cases.
        Seed_Recent({Path("league.grv"), Path("notes.txt"), Path("gone.grv")});
        frmMain& w = Start();
        // A roster of three teams, which only a replacement takes away.
        const ProgramState three = Sample_Roster(3);
        w.State.Teams = three.Teams;
        w.State.TeamCount = three.TeamCount;

        // The spy is attached after Start, so nothing emitted during start-up is counted.
        QSignalSpy spy(&w, &frmMain::Roster_Replaced);
        c.Act();
        EXPECT_EQ(spy.count(), c.Emitted);
        EXPECT_EQ(w.State.TeamCount, c.TeamCount);
    }
}

// The listener reads State while the signal is delivered. Seeing two teams and the new file name
// shows both are in place before Roster_Replaced fires.
TEST_F(RosterReplaced, ListenersFindTheNewRosterInPlace)
{
    frmMain& w = Start();
    std::vector<std::pair<int, std::string>> seen;
    QObject::connect(&w, &frmMain::Roster_Replaced,
                     [&] { seen.emplace_back(w.State.TeamCount, w.State.DataFileName); });
    CommonDialog::Queue_Answer(Path("league.grv"));
    Choose("mnuFile", "mnuFileOpen");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(2, Path("league.grv")));
}

} // namespace
} // namespace grv::testing
