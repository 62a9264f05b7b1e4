#include "mainwindow/frm_main.h"

#include "documents/file_io.h"
#include "documents/settings_file.h"
#include "platform/program_icon.h"
#include "platform/settings_store.h"
#include "platform/text_conversion.h"
#include "platform/twips.h"
#include "ratings/rating_scale_file.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <exception>

namespace grv {
namespace {

// The initial outer size, frame and title bar included.
constexpr int InitialWidth = Twips_To_Pixels(9090);
constexpr int InitialHeight = Twips_To_Pixels(5325);

const char* const Caption = "Gridvane Kit 99 [Version 0.71]";
const char* const SettingsFileName = "grvkit99.ini";
const char* const DefaultScaleFileName = "default.trs";
const char* const SettingsSection = "files";

} // namespace

frmMain::frmMain(QWidget* parent)
    : frmMain(Path_From_QString(QCoreApplication::applicationDirPath()),
              std::make_unique<QtSettingsStore>(), parent)
{
}

frmMain::frmMain(const std::string& programFolder, std::unique_ptr<SettingsStore> store,
                 QWidget* parent)
    : QMainWindow(parent), ProgramFolder(programFolder), Store(std::move(store))
{
    setObjectName("frmMain");
    setWindowTitle(Caption);
    setWindowIcon(Program_Icon());

    Workspace = new QMdiArea(this);
    Workspace->setObjectName("Workspace");
    Workspace->setBackground(palette().brush(QPalette::Dark));
    // As on the platform's multiple-document window, a child that lies partly
    // outside the workspace can be scrolled into view.
    Workspace->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Workspace->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(Workspace);

    Build_Menus();
    resize(InitialWidth, InitialHeight);

    MDIForm_Load();
}

frmMain::~frmMain() = default;

void frmMain::Build_Menus()
{
    // The menu bar belongs to the window, never to a desktop-wide menu.
    menuBar()->setNativeMenuBar(false);

    auto add_menu = [this](const char* name, const char* caption) {
        QMenu* menu = menuBar()->addMenu(caption);
        menu->setObjectName(name);
        return menu;
    };
    auto add_entry = [this](QMenu* menu, const char* name, const QString& caption) {
        auto* action = new QAction(caption, this);
        action->setObjectName(name);
        menu->addAction(action);
        return action;
    };
    auto add_separator = [](QMenu* menu, const char* name) {
        QAction* separator = menu->addSeparator();
        separator->setObjectName(name);
        return separator;
    };

    mnuFile = add_menu("mnuFile", "&File");
    mnuFileNew = add_entry(mnuFile, "mnuFileNew", "&New");
    mnuFileOpen = add_entry(mnuFile, "mnuFileOpen", "&Open...");
    mnuFileSave = add_entry(mnuFile, "mnuFileSave", "&Save");
    mnuFileSaveAs = add_entry(mnuFile, "mnuFileSaveAs", "Save &As...");
    mnuFileB3 = add_separator(mnuFile, "mnuFileB3");
    mnuFileImportData = add_entry(mnuFile, "mnuFileImportData", "&Import Data...");
    mnuFileExportData = add_entry(mnuFile, "mnuFileExportData", "&Export Data...");
    mnuFileB4 = add_separator(mnuFile, "mnuFileB4");
    mnuFileLoadRatingScale = add_entry(mnuFile, "mnuFileLoadRatingScale", "Load Rating Scale...");
    mnuSaveRatingScaleAs = add_entry(mnuFile, "mnuSaveRatingScaleAs", "Save Rating Scale As...");
    mnuFileB5 = add_separator(mnuFile, "mnuFileB5");
    mnuFileSaveWindowAsHTML =
        add_entry(mnuFile, "mnuFileSaveWindowAsHTML", "Save Window as &HTML...");
    mnuFileB1 = add_separator(mnuFile, "mnuFileB1");
    for (int i = 0; i < RecentFileCount; ++i) {
        const std::string name = "mnuFileRecent(" + std::to_string(i) + ")";
        mnuFileRecent[i] = add_entry(mnuFile, name.c_str(), QString("Recent File %1").arg(i + 1));
        // Start-up gives each entry its caption or hides it.
        mnuFileRecent[i]->setVisible(false);
    }
    mnuFileB2 = add_separator(mnuFile, "mnuFileB2");
    mnuFileExit = add_entry(mnuFile, "mnuFileExit", "E&xit");

    mnuEdit = add_menu("mnuEdit", "&Edit");
    mnuEditDefineTeams = add_entry(mnuEdit, "mnuEditDefineTeams", "Define &Teams...");
    mnuEditDefinePlayers = add_entry(mnuEdit, "mnuEditDefinePlayers", "Define &Players");
    mnuEditB1 = add_separator(mnuEdit, "mnuEditB1");
    mnuEditSwapDefensiveBacks =
        add_entry(mnuEdit, "mnuEditSwapDefensiveBacks", "&Swap Defensive Backs");
    mnuEditB2 = add_separator(mnuEdit, "mnuEditB2");
    mnuEditGeneralInformation =
        add_entry(mnuEdit, "mnuEditGeneralInformation", "&General Information...");

    mnuView = add_menu("mnuView", "&View");
    mnuViewTeamRatings = add_entry(mnuView, "mnuViewTeamRatings", "&Team Ratings");
    mnuViewPlayerRatings = add_entry(mnuView, "mnuViewPlayerRatings", "&Player Ratings");

    mnuHelp = add_menu("mnuHelp", "&Help");
    mnuHelpAbout = add_entry(mnuHelp, "mnuHelpAbout", "&About");

    connect(mnuFile, &QMenu::aboutToShow, this, &frmMain::mnuFile_Click);
    connect(mnuEdit, &QMenu::aboutToShow, this, &frmMain::mnuEdit_Click);
    connect(mnuView, &QMenu::aboutToShow, this, &frmMain::mnuView_Click);

    connect(mnuFileNew, &QAction::triggered, this, &frmMain::mnuFileNew_Click);
    connect(mnuFileOpen, &QAction::triggered, this, &frmMain::mnuFileOpen_Click);
    connect(mnuFileSave, &QAction::triggered, this, &frmMain::mnuFileSave_Click);
    connect(mnuFileSaveAs, &QAction::triggered, this, &frmMain::mnuFileSaveAs_Click);
    connect(mnuFileImportData, &QAction::triggered, this, &frmMain::mnuFileImportData_Click);
    connect(mnuFileExportData, &QAction::triggered, this, &frmMain::mnuFileExportData_Click);
    connect(mnuFileLoadRatingScale, &QAction::triggered, this,
            &frmMain::mnuFileLoadRatingScale_Click);
    connect(mnuSaveRatingScaleAs, &QAction::triggered, this, &frmMain::mnuSaveRatingScaleAs_Click);
    connect(mnuFileSaveWindowAsHTML, &QAction::triggered, this,
            &frmMain::mnuFileSaveWindowAsHTML_Click);
    for (int i = 0; i < RecentFileCount; ++i)
        connect(mnuFileRecent[i], &QAction::triggered, this, [this, i] { mnuFileRecent_Click(i); });
    connect(mnuFileExit, &QAction::triggered, this, &frmMain::mnuFileExit_Click);
    connect(mnuEditDefineTeams, &QAction::triggered, this, &frmMain::mnuEditDefineTeams_Click);
    connect(mnuEditDefinePlayers, &QAction::triggered, this, &frmMain::mnuEditDefinePlayers_Click);
    connect(mnuEditSwapDefensiveBacks, &QAction::triggered, this,
            &frmMain::mnuEditSwapDefensiveBacks_Click);
    connect(mnuEditGeneralInformation, &QAction::triggered, this,
            &frmMain::mnuEditGeneralInformation_Click);
    connect(mnuViewTeamRatings, &QAction::triggered, this, &frmMain::mnuViewTeamRatings_Click);
    connect(mnuViewPlayerRatings, &QAction::triggered, this, &frmMain::mnuViewPlayerRatings_Click);
    connect(mnuHelpAbout, &QAction::triggered, this, &frmMain::mnuHelpAbout_Click);
}

std::string frmMain::Program_File(const std::string& name) const
{
    return ProgramFolder + "/" + name;
}

// ---- start-up and shut-down ----

void frmMain::MDIForm_Load()
{
    const std::string settings = Program_File(SettingsFileName);
    State.HtmlFileName = Get_Ini_Value(settings, SettingsSection, "html");
    State.RomFileName = Get_Ini_Value(settings, SettingsSection, "rom");
    State.ScaleFileName = Get_Ini_Value(settings, SettingsSection, "trs");
    // Read as the settings file holds it; New below clears it again, so no
    // run starts with a current data file.
    State.DataFileName = Get_Ini_Value(settings, SettingsSection, "grv");

    Update_Recent_Menu();

    const std::string defaultScale = Program_File(DefaultScaleFileName);
    if (File_Exists(defaultScale)) {
        // Start-up is silent: a scale that cannot be read leaves what was read.
        try {
            Load_Rating_Scale(State.RatingScale, defaultScale);
        } catch (const std::exception&) {
        }
    }

    mnuFileNew_Click();
}

void frmMain::MDIForm_Unload()
{
    // Silent: a settings file that cannot be written stays as it was.
    const std::string settings = Program_File(SettingsFileName);
    Write_Ini_Value(settings, SettingsSection, "html", State.HtmlFileName);
    Write_Ini_Value(settings, SettingsSection, "rom", State.RomFileName);
    Write_Ini_Value(settings, SettingsSection, "trs", State.ScaleFileName);
    Write_Ini_Value(settings, SettingsSection, "grv", State.DataFileName);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (!Unloaded) {
        Unloaded = true;
        Workspace->closeAllSubWindows();
        MDIForm_Unload();
    }
    event->accept();
}

// ---- geometry ----

void frmMain::Show_Centred()
{
    // The initial size is the outer size, frame and title bar included; the
    // position of a top-level window is its frame's, so the centre is known
    // before the window manager has framed it.
    resize(InitialWidth, InitialHeight);
    if (QScreen* where = screen()) {
        const QRect area = where->availableGeometry();
        move(area.x() + (area.width() - InitialWidth) / 2,
             area.y() + (area.height() - InitialHeight) / 2);
    }
    FramePending = true;
    show();
    Fit_Frame();
}

void frmMain::Fit_Frame()
{
    // Only the size changes: the frame keeps its top-left corner.
    QWindow* window = windowHandle();
    if (window == nullptr)
        return;
    const QMargins frame = window->frameMargins();
    if (frame.isNull())
        return;
    FramePending = false;
    resize(QSize(InitialWidth, InitialHeight).shrunkBy(frame));
}

bool frmMain::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    // A window manager frames the window some time after it is shown, and
    // tells of it by no event of its own: look again at the events that
    // follow, until the frame is known or the window has become active
    // without one.
    if (FramePending) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
            Fit_Frame();
            break;
        case QEvent::WindowActivate:
            Fit_Frame();
            FramePending = false;
            break;
        default:
            break;
        }
    }
    return handled;
}

