// check: what is wrong with each file, one line a problem, or "ok".
#include "commands.h"
#include "file_checks.h"
#include "json_path.h"
#include "standard_output.h"
#include "text_escape.h"
#include "platform/standard_streams.h"

#include <nlohmann/json.hpp>

#include <cstdio>

#include <unistd.h>

int runCheck(const std::vector<std::string> &files, TableFormat format, unsigned jobs)
{
    const bool terminal = isTerminal(STDOUT_FILENO);
    nlohmann::ordered_json documents = nlohmann::ordered_json::array();
    const std::size_t withProblems = checkFiles(files, jobs, false, [&](const FileCheck &check) {
        if (format == TableFormat::Json) {
            nlohmann::ordered_json entry;
            putPath(entry, check.path);
            entry["problems"] = nlohmann::ordered_json::array();
            for (const Problem &problem : check.problems)
                entry["problems"].push_back({{"code", problem.code}, {"text", problem.text}});
            documents.push_back(std::move(entry));
            return;
        }
        const std::string name = shownName(check.path, terminal);
        if (check.problems.empty())
            printOut(name + ": ok\n");
        for (const Problem &problem : check.problems)
            printOut(name + ": " + problem.text + "\n");
    });
    if (format == TableFormat::Json)
        printOut(jsonText(documents));
    if (files.size() > 1)
        std::fprintf(stderr, "%zu ok, %zu with problems\n", files.size() - withProblems, withProblems);
    return withProblems > 0 ? 1 : 0;
}
