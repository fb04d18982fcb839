#include "command_output.h"

#include "diagnostics.h"
#include "inspect.h"
#include "standard_output.h"
#include "video/load.h"
#include "writers/output_guard.h"

int writeCommandOutput(const std::string &output, std::string_view contents, const OutputGuard &guard)
{
    if (output == StandardInputName) {
        printOut(contents);
        return 0;
    }
    try {
        guard.write(output, contents);
    } catch (const OutputRefused &refused) {
        reportFailure(refused.path(), refused.reason());
        return 1;
    } catch (const AppError &failure) {
        reportFailure(output, commandLineText(failure));
        return 1;
    }
    return 0;
}
