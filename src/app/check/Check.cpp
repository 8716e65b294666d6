/*
 * Runs the two reports on a guide, one of its faults and one of its translation coverage. Both
 * first make sure that the folder exists and the component types are registered, then read the
 * settings, whose facts the walk over the screens needs. The context holds the store and collects
 * the findings, and the screens the walk has read feed the last step.
 */
#include "app/check/Check.h"

#include <stdexcept>

#include "app/Registration.h"
#include "app/check/CheckContext.h"
#include "app/check/Coverage.h"
#include "app/check/CoveragePrinter.h"
#include "app/check/GuideWalk.h"
#include "app/check/ReportPrinter.h"
#include "app/check/SettingsCheck.h"
#include "app/check/BuiltScreens.h"

namespace guide {

namespace {

void needFolder(const std::filesystem::path& contentDir) {
  if (!std::filesystem::is_directory(contentDir)) throw std::runtime_error("no folder " + contentDir.string());
  // Stages are read as the app reads them, so every component type must be known.
  registerComponents();
}

}  // namespace

int runCheck(const std::filesystem::path& contentDir, const std::filesystem::path& appResources, bool json,
             std::ostream& out) {
  needFolder(contentDir);
  check::CheckContext context(contentDir, appResources);
  check::GuideWalk walk(context, check::checkSettings(context));
  walk.run();
  // Works on the screens that run() has read, and adds findings of its own, so it stands between
  // the walk and the collecting of findings.
  check::checkBuiltScreens(context, walk.screens());
  const auto findings = context.report().findings();
  if (json) {
    check::printJson(findings, out);
  } else {
    check::printText(findings, out);
  }
  return context.report().hasErrors() ? 1 : 0;
}

int runCoverage(const std::filesystem::path& contentDir, const std::filesystem::path& appResources, bool json,
                std::ostream& out) {
  needFolder(contentDir);
  check::CheckContext context(contentDir, appResources);
  check::SettingsFacts settings = check::checkSettings(context);
  // Copied out because settings is moved into the walk next.
  const std::string defaultLanguage = settings.fallbackLanguage;
  check::GuideWalk walk(context, std::move(settings));
  walk.run();
  const check::Coverage coverage =
      check::measureCoverage(context.store(), contentDir, walk.languages(), defaultLanguage, walk.screens());
  if (json) {
    check::printCoverageJson(coverage, out);
  } else {
    check::printCoverageText(coverage, out);
  }
  return 0;
}

}  // namespace guide
