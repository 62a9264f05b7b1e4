/*
 * Checks the trade-player dialog built over a ProgramState. It covers the designed look and fixed
 * layout, the outer size and centring once shown, and how the team combo and the player list are
 * filled. Teams are listed in case-insensitive order of their text. Choosing a team refills the
 * players as "Last, First (position)" and selects the first. The dialog writes its answer to
 * state.DialogResult: -1 from construction on and after any close but OK, and a number for the
 * chosen team and slot after OK. Modal cases act through ModalHook handlers while Show_Modal holds
 * the dialog open.
 */
#include "editors/frm_trade_player.h"

#include "dialogs_test_support.h"
#include "platform/outer_size.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <functional>

namespace grv::dialogs_test {
namespace {

class TradeDialogTest : public DialogsTest
{
};

TEST_F(TradeDialogTest, LooksAsDesigned)
{
    ProgramState state = Empty_Teams(1);
    frmTradePlayer trade(state);
    EXPECT_EQ(trade.windowTitle(), QStringLiteral("Trade Player"));
    // Sizes below are given in twips and converted with Twips_To_Pixels, so they can be compared
    // with the pixel geometry Qt reports.
    EXPECT_DOUBLE_EQ(trade.font().pointSizeF(), 8.25);
    EXPECT_EQ(Find<QLabel>(trade, "lblTeam")->text(), QStringLiteral("Team:"));
    EXPECT_EQ(Find<QLabel>(trade, "lblPlayer")->text(), QStringLiteral("Player:"));
    EXPECT_TRUE(trade.lblTeam->font().bold());
    EXPECT_TRUE(trade.lblPlayer->font().bold());
    // cmbPlayer is a QListWidget; its designed size is 3615 by 1620 twips.
    EXPECT_EQ(Find<QListWidget>(trade, "cmbPlayer")->size(),
              QSize(Twips_To_Pixels(3615), Twips_To_Pixels(1620)));
    EXPECT_EQ(Find<QPushButton>(trade, "cmdOK")->text(), QStringLiteral("OK"));
    EXPECT_EQ(Find<QPushButton>(trade, "cmdCancel")->text(), QStringLiteral("Cancel"));
    // Both lists in the frame, the buttons below it at the right.
    EXPECT_EQ(trade.cmbTeams->parentWidget(), Find<QGroupBox>(trade, "Frame1"));
    EXPECT_EQ(trade.cmbPlayer->parentWidget(), trade.Frame1);
    EXPECT_GT(trade.cmdOK->y(), trade.Frame1->geometry().bottom());
    EXPECT_GT(trade.cmdCancel->x(), trade.cmdOK->geometry().right());

    // A sizable border, and the controls keep their places.
    EXPECT_LT(trade.minimumWidth(), trade.maximumWidth());
    trade.show();
    const QRect list = trade.cmbPlayer->geometry();
    const QRect ok = trade.cmdOK->geometry();
    // Growing the window by 120 by 80 pixels must neither move nor stretch the list or OK, because
    // the controls keep fixed positions rather than following the border.
    trade.resize(trade.width() + 120, trade.height() + 80);
    EXPECT_EQ(trade.cmbPlayer->geometry(), list);
    EXPECT_EQ(trade.cmdOK->geometry(), ok);
}

TEST_F(TradeDialogTest, ItsOuterSizeIsTheFormsWithTheFrameIncluded)
{
    ProgramState state = Empty_Teams(1);
    frmTradePlayer trade(state);
    // The designed outer size, frame included: 4710 by 2790 twips.
    const QSize outer(Twips_To_Pixels(4710), Twips_To_Pixels(2790));
    // Until the window manager has framed it, the client area is what a usual
    // frame leaves, and every control lies wholly inside it.
    const QRect client(QPoint(0, 0), outer.shrunkBy(UsualSizableFrame));
    // Before show, the widget size is the outer size less the UsualSizableFrame margins.
    EXPECT_EQ(trade.size(), client.size());
    // Only direct children are checked against the client rect. Frame1's children have geometry
    // relative to Frame1, so they are checked against its own rect next.
    for (QWidget* child : trade.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(client.contains(child->geometry())) << child->objectName().toStdString();
    for (QWidget* child : trade.Frame1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(trade.Frame1->rect().contains(child->geometry()))
            << child->objectName().toStdString();

    // Then the frame the window manager gives it is taken off the outer size,
    // and the dialog is centred on the screen as framed.
    trade.show();
    // qWaitFor runs the event loop until the window manager reports the framed size, and fails
    // after its timeout if it never does.
    EXPECT_TRUE(QTest::qWaitFor([&] { return trade.frameGeometry().size() == outer; }))
        << trade.frameGeometry().width() << " x " << trade.frameGeometry().height();
    // A real frame must exist, so the frame size and the client size differ.
    EXPECT_NE(trade.frameGeometry().size(), trade.size());
    const QPoint offCentre =
        trade.frameGeometry().center() - trade.screen()->availableGeometry().center();
    // Up to 2 pixels between the window centre and the screen's available centre are allowed for
    // rounding.
    EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << ", " << offCentre.y();
}

TEST_F(TradeDialogTest, LoadListsTheTeamsSortedAndThePlayersOfTheFirst)
{
    ProgramState state = Empty_Teams(4);
    // Two teams differ only in the case of the city ("Buffalo" and "buffalo"), and "miami" is
    // lower case, so the expected order shows that case is ignored.
    state.Teams[0].City = "miami";
    state.Teams[0].Name = "Dolphins";
    state.Teams[1].City = "Buffalo";
    state.Teams[1].Name = "Bills";
    state.Teams[2].City = "Denver";
    state.Teams[2].Name = "Broncos";
    state.Teams[3].City = "buffalo";
    state.Teams[3].Name = "Bills";
    // Team 1, "Buffalo Bills", sorts first, so its players are the ones listed when the dialog
    // opens.
    Set_Player(state, 1, 15, "Tom", "Miller");
    Set_Player(state, 1, 0, "Ann", "lee");
    Set_Player(state, 1, 7, "Solo", ""); // a first name only is not offered
    Set_Player(state, 1, 8, "", "Kent"); // a last name only is
    Set_Player(state, 3, 20, "Bo", "Zed");
    state.DialogResult = 138; // an earlier dialog's answer
    frmTradePlayer trade(state);

    // The constructor replaces the earlier answer with -1 before the user does anything.
    EXPECT_EQ(state.DialogResult, -1);
    EXPECT_EQ(Entries(*trade.cmbTeams),
              (QStringList{"Buffalo Bills", "buffalo Bills", "Denver Broncos", "miami Dolphins"}));
    EXPECT_EQ(trade.cmbTeams->currentIndex(), 0);
    // Players are sorted by their text without regard to case, which puts "lee" between "Kent" and
    // "Miller". An empty first name leaves two spaces after the comma, and Solo, who has no last
    // name, is absent.
    EXPECT_EQ(Entries(*trade.cmbPlayer),
              (QStringList{"Kent,  (RB2)", "lee, Ann (QB1)", "Miller, Tom (WR2)"}));
    // The first listed player is selected without any click.
    EXPECT_EQ(Selected_Entry(*trade.cmbPlayer), QStringLiteral("Kent,  (RB2)"));
}

TEST_F(TradeDialogTest, ChoosingATeamRefillsThePlayersAndSelectsTheFirst)
{
    ProgramState state = Empty_Teams(3);
    Set_Player(state, 0, 5, "Ann", "Lee");
    Set_Player(state, 2, 60, "Bo", "Zed");
    Set_Player(state, 2, 61, "Cy", "Abel");
    frmTradePlayer trade(state);
    trade.show();
    EXPECT_EQ(Entries(*trade.cmbPlayer), QStringList{"Lee, Ann (QB6)"});

    // Entry 2 is team 2, because the default CityN NameN texts already sort in team order.
    Choose_Entry(trade.cmbTeams, 2);
    // Abel comes before Zed although his slot, 61, is higher than Zed's 60: the order follows the
    // text, not the slot.
    EXPECT_EQ(Entries(*trade.cmbPlayer), (QStringList{"Abel, Cy (K6)", "Zed, Bo (K5)"}));
    EXPECT_EQ(Selected_Entry(*trade.cmbPlayer), QStringLiteral("Abel, Cy (K6)"));

    // A team without a last name offers nothing.
    Choose_Entry(trade.cmbTeams, 1);
    EXPECT_EQ(trade.cmbPlayer->count(), 0);
    EXPECT_EQ(Selected_Entry(*trade.cmbPlayer), QString());
    // With nothing selectable, the answer stays -1.
    EXPECT_EQ(state.DialogResult, -1);
}

// One modal run: which team entry and which player entry to pick, how to close, and the
// DialogResult expected afterwards.
struct TradeCase
{
    const char* Label;
    int Team;           // the entry of cmbTeams chosen, -1 to keep the first
    const char* Player; // the entry clicked, nullptr to keep the first
    const char* Close;  // "OK", "Cancel", "Esc", "box"
    int Answer;
};

// Makes gtest print each case by its Label.
void PrintTo(const TradeCase& c, std::ostream* os)
{
    *os << c.Label;
}

class TradeAnswerTest : public DialogsTest, public ::testing::WithParamInterface<TradeCase>
{
};

TEST_P(TradeAnswerTest, AnswersThroughDialogResult)
{
    // Team 4 shows the text of team 1, so the entries are City0 Name0, City1
    // Name1 twice, City2 Name2 and City3 Name3.
    ProgramState state = Empty_Teams(5);
    // Team 4 gets team 1's texts, so the two share one combo entry text.
    state.Teams[4].City = "City1";
    state.Teams[4].Name = "Name1";
    Set_Player(state, 0, 0, "Ann", "Lee");
    Set_Player(state, 0, 1, "Bo", "Zed");
    // Team 1 and team 4 both hold a "First, Dup", which shows whose roster a duplicate entry
    // lists.
    Set_Player(state, 1, 30, "Dup", "First");
    Set_Player(state, 4, 30, "Dup", "Second");
    Set_Player(state, 4, 31, "Dup", "First");
    Set_Player(state, 3, 15, "Tom", "Miller");
    Set_Player(state, 3, 16, "", "Nofirst");
    Set_Player(state, 3, 17, "Onlyfirst", "");

    const TradeCase& c = GetParam();
    // A stale value that the dialog must overwrite.
    state.DialogResult = 130;
    bool ran = false;
    // Runs while Show_Modal holds the dialog open. It drives the dialog as a user would and must
    // find it hidden once closed.
    ModalHook::Handlers.push_back([&](QDialog& dialog) {
        auto& trade = static_cast<frmTradePlayer&>(dialog);
        ran = true;
        if (c.Team >= 0)
            Choose_Entry(trade.cmbTeams, c.Team);
        if (c.Player != nullptr)
            Click_Entry(*trade.cmbPlayer, QString::fromLatin1(c.Player));
        const std::string close = c.Close;
        if (close == "OK")
            Click(trade, "cmdOK");
        else if (close == "Cancel")
            Click(trade, "cmdCancel");
        else if (close == "Esc")
            QTest::keyClick(&trade, Qt::Key_Escape);
        else
            trade.close();
        EXPECT_FALSE(trade.isVisible());
    });
    frmTradePlayer trade(state);
    Show_Modal(trade);
    // Without this check, Show_Modal returning without calling the handler would leave the
    // handler's steps and checks unrun.
    EXPECT_TRUE(ran);
    EXPECT_EQ(state.DialogResult, c.Answer);
}

// Entries by index: 0 City0 Name0, 1 and 2 the two City1 Name1, 3 City2 Name2 (a team with no
// players), 4 City3 Name3. Team 3 slots 15 and 16 answer 225 and 226, team 0 slots 0 and 1 answer
// 0 and 1, and team 1 slot 30 answers 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, TradeAnswerTest,
    ::testing::Values(TradeCase{"Team3Slot15", 4, "Miller, Tom (WR2)", "OK", 225},
                      TradeCase{"Team0Slot0", -1, "Lee, Ann (QB1)", "OK", 0},
                      TradeCase{"FirstEntryWithoutAClick", -1, nullptr, "OK", 0},
                      TradeCase{"AnotherEntry", 0, "Zed, Bo (QB2)", "OK", 1},
                      TradeCase{"LastNameOnly", 4, "Nofirst,  (WR3)", "OK", 226},
                      TradeCase{"DuplicateTextsListTheFirstTeam", 2, "First, Dup (OL3)", "OK", 100},
                      TradeCase{"NoPlayerListed", 3, nullptr, "OK", -1},
                      TradeCase{"Cancel", 4, "Miller, Tom (WR2)", "Cancel", -1},
                      TradeCase{"Esc", 4, "Miller, Tom (WR2)", "Esc", -1},
                      TradeCase{"CloseBox", 4, "Miller, Tom (WR2)", "box", -1}),
    [](const auto& info) { return std::string(info.param.Label); });

// Picking the second of two identical entries still lists team 0's player, and OK answers 3 for
// team 0, slot 3.
TEST_F(TradeDialogTest, BothEntriesOfADuplicateTextListAndAnswerForTheFirstTeam)
{
    ProgramState state = Empty_Teams(3);
    state.Teams[2].City = "City0";
    state.Teams[2].Name = "Name0";
    Set_Player(state, 0, 3, "Ann", "Lee");
    Set_Player(state, 2, 4, "Bo", "Kim");
    frmTradePlayer trade(state);
    trade.show();
    ASSERT_EQ(Entries(*trade.cmbTeams), (QStringList{"City0 Name0", "City0 Name0", "City1 Name1"}));
    Choose_Entry(trade.cmbTeams, 1);
    EXPECT_EQ(Entries(*trade.cmbPlayer), QStringList{"Lee, Ann (QB4)"});
    Click(trade, "cmdOK");
    EXPECT_EQ(state.DialogResult, 3);
}

TEST_F(TradeDialogTest, AnEmptyRosterOffersNothingAndAnswersNoChoice)
{
    // A default ProgramState has no teams, so both lists stay empty.
    ProgramState state; // as New leaves it
    frmTradePlayer trade(state);
    trade.show();
    EXPECT_EQ(trade.cmbTeams->count(), 0);
    EXPECT_EQ(trade.cmbPlayer->count(), 0);
    // OK with no player selected answers -1.
    Click(trade, "cmdOK");
    EXPECT_EQ(state.DialogResult, -1);
}

} // namespace
} // namespace grv::dialogs_test