// ---- menu enabling ----

void frmMain::mnuFile_Click()
{
    mnuFileSave->setEnabled(!State.DataFileName.empty());
    mnuFileExportData->setEnabled(State.TeamCount > 0);
    // Offscreen and while another window has the focus, only the MDI area's
    // current window tells which child is active.
    const bool noChild = Workspace->currentSubWindow() == nullptr;
    mnuFileSaveWindowAsHTML->setEnabled(!noChild);
}

void frmMain::mnuEdit_Click()
{
    mnuEditDefinePlayers->setEnabled(State.TeamCount > 0);
    mnuEditSwapDefensiveBacks->setEnabled(State.TeamCount > 0);
}

void frmMain::mnuView_Click()
{
    mnuViewTeamRatings->setEnabled(State.TeamCount > 0);
    mnuViewPlayerRatings->setEnabled(State.TeamCount > 0);
}

// ---- the recent-file list in the File menu ----

void frmMain::Update_Recent_Menu()
{
    bool anyShown = false;
    for (int n = 0; n < RecentFileCount; ++n) {
        const std::string path = Recent_File(*Store, n);
        if (path.empty()) {
            mnuFileRecent[n]->setVisible(false);
            continue;
        }
        mnuFileRecent[n]->setText(Path_To_QString(Recent_File_Caption(n, path)));
        mnuFileRecent[n]->setVisible(true);
        anyShown = true;
    }
    mnuFileB2->setVisible(anyShown);
}

} // namespace grv
