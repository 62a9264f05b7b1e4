// Import Data and Export Data through the File menu: the file dialog, the
// input box and the message boxes answered by their hooks, the export wizard
// (and its team chooser) driven through the modal hook, and a synthetic NES
// image in the window's own folder.
#include "main_window_fixture.h"

#include "fixtures/edition_fixtures.h"
#include "fixtures/nes_image.h"
#include "fixtures/sega2_image.h"
#include "gui/exportwizard/wizard_test_support.h"
#include "image/editions.h"
#include "image/roster_reader.h"
#include "model/tables.h"
#include "model/text.h"
#include "platform/modal.h"
#include "platform/text_conversion.h"

#include <QDialog>
#include <QLineEdit>
#include <functional>
#include <optional>
#include <sstream>
#include <sys/stat.h>

namespace grv::testing {
namespace {

const QString ReadMe = QStringLiteral("Read Me");
const QString Unsupported = QStringLiteral("Sorry, support for that ROM isn't available yet.");
const std::string SegaTwoSignature = "000005B0000005BA000005C4000005CE";

// The wizard row of image team e in a 28-team edition: rows 9 and 29 are empty.
int16_t Wizard_Slot_Of(int romTeam)
{
    return static_cast<int16_t>(romTeam < 9 ? romTeam : romTeam + 1);
}

std::vector<TeamRecord> Proper_Cased(std::vector<TeamRecord> teams)
{
    Proper_Case_Names(teams);
    return teams;
}

// The teams as an image gives them back: the wizard's mapping is no part of it.
std::vector<TeamRecord> Without_Mapping(const ProgramState& state)
{
    std::vector<TeamRecord> teams(state.Teams.begin(), state.Teams.begin() + state.TeamCount);
    for (TeamRecord& team : teams)
        team.EditionSlot = EditionSlotArray{};
    return teams;
}

std::string With_Signature(std::string bytes, const std::string& hex)
{
    for (std::size_t i = 0; i < 16; ++i)
        bytes[0x10 + i] = static_cast<char>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    return bytes;
}

// What the message boxes said, for a failure's report.
std::string Shown()
{
    std::string texts;
    for (const ShownMessage& message : DialogHook::Messages)
        texts += "[" + message.Title.toStdString() + "] " + message.Text.toStdString() + "\n";
    return texts;
}

void Expect_Unsupported(const std::vector<ShownMessage>& messages)
{
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Text, Unsupported);
    EXPECT_EQ(messages[0].Title, ReadMe);
    EXPECT_EQ(messages[0].Icon, MessageIcon::Information);
}

// A failure of our own: one "Read Me" box naming the file, whose cause holds fragment.
void Expect_Failure(const std::vector<ShownMessage>& messages, const std::string& path,
                    const QString& fragment = {})
{
    ASSERT_EQ(messages.size(), 1u);
    const ShownMessage& message = messages[0];
    EXPECT_EQ(message.Title, ReadMe);
    EXPECT_EQ(message.Icon, MessageIcon::Information);
    EXPECT_TRUE(message.Text.contains(QString::fromStdString(path))) << message.Text.toStdString();
    // The cause follows the file's name; a fragment found in the path proves nothing.
    const QString cause = message.Text.mid(message.Text.lastIndexOf(QString::fromStdString(path)) +
                                           static_cast<qsizetype>(path.size()));
    EXPECT_TRUE(cause.contains(fragment)) << message.Text.toStdString();
}

class ImageCommands : public MainWindowTest
{
  protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ModalHook::Handlers.clear();
        Write("league.nes", Fixture.Bytes);
    }
    void TearDown() override
    {
        EXPECT_TRUE(ModalHook::Handlers.empty()) << "a queued wizard answer was not used";
        ModalHook::Handlers.clear();
        MainWindowTest::TearDown();
    }

    void Import(const std::string& name, int16_t filter = EditionAutoDetect)
    {
        CommonDialog::Queue_Answer(Path(name), filter);
        Choose("mnuFile", "mnuFileImportData");
    }
    void Export(const std::string& name, int16_t filter = EditionAutoDetect)
    {
        CommonDialog::Queue_Answer(Path(name), filter);
        Choose("mnuFile", "mnuFileExportData");
    }

    // Compared whole, but never printed: an image is 128 KiB.
    void Expect_File(const std::string& name, const std::string& bytes) const
    {
        EXPECT_TRUE(Read(name) == bytes) << name << " is not as expected";
    }

    // A window that has imported league.nes (the fixture unless told otherwise),
    // with nothing recorded yet.
    frmMain& Start_With_Import(const std::optional<std::string>& image = std::nullopt)
    {
        Write("league.nes", image ? *image : Fixture.Bytes);
        frmMain& w = Start();
        DialogHook::Messages.clear();
        Import("league.nes");
        EXPECT_EQ(w.State.TeamCount, 28);
        EXPECT_TRUE(Messages().empty()) << Shown();
        DialogHook::Messages.clear();
        CommonDialog::ShownLog.clear();
        return w;
    }

    static void Map_To_Themselves(ProgramState& state)
    {
        for (int e = 0; e < 28; ++e)
            state.Teams[static_cast<std::size_t>(e)].EditionSlot[EditionNes] = Wizard_Slot_Of(e);
    }

    // What the user does in the wizard.
    static void Wizard_Does(std::function<void(QDialog&)> handler)
    {
        ModalHook::Handlers.push_back(std::move(handler));
    }
    static void Wizard_Finishes()
    {
        Wizard_Does([](QDialog& wizard) { test::Click(wizard, QStringLiteral("cmdFinish")); });
    }
    // Left open, the wizard is closed with its close box.
    static void Wizard_Closed()
    {
        Wizard_Does([](QDialog&) {});
    }

