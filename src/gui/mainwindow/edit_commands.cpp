// The Edit menu's commands of frmMain.
#include "mainwindow/frm_main.h"

#include "model/roster_edits.h"
#include "platform/message_box.h"

namespace grv {

void frmMain::mnuEditSwapDefensiveBacks_Click()
{
    Swap_Defensive_Backs(State);
    Message_Box("The Defensive Backs have been swapped.\r"
                "Swapping them again will return the roster to the original order.",
                ReadMe, MessageIcon::Information, this);
}

} // namespace grv
