/*
 * Lists the roster's teams by display text, sorted with Compare_Sort_Texts, under a leading "No
 * Change" entry. The choice is reported through DialogResult: -2 for "No Change", the team's index
 * for a team, and -1 for Cancel, no selection, or a text no team shows. Form_Load sets -1 first,
 * so any close other than OK on a matching row keeps it.
 */
#include "exportwizard/team_chooser.h"

#include "model/roster.h"
#include "model/text.h"
#include "platform/button_roles.h"
#include "platform/form_look.h"
#include "platform/list_box.h"
#include "platform/text_conversion.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

namespace grv {
namespace {

const char* const NoChangeEntry = "-- No Change --";

// Teams 0..TeamCount-1 that the roster really holds.
int Team_Total(const ProgramState& state)
{
    // Clamping keeps the loops within the entries of Teams. For example, a TeamCount of 40 with 32
    // teams gives 32, and a negative count gives 0.
    return std::clamp<int>(state.TeamCount, 0, static_cast<int>(state.Teams.size()));
}

bool Sorted_Before(const std::string& a, const std::string& b)
{
    return Compare_Sort_Texts(a, b) < 0;
}

} // namespace

frmChooseTeam::frmChooseTeam(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setWindowTitle(QStringLiteral("Select a Team"));
    Apply_Form_Font(*this);

    lstTeams = new ListBox(this);
    lstTeams->setObjectName(QStringLiteral("lstTeams"));

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Neither button takes a key: Enter and Esc in the list choose nothing.
    Set_Button_Roles(*this, nullptr, nullptr);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstTeams);
    layout->addLayout(buttons);
    resize(260, 320);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    Form_Load();
}

void frmChooseTeam::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Centre_On_Screen(*this);
}

void frmChooseTeam::Form_Load()
{
    std::vector<std::string> texts;
    const int total = Team_Total(state_);
    texts.reserve(total);
    for (int i = 0; i < total; ++i)
        texts.push_back(Team_Display_Text(state_.Teams[i]));
    // stable_sort keeps texts that compare equal in team index order.
    std::stable_sort(texts.begin(), texts.end(), Sorted_Before);

    lstTeams->clear();
    lstTeams->addItem(QString::fromLatin1(NoChangeEntry)); // always first, whatever sorts before it
    for (const std::string& text : texts)
        lstTeams->addItem(To_QString(text));
    // Row 0 is selected, so OK without touching the list answers -2.
    lstTeams->setCurrentRow(0);
    state_.DialogResult = -1;
}

void frmChooseTeam::cmdOK_Click()
{
    const QList<QListWidgetItem*> selected = lstTeams->selectedItems();
    if (!selected.isEmpty()) {
        // Row 0 is recognised by its position, not its text, so a team whose display text equals
        // the entry's text still maps to that team.
        if (lstTeams->row(selected.front()) == 0) {
            state_.DialogResult = -2;
        } else {
            // Duplicate texts answer the first team, in index order, that shows it.
            const std::string text = From_QString(selected.front()->text());
            const int total = Team_Total(state_);
            // If no team's text matches, DialogResult stays at the -1 set by Form_Load.
            for (int i = 0; i < total; ++i) {
                if (Team_Display_Text(state_.Teams[i]) == text) {
                    state_.DialogResult = i;
                    break;
                }
            }
        }
    }
    accept();
}

void frmChooseTeam::cmdCancel_Click()
{
    reject();
}

} // namespace grv
