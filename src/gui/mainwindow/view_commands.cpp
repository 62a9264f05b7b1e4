// The View menu's commands of frmMain: the two rating lists, each once in the
// workspace, loaded on first use and afterwards only brought to the front.
#include "mainwindow/frm_main.h"

#include "platform/child_window.h"
#include "ratings/player_ratings.h"
#include "ratings/team_ratings.h"

#include <QMdiArea>

namespace grv {

// A list shown for a roster that has been replaced would rate teams that are
// gone (and Save Window as HTML would write them), so it refills as its load
// does. Edits within the roster still show only when the list says so.
void frmMain::mnuViewTeamRatings_Click()
{
    Show_Child_Window(*Workspace, QStringLiteral("frmTeamRatings"), [this] {
        auto* list = new frmTeamRatings(State);
        connect(this, &frmMain::Roster_Replaced, list, &frmTeamRatings::Refill);
        return list;
    });
}

void frmMain::mnuViewPlayerRatings_Click()
{
    Show_Child_Window(*Workspace, QStringLiteral("frmPlayerRatings"), [this] {
        auto* list = new frmPlayerRatings(State);
        connect(this, &frmMain::Roster_Replaced, list, &frmPlayerRatings::Refill);
        return list;
    });
}

} // namespace grv
