#include "app/check/Check.h"

#include <stdexcept>

#include "app/Registration.h"
#include "app/check/CheckContext.h"
#include "app/check/GuideWalk.h"
#include "app/check/ReportPrinter.h"
#include "app/check/SettingsCheck.h"

namespace guide {

int runCheck(const std::filesystem::path& contentDir, const std::filesystem::path& appResources, bool json,
             std::ostream& out) {
  if (!std::filesystem::is_directory(contentDir)) throw std::runtime_error("no folder " + contentDir.string());
  // Stages are read as the app reads them, so every component type must be known.
  registerComponents();
  check::CheckContext context(contentDir, appResources);
  check::SettingsFacts settings = check::checkSettings(context);
  check::GuideWalk(context, std::move(settings)).run();
  const auto findings = context.report().findings();
  if (json) {
    check::printJson(findings, out);
  } else {
    check::printText(findings, out);
  }
  return context.report().hasErrors() ? 1 : 0;
}

}  // namespace guide
