/*
 * Drives the team ratings window against a four-team roster from Rated_Roster. There is one row
 * per team, with an Overall column and one column per position. In each position column, the
 * highest value, when it is not negative, is drawn bold and red. Tests set ratings with
 * Set_Position_Rating before Open() and compare the shown rows with what Team_Rating_Rows and
 * Sort_Rating_Rows give for the same state. Header clicks change the list's sort key and order.
 * The Settings button runs the weight editor modally, then rebuilds the rows in the same sort.
 * Layout is checked in twips after a round trip through pixels.
 */
#include "ratings/team_ratings.h"

#include "core/ratings/rated_roster.h"
#include "gui/ratings/ratings_test_support.h"
#include "platform/child_window.h"
#include "platform/modal.h"
#include "platform/twips.h"
#include "ratings/rating_scale_editor.h"

#include <QApplication>
#include <QGroupBox>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <memory>

namespace grv {
namespace {

using namespace grv::testing;

// The highlight color. Highlighted checks that each position cell is bold exactly when it has this
// color.
const QColor Red(255, 0, 0);

class TeamRatingsTest : public PlatformTest
{
  protected:
    frmTeamRatings& Open()
    {
        Form = std::make_unique<frmTeamRatings>(State);
        Form->show();
        return *Form;
    }
    // Both look their child up by object name and dereference the result, so they can only be used
    // after Open().
    ListView& List() const { return *Form->findChild<ListView*>("lsvTeams"); }
    QPushButton& Button(const char* name) const { return *Form->findChild<QPushButton*>(name); }

    // Position c's cell (sub-item c + 2) of every shown row.
    std::vector<bool> Highlighted(int position) const
    {
        std::vector<bool> flags;
        for (const ShownRow& row : Shown_Rows(List())) {
            // Sub-item 0 is Overall, so position c sits at index c + 1 in Bold and Colors. at()
            // turns an out-of-range position into an exception.
            const std::size_t k = static_cast<std::size_t>(position) + 1;
            const bool bold = row.Bold.at(k);
            // A cell that is bold without being red, or red without being bold, is reported here.
            // The returned flags still follow bold alone.
            EXPECT_EQ(row.Colors.at(k) == Red, bold) << row.Text << " " << position;
            flags.push_back(bold);
        }
        return flags;
    }

    // Built fresh for each test, so an edit made in one test never reaches another.
    ProgramState State = Rated_Roster(4);
    std::unique_ptr<frmTeamRatings> Form;
};

TEST_F(TeamRatingsTest, ListHasTheTeamOverallAndPositionColumns)
{
    Open();
    EXPECT_EQ(Form->objectName(), "frmTeamRatings");
    EXPECT_EQ(Form->windowTitle(), "Team Ratings");
    EXPECT_EQ(Button("cmdSettings").text(), "Settings...");
    EXPECT_EQ(Button("cmdOK").text(), "OK");
    ASSERT_NE(Form->findChild<QGroupBox*>("Frame1"), nullptr);
    EXPECT_EQ(List().parentWidget(), Form->findChild<QGroupBox*>("Frame1"));

    EXPECT_EQ(Headers(List()), (std::vector<std::string>{"Team", "Overall", "QB", "RB", "WR", "TE",
                                                         "OL", "DL", "LB", "DB", "K", "P"}));
    EXPECT_EQ(List().ColumnHeaders(1).Alignment(), ColumnAlignment::Left);
    // Team and Overall are wider than the ten position columns, each 500 twips.
    EXPECT_EQ(List().columnWidth(0), Twips_To_Pixels(1440));
    EXPECT_EQ(List().columnWidth(1), Twips_To_Pixels(800));
    for (int k = 2; k <= 12; ++k)
        EXPECT_EQ(List().ColumnHeaders(k).Alignment(), ColumnAlignment::Center) << k;
    for (int k = 3; k <= 12; ++k)
        EXPECT_EQ(List().columnWidth(k - 1), Twips_To_Pixels(500)) << k;

    const std::vector<ShownRow> rows = Shown_Rows(List());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].Key, "ID0");
    EXPECT_EQ(rows[3].Text, "City3 Name3");
    EXPECT_EQ(rows[3].SubItems.size(), 11u);
}

