// With the per-user store's lock taken for good, every command that reads or
// writes the recent-file list still completes; the list stays as it was.
#include "main_window_fixture.h"

#include "platform/settings_store.h"

namespace grv::testing {
namespace {

class StoreLock : public MainWindowTest
{
  protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(StoreFolder.isValid());
        Save_Data_File(Sample_Roster(3), Path("league.grv"));
        Save_Data_File(Sample_Roster(1), Path("small.grv"));
        StoreBytes = "[recent]\n0=" + Path("small.grv") + "\n";
        Write_File_Atomically(Store_File(), StoreBytes);
        // A folder at the lock path can be neither taken nor removed.
        ASSERT_TRUE(QDir().mkdir(QString::fromStdString(Store_File() + ".lock")));
    }

    std::string Store_File() const { return StoreFolder.filePath("store.ini").toStdString(); }

    // Builds the window on a store in that file: start-up runs now.
    frmMain& Start_On_Store()
    {
        Window = std::make_unique<frmMain>(
            Program_Folder(),
            std::make_unique<QtSettingsStore>(QString::fromStdString(Store_File())));
        Window->show();
        return *Window;
    }

    void Expect_Recent_Menu_As_Before()
    {
        Open_Menu("mnuFile");
        EXPECT_EQ(Entry("mnuFileRecent(0)")->text().toStdString(), "&1 " + Path("small.grv"));
        EXPECT_FALSE(Entry("mnuFileRecent(1)")->isVisible());
        EXPECT_EQ(Read_File_Bytes(Store_File()), StoreBytes);
    }

    QTemporaryDir StoreFolder;
    std::string StoreBytes;
};

TEST_F(StoreLock, OpenSaveAsARecentEntryAndExitComplete)
{
    frmMain& w = Start_On_Store();
    Expect_Recent_Menu_As_Before();

    CommonDialog::Queue_Answer(Path("league.grv"));
    Choose("mnuFile", "mnuFileOpen");
    EXPECT_EQ(w.State.TeamCount, 3);
    EXPECT_EQ(w.State.Teams[2], Sample_Roster(3).Teams[2]);
    EXPECT_EQ(w.State.DataFileName, Path("league.grv"));
    Expect_Recent_Menu_As_Before();

    CommonDialog::Queue_Answer(Path("copy.grv"));
    Choose("mnuFile", "mnuFileSaveAs");
    EXPECT_EQ(Read("copy.grv"), Read("league.grv"));
    EXPECT_EQ(w.State.DataFileName, Path("copy.grv"));

    Choose("mnuFile", "mnuFileRecent(0)");
    EXPECT_EQ(w.State.TeamCount, 1);
    EXPECT_EQ(w.State.Teams[0], Sample_Roster(1).Teams[0]);
    EXPECT_EQ(w.State.DataFileName, Path("small.grv"));
    Expect_Recent_Menu_As_Before();

    Choose("mnuFile", "mnuFileExit");
    EXPECT_FALSE(Window->isVisible());
    EXPECT_NE(Read("grvkit99.ini").find("grv=" + Path("small.grv")), std::string::npos);
    EXPECT_EQ(Read_File_Bytes(Store_File()), StoreBytes);
    EXPECT_TRUE(Messages().empty());
}

} // namespace
} // namespace grv::testing
