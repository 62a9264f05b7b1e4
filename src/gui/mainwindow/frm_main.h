// frmMain: the main window. It owns the roster of the run and the one file
// dialog every file command shares. frm_main.cpp holds the menus with their
// enabling, start-up (MDIForm_Load, run when the window is built), shut-down
// (MDIForm_Unload, run when it closes) and the geometry; the commands live by
// menu in file_commands.cpp, image_commands.cpp, edit_commands.cpp,
// view_commands.cpp and help_commands.cpp.
#pragma once

#include "documents/recent_files.h"
#include "model/program_state.h"
#include "platform/common_dialog.h"

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QCloseEvent;
class QMdiArea;
class QMenu;

namespace grv {

class frmRosters;

// What a command sets in the shared dialog besides cancel-as-failure and
// flags 4; whatever it leaves unset stays as the previous use left it.
struct FileDialogSetup
{
    bool Save = false; // the save dialog, else the open dialog
    std::string Filter;
    std::optional<int16_t> FilterIndex{};
    // The dialog starts at this remembered file (its name, in its folder), or,
    // when it is empty, in the program's folder with an empty name.
    std::optional<std::string> RememberedFile{};
    // Set after RememberedFile, for a command that names them itself.
    std::optional<std::string> FileName{};
    std::optional<std::string> InitDir{};
    // The cause shown for a failure that brings no words of its own.
    std::string UnexpectedFailure = "The command ended because of an unexpected error.";
};

class frmMain : public QMainWindow
{
    Q_OBJECT

  public:
    // The program: its own folder and the user's settings store.
    explicit frmMain(QWidget* parent = nullptr);
    // Tests and tools: the folder that holds grvkit99.ini and default.trs, and the store.
    frmMain(const std::string& programFolder, std::unique_ptr<SettingsStore> store,
            QWidget* parent = nullptr);
    ~frmMain() override;

    // Shows the window at its initial outer size, centred on its screen.
    void Show_Centred();

    // Start-up and shut-down.
    void MDIForm_Load();
    void MDIForm_Unload();

    // Menu enabling, run when each menu is about to show.
    void mnuFile_Click();
    void mnuEdit_Click();
    void mnuView_Click();

    // Commands of the File menu (file_commands.cpp).
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileLoadRatingScale_Click();
    void mnuSaveRatingScaleAs_Click();
    void mnuFileRecent_Click(int index);
    void mnuFileSaveWindowAsHTML_Click();
    void mnuFileExit_Click();
    // image_commands.cpp
    void mnuFileImportData_Click();
    void mnuFileExportData_Click();
    // edit_commands.cpp
    void mnuEditDefineTeams_Click();
    void mnuEditDefinePlayers_Click();
    void mnuEditSwapDefensiveBacks_Click();
    void mnuEditGeneralInformation_Click();
    // view_commands.cpp
    void mnuViewTeamRatings_Click();
    void mnuViewPlayerRatings_Click();
    // help_commands.cpp
    void mnuHelpAbout_Click();

    // Shows the recent-file list of the store in the File menu.
    void Update_Recent_Menu();

    // Every command that asks for a file runs through this: the shared dialog
    // is prepared (Cancel as failure, flags 4, then setup) and shown; Cancel
    // ends the command silently; otherwise body runs with the chosen path.
    // The body ends quietly by returning, after any message of its own; a
    // DialogCancelled it throws ends the command as Cancel does; any other
    // failure it throws is reported by Report_Failure naming the path.
    void Run_Dialog_Command(const FileDialogSetup& setup,
                            const std::function<void(const std::string& path)>& body);

    ProgramState State;
    CommonDialog CommonDialog1;
    const std::string ProgramFolder;
    const std::unique_ptr<SettingsStore> Store;

    QMdiArea* Workspace = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFileB3 = nullptr;
    QAction* mnuFileImportData = nullptr;
    QAction* mnuFileExportData = nullptr;
    QAction* mnuFileB4 = nullptr;
    QAction* mnuFileLoadRatingScale = nullptr;
    QAction* mnuSaveRatingScaleAs = nullptr;
    QAction* mnuFileB5 = nullptr;
    QAction* mnuFileSaveWindowAsHTML = nullptr;
    QAction* mnuFileB1 = nullptr;
    std::array<QAction*, RecentFileCount> mnuFileRecent{};
    QAction* mnuFileB2 = nullptr;
    QAction* mnuFileExit = nullptr;

    QMenu* mnuEdit = nullptr;
    QAction* mnuEditDefineTeams = nullptr;
    QAction* mnuEditDefinePlayers = nullptr;
    QAction* mnuEditB1 = nullptr;
    QAction* mnuEditSwapDefensiveBacks = nullptr;
    QAction* mnuEditB2 = nullptr;
    QAction* mnuEditGeneralInformation = nullptr;

    QMenu* mnuView = nullptr;
    QAction* mnuViewTeamRatings = nullptr;
    QAction* mnuViewPlayerRatings = nullptr;

    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpAbout = nullptr;

  signals:
    // The roster was emptied or replaced (New, an Open or a recent entry
    // read, an import read), never by a command that was cancelled or failed.
    // A window that holds rows of the roster must drop them unwritten: they
    // belong to the old one.
    void Roster_Replaced();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    // The roster editor, loaded when it is not open, brought to the front when it is.
    frmRosters& Show_Roster_Editor();
    void Build_Menus();
    void Fit_Frame();
    void Prepare_File_Dialog(const FileDialogSetup& setup);
    // A data file read whole into read: it replaces the roster, heads the
    // recent list and is the file Save writes.
    void Data_File_Opened(const std::string& path, ProgramState read);
    // Path of a file in the program's folder.
    std::string Program_File(const std::string& name) const;

    bool Unloaded = false;
    bool FramePending = false; // outer size not yet fitted to the window manager's frame
};

} // namespace grv
