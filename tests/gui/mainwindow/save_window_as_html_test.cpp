// File > Save Window as HTML: the dialog and the remembered name, the pages of
// the two rating lists as they show them, and the refusal for other windows.
#include "main_window_fixture.h"

#include "fixtures/nes_image.h"
#include "platform/list_view.h"
#include "ratings/html_report.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace grv::testing {
namespace {

// Splits a page at CR LF. Every line, the last one too, must end with CR LF, so "a\r\nb\r\n" gives
// {"a","b"}. Trailing text without one fails the test but is still kept, and an empty page gives
// no lines.
std::vector<std::string> Lines_Of(const std::string& page)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < page.size()) {
        const std::size_t end = page.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "a line without CR LF at the end of the page";
            lines.push_back(page.substr(start));
            break;
        }
        lines.push_back(page.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Overwrites one slot's names, number and all attributes.
void Set_Player(TeamRecord& team, int slot, std::string first, std::string last, int number,
                std::array<int16_t, AttributeCount> att)
{
    PlayerRecord& player = team.Players[slot];
    player.FirstName = std::move(first);
    player.LastName = std::move(last);
    player.Number = static_cast<int16_t>(number);
    player.Att = att;
}

// Every attribute set to the same level.
std::array<int16_t, AttributeCount> Levels(int level)
{
    std::array<int16_t, AttributeCount> att{};
    att.fill(static_cast<int16_t>(level));
    return att;
}

// Two teams rated by their top player's running speed alone: level 15 rates
// 99, 9 rates 72 (with the bonus above 7), 6 rates 40 and 3 rates 20. The
// teams share the best QB (72) and OL (20) ratings.
ProgramState Small_Roster()
{
    ProgramState state;
    state.Teams.assign(2, TeamRecord{});
    state.TeamCount = 2;
    TeamRecord& bills = state.Teams[0];
    bills.City = "Buffalo";
    bills.Name = "Bills";
    bills.Abbreviation = "BUF";
    TeamRecord& dolphins = state.Teams[1];
    dolphins.City = "Miami";
    dolphins.Name = "Dolphins";
    dolphins.Abbreviation = "Mia";
    // Only the first attribute has weight, and each position is judged from slot p * 7. Bills get
    // 15 at the first position and 6 elsewhere; Dolphins get 9, then 15, then 3.
    for (int p = 0; p < PositionCount; ++p) {
        bills.Players[p * 7].Att[0] = p == 0 ? 15 : 6;
        dolphins.Players[p * 7].Att[0] = p == 0 ? 9 : p == 1 ? 15 : 3;
        state.RatingScale[p].Weight[0] = 1;
    }
    // Lowers Bills' slot 0 from 15 to 9, so both teams' QB cells rate 72. Slot 28 (position 4 * 7)
    // at level 3 brings Bills' OL to 20 like the Dolphins'.
    Set_Player(bills, 0, "Ann", "Lee", 7, {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10});
    Set_Player(dolphins, 1, "Bo", "Kim", 12, Levels(15));
    Set_Player(dolphins, 2, "", "Nofirst", 3, Levels(15)); // not listed
    Set_Player(bills, 28, "Cy", "Abel", 70, Levels(3));
    return state;
}

// The locale is fixed to US English so the overall value is written with a point, as in "43.5",
// and TearDown restores the previous default.
class SaveWindowAsHtml : public MainWindowTest
{
  protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Overall values are shown with the user's decimal separator.
        Saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        QLocale::setDefault(Saved);
        MainWindowTest::TearDown();
    }

    // Puts the roster straight into a started window without going through Open. Only the teams,
    // their count and the rating scale are copied.
    frmMain& Start_With(const ProgramState& roster)
    {
        frmMain& w = Start();
        w.State.Teams = roster.Teams;
        w.State.TeamCount = roster.TeamCount;
        w.State.RatingScale = roster.RatingScale;
        return w;
    }

    // Saves the active window to name in the program's folder.
    void Save_As_Html(const std::string& name)
    {
        CommonDialog::Queue_Answer(Path(name));
        Choose("mnuFile", "mnuFileSaveWindowAsHTML");
    }

    std::vector<std::string> Page(const std::string& name) const { return Lines_Of(Read(name)); }

    QLocale Saved;
};

