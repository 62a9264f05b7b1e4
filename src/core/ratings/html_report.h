// The HTML pages of the two rating lists, written from a plain table that
// the window reads off its list as shown: the column headers with their
// alignment, and each row's text and cells with their bold flags. Texts are
// Windows-1252 bytes; the pages are too, with CR LF line ends. The command
// writes them through Write_File_Atomically.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace grv {

struct HtmlColumn
{
    std::string Header;
    bool Centred = false;
};

struct HtmlCell
{
    std::string Text;
    bool Bold = false;
};

struct HtmlRow
{
    std::string Text; // column 1
    // Columns 2, 3, ...: Cells[k - 1] is sub-item k; the vector ends at the
    // row's last cell.
    std::vector<HtmlCell> Cells;
};

struct HtmlTable
{
    std::vector<HtmlColumn> Columns;
    std::vector<HtmlRow> Rows; // in the order the list shows them
};

// "&", "<", ">", '"' and "'" as character references, so that a name from a
// game image or a data file cannot put markup into the page.
std::string Html_Escape(std::string_view text);

// The team ratings list as a bare table: header row grey, every cell after the
// first one per column, grey backgrounds on the odd sub-items, bold ones red.
std::string Team_Ratings_Page(const HtmlTable& table);

// The player ratings list as a whole page linking "grvkit.css": one header
// line of every column, then each row with its cells one to a line.
std::string Player_Ratings_Page(const HtmlTable& table);

// How many bytes of a file Is_Html_Page needs to see.
inline constexpr std::size_t HtmlPageSniffBytes = 1024;

// Whether a file that starts with start is an HTML page: after a byte-order
// mark, blanks and HTML comments, its first HtmlPageSniffBytes bytes begin
// with an HTML document type or an html or table tag, in any case (either page
// this program writes, and the pages other programs write). A comment or
// opening tag that does not end within those bytes is not taken for a page.
bool Is_Html_Page(std::string_view start);

} // namespace grv