    // A window that has imported league.img of the edition and exported it
    // back once, which signs the image; gives the signed image, which an
    // untouched roster then leaves as it is.
    std::string Import_And_Sign(int16_t code)
    {
        Write("league.img", Make_Edition_Fixture(code).Bytes);
        Start();
        Import("league.img", code);
        Wizard_Finishes();
        Export("league.img", code);
        EXPECT_TRUE(Messages().empty()) << Shown();
        return Read("league.img");
    }
    // The roster saved as a data file and opened through File > Open.
    void Open_As_Data_File(const ProgramState& roster, const std::string& name)
    {
        Save_Data_File(roster, Path(name));
        CommonDialog::Queue_Answer(Path(name));
        Choose("mnuFile", "mnuFileOpen");
        ASSERT_EQ(Window->State.DataFileName, Path(name));
    }
    // For commands that must end before the wizard: notes it if it shows.
    void Forbid_Wizard()
    {
        WizardShown = false;
        Wizard_Does([this](QDialog&) { WizardShown = true; });
    }
    void Expect_No_Wizard()
    {
        EXPECT_FALSE(WizardShown) << "the wizard was shown";
        ModalHook::Handlers.clear();
    }

    NesFixture Fixture = Make_Nes_Fixture();
    bool WizardShown = false;
};

TEST_F(ImageCommands, ImportReadsTheImageByDetectionOrByItsFilter)
{
    for (const int16_t filter : {EditionAutoDetect, EditionNes}) {
        SCOPED_TRACE(filter);
        frmMain& w = Start();
        w.State.DataFileName = Path("earlier.grv");
        Import("league.nes", filter);

        EXPECT_TRUE(Messages().empty()) << Shown();
        ASSERT_EQ(w.State.TeamCount, 28);
        EXPECT_TRUE(Without_Mapping(w.State) == Proper_Cased(Fixture.Teams));
        EXPECT_EQ(w.State.Teams[0].City, "Harbor City");
        EXPECT_EQ(w.State.Teams[3].City, "N.Y.");
        EXPECT_EQ(w.State.Teams[0].Name, "Gulls");
        EXPECT_EQ(w.State.Teams[0].Players[0].FirstName, "Abe");
        EXPECT_EQ(w.State.GeneralInformation.Credits, Fixture.Info.Credits);
        EXPECT_EQ(w.State.GeneralInformation.Year, Fixture.Info.Year);
        EXPECT_EQ(w.State.RomFileName, Path("league.nes"));
        EXPECT_EQ(w.State.DataFileName, "");
        EXPECT_TRUE(Enabled_In("mnuFile", "mnuFileExportData"));
        Expect_File("league.nes", Fixture.Bytes);

        ASSERT_EQ(CommonDialog::ShownLog.size(), 1u);
        EXPECT_FALSE(CommonDialog::ShownLog[0].Save);
        EXPECT_EQ(CommonDialog::ShownLog[0].Filter, std::string(ImageFileFilter));
        CommonDialog::ShownLog.clear();
    }
}

TEST_F(ImageCommands, ImportStartsOnTheFirstFilterExportOnTheLastOneUsed)
{
    frmMain& w = Start();
    w.CommonDialog1.FilterIndex = 5;
    Import("league.nes", EditionNes);
    CommonDialog::Queue_Cancel();
    Choose("mnuFile", "mnuFileExportData");

    // Open is a dialog of the same window: the filter chosen there carries over.
    Save_Data_File(w.State, Path("league.grv"));
    Import("league.nes", EditionAutoDetect);
    CommonDialog::Queue_Answer(Path("league.grv"), 2);
    Choose("mnuFile", "mnuFileOpen");
    ASSERT_EQ(w.State.TeamCount, 28);
    CommonDialog::Queue_Cancel();
    Choose("mnuFile", "mnuFileExportData");

    const auto& shown = CommonDialog::ShownLog;
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].FilterIndex, 0); // import
    EXPECT_TRUE(shown[1].Save);
    EXPECT_EQ(shown[1].Filter, std::string(ImageFileFilter));
    EXPECT_EQ(shown[1].FilterIndex, EditionNes);
    EXPECT_EQ(shown[2].FilterIndex, 0); // import
    EXPECT_EQ(shown[4].FilterIndex, 2);
    EXPECT_TRUE(Messages().empty()) << Shown();
}

TEST_F(ImageCommands, DialogsStartAtTheLastImageOrInTheProgramFolder)
{
    struct Case
    {
        std::string RomFileName;
        std::string FileName;
        std::string Folder;
    };
    const std::vector<Case> cases = {
        {"/games/gv.nes", "gv.nes", "/games"},
        {"", "", Program_Folder()},
        {Path("league.nes"), "league.nes", Program_Folder()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.RomFileName);
        frmMain& w = Start_With_Import();
        w.State.RomFileName = c.RomFileName;
        CommonDialog::Queue_Cancel();
        Choose("mnuFile", "mnuFileExportData");
        w.State.RomFileName = c.RomFileName;
        CommonDialog::Queue_Cancel();
        Choose("mnuFile", "mnuFileImportData");

        ASSERT_EQ(CommonDialog::ShownLog.size(), 2u);
        for (const CommonDialog::Shown& shown : CommonDialog::ShownLog) {
            EXPECT_EQ(shown.FileName, c.FileName);
            EXPECT_EQ(shown.InitDir, c.Folder);
        }
        EXPECT_EQ(w.State.RomFileName, c.RomFileName); // Cancel names no image
    }
}

