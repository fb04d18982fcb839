#include "catalogue_page.h"

#include "analysis/counted.h"
#include "analysis/duration_text.h"
#include "cli/batch/file_checks.h"
#include "cli/batch/relative_path.h"
#include "platform/utf8_text.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>
#include <string_view>

namespace {

// Every byte but letters, digits, '-', '.', '_', '~' and '/' as %XX: a
// name that is not UTF-8 still names its file.
std::string percentEncoded(const std::string &path)
{
    std::string encoded;
    for (const unsigned char c : path) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
            || c == '_' || c == '~' || c == '/') {
            encoded += static_cast<char>(c);
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            encoded += escape;
        }
    }
    return encoded;
}

// A name as the page shows it: a line may break after any '/' first, and
// anywhere in a part too long for its column (the style sheet allows that).
// Bytes from an old disc that are not UTF-8 read as Windows-1252, and
// control characters shown as their pictures, underlined with dots, their
// exact bytes in the title.
std::string nameHtml(const std::string &path)
{
    const auto mark = [](const std::string &shown, const std::string &bytes, NameBytes read) {
        return "<span class=\"read\" title=\"bytes " + bytes
             + (read == NameBytes::Control ? ", control characters" : ", read as Windows-1252") + "\">" + shown
             + "</span>";
    };
    std::string html;
    bool inTag = false; // '<' in a name is "&lt;": one here starts the mark's own tag
    for (const char c : xmlEscapedName(path, mark)) {
        inTag = c == '<' || (inTag && c != '>');
        html += c;
        if (c == '/' && !inTag)
            html += "<wbr>";
    }
    return html;
}

// A problem's code as a class name; codes are words of letters and '-', and
// anything else is left out rather than let into the style sheet.
std::string classOf(const std::string &code)
{
    std::string name = "code-";
    for (const char c : code)
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')
            name += c;
    return name;
}

// The roles say "table" to a screen reader whatever the style sheet draws.
std::string cell(const std::string &sortKey, const std::string &html, const char *kind = nullptr)
{
    return std::string("<td role=\"cell\"") + (kind ? std::string(" class=\"") + kind + "\"" : "") + " data-sort=\""
         + xmlEscaped(sortKey) + "\">" + html + "</td>";
}

// A digest shows its first 12 digits and an ellipsis; the rest is in the
// element, clipped out of sight but not out of the text (as a text for
// screen readers alone is), so that a click selects the whole value and a
// copy takes it whole. Its title shows it whole too.
std::string digestCell(const std::string &hex)
{
    constexpr std::size_t Shown = 12;
    const std::string rest = hex.size() > Shown ? hex.substr(Shown) : "";
    return cell(hex, "<code class=\"digest\" title=\"" + hex + "\">" + hex.substr(0, Shown) + "<span class=\"rest\">"
                         + rest + "</span></code>",
                "digest");
}

std::string blankCell()
{
    return cell("-1", "\xE2\x80\x94", "number"); // an em dash where the file has no such number
}

