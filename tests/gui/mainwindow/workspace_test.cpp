// Where the main window's workspace opens its child windows, and how it shows
// a child that lies outside it.
#include "main_window_fixture.h"

#include "platform/twips.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <map>

namespace grv::testing {
namespace {

// Pairs the menu and entry that Choose selects with the object name of the form expected as a
// workspace child.
struct ChildCommand
{
    const char* Menu;
    const char* Entry;
    const char* Form;
};
// The references below index this array, and the permutation test walks indices 0 to 3, so the
// order matters.
const std::array<ChildCommand, 4> ChildCommands = {{
    {"mnuEdit", "mnuEditDefinePlayers", "frmRosters"},
    {"mnuEdit", "mnuEditGeneralInformation", "frmGeneralInformation"},
    {"mnuView", "mnuViewTeamRatings", "frmTeamRatings"},
    {"mnuView", "mnuViewPlayerRatings", "frmPlayerRatings"},
}};
const ChildCommand& RosterEditor = ChildCommands[0];
const ChildCommand& GeneralInformation = ChildCommands[1];
const ChildCommand& TeamRatings = ChildCommands[2];

class Workspace : public MainWindowTest
{
  protected:
    frmMain& Start_With_Teams()
    {
        Start();
        Window->State = Sample_Roster(3);
        return *Window;
    }

    // Matches on the child widget's objectName and returns the first match. Windows without a
    // widget are skipped, and nullptr means the form is not open.
    QMdiSubWindow* Child(const char* form) const
    {
        for (QMdiSubWindow* window : Window->Workspace->subWindowList())
            if (window->widget() != nullptr && window->widget()->objectName() == form)
                return window;
        return nullptr;
    }
    // Uses EXPECT rather than ASSERT and still returns the window. Each caller then ASSERTs on
    // nullptr itself before using it.
    QMdiSubWindow* Open(const ChildCommand& command) const
    {
        Choose(command.Menu, command.Entry);
        QMdiSubWindow* window = Child(command.Form);
        EXPECT_NE(window, nullptr) << command.Form;
        if (window != nullptr) {
            EXPECT_EQ(Window->Workspace->currentSubWindow(), window) << command.Form;
        }
        return window;
    }

    // The part of the workspace the user sees, in its children's coordinates.
    QRect Visible() const { return Window->Workspace->viewport()->rect(); }
    // The whole frame, title bar included, must fit. QRect::contains counts a child flush with an
    // edge as inside, which the lower-right placements below rely on.
    bool Inside(const QMdiSubWindow& window) const { return Visible().contains(window.geometry()); }