// Column k of a team row, with k = 1 for Overall. Odd columns are shaded, and a best value is
// wrapped in red and bold, e.g. (2,"72",true) gives "<TD Align=Center><FONT Face='Verdana,Arial'
// Size=2 Color=Red><B>72</TD>".
std::string Team_Cell(int k, const std::string& text, bool best)
{
    return std::string("<TD Align=Center") + (k % 2 == 1 ? " bgColor='#f0f0f0'" : "") +
           "><FONT Face='Verdana,Arial' Size=2" + (best ? " Color=Red><B" : "") + ">" + text +
           "</TD>";
}

const char* const TeamHeaderLine =
    "<TR bgColor='#e0e0e0'><TD><B>Team</TD><TD Align=Center><B>Overall</TD>"
    "<TD Align=Center><B>QB</TD><TD Align=Center><B>RB</TD><TD Align=Center><B>WR</TD>"
    "<TD Align=Center><B>TE</TD><TD Align=Center><B>OL</TD><TD Align=Center><B>DL</TD>"
    "<TD Align=Center><B>LB</TD><TD Align=Center><B>DB</TD><TD Align=Center><B>K</TD>"
    "<TD Align=Center><B>P</TD></TR>";

// The team name cell is never shaded, and Overall is never marked best. The position cells start
// at column 2, so QB is unshaded and RB shaded.
std::string Team_Line(const std::string& team, const std::string& overall,
                      const std::vector<std::pair<const char*, bool>>& cells)
{
    std::string line = "<TR><TD><FONT Face='Verdana,Arial' Size=2>" + team + "</TD>" +
                       Team_Cell(1, overall, false);
    for (std::size_t i = 0; i < cells.size(); ++i)
        line += Team_Cell(static_cast<int>(i) + 2, cells[i].first, cells[i].second);
    return line + "</TR>";
}

// The team list is written as a bare table, with no html or body element around it.
TEST_F(SaveWindowAsHtml, WritesTheTeamListAsABareTableLineByLine)
{
    Start_With(Small_Roster());
    Choose("mnuView", "mnuViewTeamRatings");
    Save_As_Html("teams.html");

    // In each position column the higher team's cell is red. A tie marks both teams, as QB (72)
    // and OL (20) show.
    const std::vector<std::string> expected = {
        "<TABLE Border=1>",
        TeamHeaderLine,
        Team_Line("Buffalo Bills", "43.5",
                  {{"72", true},
                   {"40", false},
                   {"40", true},
                   {"40", true},
                   {"20", true},
                   {"40", true},
                   {"40", true},
                   {"40", true},
                   {"40", true},
                   {"40", true}}),
        Team_Line("Miami Dolphins", "37.8",
                  {{"72", true},
                   {"99", true},
                   {"20", false},
                   {"20", false},
                   {"20", true},
                   {"20", false},
                   {"20", false},
                   {"20", false},
                   {"20", false},
                   {"20", false}}),
        "</TABLE>",
    };
    EXPECT_EQ(Page("teams.html"), expected);
    EXPECT_EQ(Window->State.HtmlFileName, Path("teams.html"));
    EXPECT_TRUE(Messages().empty()) << "no message after a save";
}

// With every weight zero, every rating is 00. Both teams tie in every column, so every position
// cell is marked, and Overall reads "00.0".
TEST_F(SaveWindowAsHtml, WithEveryWeightZeroEveryPositionCellIsBoldAndRed)
{
    ProgramState roster = Small_Roster();
    roster.RatingScale = {};
    Start_With(roster);
    Choose("mnuView", "mnuViewTeamRatings");
    Save_As_Html("zero.html");
    const std::vector<std::pair<const char*, bool>> allBest(10, {"00", true});
    const std::vector<std::string> expected = {
        "<TABLE Border=1>",
        TeamHeaderLine,
        Team_Line("Buffalo Bills", "00.0", allBest),
        Team_Line("Miami Dolphins", "00.0", allBest),
        "</TABLE>",
    };
    EXPECT_EQ(Page("zero.html"), expected);
}