std::size_t codePoints(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The room of a header's longest word in digits (ch) of the rows' font. Its
// letters are bold, and a bold letter is up to about 1.1 digits wide in the
// common fonts: each is given 1.2, so that the word fits in any of them.
std::string headerWordWidth(std::string_view label)
{
    std::size_t longest = 0;
    for (std::size_t start = 0; start <= label.size();) {
        const std::size_t end = std::min(label.find(' ', start), label.size());
        longest = std::max(longest, codePoints(label.substr(start, end - start)));
        start = end + 1;
    }
    const std::size_t tenths = longest * 12;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "ch";
}

// The table's columns, in order. The name and the verdict share the width the
// others leave, three to one, each at least as wide as the style sheet asks of
// its cells; a number column is as wide as its widest value or the longest
// word of its header, whichever is wider, as a table would make it. (A sort's
// arrow takes a line of its own where it does not fit beside the word.)
constexpr PageColumn Columns[] = {
    {"Name", "text", PageColumn::Text, "minmax(calc(12em + 2 * var(--cell-padding)), 3fr)"},
    {"Size", "number", PageColumn::Number, nullptr},
    {"Width \xC3\x97 height", "number", PageColumn::Number, nullptr},
    {"Frames announced", "number", PageColumn::Number, nullptr},
    {"Frames listed", "number", PageColumn::Number, nullptr},
    {"Markers found", "number", PageColumn::Number, nullptr},
    {"Duration", "number", PageColumn::Number, nullptr},
    {"Verdict", "number", PageColumn::Text, "minmax(calc(14em + 2 * var(--cell-padding)), 1fr)"},
    {"Picture", nullptr, PageColumn::Picture, nullptr},
};

enum NumberColumn : std::size_t {
    SizeColumn = 1,
    DimensionsColumn,
    AnnouncedColumn,
    ListedColumn,
    MarkersColumn,
    DurationColumn,
    VerdictColumn, // where a digest's column goes, when there is one
};

// A row's cells are written in the table's order: each place named above
// must be its column's.
constexpr bool heads(std::size_t column, std::string_view label)
{
    return Columns[column].label == label;
}
static_assert(heads(SizeColumn, "Size") && heads(DimensionsColumn, "Width \xC3\x97 height")
              && heads(AnnouncedColumn, "Frames announced") && heads(ListedColumn, "Frames listed")
              && heads(MarkersColumn, "Markers found") && heads(DurationColumn, "Duration")
              && heads(VerdictColumn, "Verdict"));

// Rows come in blocks, each a box the browser may skip laying out while it
// is off the screen: a sort then lays out again only the blocks in view.
// Until a block is drawn it is taken to be as tall as its rows with pictures.
constexpr std::size_t RowsPerBlock = 50;
constexpr int RowHeightGuess = 51; // px
constexpr const char *BlockStart = "<tbody role=\"rowgroup\">\n";

// The table is drawn as a grid a row, not laid out as a table: a row is then
// a box of its own, and so is a block of rows, which the browser may skip
// while it is off the screen (it skips no part of a table). A block clips
// what reaches past it, so the table is never narrower than its columns: in
// a narrower window the page scrolls sideways, rows and header together.
constexpr const char *Style = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>Catalogue</title>
<style>
body { font-family: sans-serif; margin: 1.5em; }
#files, #files thead, #files tbody { display: block; }
#files { --cell-padding: 0.6em; min-width: min-content; }
#files tbody { content-visibility: auto; }
#files tr { display: grid; align-items: center; border-bottom: 1px solid #ccc; }
#files thead tr { background: #eee; }
th, td { padding: 0.3em var(--cell-padding); text-align: left; }
.number { text-align: right; }
td.number { white-space: nowrap; }
td.name, td.verdict { overflow-wrap: anywhere; }
/* A name shows each of its spaces. */
td.name, #unread li { white-space: pre-wrap; }
th button { font: inherit; font-weight: bold; color: inherit; background: none; border: none; padding: 0; cursor: pointer; text-align: inherit; }
th button:focus-visible { outline: 2px solid #3465a4; outline-offset: 2px; }
th[aria-sort="ascending"] button::after { content: " \25B2"; }
th[aria-sort="descending"] button::after { content: " \25BC"; }
.problem { color: #a40000; }
code.digest { white-space: nowrap; user-select: all; }
code.digest .rest { position: absolute; width: 1px; height: 1px; overflow: hidden; clip-path: inset(50%); }
code.digest::after { content: "\2026"; }
.read { text-decoration: underline dotted; }
svg { display: block; }
#summary a { white-space: nowrap; }
)";

// Sorting where scripts run: each sortable header becomes a button, which
// Tab reaches and Enter or Space presses; a press sorts by that column, a
// second the other way. Without scripts the rows stay in the order given.
constexpr const char *PageEnd = R"(<script>
var collator = new Intl.Collator();
document.querySelectorAll("#files th[data-sort-as]").forEach(function (header) {
  var column = header.cellIndex;
  var numeric = header.getAttribute("data-sort-as") === "number";
  var button = document.createElement("button");
  button.type = "button";
  button.textContent = header.textContent;
  header.textContent = "";
  header.appendChild(button);
  button.addEventListener("click", function () {
    // Each row's key read once, one collator; the sorted rows are dealt back
    // into the blocks, each keeping its count, so that the blocks off the
    // screen are not laid out again.
    var blocks = Array.prototype.slice.call(document.getElementById("files").tBodies);
    var down = header.getAttribute("aria-sort") === "ascending";
    var keyed = [];
    blocks.forEach(function (block) {
      Array.prototype.forEach.call(block.rows, function (row) {
        var text = row.cells[column].getAttribute("data-sort");
        keyed.push({ row: row, key: numeric ? parseFloat(text) : text, index: keyed.length });
      });
    });
    keyed.sort(function (a, b) {
      var order = numeric ? a.key - b.key : collator.compare(a.key, b.key);
      return (down ? -order : order) || a.index - b.index;
    });
    document.querySelectorAll("#files th").forEach(function (h) { h.removeAttribute("aria-sort"); });
    header.setAttribute("aria-sort", down ? "descending" : "ascending");
    var counts = blocks.map(function (block) { return block.rows.length; });
    var next = 0;
    blocks.forEach(function (block, i) {
      var rows = keyed.slice(next, next += counts[i]).map(function (entry) { return entry.row; });
      block.replaceChildren.apply(block, rows);
    });
  });
});
</script>
</body>
</html>
)";

} // namespace

