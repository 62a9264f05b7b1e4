// The Edit menu's Define Teams..., Define Players and Swap Defensive Backs
// on the real main window, and the roster editor when the roster is replaced.
#include "editors/frm_define_teams.h"
#include "editors/frm_rosters.h"

#include "editor_test_support.h"
#include "gui/mainwindow/main_window_fixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

namespace grv::testing {
namespace {

using test::Choose_Entry;
using test::Find;
using test::Replace_Text;

class EditorMenus : public MainWindowTest
{
  protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        BeepHook::Activate();
        // Cleared after the base SetUp, so no handler left queued by an earlier test can answer a
        // dialog opened here.
        ModalHook::Handlers.clear();
    }
    void TearDown() override
    {
        // A handler still queued means a dialog the test expected never opened; the check comes
        // before the clear so the failure is reported.
        EXPECT_TRUE(ModalHook::Handlers.empty()) << "a queued dialog answer was not used";
        ModalHook::Handlers.clear();
        // Undone in the reverse order of SetUp, with the beep hook off before the base fixture
        // tears the window down.
        BeepHook::Deactivate();
        MainWindowTest::TearDown();
    }

    // Starts the window with the data file of a sample league opened.
    frmMain& Start_With(const ProgramState& league)
    {
        // The league is written before the window starts, and the file dialog answer is queued
        // before the Open command, which takes the next queued answer.
        Save_Data_File(league, Path("league.grv"));
        frmMain& w = Start();
        CommonDialog::Queue_Answer(Path("league.grv"));
        Choose("mnuFile", "mnuFileOpen");
        return w;
    }

