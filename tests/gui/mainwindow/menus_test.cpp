// The main window itself: caption, size, menus with their entries in order,
// and the enabling of the entries when each menu opens.
#include "main_window_fixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <cstdlib>

namespace grv::testing {
namespace {

// One expected menu entry, as the menu should hold it.
struct MenuEntry
{
    const char* Name;
    const char* Caption; // "-" for a separator
};

// Renders actions as "name=caption" ("name=-" for a separator) joined by commas. A whole menu then
// compares as one string, and a failure prints both lists.
QString Describe(const QList<QAction*>& actions)
{
    QStringList parts;
    for (QAction* a : actions)
        parts << a->objectName() + "=" + (a->isSeparator() ? QString("-") : a->text());
    return parts.join(", ");
}

// Renders the expected entries in the same form. For example {"mnuFileB3","-"} becomes
// "mnuFileB3=-", matching a separator action of that name.
QString Describe(const std::vector<MenuEntry>& entries)
{
    QStringList parts;
    for (const MenuEntry& e : entries)
        parts << QString(e.Name) + "=" + e.Caption;
    return parts.join(", ");
}

using MainWindowMenus = MainWindowTest;

// Checks the caption, the icon, a QMdiArea with the palette's Dark brush as the central widget,
// and a menu bar that is not native, so its menus are QMenus the tests can open.
TEST_F(MainWindowMenus, WindowHasCaptionWorkspaceAndOwnMenuBar)
{
    frmMain& w = Start();
    EXPECT_EQ(w.windowTitle(), "Gridvane Kit 99 [Version 0.71]");
    EXPECT_FALSE(w.windowIcon().pixmap(32, 32).isNull());
    auto* workspace = qobject_cast<QMdiArea*>(w.centralWidget());
    ASSERT_NE(workspace, nullptr);
    EXPECT_EQ(workspace->background(), w.palette().brush(QPalette::Dark));
    EXPECT_FALSE(w.menuBar()->isNativeMenuBar());

    QStringList titles;
    for (QAction* a : w.menuBar()->actions())
        titles << a->menu()->objectName() + "=" + a->text();
    EXPECT_EQ(titles.join(", "), "mnuFile=&File, mnuEdit=&Edit, mnuView=&View, mnuHelp=&Help");
}

TEST_F(MainWindowMenus, ShownCentredAtItsOuterSize)
{
    // Hidden first, so that Show_Centred alone decides the size and position.
    Start().hide();
    Window->Show_Centred();
    // 9090 x 5325 twips at 15 twips to the pixel, frame included.
    const QRect outer = Window->frameGeometry();
    // 9090 / 15 = 606 and 5325 / 15 = 355.
    EXPECT_EQ(outer.size(), QSize(606, 355));
    const QRect area = Window->screen()->availableGeometry();
    // A one-pixel tolerance allows for integer rounding when the centre falls between pixels.
    EXPECT_LE(std::abs(outer.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(outer.center().y() - area.center().y()), 1);
}

TEST_F(MainWindowMenus, EntriesInOrderWithCaptionsAndNoShortcuts)
{
    Start();
    const std::vector<std::pair<const char*, std::vector<MenuEntry>>> menus = {
        {"mnuFile",
         {{"mnuFileNew", "&New"},
          {"mnuFileOpen", "&Open..."},
          {"mnuFileSave", "&Save"},
          {"mnuFileSaveAs", "Save &As..."},
          {"mnuFileB3", "-"},
          {"mnuFileImportData", "&Import Data..."},
          {"mnuFileExportData", "&Export Data..."},
          {"mnuFileB4", "-"},
          {"mnuFileLoadRatingScale", "Load Rating Scale..."},
          {"mnuSaveRatingScaleAs", "Save Rating Scale As..."},
          {"mnuFileB5", "-"},
          {"mnuFileSaveWindowAsHTML", "Save Window as &HTML..."},
          {"mnuFileB1", "-"},
          {"mnuFileRecent(0)", "Recent File 1"},
          {"mnuFileRecent(1)", "Recent File 2"},
          {"mnuFileRecent(2)", "Recent File 3"},
          {"mnuFileRecent(3)", "Recent File 4"},
          {"mnuFileB2", "-"},
          {"mnuFileExit", "E&xit"}}},
        {"mnuEdit",
         {{"mnuEditDefineTeams", "Define &Teams..."},
          {"mnuEditDefinePlayers", "Define &Players"},
          {"mnuEditB1", "-"},
          {"mnuEditSwapDefensiveBacks", "&Swap Defensive Backs"},
          {"mnuEditB2", "-"},
          {"mnuEditGeneralInformation", "&General Information..."}}},
        {"mnuView",
         {{"mnuViewTeamRatings", "&Team Ratings"}, {"mnuViewPlayerRatings", "&Player Ratings"}}},
        {"mnuHelp", {{"mnuHelpAbout", "&About"}}},
    };
    // Order and captions are checked together for each of the four menus.
    for (const auto& [menuName, entries] : menus) {
        const QList<QAction*> actions = Menu(menuName)->actions();
        EXPECT_EQ(Describe(actions), Describe(entries)) << menuName;
        for (QAction* a : actions) {
            // No entry may carry a keyboard shortcut.
            EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();
            // An entry is a separator exactly when its name ends in B and a digit, such as
            // mnuFileB3 or mnuEditB2.
            EXPECT_EQ(a->isSeparator(), a->objectName().contains(QRegularExpression("B[0-9]$")))
                << a->objectName().toStdString();
        }
    }
}

// With Seed left empty the store holds no recent files. The four recent entries and the B2
// separator after them are hidden, while B1 stays visible.
TEST_F(MainWindowMenus, RecentEntriesStartHiddenWithoutAList)
{
    Start();
    Open_Menu("mnuFile");
    for (const char* name : {"mnuFileRecent(0)", "mnuFileRecent(1)", "mnuFileRecent(2)",
                             "mnuFileRecent(3)", "mnuFileB2"})
        EXPECT_FALSE(Entry(name)->isVisible()) << name;
    EXPECT_TRUE(Entry("mnuFileB1")->isVisible());
}

// Which entries a user finds enabled, by the state the roster is in.
struct EnablingCase
{
    // The menu to open and the entry to look at in it.
    const char* Menu;
    const char* Entry;
    // EmptyRoster is the expected state at start-up and after New. AfterOpen is the expected state
    // once a two-team file is open.
    bool EmptyRoster;
    bool AfterOpen;
};

// Save Window as HTML is false in both columns because this test opens no child window.
const EnablingCase EnablingTable[] = {
    {"mnuFile", "mnuFileNew", true, true},
    {"mnuFile", "mnuFileOpen", true, true},
    {"mnuFile", "mnuFileSave", false, true},
    {"mnuFile", "mnuFileSaveAs", true, true},
    {"mnuFile", "mnuFileImportData", true, true},
    {"mnuFile", "mnuFileExportData", false, true},
    {"mnuFile", "mnuFileLoadRatingScale", true, true},
    {"mnuFile", "mnuSaveRatingScaleAs", true, true},
    {"mnuFile", "mnuFileSaveWindowAsHTML", false, false},
    {"mnuFile", "mnuFileExit", true, true},
    {"mnuEdit", "mnuEditDefineTeams", true, true},
    {"mnuEdit", "mnuEditDefinePlayers", false, true},
    {"mnuEdit", "mnuEditSwapDefensiveBacks", false, true},
    {"mnuEdit", "mnuEditGeneralInformation", true, true},
    {"mnuView", "mnuViewTeamRatings", false, true},
    {"mnuView", "mnuViewPlayerRatings", false, true},
    {"mnuHelp", "mnuHelpAbout", true, true},
};

// Runs the table three times: at start, after Open, and after New. Each check opens its menu
// through Enabled_In, as a user would.
TEST_F(MainWindowMenus, EnablingFollowsTheRoster)
{
    const ProgramState roster = Sample_Roster(2);
    Save_Data_File(roster, Path("league.grv"));
    Start();

    for (const EnablingCase& c : EnablingTable)
        EXPECT_EQ(Enabled_In(c.Menu, c.Entry), c.EmptyRoster) << "empty roster: " << c.Entry;

    CommonDialog::Queue_Answer(Path("league.grv"));
    Choose("mnuFile", "mnuFileOpen");
    ASSERT_EQ(Window->State.TeamCount, 2);
    for (const EnablingCase& c : EnablingTable)
        EXPECT_EQ(Enabled_In(c.Menu, c.Entry), c.AfterOpen) << "after Open: " << c.Entry;

    Choose("mnuFile", "mnuFileNew");
    for (const EnablingCase& c : EnablingTable)
        EXPECT_EQ(Enabled_In(c.Menu, c.Entry), c.EmptyRoster) << "after New: " << c.Entry;
}

// Save needs a data file name. Save As supplies one even for the empty start-up roster.
TEST_F(MainWindowMenus, SaveEnabledAfterSaveAs)
{
    Start();
    EXPECT_FALSE(Enabled_In("mnuFile", "mnuFileSave"));
    CommonDialog::Queue_Answer(Path("new.grv"));
    Choose("mnuFile", "mnuFileSaveAs");
    EXPECT_TRUE(Enabled_In("mnuFile", "mnuFileSave"));
}

// The entry follows whether any child window exists, not which one is active. Closing the active
// second window leaves it enabled, and closing the first disables it.
TEST_F(MainWindowMenus, SaveWindowAsHtmlOnlyWithAChildWindow)
{
    Start();
    EXPECT_FALSE(Enabled_In("mnuFile", "mnuFileSaveWindowAsHTML"));

    auto* first = Window->Workspace->addSubWindow(new QWidget);
    first->show();
    auto* second = Window->Workspace->addSubWindow(new QWidget);
    second->show();
    Window->Workspace->setActiveSubWindow(second);
    EXPECT_TRUE(Enabled_In("mnuFile", "mnuFileSaveWindowAsHTML"));

    second->close();
    EXPECT_TRUE(Enabled_In("mnuFile", "mnuFileSaveWindowAsHTML"));

    first->close();
    EXPECT_FALSE(Enabled_In("mnuFile", "mnuFileSaveWindowAsHTML"));
}

} // namespace
} // namespace grv::testing
