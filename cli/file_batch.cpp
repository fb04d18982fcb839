#include "file_batch.h"

#include "diagnostics.h"
#include "inspect.h"
#include "video/loaded_file.h"

int forEachFile(const std::vector<std::string> &files, ReportWriter &writer, const DescribeFile &describe)
{
    LoadedFile state; // one buffer for the whole batch
    ProgressLine progress(files.size(), true);
    int status = 0;
    for (const std::string &path : files) {
        FileReport report;
        report.path = path;
        const LoadResult loaded = loadForCommandLine(state, path, {}, files.size() == 1);
        progress.advance(path);
        if (!loaded.accepted())
            report.error = commandLineText(loaded);
        try {
            if (report.error.empty()) {
                describe(state, report);
                writer.write(report);
            }
        } catch (...) {
            // Whole or not at all: nothing of a result that failed is out.
            report = FileReport();
            report.path = path;
            report.error = failureText(std::current_exception());
        }
        if (!report.error.empty()) {
            reportFailure(path, report.error);
            status = 1;
            writer.write(report);
        }
    }
    progress.finish();
    writer.finish();
    return status;
}

std::unique_ptr<ReportWriter> makeReportWriter(TableFormat format, std::size_t files,
                                               std::vector<std::string> csvColumns)
{
    switch (format) {
    case TableFormat::Json: return makeJsonWriter(false);
    case TableFormat::JsonLines: return makeJsonWriter(true);
    case TableFormat::Csv: return makeCsvWriter(std::move(csvColumns));
    case TableFormat::Text: break;
    }
    return makeTextWriter(files > 1);
}
