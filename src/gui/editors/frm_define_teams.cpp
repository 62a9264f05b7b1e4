/*
 * Builds the fixed-size "Define Teams" tool dialog and keeps its combo box in step with Teams. The
 * combo box lists "-- New Team --" first, then each text from Sorted_Team_Texts. Choosing an entry
 * fills the four text boxes from that team, or empties them for the first entry. Apply checks the
 * texts with Check_Team_Texts, then either changes the selected team and renames its entry in
 * place, or adds a team and inserts its "City Name" entry at its sorted place. SelectedTeam
 * carries the choice from cmbTeams_Click to cmdApply_Click.
 */
#include "editors/frm_define_teams.h"

#include "model/roster.h"
#include "model/team_definitions.h"
#include "model/team_lists.h"
#include "platform/button_roles.h"
#include "platform/form_look.h"
#include "platform/message_box.h"
#include "platform/text_conversion.h"
#include "platform/typed_limit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

namespace grv {
namespace {

// This is the entry at index 0, the only one that stands for no team; cmbTeams_Click and
// cmdApply_Click tell it apart by its index, not by its text.
const char* const NewTeamEntry = "-- New Team --";

// Places in pixels inside the client area that a thin tool-window frame (one
// pixel of border, a title bar of twenty) leaves of the dialog's 4590 x 2850 twips.
constexpr int ClientWidth = 304;
constexpr int ClientHeight = 169;
constexpr int FrameLeft = 4;
constexpr int FrameWidth = 296;
constexpr int FrameHeight = 134;
constexpr int FirstRowY = 10;
// Row i sits at y = FirstRowY + i * RowPitch. The fifth row (index 4) is at 10 + 4 * 24 = 106, and
// its 21-pixel box ends at 127, inside the 134-pixel frame.
constexpr int RowPitch = 24;
constexpr int BoxHeight = 21;
constexpr int LabelX = 4;
constexpr int LabelWidth = 100;
constexpr int BoxX = 108;
constexpr int BoxWidth = 180;
constexpr int ButtonY = 140;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 23;

} // namespace

frmDefineTeams::frmDefineTeams(ProgramState& state, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      state_(state)
{
    setObjectName(QStringLiteral("frmDefineTeams"));
    setWindowTitle(QStringLiteral("Define Teams"));
    Apply_Form_Font(*this);
    setFixedSize(ClientWidth, ClientHeight);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(FrameLeft, 0, FrameWidth, FrameHeight);

    QFont bold = font();
    bold.setBold(true);
    // Places a bold, right-aligned caption and its box on one row: the caption spans x 4..103 and
    // the box x 108..287.
    auto row = [&](int index, const char* labelName, const char* caption, QWidget* box,
                   const char* boxName) {
        auto* label = new QLabel(QString::fromLatin1(caption), Frame1);
        label->setObjectName(QString::fromLatin1(labelName));
        label->setFont(bold);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const int y = FirstRowY + index * RowPitch;
        label->setGeometry(LabelX, y, LabelWidth, BoxHeight);
        box->setObjectName(QString::fromLatin1(boxName));
        box->setGeometry(BoxX, y, BoxWidth, BoxHeight);
        return label;
    };
    cmbTeams = new QComboBox(Frame1);
    lblTeam = row(0, "lblTeam", "Team:", cmbTeams, "cmbTeams");
    txtCity = new QLineEdit(Frame1);
    lblCity = row(1, "lblCity", "City:", txtCity, "txtCity");
    Hold_Stored_Texts(*txtCity);
    txtName = new QLineEdit(Frame1);
    lblName = row(2, "lblName", "Name:", txtName, "txtName");
    Hold_Stored_Texts(*txtName);
    txtAbbreviation = new QLineEdit(Frame1);
    lblAbbreviation =
        row(3, "lblAbbreviation", "Abbreviation:", txtAbbreviation, "txtAbbreviation");
    Limit_Typed_Length(*txtAbbreviation, AbbreviationLength);
    txtSchedule = new QLineEdit(Frame1);
    lblSchedule = row(4, "lblSchedule", "Schedule Name:", txtSchedule, "txtSchedule");
    Hold_Stored_Texts(*txtSchedule);

    cmdApply = new QPushButton(QStringLiteral("Apply"), this);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    // Apply sits one button width and a 6-pixel gap left of OK: 4 + 296 - 150 - 6 = 144, ending at
    // 219. OK runs from 225 to the frame's right edge at 300.
    cmdApply->setGeometry(FrameLeft + FrameWidth - 2 * ButtonWidth - 6, ButtonY, ButtonWidth,
                          ButtonHeight);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(FrameLeft + FrameWidth - ButtonWidth, ButtonY, ButtonWidth, ButtonHeight);
    Set_Button_Roles(*this, cmdApply, cmdOK);

    // activated is emitted only for a choice the user makes, not for setCurrentIndex, so code that
    // changes the selection calls cmbTeams_Click itself.
    connect(cmbTeams, &QComboBox::activated, this, [this] { cmbTeams_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    Form_Load();
}

void frmDefineTeams::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The dialog centres on the owner's top-level window, not on the owner widget itself; a dialog
    // with no owner keeps the place Qt gives it.
    if (QWidget* owner = parentWidget())
        Centre_On_Owner(*this, *owner->window());
}

void frmDefineTeams::Form_Load()
{
    {
        // Signals stay blocked while the list fills, so nothing reacts to a half-filled list.
        const QSignalBlocker block(cmbTeams);
        cmbTeams->addItem(QString::fromLatin1(NewTeamEntry));
        for (const std::string& text : Sorted_Team_Texts(state_))
            cmbTeams->addItem(To_QString(text));
        cmbTeams->setCurrentIndex(0);
    }
    // With index 0 chosen, this empties the text boxes and sets SelectedTeam to -1.
    cmbTeams_Click();
    SelectedTeam = -1;
}

void frmDefineTeams::Empty_Boxes()
{
    txtAbbreviation->clear();
    txtCity->clear();
    txtName->clear();
    txtSchedule->clear();
}

void frmDefineTeams::cmbTeams_Click()
{
    const int index = cmbTeams->currentIndex();
    // Only entries past index 0 are looked up. A negative result from Find_Team, like the first
    // entry, empties the boxes and leaves SelectedTeam negative.
    const int team = index > 0 ? Find_Team(state_, From_QString(cmbTeams->currentText())) : -1;
    SelectedTeam = static_cast<int16_t>(team);
    if (team < 0) {
        Empty_Boxes();
        return;
    }
    const TeamRecord& record = state_.Teams[team];
    txtCity->setText(To_QString(record.City));
    txtName->setText(To_QString(record.Name));
    txtAbbreviation->setText(To_QString(record.Abbreviation));
    txtSchedule->setText(To_QString(record.ScheduleName));
}

void frmDefineTeams::cmdApply_Click()
{
    const TeamTexts texts{From_QString(txtCity->text()), From_QString(txtName->text()),
                          From_QString(txtAbbreviation->text()), From_QString(txtSchedule->text())};
    const int index = cmbTeams->currentIndex();
    const bool editing = index > 0;
    if (editing && SelectedTeam < 0)
        return; // an entry of no team: nothing to edit
    // The selected team's index goes along when editing and -1 when adding. Any refusal stops
    // Apply; the box shows an exclamation icon only for AlreadyExists and an information icon
    // otherwise.
    const TeamRefusal refusal = Check_Team_Texts(state_, texts, editing ? SelectedTeam : -1);
    if (refusal != TeamRefusal::None) {
        Message_Box(QString::fromLatin1(Refusal_Message(refusal)),
                    QString::fromLatin1(Refusal_Title(refusal)),
                    refusal == TeamRefusal::AlreadyExists ? MessageIcon::Exclamation
                                                          : MessageIcon::Information,
                    this);
        return;
    }
    // The entry joins City and Name with one space: City "Boston" and Name "Hawks" give "Boston
    // Hawks".
    const QString entry = To_QString(texts.City + " " + texts.Name);
    if (editing) {
        Change_Team_Texts(state_, SelectedTeam, texts);
        cmbTeams->setItemText(index, entry); // in its old place, not sorted again
        return;
    }
    Add_Team(state_, texts);
    // Sorted_Position places the new entry among the entries from index 1 on, leaving out "-- New
    // Team --". Adding 1 turns that position back into a combo index, so a position of 2 inserts
    // at index 3.
    std::vector<std::string> entries;
    for (int i = 1; i < cmbTeams->count(); ++i)
        entries.push_back(From_QString(cmbTeams->itemText(i)));
    {
        // "-- New Team --" stays first and selected.
        const QSignalBlocker block(cmbTeams);
        cmbTeams->insertItem(1 + static_cast<int>(Sorted_Position(entries, From_QString(entry))),
                             entry);
    }
    // The boxes empty and the focus returns to City for the next team. The selection stays on "--
    // New Team --" and SelectedTeam stays -1.
    Empty_Boxes();
    txtCity->setFocus(Qt::OtherFocusReason);
}

void frmDefineTeams::cmdOK_Click()
{
    // accept closes the dialog. Only Apply writes to Teams, so text typed since the last Apply is
    // not stored.
    accept();
}

} // namespace grv
