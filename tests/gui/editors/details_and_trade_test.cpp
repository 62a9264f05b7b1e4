// The roster editor's Details (the face chooser) and Trade (the trade dialog).
#include "editors/frm_choose_face.h"
#include "editors/frm_rosters.h"
#include "editors/frm_trade_player.h"

#include "editor_test_support.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <memory>

namespace grv::test {
namespace {

// Position numbers passed to Slot_Of, which turns a position and a row into a player slot;
// Slot_Of(Qb, 0) is slot 0, the row shown as "QB1".
constexpr int Qb = 0, Wr = 2, Db = 7;

// Sorted: "Alpha Ants" (team 1) is shown after loading, then "Mid Moles"
// (team 2), then "Zeta Zebras" (team 0).
ProgramState League()
{
    TeamRecord zeta = Full_Team("Zeta", "Zebras", 0);
    TeamRecord alpha = Full_Team("Alpha", "Ants", 1);
    // Alpha's QB row 6 is emptied but keeps face 40, so that the chooser's start on an empty row
    // can be checked. Row 2's face 130 opens the chooser with radBlack checked.
    alpha.Players[Slot_Of(Qb, 6)] = PlayerRecord{}; // an empty row
    alpha.Players[Slot_Of(Qb, 6)].Face = 40;
    alpha.Players[Slot_Of(Qb, 2)].Face = 130;
    return Roster_Of({zeta, alpha, Full_Team("Mid", "Moles", 2)});
}

class DetailsAndTrade : public EditorTest
{
  protected:
    void TearDown() override
    {
        Form.reset();
        EditorTest::TearDown();
    }

