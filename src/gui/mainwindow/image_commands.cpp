// Import Data and Export Data of frmMain: the roster travels between the
// program and a game image. The image is read whole into memory; an import
// never writes it, and an export writes it back atomically only when the
// wizard ended with Finish and the whole patch succeeded, so a failure leaves
// the file byte for byte as it was.
#include "mainwindow/frm_main.h"

#include "exportwizard/export_wizard.h"
#include "image/editions.h"
#include "image/rom_image.h"
#include "image/roster_reader.h"
#include "image/roster_writer.h"
#include "model/roster.h"
#include "model/tables.h"
#include "model/text.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/text_conversion.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace grv {
namespace {

const char* const RosterPromptTitle = "Choose a Roster";
const char* const RosterPrompt = "This ROM contains multiple rosters.\r"
                                 "Which one do you want to import? (1-3)";
const char* const RosterDefault = "3";

// The dialogs accept any typed path; a missing one is said so in plain words
// rather than as the reading error it would give.
RomImage Load_Existing_Image(const std::string& path)
{
    std::error_code error;
    const bool exists = std::filesystem::exists(std::filesystem::path(path), error);
    if (!exists && !error)
        throw ImageError("The game image " + path + " does not exist.");
    return RomImage::Load(path);
}

// Whether the program reads and writes images of the edition.
bool Edition_Has_Roster(int16_t edition)
{
    const EditionInfo* info = Find_Edition(edition);
    return info != nullptr && info->Read != nullptr && info->Write != nullptr;
}

// A filter of an edition the program never reads is answered before the file
// is touched, whatever state the file is in.
bool Filter_Unsupported(int16_t filterIndex)
{
    return filterIndex != EditionAutoDetect && Find_Edition(filterIndex) == nullptr;
}

// What a reader tells the user while it goes on: no icon, the default title.
ImageNotice Notice_Box(QWidget* parent)
{
    return [parent](const std::string& text) {
        Message_Box(Message_To_QString(text), QString(), MessageIcon::None, parent);
    };
}

void Show_Unsupported(QWidget* parent)
{
    Message_Box(QString::fromUtf8(UnsupportedRomMessage.data(),
                                  static_cast<qsizetype>(UnsupportedRomMessage.size())),
                ReadMe, MessageIcon::Information, parent);
}

// Raised for an answer to the roster prompt that is no number.
class RosterAnswerError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// The roster the user picks: nothing for an empty answer (Cancel gives one
// too); 0 stays 0, which the reader takes as the first roster; a negative
// answer or one beyond the last roster takes the last.
std::optional<int16_t> Ask_Roster(int16_t rosterChoices, QWidget* parent)
{
    const QString answer = Input_Box(RosterPrompt, RosterPromptTitle, RosterDefault, parent);
    if (answer.isEmpty())
        return std::nullopt;
    const std::optional<int16_t> number = Strict_Int16(From_QString(answer));
    if (!number)
        throw RosterAnswerError("The answer \"" + answer.toStdString() +
                                "\" to which roster to import is no number from 1 to " +
                                std::to_string(rosterChoices) + "; nothing was imported.");
    if (*number < 0 || *number > rosterChoices)
        return rosterChoices;
    return *number;
}

} // namespace

void frmMain::mnuFileImportData_Click()
{
    // The roster in use stays until the image has been read whole: a Cancel,
    // at the dialog or at the roster prompt, or an image that cannot be read
    // loses nothing.
    const FileDialogSetup setup{
        .Filter = std::string(ImageFileFilter),
        .FilterIndex = 0,
        .RememberedFile = State.RomFileName,
        .UnexpectedFailure = "The import ended because of an unexpected error.",
    };
    Run_Dialog_Command(setup, [this](const std::string& path) {
        // Remembered at once, so that the next dialog starts at this image
        // even when it cannot be imported.
        State.RomFileName = path;
        if (Filter_Unsupported(CommonDialog1.FilterIndex)) {
            Show_Unsupported(this);
            return;
        }

        const RomImage image = Load_Existing_Image(path);
        const int16_t edition = Resolve_Edition(CommonDialog1.FilterIndex, image);
        if (edition == EditionUnsupported) {
            Show_Unsupported(this);
            return;
        }
        const int16_t rosterChoices = Find_Edition(edition)->RosterChoices;
        int16_t rosterChoice = 0;
        if (rosterChoices > 1) {
            const std::optional<int16_t> choice = Ask_Roster(rosterChoices, this);
            if (!choice)
                return;
            rosterChoice = *choice;
        }
        if (!Edition_Has_Roster(edition)) {
            Show_Unsupported(this);
            return;
        }

        // Read aside, over the general information New would leave, which
        // the image's own overlays.
        ReadRoster read;
        read.GeneralInformation = New_General_Information(Today());
        read.TeamCount = Read_Rom_Roster(edition, read.Teams, image, &read.GeneralInformation,
                                         rosterChoice, Notice_Box(this));
        Place_Imported_Teams(read.Teams, edition);
        Replace_Roster(State, std::move(read));
        emit Roster_Replaced();
    });
}

void frmMain::mnuFileExportData_Click()
{
    // The filter index stays as the shared dialog last had it.
    const FileDialogSetup setup{
        .Save = true,
        .Filter = std::string(ImageFileFilter),
        .RememberedFile = State.RomFileName,
        .UnexpectedFailure =
            "The export ended because of an unexpected error; the game image was not changed.",
    };
    Run_Dialog_Command(setup, [this](const std::string& path) {
        if (Filter_Unsupported(CommonDialog1.FilterIndex)) {
            Show_Unsupported(this);
            return;
        }

        // Refused before the wizard, so that nothing is asked in vain.
        Check_Writable(path);
        RomImage image = Load_Existing_Image(path);
        const int16_t edition = Resolve_Edition(CommonDialog1.FilterIndex, image);
        if (!Edition_Has_Roster(edition)) {
            Show_Unsupported(this);
            return;
        }
        // The image's own roster is read once, before the wizard, so that an
        // image that does not read as its edition is refused before anything
        // is asked, and what the reader tells is told once.
        std::vector<TeamRecord> reread = Reread_Rom_Roster(edition, image, Notice_Box(this));
        State.CurrentEdition = edition;

        frmExportData wizard(State, this);
        Show_Modal(wizard);
        if (State.DialogResult != 1)
            return;

        // The file is written back only while it holds what was read: a
        // change made by another program during the wizard is kept.
        Write_Rom_Roster(State, edition, image, std::move(reread), [this](const std::string& text) {
            Message_Box(To_QString(text), To_QString(UndefinedAttributeTitle),
                        MessageIcon::Critical, this);
        });
        image.Save_If_Unchanged(path);
    });
}

} // namespace grv
