// frmMain: the main window. It owns the roster of the run, the one file
// dialog every file command shares, the menus with their enabling, start-up
// (MDIForm_Load, run when the window is built) and shut-down (MDIForm_Unload,
// run when it closes), and the commands of the File, Edit and Help menus.
#pragma once

#include "documents/recent_files.h"
#include "model/program_state.h"
#include "platform/common_dialog.h"

#include <QMainWindow>
#include <array>
#include <memory>
#include <string>

class QAction;
class QCloseEvent;
class QMdiArea;
class QMenu;

namespace grv {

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

    // Commands.
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileImportData_Click(); // image_commands.cpp
    void mnuFileExportData_Click(); // image_commands.cpp
    void mnuFileLoadRatingScale_Click();
    void mnuSaveRatingScaleAs_Click();
    void mnuFileRecent_Click(int index);
    void mnuFileExit_Click();
    void mnuEditSwapDefensiveBacks_Click();
    void mnuHelpAbout_Click();

    // Shows the recent-file list of the store in the File menu.
    void Update_Recent_Menu();

    // Every file command's first step: Cancel as the command's failure, flags
    // 4 and its filter. With a remembered file the dialog starts at it, else
    // in the program's folder with an empty name.
    void Prepare_File_Dialog(const std::string& filter);
    void Prepare_File_Dialog(const std::string& filter, const std::string& rememberedFile);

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

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void Build_Menus();
    void Fit_Frame();
    // Path of a file in the program's folder.
    std::string Program_File(const std::string& name) const;

    bool Unloaded = false;
    bool FramePending = false; // outer size not yet fitted to the window manager's frame
};

} // namespace grv
