/*
 * Drives the export wizard over a six-team roster, checking its look, its six division pages of
 * five rows, and how Finish writes each team's EditionSlot for the current edition. A row's slot
 * is its page times five plus its row, so the pages cover slots 0 to 29. Each row labels the
 * current edition's original team for that slot, and its button shows the roster team mapped there
 * or "No Change". Auto, the chooser behind each button and the stored slots feed one mapping. Only
 * Finish writes it back and sets DialogResult to 1; closing any other way leaves -1 and the teams
 * unchanged.
 */
#include "exportwizard/export_wizard.h"

#include "model/tables.h"
#include "wizard_test_support.h"

#include <QLayout>
#include <QPushButton>

namespace grv::test {
namespace {

// Caption of a row button whose slot holds no team.
const QString NoChange = QStringLiteral("No Change");

class ExportWizardTest : public DialogTest
{
  protected:
    // Six teams named after NES originals, one without a match, one with two words.
    ProgramState state = Roster_Of({{"Buffalo", "Bills"},
                                    {"Orchard Park", "BILLS"},
                                    {"Miami", "Dolphins"},
                                    {"Nowhere", "Nobodies"},
                                    {"Two", "Word Jets"},
                                    {"New York", "Jets"}});

    // Sets the edition before any test builds a wizard, because the original teams shown on the
    // rows depend on CurrentEdition.
    ExportWizardTest() { state.CurrentEdition = EditionNes; }

