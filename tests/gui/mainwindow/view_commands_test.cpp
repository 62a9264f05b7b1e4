// Team Ratings and Player Ratings of the View menu.
#include "main_window_fixture.h"

#include "platform/list_view.h"
#include "platform/twips.h"
#include "ratings/player_ratings.h"
#include "ratings/team_ratings.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace grv::testing {
namespace {

class ViewCommands : public MainWindowTest
{
  protected:
    frmMain& Start_With_Teams(int count)
    {
        Start();
        Window->State = Sample_Roster(count);
        Window->State.RatingScale = Sample_Scale(3);
        return *Window;
    }
    QWidget* Active_Form() const
    {
        QMdiSubWindow* active = Window->Workspace->currentSubWindow();
        return active != nullptr ? active->widget() : nullptr;
    }
    int Child_Count(const char* name) const
    {
        int count = 0;
        for (QMdiSubWindow* window : Window->Workspace->subWindowList())
            count += window->widget()->objectName() == name ? 1 : 0;
        return count;
    }
    ListView* List(const char* name) const { return Window->findChild<ListView*>(name); }
};

struct ViewCommand
{
    const char* Entry;
    const char* Form;
    const char* List;
    int Rows; // of 3 full teams
};
const ViewCommand BothViewCommands[] = {
    {"mnuViewTeamRatings", "frmTeamRatings", "lsvTeams", 3},
    {"mnuViewPlayerRatings", "frmPlayerRatings", "lsvPlayers", 21},
};

TEST_F(ViewCommands, OpensTheListAsAChildWindowFilledFromTheRoster)
{
    for (const ViewCommand& command : BothViewCommands) {
        Start_With_Teams(3);
        Choose("mnuView", command.Entry);
        ASSERT_NE(Active_Form(), nullptr) << command.Entry;
        EXPECT_EQ(Active_Form()->objectName(), command.Form);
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
    const QString before = List("lsvTeams")->ListItems(1).SubItems(1);
    Choose("mnuView", "mnuViewPlayerRatings");
    EXPECT_EQ(Active_Form()->objectName(), "frmPlayerRatings");

    Window->State.RatingScale = {};
    Window->State.Teams[2].City = "Aardvark";
    Choose("mnuView", "mnuViewTeamRatings");
    EXPECT_EQ(Active_Form()->objectName(), "frmTeamRatings");
    EXPECT_EQ(Child_Count("frmTeamRatings"), 1);
    EXPECT_EQ(List("lsvTeams")->ListItems(1).SubItems(1), before);
    EXPECT_EQ(List("lsvTeams")->ListItems(1).Text(), "City0 Name0");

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
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Child_Count("frmTeamRatings"), 0);
    EXPECT_FALSE(Enabled_In("mnuFile", "mnuFileSaveWindowAsHTML"));

    Choose("mnuView", "mnuViewTeamRatings");
    EXPECT_EQ(Child_Count("frmTeamRatings"), 1);
    EXPECT_EQ(List("lsvTeams")->ListItems(1).Text(), "Aardvark Name2");
}

} // namespace
} // namespace grv::testing
