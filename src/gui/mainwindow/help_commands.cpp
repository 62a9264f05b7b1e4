// The Help menu's command of frmMain: the About box.
#include "mainwindow/frm_main.h"

#include "image/web_address.h"
#include "platform/message_box.h"
#include "platform/text_conversion.h"

#include <QStringList>

namespace grv {
namespace {

// The About box, six lines.
const char* const AboutBanner = "GRVkit 99 by the Gridvane Kit team";
const char* const AboutTitleLine = "Gridvane Kit 99";
const char* const AboutYearsLine = "1999-2026 The Gridvane Kit team";

} // namespace

void frmMain::mnuHelpAbout_Click()
{
    const QString text =
        QStringList{AboutBanner, "", AboutTitleLine, AboutYearsLine, "", To_QString(WebAddress)}
            .join('\r');
    Message_Box(text, "About GRVkit 99", MessageIcon::Information, this);
}

} // namespace grv