CataloguePage::CataloguePage(std::string pageFolder, std::string workingFolder, std::string checksum)
    : pageFolder_(std::move(pageFolder)), workingFolder_(std::move(workingFolder)), checksum_(std::move(checksum)),
      columns_(std::begin(Columns), std::end(Columns))
{
    // A digest's column, before the verdict: its 12 digits and an ellipsis.
    if (!checksum_.empty())
        columns_.insert(columns_.begin() + VerdictColumn, {nullptr, "text", PageColumn::Text, "calc(7.5em + 2 * var(--cell-padding))"});
    widest_.resize(columns_.size());
}

// The file's path from the page's folder, so that a collection moved with
// its page keeps its links.
std::string CataloguePage::linkTo(const std::string &file) const
{
    return percentEncoded(relativePath(file, pageFolder_, workingFolder_));
}

void CataloguePage::add(const FileCheck &check)
{
    if (check.unread) {
        ++unreadCount_;
        const Problem &finding = check.problems.front();
        unread_ += "<li title=\"" + xmlEscaped(finding.code) + "\">" + nameHtml(check.path) + ": " + xmlEscaped(finding.text())
                 + "</li>\n";
        return;
    }
    if (files_ > 0 && files_ % RowsPerBlock == 0)
        rows_ += std::string("</tbody>\n") + BlockStart;
    ++files_;
    withProblems_ += !check.problems.empty();
    std::set<std::string> codes;
    std::string classes;
    std::string verdict = check.problems.empty() ? "ok" : "";
    for (const Problem &problem : check.problems) {
        if (codes.insert(problem.code).second) {
            classes += (classes.empty() ? "" : " ") + classOf(problem.code);
            ++filesWithCode_[problem.code];
        }
        verdict += "<div class=\"problem\" title=\"" + xmlEscaped(problem.code) + "\">" + xmlEscaped(problem.text()) + "</div>";
    }
    std::string row = classes.empty() ? "<tr role=\"row\">" : "<tr role=\"row\" class=\"" + classes + "\">";
    row += cell(withInvalidBytesReplaced(check.path),
                "<a href=\"" + xmlEscaped(linkTo(check.path)) + "\">" + nameHtml(check.path) + "</a>", "name");
    row += check.size ? numberCell(SizeColumn, *check.size) : blankCell();
    if (check.loaded) {
        row += numberCell(DimensionsColumn, std::to_string(std::uint64_t{check.width} * 65536u + check.height),
                          std::to_string(check.width) + " \xC3\x97 " + std::to_string(check.height));
        row += numberCell(AnnouncedColumn, check.framesAnnounced);
        row += numberCell(ListedColumn, check.framesListed);
        row += numberCell(MarkersColumn, check.markersFound);
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.3f", check.durationSeconds);
        row += numberCell(DurationColumn, seconds, durationText(check.durationSeconds));
    } else {
        row += blankCell() + blankCell() + blankCell() + blankCell() + blankCell();
    }
    if (!checksum_.empty())
        row += check.digest.empty() ? cell("", "\xE2\x80\x94", "digest") : digestCell(check.digest);
    row += cell(std::to_string(check.problems.size()), verdict, "verdict");
    row += cell("", check.picture);
    rows_ += row + "</tr>\n";
}