    // Caption of the change button on the given row of the current page.
    static QString Button(frmExportData& wizard, int row)
    {
        return Text_Of(wizard, Row_Name("cmdChangeTeam", row));
    }
    // Text of the original-team label on the given row of the current page.
    static QString Original(frmExportData& wizard, int row)
    {
        return Text_Of(wizard, Row_Name("lblOriginalTeam", row));
    }
    // Clicks Next `page` times from wherever the wizard stands. It lands on that page only when
    // started from the first page; a later call adds to the page already reached.
    static void Go_To_Page(frmExportData& wizard, int page)
    {
        for (int p = 0; p < page; ++p)
            Click(wizard, QStringLiteral("cmdNext"));
    }
    // Marks every team unmapped for NES, so a test starts from an empty mapping.
    void Unmap_All()
    {
        for (int i = 0; i < state.TeamCount; ++i)
            state.Teams[i].EditionSlot[EditionNes] = -1;
    }
    // Each team's stored slot in team order, for comparison with what Finish wrote.
    std::vector<int> Slots_Of(int edition) const
    {
        std::vector<int> result;
        for (int i = 0; i < state.TeamCount; ++i)
            result.push_back(state.Teams[i].EditionSlot[edition]);
        return result;
    }
};

TEST_F(ExportWizardTest, LooksAsTheUserExpects)
{
    frmExportData wizard(state);
    wizard.show();
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Export Data"));
    EXPECT_FALSE(wizard.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(wizard.windowFlags() & Qt::WindowMaximizeButtonHint);
    // SetFixedSize keeps the wizard from being resized, in line with the missing minimise and
    // maximise buttons.
    EXPECT_EQ(wizard.layout()->sizeConstraint(), QLayout::SetFixedSize);
    EXPECT_DOUBLE_EQ(wizard.font().pointSizeF(), 8.25);

    auto* division = Child<QLabel>(wizard, QStringLiteral("lblDivision"));
    ASSERT_NE(division, nullptr);
    EXPECT_TRUE(division->font().bold());
    EXPECT_GT(division->font().pointSizeF(), wizard.font().pointSizeF());
    EXPECT_TRUE(division->alignment() & Qt::AlignHCenter);

    auto* header = Child<QLabel>(wizard, QStringLiteral("lblHeader"));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text(), QStringLiteral("Original Team"));
    EXPECT_TRUE(header->font().bold());
    EXPECT_TRUE(header->font().underline());

    EXPECT_EQ(Text_Of(wizard, QStringLiteral("cmdAuto")), QStringLiteral("Auto"));
    EXPECT_EQ(Text_Of(wizard, QStringLiteral("cmdBack")), QStringLiteral("< Back"));
    EXPECT_EQ(Text_Of(wizard, QStringLiteral("cmdNext")), QStringLiteral("Next >"));
    EXPECT_EQ(Text_Of(wizard, QStringLiteral("cmdFinish")), QStringLiteral("Finish"));
    // Each page has five rows, and each row has both its label and its button.
    for (int r = 0; r < 5; ++r) {
        EXPECT_NE(wizard.findChild<QLabel*>(Row_Name("lblOriginalTeam", r)), nullptr);
        EXPECT_NE(wizard.findChild<QPushButton*>(Row_Name("cmdChangeTeam", r)), nullptr);
    }
}

TEST_F(ExportWizardTest, NextAndBackWalkTheSixDivisions)
{
    const QStringList divisions = {"AFC EAST", "AFC CENTRAL", "AFC WEST",
                                   "NFC EAST", "NFC CENTRAL", "NFC WEST"};
    frmExportData wizard(state);
    wizard.show();
    auto* back = Child<QPushButton>(wizard, QStringLiteral("cmdBack"));
    auto* next = Child<QPushButton>(wizard, QStringLiteral("cmdNext"));
    ASSERT_TRUE(back && next);

    EXPECT_EQ(Text_Of(wizard, QStringLiteral("lblDivision")), divisions[0]);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    // Next is enabled on every page but the last, and Back on every page but the first.
    for (int page = 1; page < 6; ++page) {
        Click(wizard, QStringLiteral("cmdNext"));
        EXPECT_EQ(Text_Of(wizard, QStringLiteral("lblDivision")), divisions[page]);
        EXPECT_TRUE(back->isEnabled());
        EXPECT_EQ(next->isEnabled(), page < 5) << page;
    }
    for (int page = 4; page >= 0; --page) {
        Click(wizard, QStringLiteral("cmdBack"));
        EXPECT_EQ(Text_Of(wizard, QStringLiteral("lblDivision")), divisions[page]);
        EXPECT_TRUE(next->isEnabled());
        EXPECT_EQ(back->isEnabled(), page > 0) << page;
    }
}

// An edition and a slot, with the original team's text expected on that slot's row.
struct OriginalTeamCase
{
    int Edition;
    int Slot;
    const char* Expected;
};

void PrintTo(const OriginalTeamCase& c, std::ostream* os)
{
    *os << "edition " << c.Edition << " slot " << c.Slot;
}

class OriginalTeamTest : public ExportWizardTest,
                         public ::testing::WithParamInterface<OriginalTeamCase>
{
};

TEST_P(OriginalTeamTest, RowShowsTheEditionsOwnTeam)
{
    const OriginalTeamCase& c = GetParam();
    state.CurrentEdition = static_cast<int16_t>(c.Edition);
    frmExportData wizard(state);
    wizard.show();
    // slot / 5 gives the page and slot % 5 the row: for example, slot 28 is page 5, row 3.
    Go_To_Page(wizard, c.Slot / 5);
    EXPECT_EQ(Original(wizard, c.Slot % 5), QString::fromLatin1(c.Expected));
}

// Slots with no original team in an edition show an empty label.
INSTANTIATE_TEST_SUITE_P(
    Editions, OriginalTeamTest,
    ::testing::Values(OriginalTeamCase{EditionNes, 0, "Buffalo Bills"},
                      OriginalTeamCase{EditionNes, 9, ""}, // 28 teams: rows 9 and 29 are empty
                      OriginalTeamCase{EditionNes, 15, "Washington Redskins"},
                      OriginalTeamCase{EditionNes, 28, "Atlanta Falcons"},
                      OriginalTeamCase{EditionNes, 29, ""},
                      OriginalTeamCase{EditionSega1, 15, "Dallas Cowboys"},
                      OriginalTeamCase{EditionSega2, 9, ""}, OriginalTeamCase{EditionSnes1, 29, ""},
                      OriginalTeamCase{EditionSnes1, 28, "S.F. 49ers"},
                      OriginalTeamCase{EditionSega3, 8, "Jacksonville Jaguars"},
                      OriginalTeamCase{EditionSega3, 9, "Pittsburgh Steelers"},
                      OriginalTeamCase{EditionSnes3, 29, "San Francisco 49ers"},
                      OriginalTeamCase{EditionSnes2, 0, ""}));

TEST_F(ExportWizardTest, EveryTeamAtSlotZeroOpensOnNoRowAndAutoStillPlacesByName)
{
    // EditionSlot 0 everywhere, as older data files hold it: no placement.
    {
        frmExportData wizard(state);
        wizard.show();
        // Every row of every page is checked, not only the first page.
        for (int page = 0; page < 6; ++page) {
            for (int r = 0; r < 5; ++r)
                EXPECT_EQ(Button(wizard, r), NoChange) << page << " " << r;
            if (page < 5)
                Click(wizard, QStringLiteral("cmdNext"));
        }
        Click(wizard, QStringLiteral("cmdFinish"));
        // Finish turns each unplaced team into -1 for NES.
        EXPECT_EQ(Slots_Of(EditionNes), (std::vector<int>(6, -1)));
        // Sega1 stays at 0, because Finish writes only the current edition.
        EXPECT_EQ(Slots_Of(EditionSega1), (std::vector<int>(6, 0))); // other editions untouched
        EXPECT_EQ(state.DialogResult, 1);
        EXPECT_FALSE(wizard.isVisible());
    }

    // Every NES slot is set back to 0 before a second wizard is built; Auto is clicked on it
    // without a show.
    for (TeamRecord& team : state.Teams)
        team.EditionSlot[EditionNes] = 0;
    frmExportData wizard(state);
    Click(wizard, QStringLiteral("cmdAuto"));
    // Auto still places a team on row 0 even though every team held slot 0.
    EXPECT_EQ(Button(wizard, 0), QStringLiteral("Orchard Park BILLS")); // the last "bills"
    EXPECT_EQ(Button(wizard, 1), NoChange);
    EXPECT_EQ(Button(wizard, 2), QStringLiteral("Miami Dolphins"));
    EXPECT_EQ(Button(wizard, 4), QStringLiteral("New York Jets"));
    Click(wizard, QStringLiteral("cmdFinish"));
    // Team 1 lands at 0, Miami at 2 and New York Jets at 4. The rest become -1, including Buffalo
    // Bills, which lost row 0 to BILLS.
    EXPECT_EQ(Slots_Of(EditionNes), (std::vector<int>{-1, 0, 2, -1, -1, 4}));
}

// Unlike the all-zero case, a single team at slot 0 shows on row 0 and is stored again as 0.
TEST_F(ExportWizardTest, ASingleTeamOnRowZeroIsAPlacement)
{
    Unmap_All();
    state.Teams[5].EditionSlot[EditionNes] = 0;
    frmExportData wizard(state);
    EXPECT_EQ(Button(wizard, 0), QStringLiteral("New York Jets"));
    Click(wizard, QStringLiteral("cmdFinish"));
    EXPECT_EQ(Slots_Of(EditionNes), (std::vector<int>{-1, -1, -1, -1, -1, 0}));
}

TEST_F(ExportWizardTest, LoadShowsStoredSlotsAndTreatsImpossibleOnesAsUnmapped)
{
    // Valid slots run from 0 to 29; 30, -2 and 32767 fall outside and are stored back as -1.
    state.Teams[0].EditionSlot[EditionNes] = 7;
    state.Teams[1].EditionSlot[EditionNes] = 30; // beyond the rows: only a data file holds it
    state.Teams[2].EditionSlot[EditionNes] = -2;
    state.Teams[3].EditionSlot[EditionNes] = 32767;
    state.Teams[4].EditionSlot[EditionNes] = 29;
    state.Teams[5].EditionSlot[EditionNes] = -1;
    // A stale value that the wizard must replace.
    state.DialogResult = 5;
    frmExportData wizard(state);
    wizard.show();
    EXPECT_EQ(state.DialogResult, -1);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(Button(wizard, r), NoChange);
    // Slot 7 is page 1, row 2.
    Click(wizard, QStringLiteral("cmdNext"));
    EXPECT_EQ(Button(wizard, 2), QStringLiteral("Buffalo Bills"));
    // From page 1, four more Nexts reach page 5, where row 4 is slot 29.
    Go_To_Page(wizard, 4);
    EXPECT_EQ(Button(wizard, 4), QStringLiteral("Two Word Jets"));

    Click(wizard, QStringLiteral("cmdFinish"));
    EXPECT_EQ(Slots_Of(EditionNes), (std::vector<int>{7, -1, -1, -1, 29, -1}));
}

TEST_F(ExportWizardTest, AutoMatchesTheLastWordOfTheOriginalTeamOnTheCurrentPageOnly)
{
    Unmap_All();
    state.Teams[3].EditionSlot[EditionNes] = 2; // "Miami Dolphins" row, already chosen
    state.Teams[2].Name = "Fish";               // so that row finds no match and keeps it
    frmExportData wizard(state);
    wizard.show();
    // Auto works only on the rows of page 0, slots 0 to 4.
    Click(wizard, QStringLiteral("cmdAuto"));

    // Row 0 "Buffalo Bills": "Bills" and "BILLS" both match, the last wins.
    EXPECT_EQ(Button(wizard, 0), QStringLiteral("Orchard Park BILLS"));
    EXPECT_EQ(Button(wizard, 1), NoChange);                           // Colts: nobody
    EXPECT_EQ(Button(wizard, 2), QStringLiteral("Nowhere Nobodies")); // no match keeps it
    EXPECT_EQ(Button(wizard, 3), NoChange);                           // Patriots: nobody
    EXPECT_EQ(Button(wizard, 4), QStringLiteral("New York Jets"));    // never "Word Jets"

    Click(wizard, QStringLiteral("cmdFinish"));
    // Team 3 keeps slot 2, which Auto left alone, while team 1 gains 0 and team 5 gains 4.
    EXPECT_EQ(Slots_Of(EditionNes), (std::vector<int>{-1, 0, -1, 2, -1, 4}));
}

TEST_F(ExportWizardTest, AutoOnAnEmptyOriginalMatchesOnlyAnEmptyName)
{
    Unmap_All();
    state.Teams[3].Name = "";
    frmExportData wizard(state);
    wizard.show();
    Click(wizard, QStringLiteral("cmdNext")); // AFC CENTRAL: row 4 is empty in this edition
    ASSERT_EQ(Original(wizard, 4), QString());
    Click(wizard, QStringLiteral("cmdAuto"));
    // The empty original matches team 3's empty Name. The caption is the City, a space and the
    // empty Name.
    EXPECT_EQ(Button(wizard, 4), QStringLiteral("Nowhere "));
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(Button(wizard, r), NoChange);

    state.Teams[3].Name = "Nobodies"; // without an empty Name the row finds nobody
    frmExportData again(state);
    again.show();
    Click(again, QStringLiteral("cmdNext"));
    Click(again, QStringLiteral("cmdAuto"));
    // With no empty Name in the roster, the empty original row stays at No Change.
    EXPECT_EQ(Button(again, 4), NoChange);
}

TEST_F(ExportWizardTest, ChangeTeamTakesTheChoosersAnswer)
{
    Unmap_All();
    state.Teams[5].EditionSlot[EditionNes] = 1;
    frmExportData wizard(state);
    wizard.show();

    // Each Answer_Chooser_With_ call sets how the chooser opened by the next row-button click will
    // answer.
    Answer_Chooser_With_Entry(QStringLiteral("Miami Dolphins"));
    Click(wizard, Row_Name("cmdChangeTeam", 0));
    EXPECT_EQ(Button(wizard, 0), QStringLiteral("Miami Dolphins"));

    Answer_Chooser_With_Entry(QStringLiteral("-- No Change --"));
    Click(wizard, Row_Name("cmdChangeTeam", 1));
    // Choosing No Change clears slot 1, which team 5 held.
    EXPECT_EQ(Button(wizard, 1), NoChange);

    Answer_Chooser_With_Entry(QStringLiteral("Buffalo Bills"));
    Click(wizard, Row_Name("cmdChangeTeam", 2));
    // Cancel and the close box both leave the row's earlier choice in place.
    Answer_Chooser_With_Cancel();
    Click(wizard, Row_Name("cmdChangeTeam", 2));
    Answer_Chooser_With_Close_Box();
    Click(wizard, Row_Name("cmdChangeTeam", 2));
    EXPECT_EQ(Button(wizard, 2), QStringLiteral("Buffalo Bills"));

    // The choice belongs to the slot, not to the row: it survives paging.
    Click(wizard, QStringLiteral("cmdNext"));
    Answer_Chooser_With_Entry(QStringLiteral("New York Jets"));
    Click(wizard, Row_Name("cmdChangeTeam", 2));
    Click(wizard, QStringLiteral("cmdBack"));
    EXPECT_EQ(Button(wizard, 0), QStringLiteral("Miami Dolphins"));
    EXPECT_EQ(Button(wizard, 2), QStringLiteral("Buffalo Bills"));

    Click(wizard, QStringLiteral("cmdFinish"));
    // Miami is at 0 and Buffalo at 2. Team 5 moved from the cleared slot 1 to slot 7 on page 1.
    // Team 1 stays at -1.
    EXPECT_EQ(Slots_Of(EditionNes), (std::vector<int>{2, -1, 0, -1, -1, 7}));
    EXPECT_EQ(state.DialogResult, 1);
}

TEST_F(ExportWizardTest, FinishOnAnyPageStoresAllPagesAndTheHighestSlotWins)
{
    Unmap_All(); // another edition, which must keep its own mapping
    for (int i = 0; i < state.TeamCount; ++i)
        state.Teams[i].EditionSlot[EditionSega3] = -1;
    state.Teams[0].EditionSlot[EditionSega3] = 4; // loaded, never touched, stored again
    state.CurrentEdition = EditionSega3;
    frmExportData wizard(state);
    wizard.show();

    // Miami is chosen for slots 3, 16 and 29, and Finish keeps the highest of them, 29.
    Answer_Chooser_With_Entry(QStringLiteral("Miami Dolphins"));
    Click(wizard, Row_Name("cmdChangeTeam", 3)); // slot 3
    Go_To_Page(wizard, 3);
    Answer_Chooser_With_Entry(QStringLiteral("Miami Dolphins"));
    Click(wizard, Row_Name("cmdChangeTeam", 1)); // slot 16
    Answer_Chooser_With_Entry(QStringLiteral("Nowhere Nobodies"));
    Click(wizard, Row_Name("cmdChangeTeam", 0)); // slot 15
    // From page 3, two more Nexts reach page 5, where row 4 is slot 29.
    Go_To_Page(wizard, 2);
    Answer_Chooser_With_Entry(QStringLiteral("Miami Dolphins"));
    Click(wizard, Row_Name("cmdChangeTeam", 4)); // slot 29
    Click(wizard, QStringLiteral("cmdBack"));
    Click(wizard, QStringLiteral("cmdBack"));

    Click(wizard, QStringLiteral("cmdFinish")); // on page 3
    EXPECT_EQ(Slots_Of(EditionSega3), (std::vector<int>{4, -1, 29, 15, -1, -1}));
    // NES stays all -1, because Finish writes only the current edition.
    EXPECT_EQ(Slots_Of(EditionNes), (std::vector<int>(6, -1)));
    EXPECT_EQ(state.DialogResult, 1);
}

// Closing without Finish: the close box (also after an Escape, which does not
// close the wizard), or Show_Modal closing it as the window manager would. A
// chooser's team answer must not survive as 1.
struct CloseCase
{
    const char* Label;
    int ChooserAnswer; // team whose row the chooser filled first, -1 for none
    int How;           // 0 close box, 1 Escape and the close box, 2 through Show_Modal
};

void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.Label;
}

class CloseWithoutFinishTest : public ExportWizardTest,
                               public ::testing::WithParamInterface<CloseCase>
{
};

TEST_P(CloseWithoutFinishTest, StoresNothingAndLeavesMinusOne)
{
    const CloseCase& c = GetParam();
    // Gives team 2 a stored slot, so the snapshot taken next holds a mapping that closing must
    // leave as it is.
    state.Teams[2].EditionSlot[EditionNes] = 3;
    // A copy of every team record, to show that closing writes nothing.
    const auto before = state.Teams;

    // Optionally answers the chooser for row 0 with a team, which for the moment leaves that
    // team's index in DialogResult, then pages on with Next.
    auto work = [&](QDialog& dialog) {
        if (c.ChooserAnswer >= 0) {
            Answer_Chooser_With_Entry(To_QString(state.Teams[c.ChooserAnswer].City + " " +
                                                 state.Teams[c.ChooserAnswer].Name));
            Click(dialog, Row_Name("cmdChangeTeam", 0));
            EXPECT_EQ(state.DialogResult, c.ChooserAnswer);
        }
        Click(dialog, QStringLiteral("cmdNext"));
    };

    frmExportData wizard(state);
    if (c.How == 2) {
        ModalHook::Handlers.push_back(work); // leaves the wizard open: Show_Modal closes it
        Show_Modal(wizard);
    } else {
        wizard.show();
        work(wizard);
        if (c.How == 1) {
            QTest::keyClick(&wizard, Qt::Key_Escape);
            EXPECT_TRUE(wizard.isVisible()) << "the wizard has no cancel button";
            // Escape leaves the chooser's interim team index in DialogResult until the wizard is
            // closed.
            EXPECT_EQ(state.DialogResult, c.ChooserAnswer);
        }
        wizard.close();
    }
    EXPECT_FALSE(wizard.isVisible());
    // Any close but Finish must replace the chooser's team index with -1.
    EXPECT_EQ(state.DialogResult, -1);
    EXPECT_EQ(state.Teams, before);
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseWithoutFinishTest,
                         ::testing::Values(CloseCase{"CloseBox", -1, 0},
                                           CloseCase{"CloseBoxAfterChooser", 1, 0},
                                           CloseCase{"EscapeAfterChooser", 1, 1},
                                           CloseCase{"ShowModal", -1, 2},
                                           CloseCase{"ShowModalAfterChooser", 1, 2}),
                         [](const auto& info) { return std::string(info.param.Label); });

TEST_F(ExportWizardTest, FinishThroughShowModalLeavesOne)
{
    Unmap_All();
    // Inside the modal run, Auto fills page 0 and Finish stores the mapping and closes the wizard.
    ModalHook::Handlers.push_back([](QDialog& dialog) {
        Click(dialog, QStringLiteral("cmdAuto"));
        Click(dialog, QStringLiteral("cmdFinish"));
    });
    frmExportData wizard(state);
    Show_Modal(wizard);
    EXPECT_EQ(state.DialogResult, 1);
    // The same placements as Auto on page 0 gives elsewhere: team 1 at 0, Miami at 2, New York
    // Jets at 4.
    EXPECT_EQ(Slots_Of(EditionNes), (std::vector<int>{-1, 0, 2, -1, -1, 4}));
}

TEST_F(ExportWizardTest, ShownAgainStartsFromTheStoredMapping)
{
    Unmap_All();
    frmExportData wizard(state);
    wizard.show();
    Click(wizard, QStringLiteral("cmdAuto"));
    Click(wizard, QStringLiteral("cmdNext"));
    wizard.close(); // nothing stored
    // Showing the wizard again goes back to AFC EAST and rereads the stored mapping, so Auto's
    // unsaved rows are gone.
    wizard.show();
    EXPECT_EQ(Text_Of(wizard, QStringLiteral("lblDivision")), QStringLiteral("AFC EAST"));
    EXPECT_FALSE(Child<QPushButton>(wizard, QStringLiteral("cmdBack"))->isEnabled());
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(Button(wizard, r), NoChange);
    EXPECT_EQ(state.DialogResult, -1);
}

} // namespace
} // namespace grv::test
