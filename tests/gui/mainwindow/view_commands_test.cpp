// Team Ratings and Player Ratings of the View menu.
#include "main_window_fixture.h"

#include "fixtures/nes_image.h"
#include "platform/list_view.h"
#include "platform/twips.h"
#include "ratings/player_ratings.h"
#include "ratings/team_ratings.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace grv::testing {
namespace {

// Each test builds a fresh window through the MainWindowTest fixture and inspects the MDI children
// of its Workspace.
class ViewCommands : public MainWindowTest
{
  protected:
    // Start runs the normal start-up; then a sample roster and a three-entry scale are assigned
    // straight into State, so no list window exists yet.
    frmMain& Start_With_Teams(int count)
    {
        Start();
        Window->State = Sample_Roster(count);
        Window->State.RatingScale = Sample_Scale(3);
        return *Window;
    }
    // Returns null when no child is active, so callers must assert before dereferencing.
    QWidget* Active_Form() const
    {
        QMdiSubWindow* active = Window->Workspace->currentSubWindow();
        return active != nullptr ? active->widget() : nullptr;
    }
    // Counts the children by the object name of their inner widget; a count of 1 shows that a
    // command reused its window instead of opening another.
    int Child_Count(const char* name) const
    {
        int count = 0;
        for (QMdiSubWindow* window : Window->Workspace->subWindowList())
            count += window->widget()->objectName() == name ? 1 : 0;
        return count;
    }
    // findChild searches the whole widget tree, so it finds a list in any child window and returns
    // null when there is none.
    ListView* List(const char* name) const { return Window->findChild<ListView*>(name); }
};

struct ViewCommand
{
    const char* Entry;
    const char* Form;
    const char* List;
    // Expected rows for the three-team sample roster: 3 team rows and 21 player rows.
    int Rows; // of 3 full teams
};
const ViewCommand BothViewCommands[] = {
    {"mnuViewTeamRatings", "frmTeamRatings", "lsvTeams", 3},
    {"mnuViewPlayerRatings", "frmPlayerRatings", "lsvPlayers", 21},
};

TEST_F(ViewCommands, OpensTheListAsAChildWindowFilledFromTheRoster)
{
    for (const ViewCommand& command : BothViewCommands) {
        // The window is rebuilt on each pass, so the two commands never see each other's child
        // window.
        Start_With_Teams(3);
        Choose("mnuView", command.Entry);
        ASSERT_NE(Active_Form(), nullptr) << command.Entry;
        EXPECT_EQ(Active_Form()->objectName(), command.Form);
        // The child's size is set as 4710 by 3315 twips, converted to pixels.
        EXPECT_EQ(Window->Workspace->currentSubWindow()->size(),
                  QSize(Twips_To_Pixels(4710), Twips_To_Pixels(3315)));
        ASSERT_NE(List(command.List), nullptr);
        EXPECT_EQ(List(command.List)->Count(), command.Rows) << command.Entry;
        EXPECT_TRUE(Enabled_In("mnuFile", "mnuFileSaveWindowAsHTML"));
    }
}

TEST_F(ViewCommands, ChoosingAnOpenListBringsItToTheFrontWithoutRecomputing)
{
    Start_With_Teams(3);
    Choose("mnuView", "mnuViewTeamRatings");
    // Captures row 1 before State changes, to show afterwards that bringing the window forward
    // does not refill it.
    const QString before = List("lsvTeams")->ListItems(1).SubItems(1);
    Choose("mnuView", "mnuViewPlayerRatings");
    EXPECT_EQ(Active_Form()->objectName(), "frmPlayerRatings");

    // A cleared scale and a renamed team would alter the list if it were reloaded; row 1 must
    // still read "City0 Name0".
    Window->State.RatingScale = {};
    Window->State.Teams[2].City = "Aardvark";
    Choose("mnuView", "mnuViewTeamRatings");
    EXPECT_EQ(Active_Form()->objectName(), "frmTeamRatings");
    EXPECT_EQ(Child_Count("frmTeamRatings"), 1);
    EXPECT_EQ(List("lsvTeams")->ListItems(1).SubItems(1), before);
    EXPECT_EQ(List("lsvTeams")->ListItems(1).Text(), "City0 Name0");

    // The player list is likewise brought forward as it stands: still one window and 21 rows.
    Window->State.Teams[0].Players[0].FirstName = "";
    Choose("mnuView", "mnuViewPlayerRatings");
    EXPECT_EQ(Child_Count("frmPlayerRatings"), 1);
    EXPECT_EQ(List("lsvPlayers")->Count(), 21);
}

TEST_F(ViewCommands, AListClosedWithOkIsLoadedAfreshNextTime)
{
    Start_With_Teams(3);
    Choose("mnuView", "mnuViewTeamRatings");
    Window->State.Teams[2].City = "Aardvark";
    QTest::mouseClick(Active_Form()->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    // Deferred deletes are flushed so the child closed by OK is gone from the subwindow list
    // before counting.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Child_Count("frmTeamRatings"), 0);
    // With no list window left, Save Window As HTML is disabled again.
    EXPECT_FALSE(Enabled_In("mnuFile", "mnuFileSaveWindowAsHTML"));

    Choose("mnuView", "mnuViewTeamRatings");
    EXPECT_EQ(Child_Count("frmTeamRatings"), 1);
    // The fresh load picks up the renamed team, which now appears in row 1.
    EXPECT_EQ(List("lsvTeams")->ListItems(1).Text(), "Aardvark Name2");
}

// Every row as shown: its text, then each cell's text and bold flag.
std::vector<QStringList> Rows_Of(const ListView& list)
{
    // Flattens each item to its text followed by a (cell, "bold" or empty) pair for each subitem,
    // so lists compare by both content and formatting. Subitems are 1-based, up to SubItem_Count.
    std::vector<QStringList> rows;
    for (const ListItem& item : list.Items()) {
        QStringList row{item.Text()};
        for (int k = 1; k <= item.SubItem_Count(); ++k)
            row << item.SubItems(k) << (item.Bold(k) ? QStringLiteral("bold") : QString());
        rows.push_back(row);
    }
    return rows;
}

TEST_F(ViewCommands, OpenListsRefillAsTheirLoadDoesWhenTheRosterIsReplaced)
{
    Save_Data_File(Sample_Roster(2), Path("two.grv"));
    Write("league.nes", Make_Nes_Fixture().Bytes);
    struct Case
    {
        const char* Name;
        std::function<void()> Act;
        int Teams; // afterwards
    };
    // Team counts afterwards: New gives 0, Open and the recent entry both load two.grv and give 2,
    // and importing the NES fixture gives 28.
    const std::vector<Case> cases = {
        {"New", [this] { Choose("mnuFile", "mnuFileNew"); }, 0},
        {"Open",
         [this] {
             CommonDialog::Queue_Answer(Path("two.grv"));
             Choose("mnuFile", "mnuFileOpen");
         },
         2},
        {"recent entry", [this] { Choose("mnuFile", "mnuFileRecent(0)"); }, 2},
        {"Import",
         [this] {
             CommonDialog::Queue_Answer(Path("league.nes"));
             Choose("mnuFile", "mnuFileImportData");
         },
         28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Seed is cleared and reseeded on each pass, so recent entry 0 always points at two.grv.
        Seed.clear();
        Seed_Recent({Path("two.grv")});
        Start_With_Teams(3);
        Choose("mnuView", "mnuViewTeamRatings");
        Choose("mnuView", "mnuViewPlayerRatings");
        auto* position = Window->findChild<QComboBox*>("cmbPosition");
        ASSERT_NE(position, nullptr);
        // QComboBox emits activated only on user interaction, not on setCurrentIndex, so the
        // signal is sent by hand; header "KP" confirms that the form switched to kickers.
        position->setCurrentIndex(8); // the kickers, as a user chooses them
        emit position->activated(8);
        ASSERT_EQ(List("lsvPlayers")->ColumnHeaders(10).Text(), "KP");

        c.Act();
        ASSERT_EQ(Window->State.TeamCount, c.Teams);
        EXPECT_EQ(List("lsvTeams")->Count(), c.Teams);
        // As the windows would be loaded now, the player list on its quarterbacks.
        const frmTeamRatings teams(Window->State);
        const frmPlayerRatings players(Window->State);
        EXPECT_EQ(Rows_Of(*List("lsvTeams")), Rows_Of(*teams.lsvTeams));
        EXPECT_EQ(Rows_Of(*List("lsvPlayers")), Rows_Of(*players.lsvPlayers));
        EXPECT_EQ(position->currentIndex(), 0);
        EXPECT_EQ(List("lsvPlayers")->ColumnHeaders(10).Text(), "PS");
        // Each refill reuses its window, so exactly one of each remains.
        EXPECT_EQ(Child_Count("frmTeamRatings"), 1);
        EXPECT_EQ(Child_Count("frmPlayerRatings"), 1);
    }
}

TEST_F(ViewCommands, OpenListsKeepTheirRowsWhenTheRosterStays)
{
    Start_With_Teams(3);
    Choose("mnuView", "mnuViewTeamRatings");
    Choose("mnuView", "mnuViewPlayerRatings");
    const std::vector<QStringList> teams = Rows_Of(*List("lsvTeams"));
    const std::vector<QStringList> players = Rows_Of(*List("lsvPlayers"));

    // None of these steps replaces the roster: direct edits, a swap, and Open and Import cancelled
    // at their dialogs. So neither open list may refill.
    Window->State.Teams[0].City = "Changed";
    Window->State.Teams[1].Players[0].FirstName = "";
    Choose("mnuEdit", "mnuEditSwapDefensiveBacks");
    // Queue_Cancel makes the next dialog cancel, so the command ends without loading anything.
    CommonDialog::Queue_Cancel();
    Choose("mnuFile", "mnuFileOpen");
    CommonDialog::Queue_Cancel();
    Choose("mnuFile", "mnuFileImportData");
    EXPECT_EQ(Rows_Of(*List("lsvTeams")), teams);
    EXPECT_EQ(Rows_Of(*List("lsvPlayers")), players);
}

} // namespace
} // namespace grv::testing