// Clicks the middle of the first header section, which reverses the team order before the save.
TEST_F(SaveWindowAsHtml, WritesTheRowsInTheOrderTheListShowsThem)
{
    Start_With(Small_Roster());
    Choose("mnuView", "mnuViewTeamRatings");
    // "Team" is the sort column: a click on its header turns the order round.
    auto* list = Window->findChild<ListView*>("lsvTeams");
    ASSERT_NE(list, nullptr);
    QHeaderView* header = list->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionSize(0) / 2, header->height() / 2));
    ASSERT_EQ(list->ListItems(1).Text(), QStringLiteral("Miami Dolphins"));
    Save_As_Html("sorted.html");
    const std::vector<std::string> lines = Page("sorted.html");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2].rfind("<TR><TD><FONT Face='Verdana,Arial' Size=2>Miami Dolphins</TD>", 0),
              0u);
    EXPECT_EQ(lines[3].rfind("<TR><TD><FONT Face='Verdana,Arial' Size=2>Buffalo Bills</TD>", 0),
              0u);
}

// Unlike the team list, the player list is a full page with a stylesheet link. The header line is
// the last one given.
std::vector<std::string> Player_Page_Start(const std::string& headers)
{
    return {"<html>",
            "<head>",
            "<title>Player Ratings</title>",
            "<link href=\"grvkit.css\" rel=\"stylesheet\" type=\"text/css\">",
            "</head>",
            "<body>",
            "<table border='0' cellspacing='0' cellpadding='0'>",
            "<tr>",
            headers};
}

// A row puts each cell on a line of its own. Number and name come first, then the centred cells.
void Add_Player_Row(std::vector<std::string>& lines, const std::string& number,
                    const std::string& name, const std::vector<std::string>& centred)
{
    lines.push_back("<tr>");
    lines.push_back("<td>" + number + "</td>");
    lines.push_back("<td>" + name + "</td>");
    for (const std::string& cell : centred)
        lines.push_back("<td align='center'>" + cell + "</td>");
    lines.push_back("</tr>");
}

void End_Player_Page(std::vector<std::string>& lines)
{
    for (const char* line : {"</table>", "</body>", "</html>"})
        lines.push_back(line);
}

// Lists Lee and Kim but not the player with no first name. Numbers are padded to two digits, and
// abbreviations appear in lower case ("BUF" becomes "buf"). Each QB row has 12 centred cells:
// Overall plus 11 attributes.
TEST_F(SaveWindowAsHtml, WritesThePlayerListAsAPageForQuarterbacksAndLinemen)
{
    Start_With(Small_Roster());
    Choose("mnuView", "mnuViewPlayerRatings");
    Save_As_Html("qb.html");

    std::vector<std::string> qb = Player_Page_Start(
        "<th>#</th><th>Name</th><th>Overall</th><th>RS</th><th>RP</th><th>MS</th><th>HP</th>"
        "<th>BB</th><th>AG</th><th>PS</th><th>PC</th><th>PA</th><th>AR</th><th>CO</th></tr>");
    Add_Player_Row(qb, "07", "Lee, Ann - buf",
                   {"60", "63", "06", "13", "19", "25", "31", "38", "44", "50", "56", "69"});
    Add_Player_Row(qb, "12", "Kim, Bo - mia", std::vector<std::string>(12, "99"));
    End_Player_Page(qb);
    EXPECT_EQ(Page("qb.html"), qb);

    // Picks OL as a user would, by opening the popup, moving to row 4 and pressing Return.
    auto* position = Window->findChild<QComboBox*>("cmbPosition");
    ASSERT_NE(position, nullptr);
    position->showPopup();
    position->view()->setCurrentIndex(position->model()->index(4, 0));
    QTest::keyClick(position->view(), Qt::Key_Return);
    ASSERT_EQ(position->currentText(), QStringLiteral("OL"));
    Save_As_Html("ol.html");

    // Fourteen header cells, five of them empty; the "#" cell and eight more.
    std::vector<std::string> ol = Player_Page_Start(
        "<th>#</th><th>Name</th><th>Overall</th><th>RS</th><th>RP</th><th>MS</th><th>HP</th>"
        "<th>BB</th><th>AG</th><th></th><th></th><th></th><th></th><th></th></tr>");
    // Seven centred cells, matching the seven filled headers from Overall to AG.
    Add_Player_Row(ol, "70", "Abel, Cy - buf", {"20", "25", "25", "25", "25", "25", "25"});
    End_Player_Page(ol);
    EXPECT_EQ(Page("ol.html"), ol);
}

