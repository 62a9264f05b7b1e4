/*
 * Runs the export mapping wizard: one page per division, each listing five of the edition's team
 * slots, with a button per row that opens frmChooseTeam to pick the program team for that slot.
 * The mapping lives in SlotTeam. Form_Load loads it from Load_Export_Mapping, the choose buttons
 * and Auto change it, and only Finish writes it back through Store_Export_Mapping. The chooser
 * also writes DialogResult, so done and closeEvent reset it to -1 unless Finish ran. needsLoad_
 * makes the next showing reload the mapping and start again at the first page.
 */
#include "exportwizard/export_wizard.h"

#include "exportwizard/team_chooser.h"
#include "model/roster.h"
#include "model/tables.h"
#include "model/text.h"
#include "platform/button_roles.h"
#include "platform/form_look.h"
#include "platform/modal.h"
#include "platform/text_conversion.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace grv {

frmExportData::frmExportData(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      state_(state)
{
    setWindowTitle(QStringLiteral("Export Data"));
    Apply_Form_Font(*this);

    lblDivision = new QLabel(this);
    lblDivision->setObjectName(QStringLiteral("lblDivision"));
    lblDivision->setAlignment(Qt::AlignCenter);
    QFont titleFont = font();
    titleFont.setPointSizeF(14);
    titleFont.setBold(true);
    lblDivision->setFont(titleFont);

    lblHeader = new QLabel(QStringLiteral("Original Team"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    QFont headerFont = font();
    headerFont.setBold(true);
    headerFont.setUnderline(true);
    lblHeader->setFont(headerFont);

    auto* rows = new QGridLayout;
    rows->setColumnStretch(0, 1);
    // Column 1 is kept at least 190 pixels wide to match the minimum width of the change buttons.
    rows->setColumnMinimumWidth(1, 190);
    rows->addWidget(lblHeader, 0, 0);
    for (int r = 0; r < RowCount; ++r) {
        lblOriginalTeam[r] = new QLabel(this);
        lblOriginalTeam[r]->setObjectName(QStringLiteral("lblOriginalTeam(%1)").arg(r));
        lblOriginalTeam[r]->setMinimumWidth(150);
        cmdChangeTeam[r] = new QPushButton(this);
        cmdChangeTeam[r]->setObjectName(QStringLiteral("cmdChangeTeam(%1)").arg(r));
        cmdChangeTeam[r]->setMinimumWidth(190);
        rows->addWidget(lblOriginalTeam[r], r + 1, 0);
        rows->addWidget(cmdChangeTeam[r], r + 1, 1);
        // Each button captures only its row r. The slot it maps is worked out at click time from
        // the page being shown.
        connect(cmdChangeTeam[r], &QPushButton::clicked, this,
                [this, r] { cmdChangeTeam_Click(r); });
    }

    cmdAuto = new QPushButton(QStringLiteral("Auto"), this);
    cmdAuto->setObjectName(QStringLiteral("cmdAuto"));
    cmdBack = new QPushButton(QStringLiteral("< Back"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdBack->setEnabled(false);
    cmdNext = new QPushButton(QStringLiteral("Next >"), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdFinish = new QPushButton(QStringLiteral("Finish"), this);
    cmdFinish->setObjectName(QStringLiteral("cmdFinish"));
    // No button takes Enter or Esc: only Finish maps, only the close box cancels.
    Set_Button_Roles(*this, nullptr, nullptr);
    connect(cmdAuto, &QPushButton::clicked, this, [this] { cmdAuto_Click(); });
    connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdFinish, &QPushButton::clicked, this, [this] { cmdFinish_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAuto);
    buttons->addStretch();
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdNext);
    buttons->addSpacing(12);
    buttons->addWidget(cmdFinish);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblDivision);
    layout->addSpacing(6);
    layout->addLayout(rows);
    layout->addSpacing(10);
    layout->addLayout(buttons);
    // Fixed border: the window cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Form_Load();
}

void frmExportData::Form_Load()
{
    // Reloading from the edition drops any choices that an earlier Finish did not store.
    SlotTeam = Load_Export_Mapping(state_, state_.CurrentEdition);
    PageIndex = 0;
    DivisionName = {QStringLiteral("AFC EAST"),    QStringLiteral("AFC CENTRAL"),
                    QStringLiteral("AFC WEST"),    QStringLiteral("NFC EAST"),
                    QStringLiteral("NFC CENTRAL"), QStringLiteral("NFC WEST")};
    cmdBack->setEnabled(false);
    // Form_Load also runs on a reshow, after Back and Next may have changed their enabled state,
    // so both buttons are reset here.
    cmdNext->setEnabled(true);
    Update_Team_List();
    finished_ = false;
    needsLoad_ = false;
    // This is set last, so DialogResult is -1 whenever the wizard opens or reopens.
    state_.DialogResult = -1;
}

QString frmExportData::Chosen_Team_Text(int wizardSlot) const
{
    // SlotTeam holds a team index, or -1 for no change. Any value outside 0..Mappable_Team_Count-1
    // is shown as "No Change".
    const int team = SlotTeam[wizardSlot];
    if (team < 0 || team >= Mappable_Team_Count(state_))
        return QStringLiteral("No Change");
    return To_QString(Team_Display_Text(state_.Teams[team]));
}

void frmExportData::Update_Team_List()
{
    lblDivision->setText(DivisionName[PageIndex]);
    for (int r = 0; r < RowCount; ++r) {
        // For example, page 2, row 3 is slot 2 * 5 + 3 = 13.
        const int slot = PageIndex * RowCount + r;
        lblOriginalTeam[r]->setText(To_QString(EditionTeamName(state_.CurrentEdition, slot)));
        cmdChangeTeam[r]->setText(Chosen_Team_Text(slot));
    }
}

void frmExportData::cmdNext_Click()
{
    // The guard keeps PageIndex within 0..PageCount-1 even if a click arrives on the last page.
    if (PageIndex >= PageCount - 1)
        return;
    ++PageIndex;
    cmdBack->setEnabled(true);
    Update_Team_List();
    // Any page after 0 can go back, so Back is enabled above. Next is disabled only on reaching
    // the last page.
    if (PageIndex == PageCount - 1)
        cmdNext->setEnabled(false);
}

void frmExportData::cmdBack_Click()
{
    if (PageIndex <= 0)
        return;
    --PageIndex;
    Update_Team_List();
    cmdNext->setEnabled(true);
    // Any page before the last can go forward, so Next is enabled above. Back is disabled only on
    // reaching page 0.
    if (PageIndex == 0)
        cmdBack->setEnabled(false);
}

void frmExportData::cmdAuto_Click()
{
    // Auto_Map_Page is given this page and SlotTeam. The rows are then redrawn, so any change it
    // made shows.
    Auto_Map_Page(state_, state_.CurrentEdition, PageIndex, SlotTeam);
    Update_Team_List();
}

void frmExportData::cmdChangeTeam_Click(int row)
{
    // The chooser is built anew each time and its Form_Load sets DialogResult to -1, so an answer
    // left by an earlier chooser is never read.
    frmChooseTeam chooser(state_, this);
    Show_Modal(chooser);

    const int slot = PageIndex * RowCount + row;
    // The chooser answers a team index, -2 for "No Change", or -1 for Cancel or no match. A -1
    // leaves the slot as it was.
    const int answer = state_.DialogResult;
    if (answer > -1) {
        // An index at or beyond Mappable_Team_Count leaves both the slot and the button unchanged.
        if (answer >= Mappable_Team_Count(state_))
            return; // no such team: nothing to show or store
        SlotTeam[slot] = static_cast<int16_t>(answer);
        cmdChangeTeam[row]->setText(Chosen_Team_Text(slot));
    } else if (answer == -2) {
        SlotTeam[slot] = -1;
        cmdChangeTeam[row]->setText(QStringLiteral("No Change"));
    }
}

void frmExportData::cmdFinish_Click()
{
    // The mapping of every page is stored, not just the page shown.
    Store_Export_Mapping(state_, state_.CurrentEdition, SlotTeam);
    state_.DialogResult = 1;
    // finished_ is set before accept, so done keeps the 1 in DialogResult.
    finished_ = true;
    accept();
}

// Every way of closing passes here (Finish, the close box). The team
// chooser shares DialogResult, so a team index it answered must not be
// mistaken by the export command for the wizard's Finish.
void frmExportData::done(int result)
{
    // Finish is the only place that sets finished_, so every other way of closing ends with -1.
    if (!finished_)
        state_.DialogResult = -1;
    needsLoad_ = true;
    QDialog::done(result);
}

void frmExportData::closeEvent(QCloseEvent* event)
{
    // The close box arrives here first. The base class then turns the close into a reject, which
    // also passes through done.
    if (!finished_)
        state_.DialogResult = -1;
    QDialog::closeEvent(event);
}

void frmExportData::showEvent(QShowEvent* event)
{
    if (needsLoad_)
        Form_Load(); // the state lives from one showing to its close
    QDialog::showEvent(event);
    Centre_On_Screen(*this);
}

} // namespace grv
