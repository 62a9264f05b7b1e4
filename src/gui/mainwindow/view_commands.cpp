// The View menu's commands of frmMain: the two rating lists, each once in the
// workspace, loaded on first use and afterwards only brought to the front.
#include "mainwindow/frm_main.h"

#include "platform/child_window.h"
#include "ratings/player_ratings.h"
#include "ratings/team_ratings.h"

#include <QMdiArea>

namespace grv {

void frmMain::mnuViewTeamRatings_Click()
{
    Show_Child_Window(*Workspace, QStringLiteral("frmTeamRatings"),
                      [this] { return new frmTeamRatings(State); });
}

void frmMain::mnuViewPlayerRatings_Click()
{
    Show_Child_Window(*Workspace, QStringLiteral("frmPlayerRatings"),
                      [this] { return new frmPlayerRatings(State); });
}

} // namespace grv
