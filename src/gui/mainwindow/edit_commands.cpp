// The Edit menu's commands of frmMain.
#include "mainwindow/frm_main.h"

#include "editors/frm_define_teams.h"
#include "editors/frm_general_information.h"
#include "editors/frm_rosters.h"
#include "model/roster_edits.h"
#include "platform/child_window.h"
#include "platform/message_box.h"
#include "platform/modal.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace grv {
namespace {

// A fixed single border, without a maximize button, and with a minimize
// button only where the window has one.
void Fix_Frame(QMdiSubWindow& window, bool minimizeButton)
{
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    window.setWindowFlags(flags);
    window.setFixedSize(window.size());
}

} // namespace

void frmMain::mnuEditDefineTeams_Click()
{
    frmDefineTeams dialog(State, this);
    Show_Modal(dialog);
}

void frmMain::mnuEditDefinePlayers_Click()
{
    Show_Roster_Editor();
}

void frmMain::mnuEditSwapDefensiveBacks_Click()
{
    Swap_Defensive_Backs(State);
    Show_Roster_Editor().Update_Player_Display();
    Message_Box("The Defensive Backs have been swapped.\r"
                "Swapping them again will return the roster to the original order.",
                ReadMe, MessageIcon::Information, this);
}

frmRosters& frmMain::Show_Roster_Editor()
{
    bool loaded = false;
    QMdiSubWindow* window = Show_Child_Window(*Workspace, QStringLiteral("frmRosters"), [&] {
        loaded = true;
        auto* editor = new frmRosters(State);
        // Its rows belong to the roster it was loaded from: when that roster
        // is emptied or replaced, the editor closes without writing them.
        connect(this, &frmMain::Roster_Replaced, editor,
                [editor] { Unload_Child_Window(*editor); });
        return editor;
    });
    if (loaded)
        Fix_Frame(*window, false);
    return *qobject_cast<frmRosters*>(window->widget());
}

void frmMain::mnuEditGeneralInformation_Click()
{
    bool loaded = false;
    QMdiSubWindow* window =
        Show_Child_Window(*Workspace, QStringLiteral("frmGeneralInformation"), [&] {
            loaded = true;
            auto* form = new frmGeneralInformation(State);
            // Its fields belong to the roster it was loaded from: a later OK
            // must not write them over the new roster's.
            connect(this, &frmMain::Roster_Replaced, form, [form] { Unload_Child_Window(*form); });
            return form;
        });
    if (loaded)
        Fix_Frame(*window, true);
}

} // namespace grv
