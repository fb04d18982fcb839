#pragma once

#include "analysis/extraction_plan.h"

#include <optional>
#include <string>

// A refusal as extract says it, or "" for none.
inline std::string said(const std::optional<Problem> &refusal)
{
    return refusal ? refusalText(*refusal) : "";
}
