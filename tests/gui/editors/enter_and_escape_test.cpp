// Enter and Esc in every dialog and child window, as a user presses them in
// the lists and boxes: Enter presses only a window's default button (or the
// push button that has the focus), Esc only its cancel button, and a window
// without one leaves the key to the focused control, which presses nothing.
#include "editors/frm_choose_face.h"
#include "editors/frm_define_teams.h"
#include "editors/frm_general_information.h"
#include "editors/frm_rosters.h"
#include "editors/frm_trade_player.h"
#include "exportwizard/export_wizard.h"
#include "exportwizard/team_chooser.h"
#include "platform/child_window.h"
#include "ratings/player_ratings.h"
#include "ratings/rating_scale_editor.h"
#include "ratings/team_ratings.h"

#include "editor_test_support.h"

#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <memory>
#include <ostream>

namespace grv::test {
namespace {

ProgramState League()
{
    ProgramState state = Roster_Of({Full_Team("Zeta", "Zebras", 0), Full_Team("Alpha", "Ants", 1),
                                    Full_Team("Mid", "Moles", 2)});
    state.CurrentEdition = 2; // NES, for the export wizard
    state.DialogResult = 5;   // the face the chooser starts from
    return state;
}

enum class Window {
    Trade,
    Face,
    DefineTeams,
    TeamChooser,
    ExportWizard,
    ScaleEditor,
    GeneralInformation,
    Rosters,
    TeamRatings,
    PlayerRatings,
};

bool Is_Child_Window(Window window)
{
    return window >= Window::GeneralInformation;
}

QWidget* Make(Window window, ProgramState& state)
{
    switch (window) {
    case Window::Trade:
        return new frmTradePlayer(state);
    case Window::Face:
        return new frmChooseFace(state);
    case Window::DefineTeams:
        return new frmDefineTeams(state);
    case Window::TeamChooser:
        return new frmChooseTeam(state);
    case Window::ExportWizard:
        return new frmExportData(state);
    case Window::ScaleEditor:
        return new frmWeightRatings(state);
    case Window::GeneralInformation:
        return new frmGeneralInformation(state);
    case Window::Rosters:
        return new frmRosters(state);
    case Window::TeamRatings:
        return new frmTeamRatings(state);
    case Window::PlayerRatings:
        return new frmPlayerRatings(state);
    }
    return nullptr;
}

struct KeyCase
{
    const char* Label;
    Window Form;
    const char* Control; // the control that has the focus
    Qt::Key Key;
    const char* Pressed; // the button the key presses, "" for none
    bool Closes;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.Label;
}

class EnterAndEscapeTest : public EditorTest, public ::testing::WithParamInterface<KeyCase>
{
  protected:
    void TearDown() override
    {
        // Closed first, as the program closes a window before it goes: the
        // roster editor's boxes save when they lose the focus.
        if (Form)
            Form->window()->hide();
        delete Form.data();
        Workspace.reset();
        EditorTest::TearDown();
    }

    // Shows the window as the program does: a dialog on its own, a child
    // window in a workspace. Every push button reports when it is pressed.
    QWidget& Open(Window window)
    {
        QWidget* form = Make(window, State);
        Form = form;
        if (Is_Child_Window(window)) {
            Workspace = std::make_unique<QMdiArea>();
            Workspace->resize(1000, 700);
            Show_Active(*Workspace);
            Show_Child_Window(*Workspace, form->objectName(), [form] { return form; });
        } else {
            Show_Active(*form);
        }
        for (QPushButton* button : form->findChildren<QPushButton*>()) {
            const QString name = button->objectName();
            QObject::connect(button, &QPushButton::clicked, button,
                             [this, name] { Pressed << name; });
        }
        return *form;
    }
    bool Closed() const { return Form.isNull() || !Form->isVisible(); }

    ProgramState State = League();
    std::unique_ptr<QMdiArea> Workspace;
    QPointer<QWidget> Form;
    QStringList Pressed;
};

TEST_P(EnterAndEscapeTest, PressesOnlyTheButtonOfItsRole)
{
    const KeyCase& c = GetParam();
    QWidget& form = Open(c.Form);
    auto* control = Find<QWidget>(form, QString::fromLatin1(c.Control));
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->isVisible() && control->isEnabled());
    control->setFocus(Qt::TabFocusReason);
    // Answers for a button that opens a dialog of its own.
    ModalHook::Handlers.push_back([](QDialog& dialog) { dialog.close(); });
    QTest::keyClick(control, c.Key);
    ModalHook::Handlers.clear();

