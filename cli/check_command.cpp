// check: what is wrong with each file, one line a problem, or "ok".
#include "commands.h"
#include "diagnostics.h"
#include "file_checks.h"
#include "json_path.h"
#include "json_records.h"
#include "report_writer.h"
#include "standard_output.h"
#include "text_escape.h"
#include "platform/standard_streams.h"

#include <nlohmann/json.hpp>


#include <unistd.h>

int runCheck(const std::vector<RunInput> &files, TableFormat format, unsigned jobs)
{
    const bool terminal = isTerminal(STDOUT_FILENO);
    JsonRecords records(format == TableFormat::JsonLines);
    const bool json = format == TableFormat::Json || format == TableFormat::JsonLines;
    const bool csv = format == TableFormat::Csv;
    if (csv)
        printOut("path,code,text\n");
    const CheckCounts counts = checkFiles(files, jobs, false, [&](const FileCheck &check) {
        if (json) {
            nlohmann::ordered_json entry;
            putPath(entry, check.path);
            entry["problems"] = nlohmann::ordered_json::array();
            for (const Problem &problem : check.problems)
                entry["problems"].push_back({{"code", problem.code}, {"text", problem.text()}});
            records.add(entry);
            return;
        }
        if (csv) {
            const std::string path = csvField(check.path);
            std::string rows = check.problems.empty() ? path + ",,ok\n" : "";
            for (const Problem &problem : check.problems)
                rows += path + "," + csvField(problem.code) + "," + csvField(problem.text()) + "\n";
            printOut(rows);
            return;
        }
        const std::string name = shownName(check.path, terminal);
        std::string lines = check.problems.empty() ? name + ": ok\n" : "";
        for (const Problem &problem : check.problems)
            lines += name + ": " + problem.text() + "\n";
        printOut(lines);
    });
    if (json)
        records.finish();
    const std::string unread = counts.unread > 0 ? ", " + unreadCountText(counts.unread) : "";
    if (counts.checked == 0 && counts.unread == 0)
        reportSummary("0 files");
    else if (counts.checked + counts.unread > 1)
        reportSummary(std::to_string(counts.checked - counts.withProblems) + " ok, "
                      + std::to_string(counts.withProblems) + " with problems" + unread);
    return counts.withProblems + counts.unread > 0 ? 1 : 0;
}
