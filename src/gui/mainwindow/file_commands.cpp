// The File menu's commands of frmMain: New, Open, Save, Save As, the recent
// entries, the two rating-scale commands, Save Window as HTML and Exit, and
// the one routine that runs every command's file dialog and its failures.
#include "mainwindow/frm_main.h"

#include "documents/data_file.h"
#include "documents/file_io.h"
#include "model/roster.h"
#include "platform/list_view.h"
#include "platform/message_box.h"
#include "platform/text_conversion.h"
#include "ratings/html_report.h"
#include "ratings/rating_scale_file.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <exception>
#include <optional>
#include <string>

namespace grv {
namespace {

const char* const DataFileFilter = "GRVkit 99 Data File (*.grv)|*.grv|All Files (*.*)|*";
const char* const ScaleFileFilter = "GRVkit 99 Rating Scales (*.trs)|*.trs|All Files (*.*)|*";
const char* const HtmlFileFilter = "HTML File (*.html)|*.html|All Files (*.*)|*";
const char* const DefaultHtmlFileName = "output.html";
constexpr int32_t DialogFlags = 4; // no read-only box, no prompts, no default extension

// The sentence Open and the recent entries show, then which file and why.
void Show_Cannot_Open(const std::string& path, const std::string& cause, QWidget* parent)
{
    Message_Box(QStringLiteral("The file cannot be opened.\r%1\r%2")
                    .arg(Path_To_QString(path), Message_To_QString(cause)),
                ReadMe, MessageIcon::Information, parent);
}

bool Is_Rating_Scale_File(const std::string& path)
{
    try {
        RatingScaleArray scratch{};
        return Read_Rating_Scale_Bytes(scratch, Read_File_Start(path, RatingScaleFileSize)) ==
               ScaleLoadResult::Loaded;
    } catch (const FileError&) {
        return false;
    }
}

// What a kind check found in an existing file. A file that cannot be read
// is of no known kind, and the question says why instead of naming another.
struct FileKind
{
    bool Ours = false;
    std::optional<std::string> Unreadable;
};

FileKind Html_Kind_Of(const std::string& path)
{
    try {
        return {Is_Html_Page(Read_File_Start(path, HtmlPageSniffBytes)), std::nullopt};
    } catch (const FileError& failure) {
        return {false, failure.what()};
    }
}

bool Ask_To_Replace(const std::string& path, const FileKind& found, const char* kind,
                    const char* content, QWidget* parent)
{
    if (found.Ours)
        return true;
    const QString question =
        found.Unreadable
            ? QStringLiteral("The file %1 already exists and cannot be read, so it may not be "
                             "%2.\r%3\rDo you want to replace it with %4?")
                  .arg(Path_To_QString(path), QString::fromUtf8(kind),
                       Message_To_QString(*found.Unreadable), QString::fromUtf8(content))
            : QStringLiteral("The file %1 already exists and is not %2.\rDo you want to replace "
                             "it with %3?")
                  .arg(Path_To_QString(path), QString::fromUtf8(kind), QString::fromUtf8(content));
    return Question_Box(question, ReadMe, parent) == Reply::Yes;
}

// Whether the chosen file may be written. The save dialogs ask nothing and
// propose whatever they last held (right after an import, the game image), so
// an existing file of another kind than the command writes is replaced only
// when the user says so; a file of the command's own kind is replaced as ever.
bool May_Replace(const std::string& path, bool (*ofOurKind)(const std::string&), const char* kind,
                 const char* content, QWidget* parent)
{
    return !File_Exists(path) ||
           Ask_To_Replace(path, {ofOurKind(path), std::nullopt}, kind, content, parent);
}

// As above, for a kind check that tells an unreadable file apart.
bool May_Replace(const std::string& path, FileKind (*kindOf)(const std::string&), const char* kind,
                 const char* content, QWidget* parent)
{
    return !File_Exists(path) || Ask_To_Replace(path, kindOf(path), kind, content, parent);
}

// The list as it shows it: headers with their alignment, and the rows in the
// order shown, each with its cells up to the last one set.
HtmlTable Table_Of(const ListView& list)
{
    HtmlTable table;
    for (int c = 1; c <= list.Column_Count(); ++c) {
        const ColumnHeader header = list.ColumnHeaders(c);
        table.Columns.push_back(
            {From_QString(header.Text()), header.Alignment() == ColumnAlignment::Center});
    }
    for (const ListItem& item : list.Items()) {
        HtmlRow row{From_QString(item.Text()), {}};
        for (int k = 1; k <= item.SubItem_Count(); ++k)
            row.Cells.push_back({From_QString(item.SubItems(k)), item.Bold(k)});
        table.Rows.push_back(std::move(row));
    }
    return table;
}

// The page of a rating list shown in form, or nothing for any other window.
std::optional<std::string> Html_Page_Of(const QWidget* form)
{
    if (form == nullptr)
        return std::nullopt;
    const auto list_of = [form](const char* name) {
        return form->findChild<const ListView*>(QString::fromLatin1(name));
    };
    if (form->objectName() == QLatin1String("frmTeamRatings")) {
        if (const ListView* list = list_of("lsvTeams"))
            return Team_Ratings_Page(Table_Of(*list));
    } else if (form->objectName() == QLatin1String("frmPlayerRatings")) {
        if (const ListView* list = list_of("lsvPlayers"))
            return Player_Ratings_Page(Table_Of(*list));
    }
    return std::nullopt;
}

} // namespace

// ---- the shared dialog ----

void frmMain::Prepare_File_Dialog(const FileDialogSetup& setup)
{
    CommonDialog1.CancelError = true;
    CommonDialog1.Flags = DialogFlags;
    CommonDialog1.Filter = setup.Filter;
    if (setup.FilterIndex)
        CommonDialog1.FilterIndex = *setup.FilterIndex;
    if (setup.RememberedFile) {
        if (!setup.RememberedFile->empty()) {
            CommonDialog1.FileName = Right_Of_Last(*setup.RememberedFile, "/");
            CommonDialog1.InitDir = Left_Of_Last(*setup.RememberedFile, "/");
        } else {
            CommonDialog1.InitDir = ProgramFolder;
            CommonDialog1.FileName.clear();
        }
    }
    if (setup.FileName)
        CommonDialog1.FileName = *setup.FileName;
    if (setup.InitDir)
        CommonDialog1.InitDir = *setup.InitDir;
}

void frmMain::Run_Dialog_Command(const FileDialogSetup& setup,
                                 const std::function<void(const std::string& path)>& body)
{
    std::string path;
    try {
        Prepare_File_Dialog(setup);
        if (setup.Save)
            CommonDialog1.ShowSave(this);
        else
            CommonDialog1.ShowOpen(this);
        path = CommonDialog1.FileName;
        body(path);
    } catch (const DialogCancelled&) {
    } catch (const std::exception& failure) {
        Report_Failure(path, failure.what(), this);
    } catch (...) {
        Report_Failure(path, setup.UnexpectedFailure, this);
    }
}

// ---- New, Open, Save, Save As ----

void frmMain::mnuFileNew_Click()
{
    New_Roster(State);
    emit Roster_Replaced();
}

void frmMain::mnuFileOpen_Click()
{
    // The roster in use stays until the file has been read whole: a Cancel or
    // a file that cannot be read loses nothing.
    Run_Dialog_Command({.Filter = DataFileFilter}, [this](const std::string& path) {
        ProgramState read;
        const DataFileResult result = Open_Data_File(read, path);
        if (!result) {
            Show_Cannot_Open(path, result.Cause, this);
            return;
        }
        Data_File_Opened(path, std::move(read));
    });
}

void frmMain::mnuFileSave_Click()
{
    try {
        Save_Data_File(State, State.DataFileName);
    } catch (const std::exception& failure) {
        Report_Failure(State.DataFileName, failure.what(), this);
    }
}

void frmMain::mnuFileSaveAs_Click()
{
    Run_Dialog_Command({.Save = true, .Filter = DataFileFilter}, [this](const std::string& path) {
        // No ends the command as Cancel does.
        if (!May_Replace(path, Has_Data_File_Magic, "a GRVkit 99 data file", "the roster", this))
            return;
        Save_Data_File(State, path);
        State.DataFileName = path;
    });
}

void frmMain::Data_File_Opened(const std::string& path, ProgramState read)
{
    Replace_Roster(State,
                   {std::move(read.Teams), read.TeamCount, std::move(read.GeneralInformation)});
    Add_Recent_File(*Store, path);
    Update_Recent_Menu();
    State.DataFileName = path;
    emit Roster_Replaced();
}

// ---- the recent entries ----

void frmMain::mnuFileRecent_Click(int index)
{
    // Unlike Open, no New: a file that cannot be opened leaves the roster alone.
    const std::string path = Recent_File(*Store, index);
    if (!File_Exists(path)) {
        Message_Box("The file has either been moved or deleted.", ReadMe, MessageIcon::Information,
                    this);
        Remove_Recent_File(*Store, index);
        Update_Recent_Menu();
        return;
    }
    ProgramState read;
    DataFileResult result;
    try {
        result = Open_Data_File(read, path);
    } catch (const std::exception& failure) {
        Report_Failure(path, failure.what(), this);
        return;
    }
    if (result) {
        Data_File_Opened(path, std::move(read));
        return;
    }
    Show_Cannot_Open(path, result.Cause, this);
    Remove_Recent_File(*Store, index);
    Update_Recent_Menu();
}

// ---- the rating scale ----

void frmMain::mnuFileLoadRatingScale_Click()
{
    const FileDialogSetup setup{
        .Filter = ScaleFileFilter, .FilterIndex = 0, .RememberedFile = State.ScaleFileName};
    Run_Dialog_Command(setup, [this](const std::string& path) {
        // Remembered before reading, so that the next dialog starts at this
        // file even when it turns out not to be a scale.
        State.ScaleFileName = path;
        if (Load_Rating_Scale(State.RatingScale, path) == ScaleLoadResult::NotAScale)
            Report_Failure(path,
                           "The file " + path +
                               " is not a rating-scale file; the rating scale is unchanged.",
                           this);
    });
}

void frmMain::mnuSaveRatingScaleAs_Click()
{
    const FileDialogSetup setup{.Save = true,
                                .Filter = ScaleFileFilter,
                                .FilterIndex = 0,
                                .RememberedFile = State.ScaleFileName};
    Run_Dialog_Command(setup, [this](const std::string& path) {
        // No ends the command as Cancel does, with the remembered scale kept.
        if (!May_Replace(path, Is_Rating_Scale_File, "a rating-scale file", "the rating scale",
                         this))
            return;
        State.ScaleFileName = path;
        Save_Rating_Scale(State.RatingScale, path);
    });
}

// ---- Save Window as HTML ----

void frmMain::mnuFileSaveWindowAsHTML_Click()
{
    FileDialogSetup setup{.Save = true,
                          .Filter = HtmlFileFilter,
                          .FilterIndex = 0,
                          .RememberedFile = State.HtmlFileName};
    if (State.HtmlFileName.empty())
        setup.FileName = DefaultHtmlFileName;
    Run_Dialog_Command(setup, [this](const std::string& path) {
        // Remembered before the window is looked at, also when it is refused.
        const std::string remembered = State.HtmlFileName;
        State.HtmlFileName = path;
        // The window the menu's enabling found active.
        const QMdiSubWindow* active = Workspace->currentSubWindow();
        const std::optional<std::string> page =
            Html_Page_Of(active == nullptr ? nullptr : active->widget());
        if (!page) {
            Message_Box("Sorry, this window does not support saving to HTML.", "Sorry!",
                        MessageIcon::Information, this);
            return;
        }
        // No ends the command as Cancel does, with the remembered name kept.
        if (!May_Replace(path, Html_Kind_Of, "an HTML page", "the page", this)) {
            State.HtmlFileName = remembered;
            return;
        }
        Write_File_Atomically(path, *page);
    });
}

// ---- Exit ----

void frmMain::mnuFileExit_Click()
{
    close();
}

} // namespace grv
