/*
 * Tests the HTML rating pages. Team_Ratings_Page and Player_Ratings_Page turn an HtmlTable of
 * columns and rows into page text with CR LF line ends. Html_Escape replaces markup characters in
 * texts taken from the lists, and Is_Html_Page judges from a file's first bytes whether it is a
 * page. Lines_Of splits a page into lines and fails the test on any bare CR or LF, so each
 * expectation is an exact list of lines. Team_Table and Player_Table build the tables that the
 * page tests share and modify.
 */
#include "ratings/html_report.h"

#include <gtest/gtest.h>

namespace grv {
namespace {

std::vector<std::string> Lines_Of(const std::string& page)
{
    // Every line ends with CR LF, and no bare LF or CR appears elsewhere.
    std::vector<std::string> lines;
    // start steps past each CR LF. A last piece without one is reported as a failure and still
    // kept, so the line comparison shows it.
    std::size_t start = 0;
    while (start < page.size()) {
        const std::size_t end = page.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "the page does not end with CR LF";
            lines.push_back(page.substr(start));
            break;
        }
        const std::string line = page.substr(start, end - start);
        // A CR or LF left inside a line is a bare line end.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

HtmlTable Team_Table()
{
    HtmlTable table;
    // The flag on each column sets centering: the Team column has none, and the others get
    // Align=Center.
    table.Columns.push_back({"Team", false});
    table.Columns.push_back({"Overall", true});
    for (const char* position : {"QB", "RB", "WR", "TE", "OL", "DL", "LB", "DB", "K", "P"})
        table.Columns.push_back({position, true});
    // Each rating becomes a cell, bold where its flag is nonzero. The Overall cell comes first and
    // is never bold. Text fills the team column and sits outside Cells.
    auto row = [](std::string text, std::string overall, std::vector<int> ratings,
                  std::vector<int> bold) {
        HtmlRow r{std::move(text), {{std::move(overall), false}}};
        for (std::size_t i = 0; i < ratings.size(); ++i)
            r.Cells.push_back({std::to_string(ratings[i]), bold[i] != 0});
        return r;
    };
    table.Rows.push_back(row("Buffalo Bills", "63.2", {80, 60, 60, 60, 60, 60, 60, 60, 60, 60},
                             {1, 0, 1, 0, 1, 1, 1, 1, 1, 1}));
    table.Rows.push_back(row("Miami Dolphins", "58.4", {70, 62, 55, 41, 33, 20, 19, 12, 44, 50},
                             {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    return table;
}

TEST(Team_Ratings_Page, IsABareTableWithGreyOddCellsAndRedBoldBest)
{
    // Cells after the team column alternate grey, starting with Overall, so Overall, RB, TE, DL,
    // DB and P are grey. A best cell adds Color=Red and <B> to its font.
    const std::string grey = " bgColor='#f0f0f0'";
    const std::string font = "<FONT Face='Verdana,Arial' Size=2";
    auto plain = [&](bool odd, const char* text) {
        return "<TD Align=Center" + (odd ? grey : "") + ">" + font + ">" + text + "</TD>";
    };
    auto best = [&](bool odd, const char* text) {
        return "<TD Align=Center" + (odd ? grey : "") + ">" + font + " Color=Red><B>" + text +
               "</TD>";
    };
    // The page is the table alone, one line each: the opening tag, a header row on #e0e0e0, one
    // row per team, and the closing tag. The team name gets the font but no alignment.
    const std::vector<std::string> expected = {
        "<TABLE Border=1>",
        "<TR bgColor='#e0e0e0'><TD><B>Team</TD><TD Align=Center><B>Overall</TD>"
        "<TD Align=Center><B>QB</TD><TD Align=Center><B>RB</TD><TD Align=Center><B>WR</TD>"
        "<TD Align=Center><B>TE</TD><TD Align=Center><B>OL</TD><TD Align=Center><B>DL</TD>"
        "<TD Align=Center><B>LB</TD><TD Align=Center><B>DB</TD><TD Align=Center><B>K</TD>"
        "<TD Align=Center><B>P</TD></TR>",
        "<TR><TD><FONT Face='Verdana,Arial' Size=2>Buffalo Bills</TD>" + plain(true, "63.2") +
            best(false, "80") + plain(true, "60") + best(false, "60") + plain(true, "60") +
            best(false, "60") + best(true, "60") + best(false, "60") + best(true, "60") +
            best(false, "60") + best(true, "60") + "</TR>",
        "<TR><TD><FONT Face='Verdana,Arial' Size=2>Miami Dolphins</TD>" + plain(true, "58.4") +
            plain(false, "70") + best(true, "62") + plain(false, "55") + plain(true, "41") +
            plain(false, "33") + plain(true, "20") + plain(false, "19") + plain(true, "12") +
            plain(false, "44") + plain(true, "50") + "</TR>",
        "</TABLE>",
    };
    EXPECT_EQ(Lines_Of(Team_Ratings_Page(Team_Table())), expected);
}

TEST(Team_Ratings_Page, AnEmptyListIsStillATable)
{
    HtmlTable table = Team_Table();
    table.Rows.clear();
    const std::vector<std::string> lines = Lines_Of(Team_Ratings_Page(table));
    // Without rows, the page is still the opening, header and closing lines.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "<TABLE Border=1>");
    EXPECT_EQ(lines.back(), "</TABLE>");
}

TEST(Team_Ratings_Page, WritesTheRowsInTheOrderGiven)
{
    HtmlTable table = Team_Table();
    std::swap(table.Rows[0], table.Rows[1]);
    const std::vector<std::string> lines = Lines_Of(Team_Ratings_Page(table));
    // Rows are written in the order given, not reordered by their values.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[2].find("Miami Dolphins"), std::string::npos);
    EXPECT_NE(lines[3].find("Buffalo Bills"), std::string::npos);
}

HtmlTable Player_Table(std::vector<std::string> ownLabels, int cells)
{
    HtmlTable table;
    table.Columns = {{"#", false}, {"Name", false}, {"Overall", true}};
    // The six columns shared by every position come first, and ownLabels add the position's own
    // columns after them.
    for (const char* label : {"RS", "RP", "MS", "HP", "BB", "AG"})
        table.Columns.push_back({label, true});
    for (std::string& label : ownLabels)
        table.Columns.push_back({std::move(label), true});
    // Text is the number column. Cells hold the name, the overall and further cells valued k * 6,
    // so each row has exactly cells cells. The second row copies the first with a new number and
    // name.
    HtmlRow row{"07", {{"Lee, Ann - xyz", false}, {"81", false}}};
    for (int k = 3; k <= cells; ++k)
        row.Cells.push_back({std::to_string(k * 6), false});
    table.Rows.push_back(row);
    row.Text = "12";
    row.Cells[0].Text = "Kim, Bo - abc";
    table.Rows.push_back(row);
    return table;
}

std::vector<std::string> Player_Page_Start()
{
    // A player page is a full document linked to a stylesheet, and its table opens with the header
    // row's <tr>.
    return {"<html>",
            "<head>",
            "<title>Player Ratings</title>",
            "<link href=\"grvkit.css\" rel=\"stylesheet\" type=\"text/css\">",
            "</head>",
            "<body>",
            "<table border='0' cellspacing='0' cellpadding='0'>",
            "<tr>"};
}

TEST(Player_Ratings_Page, QuarterbacksHaveEveryColumn)
{
    const HtmlTable table = Player_Table({"PS", "PC", "PA", "AR", "CO"}, 13);
    std::vector<std::string> expected = Player_Page_Start();
    // The header row is one line ending with </tr>, while each data cell gets a line of its own.
    // Number and name are not centered; the other cells are.
    expected.push_back("<th>#</th><th>Name</th><th>Overall</th><th>RS</th><th>RP</th><th>MS</th>"
                       "<th>HP</th><th>BB</th><th>AG</th><th>PS</th><th>PC</th><th>PA</th>"
                       "<th>AR</th><th>CO</th></tr>");
    for (const auto& [number, name] :
         {std::pair{"07", "Lee, Ann - xyz"}, {"12", "Kim, Bo - abc"}}) {
        expected.push_back("<tr>");
        expected.push_back(std::string("<td>") + number + "</td>");
        expected.push_back(std::string("<td>") + name + "</td>");
        expected.push_back("<td align='center'>81</td>");
        for (int k = 3; k <= 13; ++k)
            expected.push_back("<td align='center'>" + std::to_string(k * 6) + "</td>");
        expected.push_back("</tr>");
    }
    for (const char* line : {"</table>", "</body>", "</html>"})
        expected.push_back(line);
    EXPECT_EQ(Lines_Of(Player_Ratings_Page(table)), expected);
}

TEST(Player_Ratings_Page, OffensiveLinemenHaveFiveEmptyHeadersAndEightFurtherCells)
{
    // Five empty labels still make five empty headers. The rows hold only their eight cells, and
    // nothing pads them out to the thirteen columns after the number.
    const HtmlTable table = Player_Table({"", "", "", "", ""}, 8);
    std::vector<std::string> expected = Player_Page_Start();
    expected.push_back("<th>#</th><th>Name</th><th>Overall</th><th>RS</th><th>RP</th><th>MS</th>"
                       "<th>HP</th><th>BB</th><th>AG</th><th></th><th></th><th></th><th></th>"
                       "<th></th></tr>");
    for (const auto& [number, name] :
         {std::pair{"07", "Lee, Ann - xyz"}, {"12", "Kim, Bo - abc"}}) {
        expected.push_back("<tr>");
        expected.push_back(std::string("<td>") + number + "</td>");
        expected.push_back(std::string("<td>") + name + "</td>");
        expected.push_back("<td align='center'>81</td>");
        for (int k = 3; k <= 8; ++k)
            expected.push_back("<td align='center'>" + std::to_string(k * 6) + "</td>");
        expected.push_back("</tr>");
    }
    for (const char* line : {"</table>", "</body>", "</html>"})
        expected.push_back(line);
    EXPECT_EQ(Lines_Of(Player_Ratings_Page(table)), expected);
}

TEST(Html_Escape, ReplacesWhatMarkupWouldReadAndKeepsEveryOtherByte)
{
    // Only the five markup characters are replaced. An & inside an entity already written is
    // replaced too, so "&amp;" becomes "&amp;amp;".
    EXPECT_EQ(Html_Escape("Tom & Jerry <b>\"x\" 'y'</b>"),
              "Tom &amp; Jerry &lt;b&gt;&quot;x&quot; &#39;y&#39;&lt;/b&gt;");
    EXPECT_EQ(Html_Escape("&amp;"), "&amp;amp;");
    // Code-page letters stay single bytes.
    EXPECT_EQ(Html_Escape("M\xFC"
                          "ller \x8A\x81"),
              "M\xFC"
              "ller \x8A\x81");
    EXPECT_EQ(Html_Escape(""), "");
}

TEST(Html_Pages, EscapeTheTextsTakenFromTheList)
{
    HtmlTable teams = Team_Table();
    // Both the team column text and a cell text pass through Html_Escape.
    teams.Rows[0].Text = "A&M <Aggies>";
    teams.Rows[0].Cells[1].Text = "<8";
    const std::vector<std::string> team = Lines_Of(Team_Ratings_Page(teams));
    EXPECT_EQ(
        team[2].rfind("<TR><TD><FONT Face='Verdana,Arial' Size=2>A&amp;M &lt;Aggies&gt;</TD>", 0),
        0u)
        << team[2];
    EXPECT_NE(team[2].find(" Color=Red><B>&lt;8</TD>"), std::string::npos) << team[2];

    HtmlTable players = Player_Table({"", "", "", "", ""}, 8);
    players.Columns[1].Header = "Name & Team";
    players.Rows[0].Text = "<7";
    players.Rows[0].Cells[0].Text = "O'Neil, Ed - \"a\"";
    const std::vector<std::string> player = Lines_Of(Player_Ratings_Page(players));
    // After the eight fixed opening lines, index 8 is the header row, index 9 the row's <tr>, and
    // 10 and 11 the first row's number and name.
    EXPECT_NE(player[8].find("<th>Name &amp; Team</th>"), std::string::npos);
    EXPECT_EQ(player[10], "<td>&lt;7</td>");
    EXPECT_EQ(player[11], "<td>O&#39;Neil, Ed - &quot;a&quot;</td>");
}

TEST(Html_Pages, KeepCodePageBytesAsTheyAre)
{
    HtmlTable players = Player_Table({"", "", "", "", ""}, 8);
    players.Rows[0].Cells[0].Text = "Sch\xF6n, J\xFCrgen - m\xFC";
    const std::string page = Player_Ratings_Page(players);
    // Bytes above 127 are written unchanged, followed by CR LF.
    EXPECT_NE(page.find("<td>Sch\xF6n, J\xFCrgen - m\xFC</td>\r\n"), std::string::npos);
}

// Only what a file begins with makes it a page: files of other kinds may hold
// an html or table element further on, and must be asked about.
TEST(Is_Html_Page, TakesAFileForAPageOnlyWhenItBeginsWithAnHtmlOpening)
{
    // The comment runs past HtmlPageSniffBytes, so its end is never seen within the bytes read.
    const std::string longComment = "<!-- <html> " + std::string(HtmlPageSniffBytes, 'x');
    // The comment closes just in time, but the tag it leaves is cut off.
    const std::string tagCut = "<!--" + std::string(HtmlPageSniffBytes - 9, 'x') + "--><html>";
    // tagCut holds 4 + (HtmlPageSniffBytes - 9) + 3 bytes before "<html", which puts the tag two
    // bytes before the limit, so only "<h" is read.
    ASSERT_EQ(tagCut.find("<html"), HtmlPageSniffBytes - 2);
    struct Case
    {
        const char* Name;
        std::string Start;
        // Page is the expected answer for a file that starts with Start.
        bool Page;
    };
    // A page may begin with a byte order mark, blanks (space, tab, CR, LF, form feed) and complete
    // comments, all within the bytes read. Next comes <html or <table in any case, optionally
    // after <!doctype html>, with the name ending in a blank, '>' or '/'. A name at the very end,
    // as in "<html", a longer name such as "htmlx", a doctype naming anything else, or any other
    // first tag or text is refused. The generated pages themselves pass.
    const Case cases[] = {
        {"XML with a table element",
         "<?xml version=\"1.0\"?><league><table name=\"east\"><team>BUF</team></table></league>",
         false},
        {"SVG embedding html",
         "<svg xmlns=\"http://www.w3.org/2000/svg\"><foreignObject width=\"9\" height=\"9\">"
         "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>x</body></html></foreignObject></svg>",
         false},
        {"Markdown after a comment",
         "<!-- draft -->\n# Standings\n\n<table><tr><td>1</td></tr></table>\n", false},
        {"<htmlx>", "<htmlx>\n<body>", false},
        {"<tables>", "<tables>\n<tr>", false},
        {"<!doctype htmlx>", "<!doctype htmlx>\n<html>", false},
        {"a tag name alone", "<html", false},
        {"comment not closed within the sniff", longComment + " -->\n<html>", false},
        {"<html after a KiB of comment",
         "<!--" + std::string(HtmlPageSniffBytes, 'x') + "-->\n<html>\n", false},
        {"opening tag cut by the sniff", tagCut, false},
        {"empty", "", false},
        {"blanks only", "\xEF\xBB\xBF \r\n", false},
        {"ordinary page", "<!DOCTYPE html>\n<html>\n<body>\n</body>\n</html>\n", true},
        {"page after BOM, blanks, one comment",
         "\xEF\xBB\xBF \t\r\n\f<!-- made by hand -->\r\n<html lang=\"en\">", true},
        {"page after two comments", "<!-- one --> \n<!-- two <html> --><!DOCTYPE html>\n<html>",
         true},
        {"empty comment", "<!----><table>", true},
        {"lower case", "<!doctype html><html><body>", true},
        {"upper case", "<HTML>\r\n<BODY>", true},
        {"mixed case", "<!DocType HTML>\r\n<Html>", true},
        {"table tag followed by a slash", "<Table/>", true},
        {"html tag followed by a tab", "<html\tlang=en>", true},
        {"team page", Team_Ratings_Page(Team_Table()), true},
        {"player page", Player_Ratings_Page(Player_Table({"", "", "", "", ""}, 8)), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Is_Html_Page(c.Start), c.Page) << c.Name;
}

} // namespace
} // namespace grv
