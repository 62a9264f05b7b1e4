/*
 * Drives the player ratings window against a three-team roster from Rated_Roster. Each test edits
 * ProgramState, opens the window through the fixture, and reads the list back with the shared
 * helpers to compare its headers, rows, sort and layout. The window reads the state when it is
 * built and again each time a position is chosen in cmbPosition. So edits must come before Open(),
 * or be followed by a Choose. Sizes are written in twips and compared after a round trip through
 * whole pixels.
 */
#include "ratings/player_ratings.h"

#include "core/ratings/rated_roster.h"
#include "gui/ratings/ratings_test_support.h"
#include "platform/child_window.h"
#include "platform/twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <memory>

namespace grv {
namespace {

using namespace grv::testing;

// Indexes into cmbPosition's entries, also passed to Slot_Of as the position.
constexpr int QB = 0, OL = 4, K = 8;

class PlayerRatingsTest : public PlatformTest
{
  protected:
    frmPlayerRatings& Open()
    {
        Form = std::make_unique<frmPlayerRatings>(State);
        Form->show();
        return *Form;
    }
    // Both look their child up by object name and dereference the result, so they can only be used
    // after Open().
    ListView& List() const { return *Form->findChild<ListView*>("lsvPlayers"); }
    QComboBox& Positions() const { return *Form->findChild<QComboBox*>("cmbPosition"); }
    // Columns 10 to 14, from index 9 on, are the five whose headers change with the position. The
    // first nine are the same for every position.
    std::vector<std::string> Position_Headers() const
    {
        const std::vector<std::string> all = Headers(List());
        return std::vector<std::string>(all.begin() + 9, all.end());
    }

