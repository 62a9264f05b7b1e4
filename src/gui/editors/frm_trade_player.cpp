/*
 * Builds the "Trade Player" dialog, fills the team box from Sorted_Team_Texts and the player list
 * from Trade_Entries for the chosen team, and on OK turns the team text and the selected entry
 * into an answer through Trade_Answer. The constructor runs Form_Load, which sets DialogResult to
 * -1 before anything else, so a dialog closed without OK leaves -1, and the reject override resets
 * it as well. The player list is rebuilt from scratch by cmbTeams_Click for the current team text,
 * so it must run after every change of team.
 */
#include "editors/frm_trade_player.h"

#include "model/team_lists.h"
#include "model/trades.h"
#include "platform/button_roles.h"
#include "platform/form_look.h"
#include "platform/list_box.h"
#include "platform/outer_size.h"
#include "platform/text_conversion.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <string>
#include <vector>

namespace grv {
namespace {

// Places in pixels inside the client area of 312 x 161 that a usual sizable
// frame leaves of the dialog's outer 4710 x 2790 twips. The player list
// keeps its 3615 x 1620 twips; the controls keep their places when the
// dialog is resized.
constexpr int OuterWidth = Twips_To_Pixels(4710);
constexpr int OuterHeight = Twips_To_Pixels(2790);
constexpr int FrameX = 4;
constexpr int FrameY = 0;
constexpr int FrameWidth = 304;
constexpr int FrameHeight = 138;
constexpr int LabelX = 8;
constexpr int ListX = 58;
constexpr int TeamY = 4;
constexpr int PlayerY = 27;
constexpr int BoxHeight = 21;
// The frame ends at FrameY + FrameHeight = 138, so a ButtonY of 140 puts the buttons 2 pixels
// below it.
constexpr int ButtonY = 140;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 21;

} // namespace

frmTradePlayer::frmTradePlayer(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      state_(state)
{
    setObjectName(QStringLiteral("frmTradePlayer"));
    setWindowTitle(QStringLiteral("Trade Player"));
    Apply_Form_Font(*this);
    // The outer size, frame and title bar included.
    Set_Outer_Size(*this, QSize(OuterWidth, OuterHeight), [this] { Centre_On_Screen(*this); });

    QFont bold = font();
    bold.setBold(true);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(FrameX, FrameY, FrameWidth, FrameHeight);

    lblTeam = new QLabel(QStringLiteral("Team:"), Frame1);
    lblTeam->setObjectName(QStringLiteral("lblTeam"));
    lblTeam->setFont(bold);
    // The label spans from x 8 to the box's left edge at 58, so it is 50 pixels wide, and it
    // starts 2 pixels below the box's top.
    lblTeam->setGeometry(LabelX, TeamY + 2, ListX - LabelX, 16);
    cmbTeams = new QComboBox(Frame1);
    cmbTeams->setObjectName(QStringLiteral("cmbTeams"));
    cmbTeams->setGeometry(ListX, TeamY, Twips_To_Pixels(3615), BoxHeight);

    lblPlayer = new QLabel(QStringLiteral("Player:"), Frame1);
    lblPlayer->setObjectName(QStringLiteral("lblPlayer"));
    lblPlayer->setFont(bold);
    lblPlayer->setGeometry(LabelX, PlayerY + 1, ListX - LabelX, 16);
    cmbPlayer = new ListBox(Frame1);
    cmbPlayer->setObjectName(QStringLiteral("cmbPlayer"));
    cmbPlayer->setGeometry(ListX, PlayerY, Twips_To_Pixels(3615), Twips_To_Pixels(1620));

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // OK's x is 4 + 304 - 150 - 6 = 152, so its right edge at 227 leaves a 6-pixel gap before
    // Cancel at 233, whose right edge of 308 meets the frame's.
    cmdOK->setGeometry(FrameX + FrameWidth - 2 * ButtonWidth - 6, ButtonY, ButtonWidth,
                       ButtonHeight);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(FrameX + FrameWidth - ButtonWidth, ButtonY, ButtonWidth, ButtonHeight);
    // No default button: Enter in the lists trades nothing.
    Set_Button_Roles(*this, nullptr, cmdCancel);

    // activated fires only on a choice by the user, not on setCurrentIndex from code, so Form_Load
    // calls cmbTeams_Click itself.
    connect(cmbTeams, &QComboBox::activated, this, [this] { cmbTeams_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    Form_Load();
}

void frmTradePlayer::Form_Load()
{
    state_.DialogResult = -1;
    {
        // Signals from cmbTeams are blocked while it is refilled and its index is set, so the
        // player list is built only once, by the explicit call below.
        const QSignalBlocker block(cmbTeams);
        cmbTeams->clear();
        for (const std::string& text : Sorted_Team_Texts(state_))
            cmbTeams->addItem(To_QString(text));
        // An empty team list leaves the index at -1, which cmbTeams_Click and cmdOK_Click both
        // treat as no team.
        cmbTeams->setCurrentIndex(cmbTeams->count() > 0 ? 0 : -1);
    }
    cmbTeams_Click();
}

void frmTradePlayer::cmbTeams_Click()
{
    cmbPlayer->clear();
    // With no team selected, the player list stays empty.
    if (cmbTeams->currentIndex() < 0)
        return;
    // Entries are looked up by the team's display text, not by the combo index, because the combo
    // holds sorted texts whose order need not follow the team indexes.
    for (const TradeEntry& entry : Trade_Entries(state_, From_QString(cmbTeams->currentText())))
        cmbPlayer->addItem(To_QString(entry.Text));
    // A team without a last name offers nothing, and nothing is selected.
    if (cmbPlayer->count() > 0)
        cmbPlayer->setCurrentRow(0);
}

void frmTradePlayer::cmdOK_Click()
{
    // The first selected item is used. With none selected, an empty entry string is passed on to
    // Trade_Answer as it is.
    const QList<QListWidgetItem*> selected = cmbPlayer->selectedItems();
    const std::string entry =
        selected.isEmpty() ? std::string() : From_QString(selected.front()->text());
    // With no team selected the answer is -1 and Trade_Answer is not called; otherwise the answer
    // is whatever Trade_Answer returns for the team text and entry.
    state_.DialogResult = cmbTeams->currentIndex() < 0
                              ? -1
                              : Trade_Answer(state_, From_QString(cmbTeams->currentText()), entry);
    // accept closes without passing through reject, so the answer set here is kept.
    accept();
}

void frmTradePlayer::cmdCancel_Click()
{
    // This goes through the reject override, so DialogResult becomes -1.
    reject();
}

void frmTradePlayer::reject()
{
    // Cancel, Esc and the close box: no choice.
    state_.DialogResult = -1;
    QDialog::reject();
}

void frmTradePlayer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The dialog is centred again on every showing, after the base class has handled the show
    // event.
    Centre_On_Screen(*this);
}

} // namespace grv