    // The scroll bars come and go after the events that follow a move.
    std::pair<bool, bool> Scroll_Bars() const
    {
        // The workspace updates its bars only after the pending events are handled; without this
        // the check would see stale visibility.
        QApplication::processEvents();
        return {Window->Workspace->horizontalScrollBar()->isVisible(),
                Window->Workspace->verticalScrollBar()->isVisible()};
    }
};

TEST_F(Workspace, FillsTheMainWindowBelowItsMenus)
{
    // Offscreen the window has no frame: its outer size is its client area.
    Start();
    EXPECT_EQ(Window->size(), QSize(Twips_To_Pixels(9090), Twips_To_Pixels(5325)));
    // bottom() is the last row of the menu bar, so +1 is the first row below it, and the height is
    // whatever the menu bar leaves.
    const QRect below(0, Window->menuBar()->geometry().bottom() + 1, Window->width(),
                      Window->height() - Window->menuBar()->height());
    EXPECT_EQ(Window->Workspace->geometry(), below);
    EXPECT_GT(Window->menuBar()->height(), 0);
    EXPECT_EQ(Scroll_Bars(), std::make_pair(false, false));
    // With no children there are no bars, so the viewport is the whole workspace.
    EXPECT_EQ(Visible().size(), Window->Workspace->size());
}

TEST_F(Workspace, EveryChildOpensWhollyInsideInEveryOrder)
{
    // Starting sorted lets next_permutation visit all 24 orders before it returns false.
    std::array<int, 4> order{0, 1, 2, 3};
    do {
        // A fresh window for each order, so every order starts with no children.
        Start_With_Teams();
        std::string named;
        // Holds where each window opened, so each later opening can be checked for not moving an
        // earlier one.
        std::map<const QMdiSubWindow*, QPoint> placed;
        const QMdiSubWindow* previous = nullptr;
        for (int index : order) {
            const ChildCommand& command = ChildCommands[index];
            named += std::string(" ") + command.Form;
            QMdiSubWindow* window = Open(command);
            ASSERT_NE(window, nullptr) << named;
            EXPECT_TRUE(Inside(*window))
                << named << " at " << window->geometry().x() << "," << window->geometry().y();
            // It does not lie exactly over the one before, hiding its title bar.
            if (previous != nullptr) {
                EXPECT_NE(window->pos(), previous->pos()) << named;
            }
            for (const auto& [earlier, where] : placed)
                EXPECT_EQ(earlier->pos(), where) << named << ": an open window moved";
            placed[window] = window->pos();
            previous = window;
        }
        EXPECT_EQ(Scroll_Bars(), std::make_pair(false, false)) << named;
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Workspace, TheFirstChildOpensAtTheTopLeftAndTheNextCascades)
{
    Start_With_Teams();
    QMdiSubWindow* first = Open(GeneralInformation);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pos(), QPoint(0, 0));

    QMdiSubWindow* second = Open(RosterEditor);
    ASSERT_NE(second, nullptr);
    // The cascade offset from one child to the next, expected to be equal across and down.
    const QPoint step = second->pos() - first->pos();
    EXPECT_GT(step.x(), 0);
    EXPECT_EQ(step.x(), step.y());
    // The first one's title bar stays in sight above the second.
    EXPECT_GE(step.y(), first->widget()->y());

    // The next step starts from the last child opened, wherever it now lies.
    second->move(40, 10);
    QMdiSubWindow* third = Open(TeamRatings);
    ASSERT_NE(third, nullptr);
    // With the second moved to (40, 10), the third must open one step from there, not at a fixed
    // place in a sequence.
    EXPECT_EQ(third->pos(), QPoint(40, 10) + step);
}

TEST_F(Workspace, ANewChildStartsOverAtTheTopLeftWhenItWouldNotFitTheNextPlace)
{
    Start_With_Teams();
    QMdiSubWindow* information = Open(GeneralInformation);
    ASSERT_NE(information, nullptr);
    // In the lower right corner, still wholly inside.
    information->move(Visible().width() - information->width(),
                      Visible().height() - information->height());
    ASSERT_TRUE(Inside(*information));

    // One step beyond the lower-right corner the editor would stick out, so it opens at the top
    // left instead.
    QMdiSubWindow* editor = Open(RosterEditor);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->pos(), QPoint(0, 0));
    EXPECT_TRUE(Inside(*editor));
}

TEST_F(Workspace, AChildLargerThanTheWorkspaceOpensAtTheTopLeftAndCanBeScrolledTo)
{
    Start_With_Teams();
    // Shrinks the window so the roster editor is wider than the viewport.
    Window->resize(Twips_To_Pixels(6000), Twips_To_Pixels(3600));
    QMdiSubWindow* information = Open(GeneralInformation);
    ASSERT_NE(information, nullptr);
    // Moved off the top left, so a cascade from it would not land on (0, 0) by chance.
    information->move(30, 30);

    QMdiSubWindow* editor = Open(RosterEditor);
    ASSERT_NE(editor, nullptr);
    ASSERT_GT(editor->width(), Visible().width());
    EXPECT_EQ(editor->pos(), QPoint(0, 0));
    EXPECT_EQ(Scroll_Bars(), std::make_pair(true, true));
}

TEST_F(Workspace, ScrollBarsShowWhileAChildLiesOutside)
{
    Start_With_Teams();
    QMdiSubWindow* ratings = Open(TeamRatings);
    ASSERT_NE(ratings, nullptr);
    // The x and y at which the ratings window sits flush with the lower-right corner; each case
    // below adds to or subtracts from them.
    const int right = Visible().width() - ratings->width();
    const int bottom = Visible().height() - ratings->height();

    struct Case
    {
        const char* Where;
        QPoint To;
        bool Horizontal;
        bool Vertical;
    };
    const Case cases[] = {
        {"inside, lower right", {right, bottom}, false, false},
        {"past the right edge", {right + 40, 0}, true, false},
        {"past the bottom edge", {0, bottom + 40}, false, true},
        {"past the left and top edges", {-40, -40}, true, true},
        {"back at the top left", {0, 0}, false, false},
    };
    // The cases run in order from one position to the next; the last one shows the bars going away
    // again.
    for (const Case& c : cases) {
        ratings->move(c.To);
        EXPECT_EQ(Scroll_Bars(), std::make_pair(c.Horizontal, c.Vertical)) << c.Where;
    }

    // Scrolling brings the part outside into view.
    ratings->move(right + 40, 0);
    ASSERT_TRUE(Scroll_Bars().first);
    QScrollBar* bar = Window->Workspace->horizontalScrollBar();
    // Scrolling to the right shifts the children left in viewport coordinates, which brings the
    // window's right part into view.
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    EXPECT_TRUE(Inside(*ratings)) << ratings->geometry().x();
}

TEST_F(Workspace, ABroughtToFrontChildKeepsItsPlace)
{
    Start_With_Teams();
    std::map<const char*, QPoint> places;
    int n = 0;
    for (const ChildCommand& command : ChildCommands) {
        QMdiSubWindow* window = Open(command);
        ASSERT_NE(window, nullptr);
        // Moved by the user, one of them partly outside.
        const QPoint to = n == 2 ? QPoint(Visible().width() - 60, 20) : QPoint(15 * n, 12 * n);
        window->move(to);
        places[command.Form] = to;
        ++n;
    }
    // Two rounds, so bringing a window forward a second time does not move it either.
    for (int round = 0; round < 2; ++round)
        for (const ChildCommand& command : ChildCommands) {
            QMdiSubWindow* window = Open(command);
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->pos(), places[command.Form]) << command.Form;
        }

    // Swap Defensive Backs brings the roster editor to the front the same way.
    Choose("mnuEdit", "mnuEditSwapDefensiveBacks");
    EXPECT_EQ(Child("frmRosters")->pos(), places["frmRosters"]);
    EXPECT_EQ(Window->Workspace->currentSubWindow(), Child("frmRosters"));

    // A minimized General Information comes back where it was.
    QMdiSubWindow* information = Child("frmGeneralInformation");
    information->showMinimized();
    ASSERT_TRUE(information->isMinimized());
    // Open both restores the window and expects it to become the current child.
    Open(GeneralInformation);
    EXPECT_FALSE(information->isMinimized());
    EXPECT_EQ(information->pos(), places["frmGeneralInformation"]);
}

} // namespace
} // namespace grv::testing