TEST_F(TeamRatingsTest, EveryWeightZeroShowsZerosInBoldRed)
{
    // With every weight zero, each position column is all 00. That is a four-way tie for best, so
    // every position cell is highlighted.
    State.RatingScale = {};
    Open();
    for (const ShownRow& row : Shown_Rows(List())) {
        ASSERT_EQ(row.SubItems.size(), 11u);
        EXPECT_EQ(row.SubItems[0], "00.0");
        EXPECT_FALSE(row.Bold[0]) << "Overall is never highlighted";
        EXPECT_NE(row.Colors[0], Red);
        for (std::size_t k = 1; k < 11; ++k) {
            EXPECT_EQ(row.SubItems[k], "00");
            EXPECT_TRUE(row.Bold[k]);
            EXPECT_EQ(row.Colors[k], Red);
        }
    }
}

TEST_F(TeamRatingsTest, OverallIsTheWeightedMeanWithTheUsersDecimalSeparator)
{
    // Team 0 gets QB 80 and 60 for every other position, which gives an Overall of 63.2, shown
    // with one decimal.
    for (int c = 0; c < PositionCount; ++c)
        Set_Position_Rating(State, 0, c, c == 0 ? 80 : 60);
    Open();
    const ShownRow row = Shown_Rows(List()).front();
    EXPECT_EQ(row.SubItems[0], "63.2");
    EXPECT_EQ(row.SubItems[1], "80");
    EXPECT_EQ(row.SubItems[2], "60");

    // Overall is formatted with the default QLocale. The old default is restored right after
    // Open(), so later tests are unaffected while the list already built keeps 63,2.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Open();
    QLocale::setDefault(before);
    EXPECT_EQ(Shown_Rows(List()).front().SubItems[0], "63,2");
}

