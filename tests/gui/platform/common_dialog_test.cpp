/*
 * Tests CommonDialog in two ways. The first half uses the hook: Queue_Answer and Queue_Cancel
 * answer ShowOpen and ShowSave without showing anything, and ShownLog records the settings each
 * call started from. The second half builds the real QFileDialog through Make_Dialog, or shows it
 * with a handler pushed onto ModalHook::Handlers that works the dialog before accepting it. Those
 * real-dialog tests find the filter box and the name box by the object names of Qt's non-native
 * dialog. They check what the user sees and what FileName and FilterIndex hold afterwards.
 */
#include "platform/common_dialog.h"

#include "platform/text_conversion.h"
#include "platform_test.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

namespace grv {
namespace {

using CommonDialogTest = PlatformTest;

// The nine image filters, two of the descriptions sharing "*.bin".
const std::string ImageFilter = "Gridvane (Auto Detect)|*.nes;*.bin;*.smc|"
                                "[NES] Gridvane|*.nes|"
                                "[SEGA] Gridvane|*.bin|"
                                "[SEGA] Gridvane II|*.bin|"
                                "[SEGA] Gridvane III|*.bin|"
                                "[SNES] Gridvane|*.smc|"
                                "[SNES] Gridvane II|*.smc|"
                                "[SNES] Gridvane III|*.smc|"
                                "[PSX] Gridvane|*.dat|";
// Its descriptions already carry their patterns in parentheses, so Name_Filters appends the
// patterns a second time, as the first case below expects.
const std::string DataFilter = "GRVkit 99 Data File (*.grv)|*.grv|All Files (*.*)|*";

// The folder expected when neither InitDir nor a FileName with a folder part gives one.
std::string Working_Folder()
{
    return Path_From_QString(QDir::currentPath());
}

// Each "description|patterns" pair becomes "description (patterns)" with ';' turned into spaces. A
// trailing '|' adds no empty filter, a lone description is dropped, and empty text gives no
// filters. ImageFilter still gives 9, so descriptions that share a pattern are all kept.
TEST_F(CommonDialogTest, NameFiltersFromTheFilterText)
{
    struct Case
    {
        std::string Filter;
        std::vector<QString> Expected;
    };
    const Case cases[] = {
        {DataFilter, {"GRVkit 99 Data File (*.grv) (*.grv)", "All Files (*.*) (*)"}},
        {"Gridvane (Auto Detect)|*.nes;*.bin;*.smc|",
         {"Gridvane (Auto Detect) (*.nes *.bin *.smc)"}},
        {"A|*.a|B", {"A (*.a)"}}, // a description without patterns is no filter
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommonDialog::Name_Filters(c.Filter), c.Expected) << c.Filter;
    EXPECT_EQ(CommonDialog::Name_Filters(ImageFilter).size(), 9u);
}

TEST_F(CommonDialogTest, OpeningFolder)
{
    struct Case
    {
        std::string InitDir;
        std::string FileName;
        std::string Expected;
    };
    // A FileName with a folder part beats InitDir. A relative folder part is joined to InitDir, so
    // "/games" with "sub/gv.nes" gives "/games/sub". A bare name falls back to InitDir, a file at
    // the root gives "/", and with neither the current folder is used.
    const Case cases[] = {
        {"/games", "gv.nes", "/games"},                       // a name proposed in the given folder
        {"", "/home/ann/rosters/a.grv", "/home/ann/rosters"}, // the kept full path
        {"/program", "/home/ann/out.html", "/home/ann"}, // a remembered path outranks a kept folder
        {"/program", "", "/program"},
        {"", "/a.grv", "/"},
        {"/games", "sub/gv.nes", "/games/sub"},
        {"", "gv.nes", Working_Folder()},
        {"", "", Working_Folder()},
    };
    for (const Case& c : cases) {
        CommonDialog dialog;
        dialog.InitDir = c.InitDir;
        dialog.FileName = c.FileName;
        EXPECT_EQ(dialog.Opening_Folder(), c.Expected) << c.InitDir << " " << c.FileName;
    }
}

TEST_F(CommonDialogTest, HookAnswersAndRecordsTheSettingsShown)
{
    CommonDialog dialog;
    dialog.CancelError = true;
    dialog.Flags = 4;
    dialog.Filter = ImageFilter;
    dialog.FilterIndex = 0;
    dialog.InitDir = "/games";
    dialog.FileName = "gv.bin";
    // The queued answer's filter index is taken as the dialog's new FilterIndex, replacing the 0
    // set above.
    CommonDialog::Queue_Answer("/games/other.bin", 4);
    dialog.ShowOpen();
    EXPECT_EQ(dialog.FileName, "/games/other.bin");
    EXPECT_EQ(dialog.FilterIndex, 4);

    // Settings persist: the next use starts from what this one left.
    CommonDialog::Queue_Answer("/tmp/x.bin", 2);
    dialog.ShowSave();
    // Each log entry holds the settings as the call found them. So the second entry carries the
    // first answer's FileName and FilterIndex, while InitDir stays "/games".
    ASSERT_EQ(CommonDialog::ShownLog.size(), 2u);
    const CommonDialog::Shown& first = CommonDialog::ShownLog[0];
    EXPECT_FALSE(first.Save);
    EXPECT_EQ(first.Filter, ImageFilter);
    EXPECT_EQ(first.FilterIndex, 0);
    EXPECT_EQ(first.FileName, "gv.bin");
    EXPECT_EQ(first.InitDir, "/games");
    const CommonDialog::Shown& second = CommonDialog::ShownLog[1];
    EXPECT_TRUE(second.Save);
    EXPECT_EQ(second.FilterIndex, 4);
    EXPECT_EQ(second.FileName, "/games/other.bin");
    EXPECT_EQ(second.InitDir, "/games");
    // Each queued answer is used up by one call, so none is left after two shows.
    EXPECT_TRUE(CommonDialog::QueuedAnswers.empty());
}

TEST_F(CommonDialogTest, CancelThrowsOnlyWithCancelErrorAndChangesNothing)
{
    for (const bool cancelError : {true, false}) {
        CommonDialog dialog;
        dialog.CancelError = cancelError;
        dialog.FileName = "/games/gv.nes";
        dialog.FilterIndex = 3;
        CommonDialog::Queue_Cancel();
        if (cancelError)
            EXPECT_THROW(dialog.ShowSave(), DialogCancelled);
        else
            EXPECT_NO_THROW(dialog.ShowSave());
        EXPECT_EQ(dialog.FileName, "/games/gv.nes");
        EXPECT_EQ(dialog.FilterIndex, 3);
    }
    // Cancelled shows are logged too, one for each pass of the loop.
    EXPECT_EQ(CommonDialog::ShownLog.size(), 2u);
}

TEST_F(CommonDialogTest, ResetHookEmptiesBoth)
{
    CommonDialog dialog;
    CommonDialog::Queue_Answer("/a");
    dialog.ShowOpen();
    CommonDialog::Queue_Answer("/b");
    // The second answer was queued but never used; Reset_Hook drops it along with the log entry of
    // the first show.
    CommonDialog::Reset_Hook();
    EXPECT_TRUE(CommonDialog::QueuedAnswers.empty());
    EXPECT_TRUE(CommonDialog::ShownLog.empty());
}

// Throws rather than returning null, so a missing widget fails the test instead of being
// dereferenced.
QComboBox& Filter_Combo(QFileDialog& dialog)
{
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (!combo)
        throw std::runtime_error("no filter box");
    return *combo;
}

QLineEdit& Name_Edit(QFileDialog& dialog)
{
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit)
        throw std::runtime_error("no file name box");
    return *edit;
}

// Open and save dialogs share one setup. AnyFile even for opening lets a name that does not exist
// yet be accepted, as the typed-path test below relies on.
TEST_F(CommonDialogTest, RealDialogSetup)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const bool save : {false, true}) {
        CommonDialog settings;
        settings.Filter = DataFilter;
        settings.InitDir = Path_From_QString(folder.path());
        settings.FileName = "roster.grv";
        const auto dialog = settings.Make_Dialog(save);
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_TRUE(dialog->testOption(QFileDialog::HideNameFilterDetails));
        EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
        EXPECT_TRUE(dialog->defaultSuffix().isEmpty());
        EXPECT_EQ(dialog->windowTitle(), save ? QStringLiteral("Save As") : QStringLiteral("Open"));
        // The dialog's name filters still carry the appended patterns. The combo box, checked
        // next, shows only the descriptions.
        EXPECT_EQ(dialog->nameFilters(),
                  QStringList({"GRVkit 99 Data File (*.grv) (*.grv)", "All Files (*.*) (*)"}));
        EXPECT_EQ(Filter_Combo(*dialog).currentIndex(), 0);
        // The details are hidden, so the descriptions show as given.
        EXPECT_EQ(Filter_Combo(*dialog).itemText(1), QStringLiteral("All Files (*.*)"));
        // Compared canonically, so a temporary folder reached through a symbolic link still
        // matches.
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
        EXPECT_EQ(Name_Edit(*dialog).text(), QStringLiteral("roster.grv"));
    }
}

