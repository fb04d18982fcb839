// JSON for programs: one array, an object a file.
#include "report_writer.h"

#include "json_path.h"
#include "standard_output.h"

#include <nlohmann/json.hpp>

namespace {

class JsonWriter : public ReportWriter {
public:
    void write(const FileReport &report) override
    {
        nlohmann::ordered_json entry;
        putPath(entry, report.path);
        if (!report.error.empty()) {
            entry["error"] = report.error;
        } else {
            for (const ReportNumber &number : report.numbers)
                entry[number.key] = number.value;
            if (report.listsFrames)
                entry["offsets"] = std::vector<std::uint32_t>(report.frames, report.frames + report.frameCount);
        }
        documents_.push_back(std::move(entry));
    }

    void finish() override { printOut(jsonText(documents_)); }

private:
    nlohmann::ordered_json documents_ = nlohmann::ordered_json::array();
};

} // namespace

std::unique_ptr<ReportWriter> makeJsonWriter()
{
    return std::make_unique<JsonWriter>();
}