TEST_F(TeamRatingsTest, BestValuesOfEachColumnAreHighlightedTogether)
{
    // QB: teams 1 and 3 share the best; RB: team 2 alone.
    const int qb[] = {60, 80, 47, 80};
    const int rb[] = {40, 60, 80, 20};
    // A tie for the best shares the highlight: both 80s in the QB column are bold.
    for (int t = 0; t < 4; ++t) {
        Set_Position_Rating(State, t, 0, qb[t]);
        Set_Position_Rating(State, t, 1, rb[t]);
    }
    Open();
    EXPECT_EQ(Highlighted(0), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(Highlighted(1), (std::vector<bool>{false, false, true, false}));
}

TEST_F(TeamRatingsTest, AColumnOfNegativeValuesHasNoHighlight)
{
    // Empty depth rows hold -1.
    for (int t = 0; t < 4; ++t) {
        // Position 8 is negative for every team, so nothing in it is highlighted. Position 9's
        // single 0 beats the -3s and is highlighted.
        Set_Position_Rating(State, t, 8, t % 2 == 0 ? -7 : -3);
        Set_Position_Rating(State, t, 9, t == 2 ? 0 : -3);
    }
    Open();
    // Column 11 is position 8. Negative values keep their sign and are padded to two digits, as in
    // -07.
    EXPECT_EQ(Shown_Column(List(), 11), (std::vector<std::string>{"-07", "-03", "-07", "-03"}));
    EXPECT_EQ(Highlighted(8), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(Highlighted(9), (std::vector<bool>{false, false, true, false}));
}

TEST_F(TeamRatingsTest, HeaderClicksChangeTheSortColumnAndDirection)
{
    // Mixed-case cities. The Team column sorts them with Alpha first.
    State.Teams[0].City = "delta";
    State.Teams[1].City = "Alpha";
    State.Teams[2].City = "charlie";
    State.Teams[3].City = "Bravo";
    const int qb[] = {47, 80, 7, 13};
    for (int t = 0; t < 4; ++t)
        Set_Position_Rating(State, t, 0, qb[t]);
    Open();
    // The expected order comes from the core's own row and sort functions for the same state, so
    // the window has to match them row by row, as well as in sort key and order.
    const auto expect_order = [&](RatingSort sort, const char* what) {
        std::vector<RatingRow> rows = Team_Rating_Rows(State);
        Sort_Rating_Rows(rows, sort);
        EXPECT_EQ(Keys(Shown_Rows(List())), Keys(rows)) << what;
        EXPECT_EQ(List().SortKey(), sort.SortKey) << what;
        EXPECT_EQ(List().SortOrder(), sort.SortOrder) << what;
    };
    expect_order({0, 0}, "opens sorted by Team, ascending");
    EXPECT_EQ(Shown_Column(List(), 1).front(), "Alpha Name1");

    // A click on a new column keeps the current direction; a click on the same column reverses it.
    Click_Header(List(), 3);
    expect_order({2, 0}, "QB while sorted by Team: by QB, same direction");
    EXPECT_EQ(Shown_Column(List(), 3), (std::vector<std::string>{"07", "13", "47", "80"}));
    Click_Header(List(), 3);
    expect_order({2, 1}, "QB again: reversed");
    Click_Header(List(), 1);
    expect_order({0, 1}, "Team: by Team, still descending");
    Click_Header(List(), 3);
    expect_order({2, 1}, "QB while descending: descending");
}

TEST_F(TeamRatingsTest, SettingsRebuildsTheRowsAfterTheEditorCloses)
{
    State.RatingScale = {};
    Open();
    Click_Header(List(), 3); // sorted by QB; the rebuilt rows keep that order
    ASSERT_EQ(Highlighted(0), (std::vector<bool>(4, true)));

    // Only the QB's RS counts; team 2's starter is the fastest.
    for (int t = 0; t < 4; ++t)
        State.Teams[t].Players[0].Att[0] = static_cast<int16_t>(4 + t * 3 % 7);
    // Read as 4 + (t * 3) % 7, the levels are 4, 7, 10 and 6 for teams 0 to 3, so team 2's starter
    // is fastest.
    EXPECT_EQ(Shown_Column(List(), 3), std::vector<std::string>(4, "00"))
        << "the list is not recomputed by itself";

    bool shown = false;
    // The handler runs when the editor is shown modally. It checks that the editor opens at QB,
    // then raises QB's RS weight from 0 to 1 with one Right key.
    ModalHook::Handlers.push_back([&](QDialog& dialog) {
        shown = true;
        EXPECT_EQ(dialog.objectName(), "frmWeightRatings");
        auto* combo = dialog.findChild<QComboBox*>("cmbPosition");
        EXPECT_EQ(combo->currentText(), "QB");
        auto* slider = dialog.findChild<QSlider*>("sliWeight(0)");
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        // Left open: closed with its close box.
    });
    // The click returns only after the editor has closed, so the checks below already see the
    // weight stored and the rows rebuilt.
    QTest::mouseClick(&Button("cmdSettings"), Qt::LeftButton);
    ASSERT_TRUE(shown);
    EXPECT_EQ(State.RatingScale[0].Weight[0], 1);

    std::vector<RatingRow> expected = Team_Rating_Rows(State);
    // {2, 0} is the QB sort chosen before, ascending, which the rebuild keeps.
    Sort_Rating_Rows(expected, {2, 0});
    const std::vector<ShownRow> rows = Shown_Rows(List());
    ASSERT_EQ(Keys(rows), Keys(expected));
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t k = 0; k < 11; ++k) {
            EXPECT_EQ(rows[i].SubItems[k], expected[i].SubItems[k]->Text) << i << " " << k;
            EXPECT_EQ(rows[i].Bold[k], expected[i].SubItems[k]->Highlight) << i << " " << k;
        }
    // Team 2 now has the highest QB rating, so it sorts last and is the only QB cell highlighted.
    EXPECT_EQ(rows.back().Key, "ID2");
    EXPECT_EQ(Highlighted(0), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(Highlighted(1), (std::vector<bool>(4, true))) << "RB still weighs nothing";
}

TEST_F(TeamRatingsTest, ResizeLaysTheWindowOut)
{
    Open();
    auto* frame = Form->findChild<QGroupBox*>("Frame1");
    QPushButton& settings = Button("cmdSettings");
    QPushButton& ok = Button("cmdOK");
    // Places read back in whole pixels, as the window system keeps them.
    const int listTop = Pixels_To_Twips(Twips_To_Pixels(200));
    // Resizes the window, then recomputes each expected place in twips from the new pixel size,
    // the way the window does.
    const auto check_layout = [&](int width, int height) {
        Form->resize(width, height);
        const int frameHeight = Twips_To_Pixels(Pixels_To_Twips(height) - 100 - 375);
        EXPECT_EQ(frame->geometry(), QRect(0, 0, width, frameHeight));
        EXPECT_EQ(List().geometry(),
                  QRect(Twips_To_Pixels(120), Twips_To_Pixels(200),
                        Twips_To_Pixels(Pixels_To_Twips(width) - 120 - 100),
                        Twips_To_Pixels(Pixels_To_Twips(frameHeight) - listTop - 100)));
        // Both buttons share one top, 75 twips below the frame. Settings sits at the left margin
        // and OK flush with the right edge.
        const int buttonTop = Twips_To_Pixels(Pixels_To_Twips(frameHeight) + 75);
        EXPECT_EQ(settings.geometry(), QRect(Twips_To_Pixels(120), buttonTop, Twips_To_Pixels(1215),
                                             Twips_To_Pixels(375)));
        EXPECT_EQ(ok.geometry(), QRect(Twips_To_Pixels(Pixels_To_Twips(width) - 1215), buttonTop,
                                       Twips_To_Pixels(1215), Twips_To_Pixels(375)));
    };
    check_layout(500, 300);
    check_layout(700, 450);

    // Too small for the frame's height and the list's width: those steps are
    // skipped and the following ones still run.
    const int frameHeight = frame->height();
    const int listWidth = List().width();
    // At 10 by 20 pixels the frame height and list width would have no room. Those two steps keep
    // their old values, while the frame width and both buttons are still updated.
    Form->resize(10, 20);
    EXPECT_EQ(frame->width(), 10);
    EXPECT_EQ(frame->height(), frameHeight);
    EXPECT_EQ(List().width(), listWidth);
    EXPECT_EQ(settings.y(), Twips_To_Pixels(Pixels_To_Twips(frameHeight) + 75));
    EXPECT_EQ(ok.y(), settings.y());
    // OK still follows the right edge, so its x becomes negative.
    EXPECT_EQ(ok.x(), 10 - ok.width());
}

TEST_F(TeamRatingsTest, OkUnloadsTheChildWindow)
{
    QMdiArea workspace;
    workspace.resize(800, 600);
    workspace.show();
    QMdiSubWindow* window =
        Show_Child_Window(workspace, "frmTeamRatings", [&] { return new frmTeamRatings(State); });
    // Show_Child_Window gives the subwindow the designed outer size of 4710 by 3315 twips.
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(Twips_To_Pixels(4710), Twips_To_Pixels(3315)))
        << "the designed size is the outer size";
    EXPECT_EQ(window->windowTitle(), "Team Ratings");
    QPointer<QMdiSubWindow> guard(window);
    QTest::mouseClick(window->widget()->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    // Clicking OK posts a deferred delete. Sending those events now deletes the subwindow, so the
    // QPointer reads null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    // The area lists no subwindows once the window is gone.
    EXPECT_TRUE(workspace.subWindowList().isEmpty());
}

} // namespace
} // namespace grv