TEST_F(CommonDialogTest, RealDialogSelectsTheFilterByPosition)
{
    struct Case
    {
        std::string Filter;
        int16_t FilterIndex;
        int Position;
    };
    // FilterIndex counts from 1, so 5 selects position 4. Zero, negative values and 10 (past the
    // nine filters) all fall back to position 0.
    const Case cases[] = {
        {ImageFilter, 0, 0},
        {ImageFilter, 1, 0},
        {ImageFilter, 5, 4},
        {ImageFilter, 9, 8},
        {ImageFilter, 10, 0},
        {ImageFilter, -3, 0},
        // Filters that look alike are still told apart by their place.
        {"Image|*.bin|Image|*.bin|Image|*.bin|", 3, 2},
    };
    for (const Case& c : cases) {
        CommonDialog settings;
        settings.Filter = c.Filter;
        settings.FilterIndex = c.FilterIndex;
        const auto dialog = settings.Make_Dialog(false);
        EXPECT_EQ(Filter_Combo(*dialog).currentIndex(), c.Position) << c.FilterIndex;
    }
}

TEST_F(CommonDialogTest, RealDialogReturnsTheTypedPathAndTheChosenFilter)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString typed = folder.filePath(QStringLiteral("not there yet.bin"));
    for (const bool save : {false, true}) {
        CommonDialog dialog;
        dialog.CancelError = true;
        dialog.Filter = "Image|*.bin|Image|*.bin|Image|*.bin|";
        dialog.FilterIndex = 1;
        dialog.InitDir = Path_From_QString(folder.path());
        ModalHook::Handlers.push_back([&](QDialog& shown) {
            auto& fileDialog = dynamic_cast<QFileDialog&>(shown);
            QComboBox& combo = Filter_Combo(fileDialog);
            combo.setCurrentIndex(2);
            // setCurrentIndex alone does not emit activated, which a user's choice does; the
            // signal is emitted by hand so the dialog reacts as it would to a click.
            emit combo.activated(2);
            Name_Edit(fileDialog).setText(typed);
            shown.accept();
        });
        save ? dialog.ShowSave() : dialog.ShowOpen();
        EXPECT_EQ(dialog.FileName, Path_From_QString(typed));
        // Combo position 2 plus one, the same 1-based numbering that FilterIndex uses on the way
        // in.
        EXPECT_EQ(dialog.FilterIndex, 3);
    }
}