    // Built fresh for each test, so an edit made in one test never reaches another.
    ProgramState State = Rated_Roster(3);
    std::unique_ptr<frmPlayerRatings> Form;
};

TEST_F(PlayerRatingsTest, OpensWithTheQuarterbacks)
{
    Open();
    EXPECT_EQ(Form->objectName(), "frmPlayerRatings");
    EXPECT_EQ(Form->windowTitle(), "Player Ratings");
    EXPECT_EQ(Form->findChild<QLabel*>("Label1")->text(), "Position:");
    EXPECT_TRUE(Form->findChild<QLabel*>("Label1")->font().bold());
    EXPECT_EQ(Positions().currentText(), "QB");
    EXPECT_EQ(Form->findChild<QPushButton*>("cmdOK")->text(), "OK");

    EXPECT_EQ(Headers(List()),
              (std::vector<std::string>{"#", "Name", "Overall", "RS", "RP", "MS", "HP", "BB", "AG",
                                        "PS", "PC", "PA", "AR", "CO"}));
    // Column widths are designed in twips and set in pixels, so they are compared through
    // Twips_To_Pixels.
    EXPECT_EQ(List().columnWidth(0), Twips_To_Pixels(500));
    EXPECT_EQ(List().columnWidth(1), Twips_To_Pixels(1440));
    EXPECT_EQ(List().columnWidth(2), Twips_To_Pixels(1000));
    EXPECT_EQ(List().columnWidth(13), Twips_To_Pixels(500));
    EXPECT_EQ(List().ColumnHeaders(1).Alignment(), ColumnAlignment::Left);
    EXPECT_EQ(List().ColumnHeaders(2).Alignment(), ColumnAlignment::Left);
    for (int k = 3; k <= 14; ++k)
        EXPECT_EQ(List().ColumnHeaders(k).Alignment(), ColumnAlignment::Center) << k;

    // There are 21 quarterback rows across the three teams. Each row has 13 sub-items, one for
    // every column after #.
    const std::vector<ShownRow> rows = Shown_Rows(List());
    ASSERT_EQ(rows.size(), 21u);
    for (const ShownRow& row : rows) {
        EXPECT_EQ(row.SubItems.size(), 13u);
        for (bool bold : row.Bold)
            EXPECT_FALSE(bold);
    }
}

TEST_F(PlayerRatingsTest, RowShowsTheNameTeamRatingAndLevels)
{
    // This slot is the row keyed ID145. It is looked up by key, because this test does not depend
    // on row order.
    PlayerRecord& player = State.Teams[2].Players[Slot_Of(QB, 5)];
    player.FirstName = "Ann";
    player.LastName = "Lee";
    player.Number = 7;
    // Att[0] = 0 shows as 06 and Att[1] = 15 as 99. The -1 at the end lies outside the level
    // table, so its cell is empty.
    player.Att = {0, 15, 3, 4, 5, 6, 7, 8, 9, 10, -1};
    // The abbreviation is shown lower-cased after the name and a dash, as in Lee, Ann - xyz.
    State.Teams[2].Abbreviation = "XYZ";
    Open();
    const std::vector<ShownRow> rows = Shown_Rows(List());
    const auto found =
        std::find_if(rows.begin(), rows.end(), [](const ShownRow& r) { return r.Key == "ID145"; });
    ASSERT_NE(found, rows.end());
    // The number is padded to two digits.
    EXPECT_EQ(found->Text, "07");
    EXPECT_EQ(found->SubItems,
              (std::vector<std::string>{"Lee, Ann - xyz", "50", "06", "99", "25", "31", "38", "44",
                                        "50", "56", "63", "69", ""}))
        << "a level outside the table is an empty cell, never a missing one";
}

TEST_F(PlayerRatingsTest, EveryWeightZeroRatesZeroAndStillShowsTheLevels)
{
    // Value-initialising RatingScale zeroes every weight, so every Overall is 00. The level
    // columns still read from Att.
    State.RatingScale = {};
    State.Teams[0].Players[0].Att[0] = 15;
    Open();
    for (const ShownRow& row : Shown_Rows(List())) {
        EXPECT_EQ(row.SubItems[1], "00");
        EXPECT_EQ(row.SubItems[3], "06");
    }
    // Column 4 is RS. The first row is team 0's first slot, whose Att[0] of 15 shows as 99.
    EXPECT_EQ(Shown_Column(List(), 4).front(), "99");
}

TEST_F(PlayerRatingsTest, OffensiveLineFillsOnlyTheCommonColumns)
{
    Open();
    // Choosing OL blanks the five position headers. Each row keeps eight sub-items: the name,
    // Overall and the six common levels.
    Choose(Positions(), OL);
    EXPECT_EQ(Position_Headers(), std::vector<std::string>(5, ""));
    EXPECT_EQ(Headers(List())[8], "AG");
    const std::vector<ShownRow> rows = Shown_Rows(List());
    ASSERT_EQ(rows.size(), 21u);
    for (const ShownRow& row : rows) {
        EXPECT_EQ(row.SubItems.size(), 8u) << row.Key;
        EXPECT_EQ(row.SubItems[7], "06");
    }
    EXPECT_EQ(rows.front().Key, "ID28");
}

TEST_F(PlayerRatingsTest, KickerHeadersFollowTheQuarterbacksAlsoWithAnEmptyList)
{
    // Only slots with a first name are listed, so clearing every kicker's first name leaves the
    // kicker list empty.
    for (TeamRecord& team : State.Teams)
        for (int d = 0; d < DepthCount; ++d)
            team.Players[Slot_Of(K, d)].FirstName = "";
    Open();
    Choose(Positions(), K);
    EXPECT_EQ(Position_Headers(), (std::vector<std::string>{"KP", "KA", "AB", "", ""}));
    EXPECT_EQ(List().Count(), 0) << "no kicker has a first name";
    // Going back to QB restores both the headers and the 21 rows. So headers set while the list
    // was empty do not stick.
    Choose(Positions(), QB);
    EXPECT_EQ(Position_Headers(), (std::vector<std::string>{"PS", "PC", "PA", "AR", "CO"}));
    EXPECT_EQ(List().Count(), 21);
}

TEST_F(PlayerRatingsTest, OnlySlotsWithAFirstNameAreListed)
{
    // A first name with no last name is still listed, with nothing before the comma. A last name
    // with no first name is not listed.
    State.Teams[1].Players[Slot_Of(QB, 2)].LastName = "";
    State.Teams[1].Players[Slot_Of(QB, 2)].FirstName = "Solo";
    State.Teams[1].Players[Slot_Of(QB, 3)].FirstName = "";
    State.Teams[1].Players[Slot_Of(QB, 3)].LastName = "Nofirst";
    Open();
    const std::vector<ShownRow> rows = Shown_Rows(List());
    EXPECT_EQ(rows.size(), 20u);
    std::vector<std::string> names;
    for (const ShownRow& row : rows)
        names.push_back(row.SubItems[0]);
    EXPECT_NE(std::find(names.begin(), names.end(), ", Solo - t1"), names.end());
    for (const std::string& name : names)
        EXPECT_EQ(name.find("Nofirst"), std::string::npos);
}

TEST_F(PlayerRatingsTest, SortingByOverallInterleavesTheTeams)
{
    // Only RS counts: ratings follow the levels, 12 apart by team and depth.
    const int16_t levels[3][2] = {{15, 3}, {9, 12}, {6, 0}};
    // Only depths 0 and 1 keep a first name, which leaves six rows. Levels 0, 3, 6, 9, 12 and 15
    // rate 00, 20, 40, 60, 80 and 99. So ascending Overall runs team 2 depth 1, team 0 depth 1,
    // team 2 depth 0, team 1 depth 0, team 1 depth 1, team 0 depth 0.
    for (int t = 0; t < 3; ++t)
        for (int d = 0; d < DepthCount; ++d)
            State.Teams[t].Players[Slot_Of(QB, d)].FirstName = d < 2 ? "Q" : "";
    for (int t = 0; t < 3; ++t)
        for (int d = 0; d < 2; ++d) {
            // Numbers 5, 6, 15, 16, 25 and 26 make the opening order, team then depth, readable in
            // column 1.
            State.Teams[t].Players[Slot_Of(QB, d)].Number = static_cast<int16_t>(10 * t + d + 5);
            State.Teams[t].Players[Slot_Of(QB, d)].Att[0] = levels[t][d];
            State.Teams[t].Players[Slot_Of(QB, d)].Att[1] = levels[t][d];
        }
    Open();
    EXPECT_EQ(Shown_Column(List(), 1),
              (std::vector<std::string>{"05", "06", "15", "16", "25", "26"}));
    // Header 3 is Overall. The first click sorts it ascending; a second click on the same header
    // reverses it.
    Click_Header(List(), 3);
    EXPECT_EQ(Shown_Column(List(), 3),
              (std::vector<std::string>{"00", "20", "40", "60", "80", "99"}));
    EXPECT_EQ(Keys(Shown_Rows(List())),
              (std::vector<std::string>{"ID141", "ID1", "ID140", "ID70", "ID71", "ID0"}));
    Click_Header(List(), 3);
    EXPECT_EQ(Shown_Column(List(), 3),
              (std::vector<std::string>{"99", "80", "60", "40", "20", "00"}));

    // The sort stays when another position is chosen.
    Choose(Positions(), OL);
    // SortKey counts columns from 0, so 2 is Overall. SortOrder 1 is descending, left by the
    // second click.
    EXPECT_EQ(List().SortKey(), 2);
    EXPECT_EQ(List().SortOrder(), 1);
}

TEST_F(PlayerRatingsTest, ListIsRebuiltOnlyWhenAPositionIsChosen)
{
    Open();
    // This edit comes after Open(). It appears only once a position is chosen again, even when
    // that is the position already chosen.
    State.Teams[0].Players[0].FirstName = "";
    EXPECT_EQ(List().Count(), 21);
    Choose(Positions(), QB);
    EXPECT_EQ(List().Count(), 20);
}

TEST_F(PlayerRatingsTest, ResizeLaysTheWindowOut)
{
    Open();
    auto* frame = Form->findChild<QGroupBox*>("Frame1");
    auto* ok = Form->findChild<QPushButton*>("cmdOK");
    const QPoint labelPlace = Form->findChild<QLabel*>("Label1")->pos();
    const QRect listPlace = Positions().geometry();
    // The list's top, 600 twips, is kept in whole pixels, so the expected list height is worked
    // out from that rounded value.
    const int listTop = Pixels_To_Twips(Twips_To_Pixels(600));
    for (const QSize size : {QSize(520, 330), QSize(800, 500)}) {
        Form->resize(size);
        // The frame fills the width, and the height less 475 twips: a 375-twip button row plus 100
        // twips of margin.
        const int frameHeight = Twips_To_Pixels(Pixels_To_Twips(size.height()) - 100 - 375);
        EXPECT_EQ(frame->geometry(), QRect(0, 0, size.width(), frameHeight));
        EXPECT_EQ(List().geometry(),
                  QRect(Twips_To_Pixels(120), Twips_To_Pixels(600),
                        Twips_To_Pixels(Pixels_To_Twips(size.width()) - 120 - 100),
                        Twips_To_Pixels(Pixels_To_Twips(frameHeight) - listTop - 100)));
        // OK sits flush with the right edge, 75 twips below the frame.
        EXPECT_EQ(ok->geometry(), QRect(Twips_To_Pixels(Pixels_To_Twips(size.width()) - 1215),
                                        Twips_To_Pixels(Pixels_To_Twips(frameHeight) + 75),
                                        Twips_To_Pixels(1215), Twips_To_Pixels(375)));
        EXPECT_EQ(Form->findChild<QLabel*>("Label1")->pos(), labelPlace);
        EXPECT_EQ(Positions().geometry(), listPlace);
    }
    EXPECT_EQ(labelPlace, QPoint(Twips_To_Pixels(120), Twips_To_Pixels(280)));
    EXPECT_EQ(listPlace.topLeft(), QPoint(Twips_To_Pixels(1080), Twips_To_Pixels(240)));
    EXPECT_EQ(listPlace.width(), Twips_To_Pixels(855));

    // Too small for the list: that step is skipped, the button still moves.
    Form->resize(10, 60);
    // At 10 pixels wide the button still follows the right edge, so its x becomes negative.
    EXPECT_EQ(ok->x(), 10 - ok->width());
}

TEST_F(PlayerRatingsTest, OkUnloadsTheChildWindow)
{
    QMdiArea workspace;
    workspace.resize(800, 600);
    workspace.show();
    // Show_Child_Window gives the subwindow the designed outer size of 4710 by 3315 twips.
    QMdiSubWindow* window = Show_Child_Window(workspace, "frmPlayerRatings",
                                              [&] { return new frmPlayerRatings(State); });
    EXPECT_EQ(window->size(), QSize(Twips_To_Pixels(4710), Twips_To_Pixels(3315)));
    EXPECT_EQ(window->windowTitle(), "Player Ratings");
    QPointer<QMdiSubWindow> guard(window);
    QTest::mouseClick(window->widget()->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    // Clicking OK posts a deferred delete for the subwindow. Sending those events now deletes it,
    // and the QPointer then reads null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

} // namespace
} // namespace grv