    const QStringList expected =
        *c.Pressed == '\0' ? QStringList() : QStringList{QString::fromLatin1(c.Pressed)};
    EXPECT_EQ(Pressed, expected);
    EXPECT_EQ(Closed(), c.Closes);
}

constexpr Qt::Key Enter = Qt::Key_Return;
constexpr Qt::Key Esc = Qt::Key_Escape;

INSTANTIATE_TEST_SUITE_P(
    Cases, EnterAndEscapeTest,
    ::testing::Values(
        // Trade Player: Cancel is the cancel button; there is no default button.
        KeyCase{"TradeEnterInPlayerList", Window::Trade, "cmbPlayer", Enter, "", false},
        KeyCase{"TradeEnterInTeamList", Window::Trade, "cmbTeams", Enter, "", false},
        KeyCase{"TradeKeypadEnterInPlayerList", Window::Trade, "cmbPlayer", Qt::Key_Enter, "",
                false},
        KeyCase{"TradeEnterOnFocusedOK", Window::Trade, "cmdOK", Enter, "cmdOK", true},
        KeyCase{"TradeEnterOnFocusedCancel", Window::Trade, "cmdCancel", Enter, "cmdCancel", true},
        KeyCase{"TradeEscInPlayerList", Window::Trade, "cmbPlayer", Esc, "cmdCancel", true},
        KeyCase{"TradeEscInTeamList", Window::Trade, "cmbTeams", Esc, "cmdCancel", true},
        KeyCase{"TradeEscOnFocusedOK", Window::Trade, "cmdOK", Esc, "cmdCancel", true},
        // Customize Player: OK is the default button, Cancel the cancel button.
        KeyCase{"FaceEnterOnWhite", Window::Face, "radWhite", Enter, "cmdOK", true},
        KeyCase{"FaceEnterOnBlack", Window::Face, "radBlack", Enter, "cmdOK", true},
        KeyCase{"FaceEnterOnFocusedCancel", Window::Face, "cmdCancel", Enter, "cmdCancel", true},
        KeyCase{"FaceEscOnWhite", Window::Face, "radWhite", Esc, "cmdCancel", true},
        KeyCase{"FaceEscOnFocusedOK", Window::Face, "cmdOK", Esc, "cmdCancel", true},
        // Define Teams: Apply is the default button, OK the cancel button.
        KeyCase{"DefineEnterInTeamList", Window::DefineTeams, "cmbTeams", Enter, "cmdApply", false},
        KeyCase{"DefineEnterInCity", Window::DefineTeams, "txtCity", Enter, "cmdApply", false},
        KeyCase{"DefineEnterInName", Window::DefineTeams, "txtName", Enter, "cmdApply", false},
        KeyCase{"DefineEnterInAbbreviation", Window::DefineTeams, "txtAbbreviation", Enter,
                "cmdApply", false},
        KeyCase{"DefineEnterInSchedule", Window::DefineTeams, "txtSchedule", Enter, "cmdApply",
                false},
        KeyCase{"DefineEnterOnFocusedOK", Window::DefineTeams, "cmdOK", Enter, "cmdOK", true},
        KeyCase{"DefineEscInCity", Window::DefineTeams, "txtCity", Esc, "cmdOK", true},
        KeyCase{"DefineEscInTeamList", Window::DefineTeams, "cmbTeams", Esc, "cmdOK", true},
        KeyCase{"DefineEscOnFocusedApply", Window::DefineTeams, "cmdApply", Esc, "cmdOK", true},
        // Select a Team: neither button takes a key.
        KeyCase{"ChooserEnterInList", Window::TeamChooser, "lstTeams", Enter, "", false},
        KeyCase{"ChooserEscInList", Window::TeamChooser, "lstTeams", Esc, "", false},
        KeyCase{"ChooserEnterOnFocusedOK", Window::TeamChooser, "cmdOK", Enter, "cmdOK", true},
        KeyCase{"ChooserEnterOnFocusedCancel", Window::TeamChooser, "cmdCancel", Enter, "cmdCancel",
                true},
        KeyCase{"ChooserEscOnFocusedOK", Window::TeamChooser, "cmdOK", Esc, "", false},
        // Export Data: no button takes a key; the focused one takes Enter.
        KeyCase{"WizardEnterOnFocusedNext", Window::ExportWizard, "cmdNext", Enter, "cmdNext",
                false},
        KeyCase{"WizardEnterOnFocusedRow", Window::ExportWizard, "cmdChangeTeam(0)", Enter,
                "cmdChangeTeam(0)", false},
        KeyCase{"WizardEnterOnFocusedFinish", Window::ExportWizard, "cmdFinish", Enter, "cmdFinish",
                true},
        KeyCase{"WizardEscOnFocusedNext", Window::ExportWizard, "cmdNext", Esc, "", false},
        KeyCase{"WizardEscOnFocusedFinish", Window::ExportWizard, "cmdFinish", Esc, "", false},
        // Weight Ratings: OK is neither; Esc does not close the dialog.
        KeyCase{"ScaleEnterInPosition", Window::ScaleEditor, "cmbPosition", Enter, "", false},
        KeyCase{"ScaleEnterInStarters", Window::ScaleEditor, "cmbDepthA", Enter, "", false},
        KeyCase{"ScaleEnterInBackups", Window::ScaleEditor, "cmbDepthB", Enter, "", false},
        KeyCase{"ScaleEnterOnSlider", Window::ScaleEditor, "sliWeight(0)", Enter, "", false},
        KeyCase{"ScaleEnterOnFocusedOK", Window::ScaleEditor, "cmdOK", Enter, "cmdOK", true},
        KeyCase{"ScaleEscInPosition", Window::ScaleEditor, "cmbPosition", Esc, "", false},
        KeyCase{"ScaleEscOnSlider", Window::ScaleEditor, "sliWeight(0)", Esc, "", false},
        // General Information: OK is neither.
        KeyCase{"InfoEnterInMonth", Window::GeneralInformation, "cmbMonth", Enter, "", false},
        KeyCase{"InfoEnterInDay", Window::GeneralInformation, "cmbDay", Enter, "", false},
        KeyCase{"InfoEnterInYear", Window::GeneralInformation, "txtYear", Enter, "", false},
        KeyCase{"InfoEnterInCredits", Window::GeneralInformation, "txtCredits", Enter, "", false},
        KeyCase{"InfoEscInYear", Window::GeneralInformation, "txtYear", Esc, "", false},
        KeyCase{"InfoEscInCredits", Window::GeneralInformation, "txtCredits", Esc, "", false},
        // Rosters: OK is the cancel button; there is no default button.
        KeyCase{"RostersEnterInTeamList", Window::Rosters, "cmbTeams", Enter, "", false},
        KeyCase{"RostersEnterInPositionList", Window::Rosters, "cmbPosition", Enter, "", false},
        KeyCase{"RostersEnterOnRow", Window::Rosters, "radPlayer(2)", Enter, "", false},
        KeyCase{"RostersEnterInNumber", Window::Rosters, "txtNumber(0)", Enter, "", false},
        KeyCase{"RostersEnterInFirstName", Window::Rosters, "txtFirstName(0)", Enter, "", false},
        KeyCase{"RostersEnterInLastName", Window::Rosters, "txtLastName(0)", Enter, "", false},
        KeyCase{"RostersEnterInLevel", Window::Rosters, "cmbAtt(3)", Enter, "", false},
        KeyCase{"RostersEscInLastName", Window::Rosters, "txtLastName(0)", Esc, "cmdOK", true},
        KeyCase{"RostersEscInLevel", Window::Rosters, "cmbAtt(3)", Esc, "cmdOK", true},
        KeyCase{"RostersEscInTeamList", Window::Rosters, "cmbTeams", Esc, "cmdOK", true},
        // Team Ratings and Player Ratings: no button takes a key.
        KeyCase{"TeamRatingsEnterInList", Window::TeamRatings, "lsvTeams", Enter, "", false},
        KeyCase{"TeamRatingsEscInList", Window::TeamRatings, "lsvTeams", Esc, "", false},
        KeyCase{"PlayerRatingsEnterInList", Window::PlayerRatings, "lsvPlayers", Enter, "", false},
        KeyCase{"PlayerRatingsEnterInPosition", Window::PlayerRatings, "cmbPosition", Enter, "",
                false},
        KeyCase{"PlayerRatingsEscInList", Window::PlayerRatings, "lsvPlayers", Esc, "", false}),
    [](const auto& info) { return std::string(info.param.Label); });

// The roster editor's Trade, as a user meets it: a click in the player list,
// Down, Enter. The dialog stays open, and closing it trades nothing.
TEST_F(EnterAndEscapeTest, EnterInTheTradeListTradesNothing)
{
    const ProgramState before = State;
    auto* rosters = new frmRosters(State);
    Form = rosters;
    Show_Active(*rosters);
    bool ran = false;
    ModalHook::Handlers.push_back([&](QDialog& dialog) {
        ran = true;
        auto* list = Find<QListWidget>(dialog, QStringLiteral("cmbPlayer"));
        ASSERT_NE(list, nullptr);
        QListWidgetItem* item = list->item(2);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(item).center());
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << "Enter pressed a button";
        EXPECT_EQ(State.DialogResult, -1);
        // Once the OK button has had the focus, Enter in the list still presses nothing.
        Find<QPushButton>(dialog, QStringLiteral("cmdOK"))->setFocus(Qt::TabFocusReason);
        list->setFocus(Qt::BacktabFocusReason);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << "Enter pressed a button";
        // Left open: Show_Modal closes it with its close box.
    });
    auto* trade = Find<QPushButton>(*rosters, QStringLiteral("cmdTrade"));
    ASSERT_NE(trade, nullptr);
    QTest::mouseClick(trade, Qt::LeftButton);
    EXPECT_TRUE(ran);
    EXPECT_EQ(State.DialogResult, -1);
    EXPECT_TRUE(rosters->isVisible());
    EXPECT_EQ(State.Teams, before.Teams) << "a player was traded";
}

// A dialog that names no cancel button still closes by its close box.
TEST_F(EnterAndEscapeTest, CloseBoxStillClosesWhereEscDoesNot)
{
    for (Window window : {Window::TeamChooser, Window::ExportWizard, Window::ScaleEditor}) {
        QWidget& form = Open(window);
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_TRUE(form.isVisible()) << static_cast<int>(window);
        form.close();
        EXPECT_FALSE(form.isVisible()) << static_cast<int>(window);
        delete Form.data();
    }
    EXPECT_TRUE(Pressed.isEmpty());
}

} // namespace
} // namespace grv::test