    // Collects every child window whose widget is a frmRosters and skips any other kind, such as
    // the team ratings view, so tests count roster editors alone.
    std::vector<frmRosters*> Editors() const
    {
        std::vector<frmRosters*> editors;
        for (QMdiSubWindow* frame : Window->Workspace->subWindowList())
            if (auto* editor = qobject_cast<frmRosters*>(frame->widget()))
                editors.push_back(editor);
        return editors;
    }
    frmRosters* Editor() const
    {
        // Expects exactly one editor; with none it returns null so callers can ASSERT on it, and
        // with several it returns the first while the EXPECT records the failure.
        const auto editors = Editors();
        EXPECT_EQ(editors.size(), 1u);
        return editors.empty() ? nullptr : editors.front();
    }
    // Deferred deletions of closed child windows happen now.
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// With no league, Define Players is disabled; the queued handler fills all four boxes, applies and
// closes, and captures the dialog's parent to check which window owns it.
TEST_F(EditorMenus, DefineTeamsAddsTheFirstTeamOfAnEmptyRosterCentredOnTheMainWindow)
{
    frmMain& w = Start();
    EXPECT_TRUE(Enabled_In("mnuEdit", "mnuEditDefineTeams"));
    EXPECT_FALSE(Enabled_In("mnuEdit", "mnuEditDefinePlayers"));
    QWidget* owner = nullptr;
    ModalHook::Handlers.push_back([&](QDialog& dialog) {
        owner = dialog.parentWidget();
        EXPECT_EQ(dialog.objectName(), "frmDefineTeams");
        EXPECT_TRUE(dialog.isModal());
        Replace_Text(Find<QLineEdit>(dialog, QStringLiteral("txtCity")), "River");
        Replace_Text(Find<QLineEdit>(dialog, QStringLiteral("txtName")), "Otters");
        Replace_Text(Find<QLineEdit>(dialog, QStringLiteral("txtAbbreviation")), "RIV");
        Replace_Text(Find<QLineEdit>(dialog, QStringLiteral("txtSchedule")), "OTTERS");
        QTest::mouseClick(Find<QPushButton>(dialog, QStringLiteral("cmdApply")), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(dialog, QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    Choose("mnuEdit", "mnuEditDefineTeams");
    // The handler runs inside Choose, so owner is set by now; it stays null only if no modal
    // dialog opened.
    EXPECT_EQ(owner, &w);
    EXPECT_EQ(w.State.TeamCount, 1);
    EXPECT_EQ(w.State.Teams[0].City, "River");
    EXPECT_TRUE(Enabled_In("mnuEdit", "mnuEditDefinePlayers"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(EditorMenus, DefinePlayersLoadsOneRosterEditorAndLaterOnlyBringsItToTheFront)
{
    frmMain& w = Start_With(Sample_Roster(3));
    Choose("mnuEdit", "mnuEditDefinePlayers");
    // A QPointer turns null once the editor is deleted, which the close-box step below relies on.
    QPointer<frmRosters> editor = Editor();
    ASSERT_FALSE(editor.isNull());
    QMdiSubWindow* frame = w.Workspace->subWindowList().front();
    EXPECT_EQ(frame->windowTitle(), "Rosters");
    EXPECT_EQ(frame->size(), QSize(546, 264)); // 8190 x 3960 twips, frame included
    // Equal minimum and maximum sizes keep the frame from being resized.
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
    EXPECT_FALSE(frame->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w.Workspace->activeSubWindow(), frame);
    EXPECT_TRUE(Enabled_In("mnuFile", "mnuFileSaveWindowAsHTML"));

    // Shown again while open, behind another child window: the same window,
    // brought to the front with its rows as they stand.
    Replace_Text(Find<QLineEdit>(*editor, "txtFirstName", 0), "Typed");
    // Opening the team ratings view makes another child window active, so the next Define Players
    // has to bring the editor back to the front.
    Choose("mnuView", "mnuViewTeamRatings");
    ASSERT_NE(w.Workspace->activeSubWindow(), frame);
    Choose("mnuEdit", "mnuEditDefinePlayers");
    ASSERT_EQ(Editor(), editor.data());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(w.Workspace->activeSubWindow(), frame);
    EXPECT_EQ(frame->size(), QSize(546, 264));
    // The typed text survives, so the second showing did not reload the rows from the state.
    EXPECT_EQ(Find<QLineEdit>(*editor, "txtFirstName", 0)->text(), "Typed");

    // Closed by its close box: the rows are dropped, and the next showing loads it anew.
    frame->close();
    // Closing only schedules the deletion; Settle runs it so the QPointer can be checked.
    Settle();
    EXPECT_TRUE(editor.isNull());
    EXPECT_TRUE(Editors().empty());
    // The state still holds the sample name, so the typed row was not written.
    EXPECT_EQ(w.State.Teams[0].Players[0].FirstName, "First0_0");
    Choose("mnuEdit", "mnuEditDefinePlayers");
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Find<QLineEdit>(*Editor(), "txtFirstName", 0)->text(), "First0_0");
}

TEST_F(EditorMenus, OkOfTheRosterEditorSavesAndClosesItsFrame)
{
    frmMain& w = Start_With(Sample_Roster(2));
    Choose("mnuEdit", "mnuEditDefinePlayers");
    frmRosters* editor = Editor();
    ASSERT_NE(editor, nullptr);
    Replace_Text(Find<QLineEdit>(*editor, "txtLastName", 1), "Saved");
    QTest::mouseClick(Find<QPushButton>(*editor, QStringLiteral("cmdOK")), Qt::LeftButton);
    // The frame's deletion is deferred; Settle runs it before the workspace's list is checked.
    Settle();
    EXPECT_TRUE(w.Workspace->subWindowList().isEmpty());
    EXPECT_EQ(w.State.Teams[0].Players[1].LastName, "Saved");
}

TEST_F(EditorMenus, SwapDefensiveBacksShowsTheEditorWithTheRowsAsTheRosterHoldsThem)
{
    const ProgramState league = Sample_Roster(2);
    frmMain& w = Start_With(league);

    // Closed: the command opens it.
    Choose("mnuEdit", "mnuEditSwapDefensiveBacks");
    ASSERT_NE(Editor(), nullptr);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Text, "The Defensive Backs have been swapped.\r"
                                  "Swapping them again will return the roster to the original "
                                  "order.");

    // Open on the DB rows, with a row typed into: the display replaces what was typed.
    frmRosters* editor = Editor();
    // The DB rows fill editor rows 0 to 6, which the loop below matches against slots 49 to 55.
    Choose_Entry(Find<QComboBox>(*editor, QStringLiteral("cmbPosition")), "DB");
    Replace_Text(Find<QLineEdit>(*editor, "txtFirstName", 2), "Typed");
    // The second swap with the editor open puts the roster back in league order and redraws the
    // rows, overwriting what was typed into row 2.
    Choose("mnuEdit", "mnuEditSwapDefensiveBacks");
    ASSERT_EQ(Editor(), editor);
    // Row r shows slot 49 + r, so row 2 must hold slot 51's first name and not "Typed".
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(From_QString(Find<QLineEdit>(*editor, "txtFirstName", r)->text()),
                  league.Teams[0].Players[49 + r].FirstName)
            << r; // swapped twice: as the league was
    EXPECT_EQ(Messages().size(), 2u);
    // OK saves the rows as displayed; after two swaps they equal the league, so both teams'
    // players must match it.
    QTest::mouseClick(Find<QPushButton>(*editor, QStringLiteral("cmdOK")), Qt::LeftButton);
    for (int t = 0; t < 2; ++t)
        EXPECT_EQ(w.State.Teams[t].Players, league.Teams[t].Players) << t;
}

// The commands that empty or replace the roster, each run with the editor
// open and a row typed into.
enum class DialogAnswer { None, Cancel, OtherFile };
// One parameter case: the File menu entry to choose and the answer queued for its file dialog,
// None for an entry that opens none.
struct ReplacingCommand
{
    const char* Entry;
    DialogAnswer Answer;
};

// Names the case in gtest's output: the entry, followed by " cancelled" for a Cancel answer.
void PrintTo(const ReplacingCommand& c, std::ostream* os)
{
    *os << c.Entry << (c.Answer == DialogAnswer::Cancel ? " cancelled" : "");
}

// Reuses EditorMenus' setup and teardown, with a ReplacingCommand as the parameter.
class RosterReplaced : public EditorMenus, public ::testing::WithParamInterface<ReplacingCommand>
{
};

TEST_P(RosterReplaced, TheEditorClosesWithoutWritingItsRows)
{
    const ProgramState other = Sample_Roster(5);
    Save_Data_File(other, Path("other.grv"));
    Seed_Recent({Path("other.grv")}); // entry 1 once the league is opened
    frmMain& w = Start_With(Sample_Roster(2));
    Choose("mnuEdit", "mnuEditDefinePlayers");
    QPointer<frmRosters> editor = Editor();
    ASSERT_FALSE(editor.isNull());
    // Into team 0's QB rows, which every one of the new rosters has too.
    Replace_Text(Find<QLineEdit>(*editor, "txtFirstName", 0), "Stale");

    const ReplacingCommand& c = GetParam();
    // The answer is queued before the command, so the file dialog the command opens takes it.
    if (c.Answer == DialogAnswer::Cancel)
        CommonDialog::Queue_Cancel();
    else if (c.Answer == DialogAnswer::OtherFile)
        CommonDialog::Queue_Answer(Path("other.grv"));
    Choose("mnuFile", c.Entry);
    // Runs the deferred deletion of the closed editor so the QPointer can be checked.
    Settle();

    EXPECT_TRUE(editor.isNull());
    EXPECT_TRUE(w.Workspace->subWindowList().isEmpty());
    // No slot of any team holds "Stale", so the editor was closed without saving its rows.
    for (const TeamRecord& team : w.State.Teams)
        for (const PlayerRecord& player : team.Players)
            EXPECT_NE(player.FirstName, "Stale");
    // Opening other.grv, by Open or by recent entry 1, leaves its five teams; File New leaves a
    // count of 0.
    if (w.State.TeamCount == 5)
        EXPECT_EQ(w.State.Teams, other.Teams);
    else
        EXPECT_EQ(w.State.TeamCount, 0);
}

// Three cases: New with no dialog, Open answered with other.grv, and Recent(1), which reads the
// seeded list.
INSTANTIATE_TEST_SUITE_P(Commands, RosterReplaced,
                         ::testing::Values(ReplacingCommand{"mnuFileNew", DialogAnswer::None},
                                           ReplacingCommand{"mnuFileOpen", DialogAnswer::OtherFile},
                                           ReplacingCommand{"mnuFileRecent(1)",
                                                            DialogAnswer::None}));

// Reopening the file closes the editor with no event loop in between, so the old editor still
// exists when Define Players runs and must not be reused.
TEST_F(EditorMenus, TheEditorShownRightAfterTheRosterWasReplacedIsANewOne)
{
    frmMain& w = Start_With(Sample_Roster(2));
    Choose("mnuEdit", "mnuEditDefinePlayers");
    QPointer<frmRosters> old = Editor();
    Replace_Text(Find<QLineEdit>(*old, "txtFirstName", 0), "Stale");
    // The same league file is reopened, so the rows alone cannot tell the editors apart; the
    // pointers do.
    CommonDialog::Queue_Answer(Path("league.grv"));
    Choose("mnuFile", "mnuFileOpen");
    // No event loop ran: the closed editor is not yet deleted, and must not come back.
    Choose("mnuEdit", "mnuEditDefinePlayers");
    frmRosters* now = Editor();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, old.data());
    EXPECT_TRUE(now->isVisible());
    EXPECT_EQ(Find<QLineEdit>(*now, "txtFirstName", 0)->text(), "First0_0");
    // Once the deferred deletion runs, the old editor is gone and exactly one remains.
    Settle();
    EXPECT_TRUE(old.isNull());
    ASSERT_EQ(Editors().size(), 1u);
    // The "Stale" typed into the old editor was dropped.
    EXPECT_EQ(w.State.Teams[0].Players[0].FirstName, "First0_0");
}

// Define Teams applies a third team while the editor is open; the editor stays, and its OK still
// saves into team 0.
TEST_F(EditorMenus, DefineTeamsLeavesTheOpenEditorWorkingOnItsTeam)
{
    frmMain& w = Start_With(Sample_Roster(2));
    Choose("mnuEdit", "mnuEditDefinePlayers");
    QPointer<frmRosters> editor = Editor();
    ASSERT_FALSE(editor.isNull());
    // Only Apply is clicked, which adds the typed team; nothing here presses OK.
    ModalHook::Handlers.push_back([](QDialog& dialog) {
        Replace_Text(Find<QLineEdit>(dialog, QStringLiteral("txtCity")), "River");
        Replace_Text(Find<QLineEdit>(dialog, QStringLiteral("txtName")), "Otters");
        Replace_Text(Find<QLineEdit>(dialog, QStringLiteral("txtAbbreviation")), "RIV");
        Replace_Text(Find<QLineEdit>(dialog, QStringLiteral("txtSchedule")), "OTTERS");
        QTest::mouseClick(Find<QPushButton>(dialog, QStringLiteral("cmdApply")), Qt::LeftButton);
    });
    Choose("mnuEdit", "mnuEditDefineTeams");
    ASSERT_FALSE(editor.isNull());
    // The two sample teams plus the one applied.
    EXPECT_EQ(w.State.TeamCount, 3);
    Replace_Text(Find<QLineEdit>(*editor, "txtFirstName", 0), "Still");
    QTest::mouseClick(Find<QPushButton>(*editor, QStringLiteral("cmdOK")), Qt::LeftButton);
    EXPECT_EQ(w.State.Teams[0].Players[0].FirstName, "Still");
    // The new team keeps default players, so the editor's OK wrote no rows into team 2.
    EXPECT_EQ(w.State.Teams[2].Players, TeamRecord{}.Players);
}

} // namespace
} // namespace grv::testing
