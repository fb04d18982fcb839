#pragma once

#include "report_writer.h"

#include <functional>
#include <string>
#include <vector>

struct LoadedFile;

// info and frames: each file loaded in turn, described by describe and
// written by writer, in the order given. A failure is told on standard
// error, the writer gets the file with its error, and the batch goes on.
// Returns the exit status: 0 when every file loaded, 1 when any failed.
using DescribeFile = std::function<void(const LoadedFile &state, FileReport &report)>;
int forEachFile(const std::vector<std::string> &files, ReportWriter &writer, const DescribeFile &describe);

// The writer for a format; csvColumns are the columns a CSV table has.
std::unique_ptr<ReportWriter> makeReportWriter(TableFormat format, std::size_t files,
                                               std::vector<std::string> csvColumns);