TEST_F(ImageCommands, UnsupportedImagesAndFiltersAreRefusedByBothCommands)
{
    std::string unknown = Fixture.Bytes;
    unknown[0x1F] = static_cast<char>(unknown[0x1F] ^ 1);
    struct Case
    {
        const char* Name;
        std::string Bytes;
        int16_t Filter;
    };
    const std::vector<Case> cases = {
        {"snes2.smc", Fixture.Bytes, EditionSnes2},
        {"psx.dat", Fixture.Bytes, EditionPsx},
        {"unknown.nes", unknown, EditionAutoDetect},
        {"short.nes", Fixture.Bytes.substr(0, 31), EditionAutoDetect},
        {"empty.nes", "", EditionAutoDetect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        frmMain& w = Start_With_Import();
        Write(c.Name, c.Bytes);
        const std::vector<TeamRecord> before = w.State.Teams;

        Forbid_Wizard();
        Export(c.Name, c.Filter);
        Expect_No_Wizard();
        Expect_Unsupported(Messages());
        Expect_File(c.Name, c.Bytes);
        EXPECT_TRUE(w.State.Teams == before);
        EXPECT_EQ(w.State.RomFileName, Path("league.nes"));

        DialogHook::Messages.clear();
        Import(c.Name, c.Filter);
        Expect_Unsupported(Messages());
        EXPECT_TRUE(w.State.Teams == before); // the roster in use stays
        EXPECT_EQ(w.State.TeamCount, 28);
        EXPECT_EQ(w.State.RomFileName, Path(c.Name));
        Expect_File(c.Name, c.Bytes);
    }
}

TEST_F(ImageCommands, UnsupportedFiltersAnswerBeforeTheFileIsLookedAt)
{
    for (const int16_t filter : {EditionSnes2, EditionPsx}) {
        SCOPED_TRACE(filter);
        frmMain& w = Start_With_Import();
        Forbid_Wizard();
        Export("missing.smc", filter);
        Expect_No_Wizard();
        Expect_Unsupported(Messages());

        DialogHook::Messages.clear();
        Import("missing.smc", filter);
        Expect_Unsupported(Messages());
        EXPECT_EQ(w.State.TeamCount, 28);
        EXPECT_EQ(w.State.RomFileName, Path("missing.smc"));
        EXPECT_FALSE(File_Exists(Path("missing.smc")));
    }
}

TEST_F(ImageCommands, AnImageNotOfTheChosenEditionIsReportedByBothCommands)
{
    frmMain& w = Start_With_Import();
    const std::string bytes = Fixture.Bytes.substr(0, 100);
    Write("cut.nes", bytes);
    const std::vector<TeamRecord> before = w.State.Teams;

    Forbid_Wizard();
    Export("cut.nes", EditionNes);
    Expect_No_Wizard();
    Expect_Failure(Messages(), Path("cut.nes"));
    Expect_File("cut.nes", bytes);
    EXPECT_TRUE(w.State.Teams == before);

    DialogHook::Messages.clear();
    const GeneralInformationRecord information = w.State.GeneralInformation;
    Import("cut.nes", EditionNes);
    Expect_Failure(Messages(), Path("cut.nes"));
    EXPECT_TRUE(w.State.Teams == before);
    EXPECT_EQ(w.State.TeamCount, 28);
    EXPECT_EQ(w.State.GeneralInformation, information);
}

TEST_F(ImageCommands, CancelledDialogsAreSilent)
{
    frmMain& w = Start_With_Import();
    const std::vector<TeamRecord> before = w.State.Teams;
    Forbid_Wizard();
    CommonDialog::Queue_Cancel();
    Choose("mnuFile", "mnuFileExportData");
    Expect_No_Wizard();
    EXPECT_TRUE(w.State.Teams == before);
    Expect_File("league.nes", Fixture.Bytes);

    CommonDialog::Queue_Cancel();
    Choose("mnuFile", "mnuFileImportData");
    EXPECT_TRUE(w.State.Teams == before);
    EXPECT_EQ(w.State.TeamCount, 28);
    EXPECT_EQ(w.State.RomFileName, Path("league.nes"));
    EXPECT_TRUE(Messages().empty()) << Shown();
}

TEST_F(ImageCommands, AMissingPathIsSaidSoAndNeverCreated)
{
    frmMain& w = Start_With_Import();
    const std::vector<TeamRecord> before = w.State.Teams;
    Forbid_Wizard();
    Export("missing.nes");
    Expect_No_Wizard();
    Expect_Failure(Messages(), Path("missing.nes"), "does not exist");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Path("missing.nes"))));
    EXPECT_TRUE(w.State.Teams == before);
    EXPECT_EQ(w.State.RomFileName, Path("league.nes"));

    DialogHook::Messages.clear();
    Import("missing.nes", EditionNes);
    Expect_Failure(Messages(), Path("missing.nes"), "does not exist");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Path("missing.nes"))));
    EXPECT_TRUE(w.State.Teams == before);
    EXPECT_EQ(w.State.RomFileName, Path("missing.nes")); // named even though it failed
}

TEST_F(ImageCommands, SegaTwoImagesAskWhichRoster)
{
    enum class Outcome { Silent, NoNumber, Answered };
    struct Case
    {
        std::optional<QString> Answer; // none: Cancel
        int16_t Filter;
        Outcome Expected;
    };
    const std::vector<Case> cases = {
        {QString(), EditionAutoDetect, Outcome::Silent},
        {std::nullopt, EditionAutoDetect, Outcome::Silent},
        {QStringLiteral("abc"), EditionAutoDetect, Outcome::NoNumber},
        {QStringLiteral("2abc"), EditionAutoDetect, Outcome::NoNumber},
        {QStringLiteral("99999"), EditionAutoDetect, Outcome::NoNumber},
        {QStringLiteral("3"), EditionSega2, Outcome::Answered},
        {QStringLiteral("2.5"), EditionAutoDetect, Outcome::Answered},
        {QStringLiteral("-1"), EditionAutoDetect, Outcome::Answered},
        {QStringLiteral("7"), EditionAutoDetect, Outcome::Answered},
        {QStringLiteral("0"), EditionAutoDetect, Outcome::Answered},
    };
    Write("sega2.bin", With_Signature(std::string(64, '\0'), SegaTwoSignature));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Answer ? c.Answer->toStdString() : "Cancel");
        frmMain& w = Start_With_Import();
        DialogHook::Inputs.clear();
        if (c.Answer)
            DialogHook::InputAnswers.push_back(*c.Answer);
        Import("sega2.bin", c.Filter);

        ASSERT_EQ(DialogHook::Inputs.size(), 1u);
        EXPECT_EQ(DialogHook::Inputs[0].Title, "Choose a Roster");
        EXPECT_EQ(DialogHook::Inputs[0].Prompt,
                  "This ROM contains multiple rosters.\rWhich one do you want to import? (1-3)");
        EXPECT_EQ(DialogHook::Inputs[0].DefaultAnswer, "3");
        EXPECT_EQ(w.State.TeamCount, 28); // the roster in use stays
        EXPECT_EQ(w.State.Teams.size(), 28u);
        switch (c.Expected) {
        case Outcome::Silent:
            EXPECT_TRUE(Messages().empty()) << Shown();
            break;
        case Outcome::NoNumber:
            Expect_Failure(Messages(), Path("sega2.bin"), "\"" + *c.Answer + "\"");
            break;
        case Outcome::Answered:
            // Taken as a roster: the image itself is what cannot be imported.
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages()[0].Title, ReadMe);
            EXPECT_FALSE(Messages()[0].Text.contains("\"" + *c.Answer + "\""));
            break;
        }
    }
}