TEST_F(SaveWindowAsHtml, EscapesTheTextsItTakesFromTheList)
{
    // The safe form of a name that a game image or data file could bring.
    ProgramState roster = Small_Roster();
    // The team name and the players' texts hold &, < and > characters, so the written page shows
    // whether each is escaped.
    roster.Teams[0].City = "A&M";
    roster.Teams[0].Name = "<Aggies>";
    roster.Teams[0].Abbreviation = "a&m";
    roster.Teams[0].Players[0].LastName = "O'Neil <b>";
    Start_With(roster);
    Choose("mnuView", "mnuViewTeamRatings");
    Save_As_Html("teams.html");
    const std::vector<std::string> teams = Page("teams.html");
    ASSERT_EQ(teams.size(), 5u);
    EXPECT_EQ(
        teams[2].rfind("<TR><TD><FONT Face='Verdana,Arial' Size=2>A&amp;M &lt;Aggies&gt;</TD>", 0),
        0u)
        << teams[2];

    Choose("mnuView", "mnuViewPlayerRatings");
    Save_As_Html("players.html");
    const std::vector<std::string> players = Page("players.html");
    ASSERT_GT(players.size(), 11u);
    EXPECT_EQ(players[11], "<td>O&#39;Neil &lt;b&gt;, Ann - a&amp;m</td>");
}