TEST_F(CommonDialogTest, RealSaveDialogKeepsTheNameWhenAnotherFilterIsChosen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CommonDialog dialog;
    dialog.Filter = ImageFilter;
    // Selects combo position 2 when the dialog opens.
    dialog.FilterIndex = 3;
    dialog.InitDir = Path_From_QString(folder.path());
    dialog.FileName = "gv.bin";
    ModalHook::Handlers.push_back([](QDialog& shown) {
        auto& fileDialog = dynamic_cast<QFileDialog&>(shown);
        EXPECT_EQ(fileDialog.findChild<QDialogButtonBox*>()->buttons().front()->text(),
                  QStringLiteral("&Save"));
        QComboBox& combo = Filter_Combo(fileDialog);
        for (const int position : {0, 1, 5}) {
            combo.setCurrentIndex(position);
            emit combo.activated(position);
            EXPECT_EQ(Name_Edit(fileDialog).text(), QStringLiteral("gv.bin")) << position;
        }
        shown.accept();
    });
    dialog.ShowSave();
    EXPECT_EQ(dialog.FileName, Path_From_QString(folder.filePath(QStringLiteral("gv.bin"))));
    // The last position chosen was 5, so FilterIndex becomes 6. The kept name is joined to
    // InitDir.
    EXPECT_EQ(dialog.FilterIndex, 6);
}

