#include "command_output.h"

#include "diagnostics.h"
#include "inspect.h"
#include "standard_output.h"
#include "platform/file.h"
#include "video/load.h"
#include "writers/output_writer.h"

int writeCommandOutput(const std::string &output, std::string_view contents, const OutputWriter &writer)
{
    return writeCommandOutput(output, std::vector<std::string_view>{contents}, writer);
}

int writeCommandOutput(const std::string &output, const std::vector<std::string_view> &pieces, const OutputWriter &writer)
{
    if (output == StandardInputName) {
        for (std::string_view piece : pieces)
            printOut(piece);
        return 0;
    }
    try {
        writer.write(output, [&](File &file) {
            for (std::string_view piece : pieces)
                file.write(piece.data(), piece.size());
        });
    } catch (const OutputRefused &refused) {
        reportFailure(refused.path(), refused.reason());
        return 1;
    } catch (const AppError &failure) {
        reportFailure(output, commandLineText(failure));
        return 1;
    }
    return 0;
}