TEST_F(SaveWindowAsHtml, TheDialogProposesOutputHtmlFirstAndThenTheChosenFile)
{
    Start_With(Small_Roster());
    Choose("mnuView", "mnuViewTeamRatings");
    // A name left in the dialog by another command does not carry over. The first save still
    // proposes "output.html".
    Window->CommonDialog1.FileName = "/elsewhere/game.nes"; // left by an earlier command
    Save_As_Html("first.html");
    CommonDialog::Queue_Cancel();
    Choose("mnuFile", "mnuFileSaveWindowAsHTML");

    const auto& shown = CommonDialog::ShownLog;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0].Save);
    EXPECT_EQ(shown[0].Filter, "HTML File (*.html)|*.html|All Files (*.*)|*");
    EXPECT_EQ(shown[0].FilterIndex, 0);
    EXPECT_EQ(shown[0].FileName, "output.html");
    EXPECT_EQ(shown[0].InitDir, Program_Folder());
    // The second use proposes only the file name chosen before, with its folder given separately
    // as InitDir.
    EXPECT_EQ(shown[1].FileName, "first.html");
    EXPECT_EQ(shown[1].InitDir, Program_Folder());

    // Cancel writes nothing and keeps the name.
    EXPECT_EQ(Window->State.HtmlFileName, Path("first.html"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SaveWindowAsHtml, TheRememberedNameFromTheSettingsFileSeedsTheDialog)
{
    // The settings file in the program folder remembers a full path. The dialog splits it into the
    // name "report.html" and the folder "kept".
    Write("grvkit99.ini", "[files]\r\nhtml=" + Path("kept/report.html") + "\r\n");
    Start_With(Small_Roster());
    Choose("mnuView", "mnuViewTeamRatings");
    CommonDialog::Queue_Cancel();
    Choose("mnuFile", "mnuFileSaveWindowAsHTML");
    ASSERT_EQ(CommonDialog::ShownLog.size(), 1u);
    EXPECT_EQ(CommonDialog::ShownLog[0].FileName, "report.html");
    EXPECT_EQ(CommonDialog::ShownLog[0].InitDir, Path("kept"));
}

TEST_F(SaveWindowAsHtml, OtherWindowsAreRefusedAfterTheDialogYetTheNameIsKept)
{
    struct Case
    {
        const char* Entry;
        const char* Form;
    };
    // Each pass starts a new window, with the team list open but an edit form active.
    for (const Case& c : {Case{"mnuEditDefinePlayers", "frmRosters"},
                          Case{"mnuEditGeneralInformation", "frmGeneralInformation"}}) {
        SCOPED_TRACE(c.Form);
        Start_With(Small_Roster());
        Choose("mnuView", "mnuViewTeamRatings"); // open, but not the active window
        Choose("mnuEdit", c.Entry);
        ASSERT_EQ(Window->Workspace->currentSubWindow()->widget()->objectName(), c.Form);
        ASSERT_TRUE(Enabled_In("mnuFile", "mnuFileSaveWindowAsHTML"));
        DialogHook::Messages.clear();
        CommonDialog::ShownLog.clear();

        Save_As_Html("refused.html");
        // The file dialog is shown before the window is checked. The refusal then comes as a
        // "Sorry!" message, and no file is written.
        ASSERT_EQ(CommonDialog::ShownLog.size(), 1u) << "the dialog comes first";
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].Text,
                  QStringLiteral("Sorry, this window does not support saving to HTML."));
        EXPECT_EQ(Messages()[0].Title, QStringLiteral("Sorry!"));
        EXPECT_EQ(Messages()[0].Icon, MessageIcon::Information);
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Path("refused.html"))));
        // The chosen name is remembered even though nothing was saved, and the next use proposes
        // it.
        EXPECT_EQ(Window->State.HtmlFileName, Path("refused.html"));

        // The next use proposes the name chosen this time.
        CommonDialog::Queue_Cancel();
        Choose("mnuFile", "mnuFileSaveWindowAsHTML");
        ASSERT_EQ(CommonDialog::ShownLog.size(), 2u);
        EXPECT_EQ(CommonDialog::ShownLog[1].FileName, "refused.html");
        EXPECT_EQ(CommonDialog::ShownLog[1].InitDir, Program_Folder());
    }
}

TEST_F(SaveWindowAsHtml, ReplacesALongerFileWhole)
{
    // An older file much longer than the page must not leave a tail behind. The page read back has
    // exactly five lines.
    Write("teams.html", "<html>\r\n" + std::string(100000, 'x') + "\r\n</html>\r\n");
    Start_With(Small_Roster());
    Choose("mnuView", "mnuViewTeamRatings");
    Save_As_Html("teams.html");
    const std::vector<std::string> lines = Page("teams.html");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines.back(), "</TABLE>");
}

