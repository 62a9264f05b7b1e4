/*
 * Tests the team-choosing dialog by building a ProgramState with Roster_Of, constructing
 * frmChooseTeam on it, and then reading or clicking child controls that are found by object name.
 * The list must start with the No Change entry and follow it with the teams sorted without regard
 * to case. The dialog answers through state.DialogResult: -2 for No Change, -1 for Cancel or the
 * close box, and otherwise the team's index in state.Teams. These tests drive the dialog directly
 * and queue no modal handlers, so DialogTest's empty-queue check in TearDown passes.
 */
#include "exportwizard/team_chooser.h"

#include "wizard_test_support.h"

#include <QPushButton>

namespace grv::test {
namespace {

// Each test compares list entries against this exact text, so the chooser must produce it
// character for character.
const QString NoChange = QStringLiteral("-- No Change --");

class TeamChooserTest : public DialogTest
{
};

TEST_F(TeamChooserTest, LooksAsTheUserExpects)
{
    ProgramState state = Roster_Of({{"Buffalo", "Bills"}});
    frmChooseTeam chooser(state);
    // The dialog is never shown here, so construction alone must set the title, the captions and
    // the font size.
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Select a Team"));
    EXPECT_EQ(Text_Of(chooser, QStringLiteral("cmdOK")), QStringLiteral("OK"));
    EXPECT_EQ(Text_Of(chooser, QStringLiteral("cmdCancel")), QStringLiteral("Cancel"));
    EXPECT_DOUBLE_EQ(chooser.font().pointSizeF(), 8.25);
}

TEST_F(TeamChooserTest, LoadListsNoChangeFirstThenTeamsSortedWithoutRegardToCase)
{
    // "!" and " " sort before "-", yet "-- No Change --" stays first. "\xC9" (É) and
    // "\xE9" (é) are one letter in two cases: the exact text breaks the tie.
    ProgramState state = Roster_Of({{"bravo", "Two"},
                                    {"Alpha", "One"},
                                    {"!Bang", "Team"},
                                    {"alpha", "One"},
                                    {"\xE9"
                                     "clair",
                                     "X"},
                                    {"Charlie", "Three"},
                                    {"\xC9"
                                     "clair",
                                     "X"},
                                    {"", "Blank"},
                                    {"ALPHA", "One"}});
    // 7 is not an answer the chooser gives, so the -1 checked at the end proves that construction
    // resets DialogResult before the user acts.
    state.DialogResult = 7;
    frmChooseTeam chooser(state);

    auto* list = Child<QListWidget>(chooser, QStringLiteral("lstTeams"));
    ASSERT_NE(list, nullptr);
    // An entry is the city, a space and the name, so the empty city gives " Blank", and a space
    // sorts before "!". The three spellings of alpha are equal when case is ignored and are
    // ordered by exact text, uppercase first. Lowercase "bravo" comes before "Charlie" because
    // case is ignored.
    const QStringList expected = {NoChange,
                                  QStringLiteral(" Blank"),
                                  QStringLiteral("!Bang Team"),
                                  QStringLiteral("ALPHA One"),
                                  QStringLiteral("Alpha One"),
                                  QStringLiteral("alpha One"),
                                  QStringLiteral("bravo Two"),
                                  QStringLiteral("Charlie Three"),
                                  QString::fromUtf8("\u00C9clair X"),
                                  QString::fromUtf8("\u00E9clair X")};
    EXPECT_EQ(List_Texts(*list), expected);
    // Exactly one entry, No Change, is selected on opening, which is why OK with no click answers
    // -2.
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->selectedItems().front()->text(), NoChange);
    EXPECT_EQ(state.DialogResult, -1);
}

TEST_F(TeamChooserTest, EmptyRosterOffersOnlyNoChange)
{
    ProgramState state; // as New leaves it: one blank record, no team
    frmChooseTeam chooser(state);
    auto* list = Child<QListWidget>(chooser, QStringLiteral("lstTeams"));
    ASSERT_NE(list, nullptr);
    // The blank record is not listed when TeamCount is 0, so only No Change remains.
    EXPECT_EQ(List_Texts(*list), QStringList{NoChange});
}

// Label names the generated test, Entry chooses how the dialog is dismissed, and Expected is the
// DialogResult that must be left behind.
struct ChooserAnswerCase
{
    const char* Label;
    QString Entry; // entry clicked before OK; empty: Cancel; "<close>": the close box
    int Expected;
};

// Lets GoogleTest name a failing case by its label instead of printing the struct's raw bytes.
void PrintTo(const ChooserAnswerCase& c, std::ostream* os)
{
    *os << c.Label;
}

class ChooserAnswerTest : public DialogTest, public ::testing::WithParamInterface<ChooserAnswerCase>
{
};

TEST_P(ChooserAnswerTest, AnswersThroughDialogResult)
{
    // Teams 1 and 3 show the same text: the lower index answers.
    ProgramState state = Roster_Of(
        {{"Miami", "Dolphins"}, {"Buffalo", "Bills"}, {"Denver", "Broncos"}, {"Buffalo", "Bills"}});
    frmChooseTeam chooser(state);
    // Shown so that clicks and close act on a visible dialog; every path must hide it again, as
    // checked below.
    chooser.show();
    const ChooserAnswerCase& c = GetParam();
    if (c.Entry == QStringLiteral("<close>")) {
        chooser.close();
    } else if (c.Entry.isEmpty()) {
        Click(chooser, QStringLiteral("cmdCancel"));
    } else {
        auto* list = Child<QListWidget>(chooser, QStringLiteral("lstTeams"));
        ASSERT_NE(list, nullptr);
        // findItems returns rows in order, giving rows 1 and 2 for the two equal entries. back()
        // clicks row 2, yet Expected is 1, so the answer must not depend on which equal row was
        // clicked.
        const auto found = list->findItems(c.Entry, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty());
        Click_Entry(*list, list->row(found.back())); // the later of two equal entries
        Click(chooser, QStringLiteral("cmdOK"));
    }
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(state.DialogResult, c.Expected);
}

// The lambda names each case by Label, for example .../AnswersThroughDialogResult/Team, so labels
// must be unique identifiers. FirstTeam shows the mapping: team index 0 sorts to the last row yet
// still answers 0.
INSTANTIATE_TEST_SUITE_P(
    Answers, ChooserAnswerTest,
    ::testing::Values(ChooserAnswerCase{"NoChange", NoChange, -2},
                      ChooserAnswerCase{"Team", QStringLiteral("Denver Broncos"), 2},
                      ChooserAnswerCase{"FirstTeam", QStringLiteral("Miami Dolphins"), 0},
                      ChooserAnswerCase{"DuplicateTextAnswersLowerIndex",
                                        QStringLiteral("Buffalo Bills"), 1},
                      ChooserAnswerCase{"Cancel", QString(), -1},
                      ChooserAnswerCase{"CloseBox", QStringLiteral("<close>"), -1}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST_F(TeamChooserTest, OkWithoutTouchingTheListAnswersNoChange)
{
    ProgramState state = Roster_Of({{"Buffalo", "Bills"}});
    frmChooseTeam chooser(state);
    chooser.show();
    Click(chooser, QStringLiteral("cmdOK"));
    // OK with the untouched preselection answers No Change.
    EXPECT_EQ(state.DialogResult, -2);
}

TEST_F(TeamChooserTest, SelectionCannotBeRemoved)
{
    ProgramState state = Roster_Of({{"Buffalo", "Bills"}, {"Miami", "Dolphins"}});
    frmChooseTeam chooser(state);
    chooser.show();
    auto* list = Child<QListWidget>(chooser, QStringLiteral("lstTeams"));
    ASSERT_NE(list, nullptr);

    // Rows are No Change, then the two teams in sorted order, so row 2 is the second roster team.
    // A Ctrl+click on it, Ctrl+Space and a click below the last entry would each clear a selection
    // in a list that allowed it, and here each must leave one entry selected.
    Click_Entry(*list, 2);
    Click_Entry(*list, 2, Qt::ControlModifier);
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->selectedItems().front()->text(), QStringLiteral("Miami Dolphins"));

    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(list->selectedItems().size(), 1);

    // Beside the entries, below the last one.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, list->viewport()->height() - 2));
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->selectedItems().front()->text(), QStringLiteral("Miami Dolphins"));

    Click(chooser, QStringLiteral("cmdOK"));
    // The kept entry is team index 1 in state.Teams.
    EXPECT_EQ(state.DialogResult, 1);
}

} // namespace
} // namespace grv::test