// A number's cell; its column is made wide enough to hold it.
std::string CataloguePage::numberCell(std::size_t column, const std::string &sortKey, const std::string &text)
{
    widest_[column] = std::max(widest_[column], codePoints(text));
    return cell(sortKey, text, "number");
}

std::string CataloguePage::numberCell(std::size_t column, std::uint64_t value)
{
    return numberCell(column, std::to_string(value), std::to_string(value));
}

// The columns as the style sheet draws them: a number column's room is
// counted in digits (ch) of its widest value.
std::string CataloguePage::columnTracks() const
{
    std::string tracks;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const PageColumn &column = columns_[i];
        tracks += i ? " " : "";
        switch (column.kind) {
        case PageColumn::Text:
            tracks += column.width;
            break;
        case PageColumn::Number:
            tracks += "calc(max(" + headerWordWidth(column.label) + ", " + std::to_string(widest_[i])
                    + "ch) + 2 * var(--cell-padding))";
            break;
        case PageColumn::Picture:
            tracks += "calc(" + std::to_string(RowPictureWidth) + "px + 2 * var(--cell-padding))";
            break;
        }
    }
    return tracks;
}

std::vector<std::string> CataloguePage::pieces() const
{
    // The codes, most files first. Each link targets an empty element before
    // the table, and the style sheet hides the other rows while it is the
    // page's target: the filter works without scripts, and Back undoes it.
    std::vector<std::pair<std::string, std::size_t>> codes(filesWithCode_.begin(), filesWithCode_.end());
    std::stable_sort(codes.begin(), codes.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    std::string head = Style;
    head += "#files tr { grid-template-columns: " + columnTracks() + "; }\n";
    head += "#files tbody { contain-intrinsic-block-size: auto " + std::to_string(RowsPerBlock * RowHeightGuess)
          + "px; }\n";
    // The last block holds what is left: guessed as full, it would end the
    // page in blank until it is drawn.
    const std::size_t lastBlockRows = files_ == 0 ? 0 : (files_ - 1) % RowsPerBlock + 1;
    head += "#files tbody:last-of-type { contain-intrinsic-block-size: auto "
          + std::to_string(lastBlockRows * RowHeightGuess) + "px; }\n";
    // A block whose rows are all hidden would keep the height it was drawn
    // at while off the screen: blocks are laid out whole while a code shows.
    if (!codes.empty())
        head += "[id^=\"only-\"]:target ~ #files tbody { content-visibility: visible; }\n";
    for (const auto &[code, files] : codes) {
        const std::string name = classOf(code);
        head += "#only-" + name + ":target ~ #files tbody tr:not(." + name + ") { display: none; }\n";
        head += "#only-" + name + ":target ~ #summary a[href=\"#only-" + name + "\"] { font-weight: bold; }\n";
    }
    head += "</style>\n</head>\n<body>\n";
    head += "<h1>" + counted(files_, "file", "files") + ", " + std::to_string(files_ - withProblems_) + " ok, "
          + std::to_string(withProblems_) + " with problems</h1>\n";
    if (unreadCount_ > 0)
        head += "<section id=\"unread\"><h2>" + unreadCountText(unreadCount_) + "</h2>\n<ul>\n" + unread_
              + "</ul></section>\n";
    for (const auto &code : codes)
        head += "<span id=\"only-" + classOf(code.first) + "\"></span>\n";
    head += "<p id=\"summary\">";
    if (codes.empty()) {
        head += "No problems found.";
    } else {
        head += "Files by problem: ";
        for (const auto &[code, files] : codes)
            head += "<a href=\"#only-" + classOf(code) + "\">" + std::to_string(files) + " " + xmlEscaped(code) + "</a> \xC2\xB7 ";
        head += "<a href=\"#files\">show all</a>";
    }
    head += "</p>\n";
    head += "<table id=\"files\" role=\"table\"><thead role=\"rowgroup\"><tr role=\"row\">";
    for (const PageColumn &column : columns_)
        head += std::string("<th role=\"columnheader\"") + (column.kind == PageColumn::Number ? " class=\"number\"" : "")
              + (column.sortAs ? std::string(" data-sort-as=\"") + column.sortAs + "\"" : "") + ">"
              + xmlEscaped(column.label ? column.label : checksum_) + "</th>";
    head += std::string("</tr></thead>\n") + BlockStart;
    return {head, rows_, "</tbody></table>\n", PageEnd};
}