// The dialog proposes what it last held, a data file or a game image among
// them: a file that is no HTML page is replaced only when the user says so,
// even when it holds an html or table element after its start.
TEST_F(SaveWindowAsHtml, AsksBeforeReplacingAFileThatIsNoHtmlPage)
{
    const std::string image = Make_Nes_Fixture().Bytes;
    Save_Data_File(Small_Roster(), Path("league.grv"));
    const std::string roster = Read("league.grv");
    // The pages as the command writes them, to be written over in turn.
    const auto written = [this](const char* view, const char* name) {
        Start_With(Small_Roster());
        Choose("mnuView", view);
        Save_As_Html(name);
        return Read(name);
    };
    const char* const teamList = "mnuViewTeamRatings";
    const char* const playerList = "mnuViewPlayerRatings";
    // The exact bytes each list writes. They serve both as the content of existing files and as
    // the expected result after a Yes.
    const std::string teamPage = written(teamList, "written-teams.html");
    const std::string playerPage = written(playerList, "written-players.html");
    ASSERT_EQ(teamPage.rfind("<TABLE Border=1>\r\n", 0), 0u);
    ASSERT_EQ(playerPage.rfind("<html>\r\n", 0), 0u);
    struct Case
    {
        const char* Name;
        std::string Bytes;
        const char* View; // the list saved over the file
        bool Asked;
    };
    // Files that do not begin as an HTML page cause a question, even with html or table elements
    // further in. Files that start with a table or html element, a doctype, or a byte-order mark
    // and blanks before one are replaced without asking.
    const Case cases[] = {
        {"league.grv", roster, teamList, true},
        {"league.nes", image, teamList, true},
        {"notes.txt", "<b>not a page</b>", teamList, true},
        {"empty.html", "", teamList, true},
        {"league.xml",
         "<?xml version=\"1.0\"?><league><table name=\"east\"><team>BUF</team>"
         "</table></league>\n",
         teamList, true},
        {"drawing.svg",
         "<svg xmlns=\"http://www.w3.org/2000/svg\"><foreignObject width=\"9\" height=\"9\">"
         "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>x</body></html></foreignObject>"
         "</svg>\n",
         playerList, true},
        {"notes.md", "<!-- draft -->\n# Standings\n\n<table><tr><td>1</td></tr></table>\n",
         teamList, true},
        {"teams.html", "<TABLE Border=1>\r\n</TABLE>\r\n", teamList, false},
        {"page.htm", "\xEF\xBB\xBF\r\n  <!DOCTYPE html>\n<title>t</title>", teamList, false},
        {"players.html", "<html>\r\n<head>\r\n", teamList, false},
        {"ordinary.html", "<!DOCTYPE html>\n<html>\n<body>\n</body>\n</html>\n", playerList, false},
        {"team-over-team.html", teamPage, teamList, false},
        {"player-over-team.html", teamPage, playerList, false},
        {"team-over-player.html", playerPage, teamList, false},
        {"player-over-player.html", playerPage, playerList, false},
    };
    for (const Case& c : cases) {
        for (const Reply answer : {Reply::No, Reply::Yes}) {
            // A file that causes no question is tried with Yes only, since no answer is queued for
            // it.
            if (!c.Asked && answer == Reply::No)
                continue;
            SCOPED_TRACE(std::string(c.Name) + (answer == Reply::Yes ? ", Yes" : ", No"));
            Write(c.Name, c.Bytes);
            Start_With(Small_Roster());
            Choose("mnuView", c.View);
            // A marker name, so that a No can be shown to leave the remembered name untouched.
            Window->State.HtmlFileName = Path("before.html");
            DialogHook::Questions.clear();
            if (c.Asked)
                DialogHook::QuestionAnswers.push_back(answer);
            Save_As_Html(c.Name);
            EXPECT_TRUE(Messages().empty());
            ASSERT_EQ(DialogHook::Questions.size(), c.Asked ? 1u : 0u);
            if (c.Asked) {
                EXPECT_EQ(DialogHook::Questions[0].Title, "Read Me");
                // The two lines of the question are joined with a lone CR.
                EXPECT_EQ(DialogHook::Questions[0].Text.toStdString(),
                          "The file " + Path(c.Name) +
                              " already exists and is not an HTML page.\r"
                              "Do you want to replace it with the page?");
            }
            if (answer == Reply::No) {
                EXPECT_TRUE(Read(c.Name) == c.Bytes) << "the file was replaced";
                EXPECT_EQ(Window->State.HtmlFileName, Path("before.html"));
            } else {
                // After Yes the file holds exactly the page of the saved list, whatever it held
                // before.
                EXPECT_TRUE(Read(c.Name) == (c.View == teamList ? teamPage : playerPage))
                    << "the file does not hold the page of the list";
                EXPECT_EQ(Window->State.HtmlFileName, Path(c.Name));
            }
        }
    }
}