TEST_F(CommonDialogTest, RealDialogClosedWithItsCloseBoxIsCancel)
{
    CommonDialog dialog;
    dialog.CancelError = true;
    dialog.Filter = DataFilter;
    dialog.FileName = "/home/ann/a.grv";
    dialog.FilterIndex = 2;
    // The handler types a path but never accepts. ShowOpen must count that as cancel: it throws
    // and leaves FileName and FilterIndex as they were, ignoring the typed text.
    ModalHook::Handlers.push_back([](QDialog& shown) {
        Name_Edit(dynamic_cast<QFileDialog&>(shown)).setText(QStringLiteral("/tmp/typed.grv"));
    });
    EXPECT_THROW(dialog.ShowOpen(), DialogCancelled);
    EXPECT_EQ(dialog.FileName, "/home/ann/a.grv");
    EXPECT_EQ(dialog.FilterIndex, 2);
}

// Each file gets 1500 bytes so the Size column has a value to show. A failed ASSERT here returns
// only from this helper.
void Make_Files(const QTemporaryDir& folder, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1500, 'x'));
    }
}

// What a first-time user sees of the detail view: Name, Size, Type and Date
// Modified side by side, none of them cut off by the view's edge or too
// narrow for the texts of the files it lists.
TEST_F(CommonDialogTest, RealDialogOpensWideEnoughForEveryColumn)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Make_Files(folder, {"league roster of the year.grv"});
    for (const bool save : {false, true}) {
        CommonDialog settings;
        settings.Filter = DataFilter;
        settings.InitDir = Path_From_QString(folder.path());
        const auto dialog = settings.Make_Dialog(save);
        dialog->show();
        // Waits until the dialog is on screen so its header has been laid out before any widths
        // are read.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(tree, nullptr);
        // The file system model fills in the background, so the count is polled until the one file
        // appears.
        QTRY_COMPARE(tree->model()->rowCount(tree->rootIndex()), 1);
        QHeaderView* header = tree->header();
        ASSERT_EQ(header->count(), 4);
        for (int column = 0; column < 4; ++column) {
            // A column's right edge must not pass the viewport's right edge.
            EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column),
                      tree->viewport()->width())
                << "column " << column << (save ? " of the save dialog" : "");
            if (column > 0) {
                EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << column;
                // The listed file's text with the margins the view draws around it.
                const QModelIndex cell = tree->model()->index(0, column, tree->rootIndex());
                const QString text = cell.data().toString();
                const int margin =
                    2 *
                    (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
                EXPECT_GE(header->sectionSize(column),
                          tree->fontMetrics().horizontalAdvance(text) + margin)
                    << column << " " << text.toStdString();
            }
        }
        // Each dialog is closed before the next pass of the loop opens the other kind.
        dialog->close();
    }
}

// The completion list of the name box opens where it leaves "Files of type"
// and the name box itself in sight.
TEST_F(CommonDialogTest, RealDialogCompletionNeverHidesTheFilters)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // All four names start with "al", so typing "al" lists them all, and "alp" narrows the list to
    // three.
    Make_Files(folder, {"alpha.grv", "alpine.grv", "alps.grv", "altona.grv"});
    CommonDialog settings;
    settings.Filter = DataFilter;
    settings.InitDir = Path_From_QString(folder.path());
    const auto dialog = settings.Make_Dialog(false);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    QTRY_COMPARE(tree->model()->rowCount(tree->rootIndex()), 4);

    QLineEdit& name = Name_Edit(*dialog);
    name.setFocus();
    QTest::keyClicks(&name, QStringLiteral("al"));
    ASSERT_NE(name.completer(), nullptr);
    QAbstractItemView* popup = name.completer()->popup();
    QTRY_VERIFY(popup->isVisible());
    const QWidget& filters = Filter_Combo(*dialog);
    // The popup is a window of its own with screen coordinates, so both boxes are mapped to the
    // screen before comparing.
    const QRect filterRow(filters.mapToGlobal(QPoint(0, 0)), filters.size());
    const QRect nameBox(name.mapToGlobal(QPoint(0, 0)), name.size());
    EXPECT_FALSE(popup->frameGeometry().intersects(filterRow));
    EXPECT_FALSE(popup->frameGeometry().intersects(nameBox));

    // Typing on narrows the list, which opens again clear of both.
    QTest::keyClicks(&name, QStringLiteral("p"));
    QTRY_VERIFY(popup->isVisible());
    EXPECT_FALSE(popup->frameGeometry().intersects(filterRow));
    EXPECT_FALSE(popup->frameGeometry().intersects(nameBox));
    // Escape closes the popup first, so the dialog is closed with no completion list still open.
    QTest::keyClick(popup, Qt::Key_Escape);
    dialog->close();
}

} // namespace
} // namespace grv