// An edition the program cannot read yet is no export target: the wizard
// would map teams into an image nothing is then written to.
TEST_F(ImageCommands, AnImageThatCannotBeReadIsNoExportTarget)
{
    const std::string bytes = With_Signature(std::string(64, '\0'), SegaTwoSignature);
    frmMain& w = Start_With_Import();
    Write("sega2.bin", bytes);
    Forbid_Wizard();
    Export("sega2.bin");
    Expect_No_Wizard();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Title, ReadMe);
    EXPECT_EQ(Messages()[0].Icon, MessageIcon::Information);
    Expect_File("sega2.bin", bytes);
    EXPECT_EQ(w.State.TeamCount, 28);
}

TEST_F(ImageCommands, ExportWritesTheMappedRosterIntoAnotherImage)
{
    frmMain& w = Start_With_Import();
    Write("copy.nes", Fixture.Bytes);
    Map_To_Themselves(w.State);
    w.State.Teams[4].City = "Lakeview"; // as long as "Brighton": the texts' room is full
    w.State.Teams[4].Players[0].LastName = "Newman";
    w.State.Teams[4].Players[0].Number = 42;
    w.State.Teams[4].Players[0].Att[6] = 15;
    w.State.Teams[20].Players[49].FirstName = "Otto";
    w.State.GeneralInformation.Credits = "ROUND TRIP";
    Set_Year(w.State.GeneralInformation, "1995");
    const std::vector<TeamRecord> expected = Without_Mapping(w.State);
    const GeneralInformationRecord information = w.State.GeneralInformation;

    Wizard_Finishes();
    Export("copy.nes");
    EXPECT_TRUE(Messages().empty()) << Shown();
    EXPECT_EQ(w.State.CurrentEdition, EditionNes);
    EXPECT_EQ(w.State.DialogResult, 1);
    EXPECT_EQ(w.State.RomFileName, Path("league.nes"));
    EXPECT_EQ(w.State.Teams[27].EditionSlot[EditionNes], 28);
    EXPECT_FALSE(Read("copy.nes") == Fixture.Bytes) << "nothing was written";
    Expect_File("league.nes", Fixture.Bytes);

    Import("copy.nes");
    EXPECT_TRUE(Messages().empty()) << Shown();
    EXPECT_TRUE(Without_Mapping(w.State) == expected);
    EXPECT_EQ(w.State.GeneralInformation.Credits, information.Credits);
    EXPECT_EQ(w.State.GeneralInformation.Year, information.Year);
}

TEST_F(ImageCommands, AutoOnEveryPageMapsTeamsNamedAsTheGamesOwn)
{
    std::vector<TeamRecord> teams = Nes_Fixture_Teams();
    for (int e = 0; e < 28; ++e)
        teams[static_cast<std::size_t>(e)].Name =
            Upper_Case(Right_Of_Last(EditionTeamName(EditionNes, Wizard_Slot_Of(e)), " "));
    frmMain& w = Start_With_Import(Build_Nes_Image(teams, Fixture.Info));
    w.State.Teams[11].City = "Eastport"; // as long as the old one: the texts' room is full
    const std::vector<TeamRecord> expected = Without_Mapping(w.State);
    for (TeamRecord& team : w.State.Teams) // Auto has to find every row itself
        team.EditionSlot[EditionNes] = -1;

    Wizard_Does([](QDialog& wizard) {
        for (int page = 0; page < 6; ++page) {
            test::Click(wizard, QStringLiteral("cmdAuto"));
            if (page < 5)
                test::Click(wizard, QStringLiteral("cmdNext"));
        }
        test::Click(wizard, QStringLiteral("cmdFinish"));
    });
    Export("league.nes", EditionNes);
    EXPECT_TRUE(Messages().empty()) << Shown();
    for (int e = 0; e < 28; ++e)
        EXPECT_EQ(w.State.Teams[static_cast<std::size_t>(e)].EditionSlot[EditionNes],
                  Wizard_Slot_Of(e))
            << w.State.Teams[static_cast<std::size_t>(e)].Name;

    Import("league.nes");
    EXPECT_TRUE(Without_Mapping(w.State) == expected);
    EXPECT_EQ(w.State.Teams[11].City, "Eastport");
}

