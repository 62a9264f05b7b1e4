/*
 * Turns an HtmlTable into one of two HTML page texts, and recognises HTML files by their first
 * bytes. PageWriter collects the page in one string: Line writes a whole line, and operator<<
 * writes pieces that End_Line closes with CR LF. Every header, row text and cell text passes
 * through Html_Escape before it is written.
 */
#include "ratings/html_report.h"

#include "model/text.h"

namespace grv {
namespace {

constexpr std::string_view LineEnd = "\r\n";

class PageWriter
{
  public:
    void Line(std::string_view text)
    {
        Page.append(text);
        Page.append(LineEnd);
    }
    // Pieces of one line, ended by End_Line.
    PageWriter& operator<<(std::string_view piece)
    {
        Page.append(piece);
        return *this;
    }
    void End_Line() { Page.append(LineEnd); }

    std::string Page;
};

// Sub-item k is counted from 1. A row with fewer cells than the table has columns gets the static
// empty cell, so the team page still writes a cell for every column.
const HtmlCell& Cell_Of(const HtmlRow& row, std::size_t k)
{
    static const HtmlCell none;
    return k >= 1 && k <= row.Cells.size() ? row.Cells[k - 1] : none;
}

} // namespace

std::string Html_Escape(std::string_view text)
{
    std::string escaped;
    // The input size is a lower bound, since an escaped character only lengthens the result.
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string Team_Ratings_Page(const HtmlTable& table)
{
    PageWriter out;
    out.Line("<TABLE Border=1>");

    out << "<TR bgColor='#e0e0e0'>";
    for (const HtmlColumn& column : table.Columns)
        out << "<TD" << (column.Centred ? " Align=Center" : "") << "><B>"
            << Html_Escape(column.Header) << "</TD>";
    out << "</TR>";
    out.End_Line();

    // FONT and B stay open up to the cell's end, as in the header cells.
    const std::size_t subItems = table.Columns.empty() ? 0 : table.Columns.size() - 1;
    for (const HtmlRow& row : table.Rows) {
        out << "<TR>"
            << "<TD><FONT Face='Verdana,Arial' Size=2>" << Html_Escape(row.Text) << "</TD>";
        for (std::size_t k = 1; k <= subItems; ++k) {
            const HtmlCell& cell = Cell_Of(row, k);
            // Odd sub-items get the grey background: k = 1 and 3 are grey, 2 and 4 are not. A bold
            // cell adds Color=Red and an opening B to its FONT tag.
            out << "<TD Align=Center" << (k % 2 == 1 ? " bgColor='#f0f0f0'" : "")
                << "><FONT Face='Verdana,Arial' Size=2" << (cell.Bold ? " Color=Red><B" : "") << ">"
                << Html_Escape(cell.Text) << "</TD>";
        }
        out << "</TR>";
        out.End_Line();
    }

    out.Line("</TABLE>");
    return out.Page;
}

std::string Player_Ratings_Page(const HtmlTable& table)
{
    PageWriter out;
    out.Line("<html>");
    out.Line("<head>");
    out.Line("<title>Player Ratings</title>");
    out.Line(R"(<link href="grvkit.css" rel="stylesheet" type="text/css">)");
    out.Line("</head>");
    out.Line("<body>");
    out.Line("<table border='0' cellspacing='0' cellpadding='0'>");
    out.Line("<tr>");

    for (const HtmlColumn& column : table.Columns)
        out << "<th>" << Html_Escape(column.Header) << "</th>";
    out << "</tr>";
    out.End_Line();

    for (const HtmlRow& row : table.Rows) {
        out.Line("<tr>");
        out << "<td>" << Html_Escape(row.Text) << "</td>";
        out.End_Line();
        // Columns under an empty header have no cell, and the row ends at its last cell.
        for (std::size_t k = 1; k <= row.Cells.size(); ++k) {
            // Sub-item k sits under column k, because column 0 holds the row text; a row with more
            // cells than columns writes its extra cells uncentred.
            const bool centred = k < table.Columns.size() && table.Columns[k].Centred;
            out << "<td" << (centred ? " align='center'" : "") << ">"
                << Html_Escape(row.Cells[k - 1].Text) << "</td>";
            out.End_Line();
        }
        out.Line("</tr>");
    }

    out.Line("</table>");
    out.Line("</body>");
    out.Line("</html>");
    return out.Page;
}

bool Is_Html_Page(std::string_view start)
{
    // Only what the file begins with counts: XML, SVG or Markdown may hold an
    // html or table element further on.
    constexpr std::string_view blanks = " \t\r\n\f";
    const std::string lower = Lower_Case(start.substr(0, HtmlPageSniffBytes));
    std::string_view text = lower;
    // A UTF-8 byte-order mark before the markup is skipped.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // Each pass drops leading blanks and then one whole comment if one starts there. Text that is
    // all blanks, or a comment whose close is not within the sniffed bytes, is no page.
    for (;;) {
        const std::size_t first = text.find_first_not_of(blanks);
        if (first == std::string_view::npos)
            return false;
        text.remove_prefix(first);
        if (!text.starts_with("<!--"))
            break;
        const std::size_t close = text.find("-->", 4);
        if (close == std::string_view::npos)
            return false;
        text.remove_prefix(close + 3);
    }
    struct Opening
    {
        std::string_view Tag;
        std::string_view Ends; // what may follow the name, so "<tables>" is no table
    };
    constexpr Opening openings[] = {
        {"<!doctype html", " \t\r\n\f>"}, {"<html", " \t\r\n\f>/"}, {"<table", " \t\r\n\f>/"}};
    for (const Opening& opening : openings)
        if (text.size() > opening.Tag.size() && text.starts_with(opening.Tag) &&
            opening.Ends.find(text[opening.Tag.size()]) != std::string_view::npos)
            return true;
    return false;
}

} // namespace grv
