// report: one self-contained HTML page, a row a file with check's verdict
// and a small picture, sortable where scripts run.
#include "command_output.h"
#include "commands.h"
#include "file_checks.h"
#include "inspect.h"
#include "analysis/counted.h"
#include "platform/file.h"
#include "platform/path_text.h"
#include "platform/utf8_text.h"
#include "writers/output_guard.h"

#include <cstdio>
#include <vector>

namespace {

std::vector<std::string> partsOf(const std::string &path)
{
    std::vector<std::string> parts;
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        const std::string part = path.substr(at, slash - at);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = slash + 1;
    }
    return parts;
}

// The file's path from the page's folder, so that a collection moved with
// its page keeps its links.
std::string pathFromPage(const std::string &file, const std::string &pageFolder, const std::string &workingFolder)
{
    const std::vector<std::string> target = partsOf(!file.empty() && file.front() == '/' ? file : workingFolder + "/" + file);
    const std::vector<std::string> from = partsOf(pageFolder);
    std::size_t common = 0;
    while (common < from.size() && common + 1 < target.size() && from[common] == target[common])
        ++common;
    std::string relative;
    for (std::size_t i = common; i < from.size(); ++i)
        relative += "../";
    for (std::size_t i = common; i < target.size(); ++i)
        relative += target[i] + (i + 1 < target.size() ? "/" : "");
    return relative;
}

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

std::string cell(const std::string &sortKey, const std::string &html)
{
    return "<td data-sort=\"" + xmlEscaped(sortKey) + "\">" + html + "</td>";
}

std::string rowOf(const FileCheck &check, const std::string &link)
{
    char duration[32];
    std::snprintf(duration, sizeof duration, "%.1f s", check.durationSeconds);
    std::string verdict = check.problems.empty() ? "ok" : "";
    for (const Problem &problem : check.problems)
        verdict += "<div class=\"problem\" title=\"" + xmlEscaped(problem.code) + "\">" + xmlEscaped(problem.text) + "</div>";
    const std::string blank = "\xE2\x80\x94"; // an em dash where a loaded file has a number
    std::string row = "<tr>";
    row += cell(withInvalidBytesReplaced(check.path), "<a href=\"" + xmlEscaped(link) + "\">" + xmlEscaped(check.path) + "</a>");
    row += check.loaded ? cell(std::to_string(check.size), std::to_string(check.size)) : cell("-1", blank);
    row += check.loaded ? cell(std::to_string(check.width * 65536u + check.height),
                               std::to_string(check.width) + " \xC3\x97 " + std::to_string(check.height))
                        : cell("-1", blank);
    row += check.loaded ? cell(std::to_string(check.framesAnnounced), std::to_string(check.framesAnnounced)) : cell("-1", blank);
    row += check.loaded ? cell(std::to_string(check.framesFound), std::to_string(check.framesFound)) : cell("-1", blank);
    row += check.loaded ? cell(duration, duration) : cell("-1", blank);
    row += cell(check.problems.empty() ? "0" : "1", verdict);
    row += cell("", check.picture);
    return row + "</tr>\n";
}

constexpr const char *PageStart = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Catalogue</title>
<style>
body { font-family: sans-serif; margin: 1.5em; }
table { border-collapse: collapse; }
th, td { border-bottom: 1px solid #ccc; padding: 0.3em 0.6em; text-align: left; vertical-align: middle; }
th { background: #eee; }
th[data-numeric] { cursor: pointer; }
th:hover { background: #ddd; }
td.number { text-align: right; }
.problem { color: #a40000; }
svg { display: block; }
</style>
</head>
<body>
)";

// Sorting where scripts run: a click on a header sorts by that column, a
// second click the other way. Without scripts the rows stay in the order given.
constexpr const char *PageEnd = R"(<script>
document.querySelectorAll("#files th").forEach(function (header, column) {
  header.style.cursor = "pointer";
  header.addEventListener("click", function () {
    var body = document.querySelector("#files tbody");
    var rows = Array.prototype.slice.call(body.rows);
    var numeric = header.hasAttribute("data-numeric");
    var down = header.getAttribute("aria-sort") === "ascending";
    rows.sort(function (a, b) {
      var x = a.cells[column].getAttribute("data-sort"), y = b.cells[column].getAttribute("data-sort");
      var order = numeric ? parseFloat(x) - parseFloat(y) : x.localeCompare(y);
      return down ? -order : order;
    });
    document.querySelectorAll("#files th").forEach(function (h) { h.removeAttribute("aria-sort"); });
    header.setAttribute("aria-sort", down ? "descending" : "ascending");
    rows.forEach(function (row) { body.appendChild(row); });
  });
});
</script>
</body>
</html>
)";

} // namespace

int runReport(const std::vector<std::string> &files, const std::string &output, unsigned jobs)
{
    try {
        const std::string pageFolder = resolvedPath(folderOf(output).c_str()).value_or(folderOf(output));
        const std::string workingFolder = resolvedPath(".").value_or(".");
        std::string rows;
        const CheckCounts counts = checkFiles(files, jobs, true, [&](const FileCheck &check) {
            rows += rowOf(check, percentEncoded(pathFromPage(check.path, pageFolder, workingFolder)));
        });
        std::string head = PageStart;
        head += "<h1>" + counted(counts.checked, "file", "files") + ", "
              + std::to_string(counts.checked - counts.withProblems) + " ok, " + std::to_string(counts.withProblems)
              + " with problems</h1>\n";
        head += "<table id=\"files\"><thead><tr><th>Name</th><th data-numeric>Size</th><th data-numeric>Width \xC3\x97 "
                "height</th><th data-numeric>Frames announced</th><th data-numeric>Frames found</th><th "
                "data-numeric>Duration</th><th data-numeric>Verdict</th><th>Picture</th></tr></thead>\n<tbody>\n";
        OutputGuard guard;
        for (const std::string &file : files)
            guard.protect(file);
        return writeCommandOutput(output, {head, rows, "</tbody></table>\n", PageEnd}, guard);
    } catch (...) {
        return reportFailedFile(output);
    }
}