TEST_F(ImageCommands, AWizardClosedWithoutFinishWritesNothing)
{
    struct Case
    {
        const char* Name;
        std::function<void()> Queue;
    };
    const std::vector<Case> cases = {
        {"close box", [] { Wizard_Closed(); }},
        // The chooser's answer (a team index) must not pass for the wizard's Finish.
        {"chooser answered, then close box",
         [] {
             Wizard_Does(
                 [](QDialog& wizard) { test::Click(wizard, QStringLiteral("cmdChangeTeam(0)")); });
             test::Answer_Chooser_With_Entry(QStringLiteral("Ashford Badgers"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        frmMain& w = Start_With_Import();
        Map_To_Themselves(w.State);
        w.State.Teams[0].City = "Changed";
        c.Queue();
        Export("league.nes");
        EXPECT_TRUE(ModalHook::Handlers.empty());
        EXPECT_TRUE(Messages().empty()) << Shown();
        EXPECT_EQ(w.State.DialogResult, -1);
        EXPECT_EQ(w.State.Teams[0].EditionSlot[EditionNes], 0);
        EXPECT_EQ(w.State.Teams[1].EditionSlot[EditionNes], 1);
        Expect_File("league.nes", Fixture.Bytes);
    }
}

TEST_F(ImageCommands, ARosterBeyondTheImagesLimitsIsRefusedAndTheImageKept)
{
    struct Case
    {
        const char* Name;
        std::function<void(ProgramState&)> Change;
        QString Cause;
    };
    const std::vector<Case> cases = {
        {"number", [](ProgramState& s) { s.Teams[2].Players[0].Number = 100; }, "100"},
        {"level", [](ProgramState& s) { s.Teams[5].Players[7].Att[1] = 16; }, "16"},
        {"names",
         [](ProgramState& s) {
             for (TeamRecord& team : s.Teams)
                 for (PlayerRecord& player : team.Players)
                     if (!player.LastName.empty())
                         player.LastName = std::string(20, 'Z');
         },
         {}},
        {"team texts", [](ProgramState& s) { s.Teams[8].City = std::string(200, 'C'); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        frmMain& w = Start_With_Import();
        Map_To_Themselves(w.State);
        c.Change(w.State);
        const std::vector<TeamRecord> before = w.State.Teams;
        Wizard_Finishes();
        Export("league.nes");
        Expect_Failure(Messages(), Path("league.nes"), c.Cause);
        Expect_File("league.nes", Fixture.Bytes);
        EXPECT_TRUE(w.State.Teams == before);
    }
}

TEST_F(ImageCommands, AReadOnlyImageIsRefusedBeforeTheWizard)
{
    frmMain& w = Start_With_Import();
    Map_To_Themselves(w.State);
    ASSERT_EQ(::chmod(Path("league.nes").c_str(), 0444), 0);
    Forbid_Wizard();
    Export("league.nes");
    Expect_No_Wizard();
    Expect_Failure(Messages(), Path("league.nes"), "read-only");
    Expect_File("league.nes", Fixture.Bytes);
    EXPECT_EQ(w.State.CurrentEdition, 0);
    ::chmod(Path("league.nes").c_str(), 0644);
}

TEST_F(ImageCommands, UndefinedLevelsAreWarnedOfBeforeAnythingIsWritten)
{
    struct Place
    {
        int Team;
        int Slot;
        int Level;
    };
    // In the order the warnings come: team, slot, level.
    const std::vector<Place> undefined = {{3, 0, 6}, {3, 0, 9}, {3, 1, 0}, {7, 7, 2}};
    for (const bool alsoRefused : {false, true}) {
        SCOPED_TRACE(alsoRefused ? "refused" : "written");
        frmMain& w = Start_With_Import();
        Map_To_Themselves(w.State);
        for (const Place& p : undefined)
            w.State.Teams[p.Team].Players[p.Slot].Att[p.Level] = -1;
        if (alsoRefused)
            w.State.Teams[20].Players[0].Number = 100;
        Wizard_Finishes();
        Export("league.nes");

        ASSERT_EQ(Messages().size(), undefined.size() + (alsoRefused ? 1 : 0));
        for (std::size_t i = 0; i < undefined.size(); ++i) {
            const TeamRecord& team = w.State.Teams[undefined[i].Team];
            const PlayerRecord& player = team.Players[undefined[i].Slot];
            EXPECT_EQ(Messages()[i].Text,
                      To_QString("Warning!\r" + player.FirstName + " " + player.LastName + " (" +
                                 team.Abbreviation + ") has an undefined attribute!"));
            EXPECT_EQ(Messages()[i].Title, "Uh Oh!");
            EXPECT_EQ(Messages()[i].Icon, MessageIcon::Critical);
            EXPECT_EQ(player.Att[undefined[i].Level], -1); // the roster keeps it
        }
        if (alsoRefused) {
            EXPECT_EQ(Messages().back().Title, ReadMe);
            Expect_File("league.nes", Fixture.Bytes);
            continue;
        }
        Import("league.nes");
        for (const Place& p : undefined)
            EXPECT_EQ(w.State.Teams[p.Team].Players[p.Slot].Att[p.Level], 0);
    }
}

} // namespace
} // namespace grv::testing

namespace grv::testing {
namespace {

// Every edition of the registry with a fixture, through both commands by
// auto-detection: imported, exported back through the wizard with every team
// on its own row, and imported again unchanged.
TEST_F(ImageCommands, AutoDetectionTakesEveryEditionThroughBothCommands)
{
    for (const EditionInfo* edition : Known_Editions()) {
        const ImageFixture fixture = Make_Edition_Fixture(edition->Code);
        if (edition->Read == nullptr || fixture.Bytes.empty())
            continue;
        SCOPED_TRACE(std::string(Edition_Description(edition->Code)));
        Write("league.img", fixture.Bytes);
        frmMain& w = Start();
        DialogHook::Messages.clear();
        if (edition->RosterChoices > 1)
            DialogHook::InputAnswers.push_back(QStringLiteral("1"));
        Import("league.img");
        EXPECT_TRUE(Messages().empty()) << Shown();
        ASSERT_EQ(w.State.TeamCount, edition->TeamCount);
        const std::vector<TeamRecord> imported = Without_Mapping(w.State);

        // An import puts every team back on its own row; the extra teams stay off.
        Wizard_Finishes();
        Export("league.img");
        EXPECT_EQ(w.State.CurrentEdition, edition->Code);
        EXPECT_TRUE(Messages().empty()) << Shown();

        if (edition->RosterChoices > 1)
            DialogHook::InputAnswers.push_back(QStringLiteral("1"));
        Import("league.img");
        EXPECT_TRUE(Without_Mapping(w.State) == imported) << "the round trip changed the roster";
    }
}

} // namespace
} // namespace grv::testing

namespace grv::testing {
namespace {

TEST_F(ImageCommands, TheAnswerToTheRosterPromptPicksTheRosterImported)
{
    const Sega2Fixture fixture = Make_Sega2_Rosters_Fixture();
    Write("sega2.bin", fixture.Bytes);
    // 0 reads the first roster; beyond the last, or negative, the last.
    const std::vector<std::pair<QString, int>> cases = {{"1", 0},   {"2", 1}, {"3", 2}, {"0", 0},
                                                        {"2.5", 1}, {"7", 2}, {"-1", 2}};
    for (const auto& [answer, roster] : cases) {
        SCOPED_TRACE(answer.toStdString());
        frmMain& w = Start();
        DialogHook::Messages.clear();
        DialogHook::InputAnswers.push_back(answer);
        Import("sega2.bin");
        EXPECT_TRUE(Messages().empty()) << Shown();
        EXPECT_TRUE(Without_Mapping(w.State) ==
                    Proper_Cased(fixture.Rosters[static_cast<std::size_t>(roster)]));
    }
}

} // namespace
} // namespace grv::testing

namespace grv::testing {
namespace {

// The fixture of every edition the program reads; Sega Gridvane II with its
// three rosters equal, since an export writes the roster imported as the third.
std::vector<std::pair<const EditionInfo*, ImageFixture>> Every_Edition_Fixture()
{
    std::vector<std::pair<const EditionInfo*, ImageFixture>> fixtures;
    for (const EditionInfo* edition : Known_Editions()) {
        if (edition->Read == nullptr)
            continue;
        ImageFixture fixture = Make_Edition_Fixture(edition->Code);
        if (edition->Code == EditionSega2) {
            Sega2Fixture equal = Make_Sega2_Equal_Rosters_Fixture();
            fixture = {std::move(equal.Bytes), std::move(equal.Rosters[0]), std::move(equal.Info)};
        }
        if (!fixture.Bytes.empty())
            fixtures.emplace_back(edition, std::move(fixture));
    }
    return fixtures;
}

// The wizard row of image team t, from the rows' layout: a 28-team edition
// leaves rows 9 and 29 empty, a 30-team one fills every row, and the free
// agents and old-timers (teams 30 and 31) have none.
int16_t Row_Of_Image_Team(const EditionInfo& edition, int t)
{
    if (edition.TeamCount == 32)
        return static_cast<int16_t>(t < 30 ? t : -1);
    return Wizard_Slot_Of(t);
}

TEST_F(ImageCommands, AnImportPutsEveryTeamOnTheRowOfItsImageTeam)
{
    for (const auto& [edition, fixture] : Every_Edition_Fixture()) {
        SCOPED_TRACE(std::string(Edition_Description(edition->Code)));
        Write("league.img", fixture.Bytes);
        frmMain& w = Start();
        // Slots a data file brought stay no part of the new roster.
        w.State = Sample_Roster(3);
        if (edition->RosterChoices > 1)
            DialogHook::InputAnswers.push_back(QStringLiteral("1"));
        Import("league.img");
        EXPECT_TRUE(Messages().empty()) << Shown();
        ASSERT_EQ(w.State.TeamCount, edition->TeamCount);
        for (int t = 0; t < w.State.TeamCount; ++t) {
            const TeamRecord& team = w.State.Teams[static_cast<std::size_t>(t)];
            for (int e = 1; e <= EditionCount; ++e)
                EXPECT_EQ(team.EditionSlot[static_cast<std::size_t>(e)],
                          e == edition->Code ? Row_Of_Image_Team(*edition, t) : -1)
                    << "team " << t << ", edition " << e;
        }
    }
}

// The runs [begin, end) of bytes where b differs from a (of one size).
std::vector<std::pair<std::size_t, std::size_t>> Differing_Runs(const std::string& a,
                                                                const std::string& b)
{
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
        if (a[k] == b[k])
            continue;
        if (!runs.empty() && runs.back().second == k)
            ++runs.back().second;
        else
            runs.emplace_back(k, k + 1);
    }
    return runs;
}

// Whether a run lies in one of the texts every export signs an image with:
// the printable text around it names the program.
bool In_Program_Signature(const std::string& written, std::pair<std::size_t, std::size_t> run)
{
    const auto printable = [&](std::size_t k) { return written[k] >= 0x20 && written[k] < 0x7F; };
    std::size_t begin = run.first;
    std::size_t end = run.second;
    while (begin > 0 && printable(begin - 1))
        --begin;
    while (end < written.size() && printable(end))
        ++end;
    return Upper_Case(written.substr(begin, end - begin)).find("GRVKIT") != std::string::npos;
}

std::string Runs_Text(const std::vector<std::pair<std::size_t, std::size_t>>& runs)
{
    std::ostringstream text;
    for (const auto& [begin, end] : runs)
        text << std::hex << " 0x" << begin << "..0x" << end;
    return text.str();
}

// The wizard opens with every team on its own row, so Finish pressed at once
// writes each team back where it came from: the image changes only by the
// program's own signature texts, and an image that has them comes back byte
// for byte.
TEST_F(ImageCommands, FinishPressedAtOnceGivesEveryImageBackByteForByte)
{
    for (const auto& [edition, fixture] : Every_Edition_Fixture()) {
        SCOPED_TRACE(std::string(Edition_Description(edition->Code)));
        Write("league.img", fixture.Bytes);
        frmMain& w = Start();
        std::string before = fixture.Bytes;
        for (const char* round : {"the fixture", "the image signed by the first export"}) {
            SCOPED_TRACE(round);
            if (edition->RosterChoices > 1)
                DialogHook::InputAnswers.push_back(QStringLiteral("1"));
            Import("league.img");
            ASSERT_EQ(w.State.TeamCount, edition->TeamCount);
            const std::vector<TeamRecord> imported = w.State.Teams;

            Wizard_Finishes();
            Export("league.img");
            EXPECT_TRUE(Messages().empty()) << Shown();
            DialogHook::Messages.clear();
            EXPECT_EQ(w.State.DialogResult, 1);
            EXPECT_TRUE(w.State.Teams == imported) << "Finish changed the mapping";
            const std::string written = Read("league.img");
            ASSERT_EQ(written.size(), before.size());
            auto runs = Differing_Runs(before, written);
            if (before == fixture.Bytes)
                std::erase_if(runs,
                              [&](const auto& run) { return In_Program_Signature(written, run); });
            runs.resize(std::min<std::size_t>(runs.size(), 8)); // enough to see where
            EXPECT_TRUE(runs.empty()) << "bytes changed:" << Runs_Text(runs);
            before = written;
        }
    }
}

TEST_F(ImageCommands, AnImportLeavesWhatNewThenTheReadLeave)
{
    // NES holds no roster date, so New's stays; SNES Gridvane holds one.
    for (const int16_t code : {EditionNes, EditionSnes1}) {
        SCOPED_TRACE(code);
        const ImageFixture fixture = Make_Edition_Fixture(code);
        Write("league.img", fixture.Bytes);
        Save_Data_File(Sample_Roster(3), Path("earlier.grv"));
        frmMain& w = Start();
        CommonDialog::Queue_Answer(Path("earlier.grv"));
        Choose("mnuFile", "mnuFileOpen");
        w.State.GeneralInformation.Month = 2;
        w.State.GeneralInformation.Day = 30;
        ASSERT_EQ(w.State.DataFileName, Path("earlier.grv"));

        const CalendarDate before = Today();
        Import("league.img", code);
        const CalendarDate after = Today();
        EXPECT_TRUE(Messages().empty()) << Shown();
        EXPECT_TRUE(Without_Mapping(w.State) == Proper_Cased(fixture.Teams));
        EXPECT_EQ(w.State.Teams.size(), fixture.Teams.size());
        EXPECT_EQ(w.State.DataFileName, "");
        const GeneralInformationRecord& info = w.State.GeneralInformation;
        EXPECT_EQ(info.Credits, fixture.Info.Credits);
        EXPECT_EQ(info.Year, fixture.Info.Year);
        if (code == EditionSnes1) {
            EXPECT_EQ(info.Month, fixture.Info.Month);
            EXPECT_EQ(info.Day, fixture.Info.Day);
        } else {
            const bool today = (info.Month == before.Month && info.Day == before.Day) ||
                               (info.Month == after.Month && info.Day == after.Day);
            EXPECT_TRUE(today) << info.Month << "/" << info.Day;
        }
    }
}

} // namespace
} // namespace grv::testing

namespace grv::testing {
namespace {

// A team the user defines goes into no image until the wizard places it.
TEST_F(ImageCommands, ATeamAddedByDefineTeamsIsExportedNowhereUntilPlaced)
{
    frmMain& w = Start_With_Import();
    Wizard_Finishes(); // signs the image, which then stays as it is
    Export("league.nes");
    const std::string signed_image = Read("league.nes");
    Wizard_Does([](QDialog& dialog) {
        const std::pair<const char*, const char*> boxes[] = {{"txtCity", "Zenith"},
                                                             {"txtName", "Zebras"},
                                                             {"txtAbbreviation", "ZEN"},
                                                             {"txtSchedule", "ZENITH"}};
        for (const auto& [name, text] : boxes) {
            auto* box = test::Child<QLineEdit>(dialog, QString::fromLatin1(name));
            ASSERT_NE(box, nullptr);
            box->setText(QString::fromLatin1(text));
        }
        test::Click(dialog, QStringLiteral("cmdApply"));
        test::Click(dialog, QStringLiteral("cmdOK"));
    });
    Choose("mnuEdit", "mnuEditDefineTeams");
    ASSERT_EQ(w.State.TeamCount, 29);
    EXPECT_EQ(w.State.Teams[28].City, "Zenith");
    EXPECT_EQ(w.State.Teams[28].EditionSlot, Unplaced_Edition_Slots());

    Wizard_Finishes();
    Export("league.nes");
    EXPECT_TRUE(Messages().empty()) << Shown();
    EXPECT_EQ(w.State.Teams[28].EditionSlot[EditionNes], -1);
    Expect_File("league.nes", signed_image);
}

} // namespace
} // namespace grv::testing

namespace grv::testing {
namespace {

// A data file saved before imports placed their teams holds 0 as every
// team's row of every edition: no placement, so Finish pressed at once puts
// no team over another and the image comes back as it was.
TEST_F(ImageCommands, AnOlderDataFileWithEveryTeamOnRowZeroLeavesTheImageAsItWas)
{
    for (const int16_t code : {EditionNes, EditionSnes1}) {
        SCOPED_TRACE(std::string(Edition_Description(code)));
        const std::string signed_image = Import_And_Sign(code);
        frmMain& w = *Window;

        ProgramState older = w.State;
        for (TeamRecord& team : older.Teams)
            team.EditionSlot.fill(0);
        Open_As_Data_File(older, "older.grv");

        Wizard_Finishes();
        Export("league.img", code);
        EXPECT_TRUE(Messages().empty()) << Shown();
        EXPECT_EQ(w.State.DialogResult, 1);
        Expect_File("league.img", signed_image);
        for (int t = 0; t < w.State.TeamCount; ++t)
            EXPECT_EQ(w.State.Teams[static_cast<std::size_t>(t)].EditionSlot[code], -1) << t;
    }
}

// A team added to a placed roster by an older version claims row 0 beside the
// image's first team: that row alone is dropped, and every other team still
// goes to its row, whether the added team comes first or last in the file.
TEST_F(ImageCommands, ATeamAddedOnAPlacedRowDropsOnlyThatRow)
{
    constexpr std::size_t ChangedTeam = 5;
    for (const int16_t code : {EditionNes, EditionSnes1}) {
        for (const bool addedFirst : {true, false}) {
            SCOPED_TRACE(std::string(Edition_Description(code)) +
                         (addedFirst ? ", added first" : ", added last"));
            const std::string signed_image = Import_And_Sign(code);
            ProgramState placed = Window->State;
            PlayerRecord& changed = placed.Teams[ChangedTeam].Players[0];
            changed.Number = static_cast<int16_t>((changed.Number + 1) % 100);
            const int16_t changedNumber = changed.Number;

            // The same roster without the added team, and the image's first team
            // on no row: what the export must write.
            ProgramState reference = placed;
            reference.Teams[0].EditionSlot[code] = -1;
            Write("expected.img", signed_image);
            Open_As_Data_File(reference, "reference.grv");
            Wizard_Finishes();
            Export("expected.img", code);
            ASSERT_TRUE(Messages().empty()) << Shown();

            TeamRecord added = placed.Teams[3];
            added.City = "Added";
            added.Name = "Team";
            added.EditionSlot.fill(0); // as an older version's Define Teams left it
            const auto at =
                addedFirst ? placed.Teams.begin() : placed.Teams.begin() + placed.TeamCount;
            placed.Teams.insert(at, added);
            ++placed.TeamCount;
            Open_As_Data_File(placed, "older.grv");

            Wizard_Finishes();
            Export("league.img", code);
            EXPECT_TRUE(Messages().empty()) << Shown();
            const std::string exported = Read("league.img");
            EXPECT_TRUE(exported == Read("expected.img"))
                << "not as the roster without the added team writes it";
            EXPECT_FALSE(exported == signed_image) << "nothing was exported";

            std::vector<TeamRecord> back;
            Read_Rom_Roster(code, back, RomImage(exported), nullptr, 1);
            ASSERT_GT(back.size(), ChangedTeam);
            EXPECT_EQ(back[ChangedTeam].Players[0].Number, changedNumber);
            std::vector<TeamRecord> before;
            Read_Rom_Roster(code, before, RomImage(signed_image), nullptr, 1);
            EXPECT_TRUE(back[0] == before[0]) << "image team 0 did not stay as it was";
        }
    }
}

// "No Change" in a Sega Gridvane II export leaves a team as the third roster,
// the one the export writes, holds it.
TEST_F(ImageCommands, SegaTwoTeamOnNoRowKeepsItsThirdRosterByteForByte)
{
    const std::size_t ThirdRosterTable = Sega2FixtureRosterTables[2];
    constexpr std::size_t RosterPlayers = 28 * 37;
    constexpr std::size_t StreamBytes = 5180;
    const Sega2Fixture fixture = Make_Sega2_Rosters_Fixture();
    Write("sega2.bin", fixture.Bytes);
    frmMain& w = Start();
    DialogHook::InputAnswers.push_back(QStringLiteral("3"));
    Import("sega2.bin");
    ASSERT_EQ(w.State.TeamCount, 28);
    ProgramState third = w.State;
    third.Teams[4].EditionSlot[EditionSega2] = -1;
    Save_Data_File(third, Path("third.grv"));
    CommonDialog::Queue_Answer(Path("third.grv"));
    Choose("mnuFile", "mnuFileOpen");
    ASSERT_EQ(w.State.DataFileName, Path("third.grv"));

    Wizard_Finishes();
    Export("sega2.bin");
    EXPECT_TRUE(Messages().empty()) << Shown();
    EXPECT_EQ(w.State.Teams[4].EditionSlot[EditionSega2], -1);

    const RomImage before(fixture.Bytes);
    const RomImage after(Read("sega2.bin"));
    const std::size_t textsEnd = before.Read_Long_Be(ThirdRosterTable + 4 * RosterPlayers);
    const std::size_t streams = textsEnd + textsEnd % 2;
    EXPECT_TRUE(after.Read(ThirdRosterTable, textsEnd - ThirdRosterTable) ==
                before.Read(ThirdRosterTable, textsEnd - ThirdRosterTable))
        << "roster block 3 changed";
    EXPECT_TRUE(after.Read(streams + 2 * StreamBytes, StreamBytes) ==
                before.Read(streams + 2 * StreamBytes, StreamBytes))
        << "attribute stream 3 changed";
}

// The export reads the image before the wizard and writes it after Finish: a
// change another program makes in between is kept, and the export refused.
TEST_F(ImageCommands, AnImageChangedDuringTheWizardIsNotOverwritten)
{
    std::string oneByte = Fixture.Bytes;
    oneByte[0x1000] = static_cast<char>(oneByte[0x1000] ^ 0x5A);
    const std::pair<const char*, std::string> cases[] = {
        {"a byte changed", oneByte},
        {"replaced by another edition's image", Make_Edition_Fixture(EditionSnes1).Bytes},
    };
    for (const auto& [what, meanwhile] : cases) {
        SCOPED_TRACE(what);
        frmMain& w = Start_With_Import();
        Map_To_Themselves(w.State);
        w.State.Teams[0].City = "Changed";
        const std::string changed = meanwhile;
        Wizard_Does([this, changed](QDialog& wizard) {
            Write("league.nes", changed);
            test::Click(wizard, QStringLiteral("cmdFinish"));
        });
        Export("league.nes");
        EXPECT_EQ(w.State.DialogResult, 1);
        Expect_Failure(Messages(), Path("league.nes"), QStringLiteral("changed since it was read"));
        Expect_File("league.nes", changed);
    }
}

} // namespace
} // namespace grv::testing
