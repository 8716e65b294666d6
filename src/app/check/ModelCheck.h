#pragma once
#include <string>

#include "app/check/CheckContext.h"

namespace guide::check {

// Reads the model at the resource path as the model viewer would and reports, at the model's
// file, why it cannot be shown (an error) or what of it is left out (warnings).
void checkModel(CheckContext& context, const std::string& path);

}  // namespace guide::check