// A file whose kind cannot be told is asked about, and the question says why.
TEST_F(SaveWindowAsHtml, AsksBeforeReplacingAFileThatCannotBeRead)
{
    // Root reads a file without permissions, but not /proc/self/mem at offset
    // 0. That one is never replaced: only No is answered.
    std::vector<std::string> unreadable;
    if (File_Exists("/proc/self/mem"))
        unreadable.push_back("/proc/self/mem");
    // Without root a mode of 0 makes the file unreadable. As root the file would still be
    // readable, so it is not used.
    if (::geteuid() != 0) {
        Write("locked.html", "<html>\r\n");
        ASSERT_EQ(::chmod(Path("locked.html").c_str(), 0), 0);
        unreadable.push_back(Path("locked.html"));
    }
    if (unreadable.empty())
        GTEST_SKIP() << "no file here that exists and cannot be read";
    for (const std::string& path : unreadable) {
        SCOPED_TRACE(path);
        std::string cause;
        try {
            // Reads the start of the file the same way the check does, to get the error text the
            // question should quote.
            Read_File_Start(path, HtmlPageSniffBytes);
        } catch (const FileError& failure) {
            cause = failure.what();
        }
        ASSERT_FALSE(cause.empty()) << "the file can be read";
        // Inode and mode are recorded so that any replacement of the file, or a change to its
        // mode, shows up afterwards.
        struct stat before
        {
        };
        ASSERT_EQ(::stat(path.c_str(), &before), 0);

        Start_With(Small_Roster());
        Choose("mnuView", "mnuViewTeamRatings");
        Window->State.HtmlFileName = Path("before.html");
        DialogHook::Questions.clear();
        DialogHook::QuestionAnswers.push_back(Reply::No);
        CommonDialog::Queue_Answer(path);
        Choose("mnuFile", "mnuFileSaveWindowAsHTML");

        EXPECT_TRUE(Messages().empty());
        ASSERT_EQ(DialogHook::Questions.size(), 1u);
        EXPECT_EQ(DialogHook::Questions[0].Title, "Read Me");
        EXPECT_EQ(DialogHook::Questions[0].Text.toStdString(),
                  "The file " + path +
                      " already exists and cannot be read, so it may not be an HTML page.\r" +
                      cause + "\rDo you want to replace it with the page?");
        EXPECT_EQ(Window->State.HtmlFileName, Path("before.html"));
        struct stat after
        {
        };
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
        EXPECT_EQ(after.st_mode, before.st_mode);
    }
    // Restores read permission so the temporary folder can be removed, and confirms the content is
    // unchanged.
    if (::geteuid() != 0) {
        ASSERT_EQ(::chmod(Path("locked.html").c_str(), 0644), 0);
        EXPECT_EQ(Read("locked.html"), "<html>\r\n");
    }
}

TEST_F(SaveWindowAsHtml, AFailedWriteSaysSoAndKeepsTheOldFile)
{
    Start_With(Small_Roster());
    Choose("mnuView", "mnuViewTeamRatings");
    // A folder that is not there.
    Save_As_Html("missing/teams.html");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Title, QStringLiteral("Read Me"));
    EXPECT_EQ(Messages()[0].Icon, MessageIcon::Information);
    EXPECT_TRUE(Messages()[0].Text.contains(QString::fromStdString(Path("missing/teams.html"))))
        << Messages()[0].Text.toStdString();
    EXPECT_EQ(Window->State.HtmlFileName, Path("missing/teams.html"));

    // A name that is taken by a folder: refused, and the folder stays as it was.
    ASSERT_EQ(::mkdir(Path("folder.html").c_str(), 0755), 0);
    Write("folder.html/inside.txt", "kept");
    // A folder taken as the target is refused with a second message, and the file inside it is
    // left as it was.
    Save_As_Html("folder.html");
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1].Title, QStringLiteral("Read Me"));
    EXPECT_EQ(Read("folder.html/inside.txt"), "kept");
}

} // namespace
} // namespace grv::testing