    frmRosters& Open()
    {
        Form = std::make_unique<frmRosters>(State);
        Show_Active(*Form);
        return *Form;
    }
    void Click(const char* name)
    {
        auto* button = Find<QAbstractButton>(*Form, QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void Select_Row(int r)
    {
        auto* radio = Find<QRadioButton>(*Form, "radPlayer", r);
        ASSERT_NE(radio, nullptr);
        QTest::mouseClick(radio, Qt::LeftButton);
    }
    QLineEdit* Last(int r) { return Find<QLineEdit>(*Form, "txtLastName", r); }
    // Reads State directly, so it shows only what the form has stored, not what is typed in its
    // rows.
    PlayerRecord& Slot(int team, int slot) { return State.Teams[team].Players[slot]; }

    // Answers the next face chooser: act runs on it, then OK is pressed.
    void Answer_Chooser(int expectedStart, const std::function<void(frmChooseFace&)>& act,
                        const char* button = "cmdOK")
    {
        // The handler is queued for the next modal dialog, so it must be queued before the click
        // that opens the chooser. It copies its arguments because it runs after this function has
        // returned. Before acting it checks that State.DialogResult holds the face the chooser
        // starts from.
        ModalHook::Handlers.push_back([=, this](QDialog& dialog) {
            auto* chooser = dynamic_cast<frmChooseFace*>(&dialog);
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(State.DialogResult, expectedStart) << "the chooser starts at the face";
            if (act)
                act(*chooser);
            QTest::mouseClick(Find<QPushButton>(*chooser, QString::fromLatin1(button)),
                              Qt::LeftButton);
        });
    }

    // Answers the next trade dialog with the entry of a team's list, or Cancel.
    void Answer_Trade(const QString& team, const QString& entry)
    {
        // An empty team name presses Cancel. Otherwise it chooses the team, then the one player
        // entry whose text matches exactly, in the form "Last, First (WR2)", and presses OK.
        ModalHook::Handlers.push_back([=, this](QDialog& dialog) {
            auto* trade = dynamic_cast<frmTradePlayer*>(&dialog);
            ASSERT_NE(trade, nullptr);
            if (team.isEmpty()) {
                QTest::mouseClick(trade->cmdCancel, Qt::LeftButton);
                return;
            }
            Choose_Entry(trade->cmbTeams, team);
            const auto found = trade->cmbPlayer->findItems(entry, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << entry.toStdString();
            trade->cmbPlayer->setCurrentItem(found.front());
            QTest::mouseClick(trade->cmdOK, Qt::LeftButton);
        });
    }

    ProgramState State = League();
    std::unique_ptr<frmRosters> Form;
};

// With radBlack checked, picture 10 gives face 138, which is 128 more than the picture's index.
// DialogResult is copied from State into the expected state because the chooser's answer changes
// it, and only the teams are compared.
TEST_F(DetailsAndTrade, DetailsStoresTheChosenFaceOfTheSelectedRowAtOnce)
{
    Open();
    Select_Row(2);
    const ProgramState before = State;
    Answer_Chooser(130, [](frmChooseFace& f) {
        EXPECT_TRUE(f.radBlack->isChecked());
        QTest::mouseClick(f.picFace[10], Qt::LeftButton);
    });
    Click("cmdDetails");
    EXPECT_EQ(Slot(1, Slot_Of(Qb, 2)).Face, 138);
    // Nothing else changes.
    ProgramState expected = before;
    expected.Teams[1].Players[Slot_Of(Qb, 2)].Face = 138;
    expected.DialogResult = State.DialogResult;
    EXPECT_TRUE(State.Teams == expected.Teams);
}

// Details stores only the face: the last name typed into row 0 is neither saved to the slot nor
// replaced in the box.
TEST_F(DetailsAndTrade, DetailsNeitherSavesNorRedisplaysTheRows)
{
    Open();
    Last(0)->setFocus();
    QTest::keyClicks(Last(0), "typed");
    const std::string typed = From_QString(Last(0)->text());
    const std::string stored = Slot(1, Slot_Of(Qb, 0)).LastName;
    Answer_Chooser(Slot(1, Slot_Of(Qb, 0)).Face,
                   [](frmChooseFace& f) { QTest::mouseClick(f.picFace[3], Qt::LeftButton); });
    Click("cmdDetails");
    EXPECT_EQ(Slot(1, Slot_Of(Qb, 0)).Face, 3);
    EXPECT_EQ(Slot(1, Slot_Of(Qb, 0)).LastName, stored) << "the row was not saved";
    EXPECT_EQ(From_QString(Last(0)->text()), typed) << "nor shown again";
}

// Cancel leaves the face as it was and DialogResult at -1. OK with no picture clicked stores the
// starting face, 130, again.
TEST_F(DetailsAndTrade, DetailsCancelKeepsTheFaceAndOkWithoutAClickStoresItAgain)
{
    Open();
    Select_Row(2);
    Answer_Chooser(
        130, [](frmChooseFace& f) { QTest::mouseClick(f.picFace[1], Qt::LeftButton); },
        "cmdCancel");
    Click("cmdDetails");
    EXPECT_EQ(Slot(1, Slot_Of(Qb, 2)).Face, 130);
    EXPECT_EQ(State.DialogResult, -1);

    Answer_Chooser(130, nullptr);
    Click("cmdDetails");
    EXPECT_EQ(Slot(1, Slot_Of(Qb, 2)).Face, 130);
}

// Face 40 does not open the chooser with radBlack checked, and picture 83 is stored as face 83.
// The row's empty names stay empty.
TEST_F(DetailsAndTrade, AnEmptyRowsSlotTakesAFaceToo)
{
    Open();
    Select_Row(6);
    Answer_Chooser(40, [](frmChooseFace& f) { QTest::mouseClick(f.picFace[83], Qt::LeftButton); });
    Click("cmdDetails");
    EXPECT_EQ(Slot(1, Slot_Of(Qb, 6)).Face, 83);
    EXPECT_TRUE(Slot(1, Slot_Of(Qb, 6)).FirstName.empty());
}

// After switching to Zeta Zebras and DB, Details acts on that team's DB row 3: radBlack plus
// picture 84 gives face 212, which is 84 + 128.
TEST_F(DetailsAndTrade, DetailsActsOnThePositionAndTeamShown)
{
    frmRosters& form = Open();
    Choose_Entry(form.cmbTeams, QStringLiteral("Zeta Zebras"));
    Choose_Entry(form.cmbPosition, QStringLiteral("DB"));
    Select_Row(3);
    Answer_Chooser(Slot(0, Slot_Of(Db, 3)).Face, [](frmChooseFace& f) {
        QTest::mouseClick(f.radBlack, Qt::LeftButton);
        QTest::mouseClick(f.picFace[84], Qt::LeftButton);
    });
    Click("cmdDetails");
    EXPECT_EQ(Slot(0, Slot_Of(Db, 3)).Face, 212);
}

// DialogResult encodes the choice as team × 70 + slot; here that is 2 × 70 + Slot_Of(Wr, 1), Mid
// Moles' WR row 1. The row's typed last name is stored first, so the player traded away carries
// it.
TEST_F(DetailsAndTrade, TradeSavesTheRowsThenSwapsWithTheChosenPlayer)
{
    frmRosters& form = Open();
    Select_Row(1);
    // Typed into the selected row before the trade: stored first, then traded away.
    Last(1)->setFocus();
    QTest::keyClicks(Last(1), "X");
    const std::string typedLast = From_QString(Last(1)->text());
    PlayerRecord outgoing = Slot(1, Slot_Of(Qb, 1));
    outgoing.LastName = typedLast;
    const PlayerRecord incoming = Slot(2, Slot_Of(Wr, 1));

    Answer_Trade(QStringLiteral("Mid Moles"),
                 To_QString(incoming.LastName + ", " + incoming.FirstName + " (WR2)"));
    Click("cmdTrade");
    EXPECT_EQ(State.DialogResult, 2 * 70 + Slot_Of(Wr, 1));
    EXPECT_EQ(Slot(1, Slot_Of(Qb, 1)), incoming);
    EXPECT_EQ(Slot(2, Slot_Of(Wr, 1)), outgoing);
    // Row 1 stays selected and shows the player received.
    EXPECT_TRUE(Find<QRadioButton>(form, "radPlayer", 1)->isChecked());
    EXPECT_EQ(From_QString(Last(1)->text()), incoming.LastName);
}

// Cancel leaves DialogResult at -1, so nothing is saved or swapped, and the text typed into the
// row stays in its box.
TEST_F(DetailsAndTrade, CancelledTradeSavesNothing)
{
    Open();
    Select_Row(0);
    Last(0)->setFocus();
    QTest::keyClicks(Last(0), "X");
    const ProgramState before = State;
    Answer_Trade(QString(), QString());
    Click("cmdTrade");
    EXPECT_EQ(State.DialogResult, -1);
    EXPECT_TRUE(State.Teams == before.Teams);
    EXPECT_EQ(From_QString(Last(0)->text()), before.Teams[1].Players[0].LastName + "X")
        << "what was typed stays in the row";
}

// Team 0's slot 0 gives the answer 0, which must still count as a choice; rows are labelled from
// 1, so row 3 appears as "QB4". Trading the selected player with itself leaves every team
// unchanged.
TEST_F(DetailsAndTrade, TradeAnswerZeroIsAChoiceAndTheSelectedPlayerItselfChangesNothing)
{
    Open();
    // Team 0, slot 0: the answer 0.
    Select_Row(3);
    const PlayerRecord first = Slot(0, 0);
    const PlayerRecord mine = Slot(1, Slot_Of(Qb, 3));
    Answer_Trade(QStringLiteral("Zeta Zebras"),
                 To_QString(first.LastName + ", " + first.FirstName + " (QB1)"));
    Click("cmdTrade");
    EXPECT_EQ(State.DialogResult, 0);
    EXPECT_EQ(Slot(1, Slot_Of(Qb, 3)), first);
    EXPECT_EQ(Slot(0, 0), mine);

    // Traded with itself: the same player stays.
    const ProgramState before = State;
    const PlayerRecord self = Slot(1, Slot_Of(Qb, 3));
    Answer_Trade(QStringLiteral("Alpha Ants"),
                 To_QString(self.LastName + ", " + self.FirstName + " (QB4)"));
    Click("cmdTrade");
    EXPECT_TRUE(State.Teams == before.Teams);
}

} // namespace
} // namespace grv::test
