#pragma once
#include <filesystem>
#include <string>
#include <utility>

#include "app/check/Report.h"
#include "platform/io/FileAssets.h"
#include "platform/io/ResourceStore.h"

namespace guide::check {

// The guide being checked: its resource store as the app layers it (the content folder over the
// app's own resources), the stages read from it, and the findings.
class CheckContext {
 public:
  CheckContext(std::filesystem::path contentDir, const std::filesystem::path& appResources)
      : contentDir_(std::move(contentDir)), assets_(store_) {
    store_.addRoot(contentDir_);
    store_.addRoot(appResources);
  }
  CheckContext(const CheckContext&) = delete;
  CheckContext& operator=(const CheckContext&) = delete;

  const std::filesystem::path& contentDir() const { return contentDir_; }
  const engine::ResourceStore& store() const { return store_; }
  engine::FileAssets& assets() { return assets_; }
  Report& report() { return report_; }

  // A file the app will not read, and why ("is a FIFO, not a regular file"), reported at its path.
  void refuse(const std::filesystem::path& file, const std::string& why) {
    report_.error(displayPath(file), 0, 0, "this file " + why + ": the guide does not read it");
  }

  // A file as the author knows it: relative to the content folder when inside it.
  std::string displayPath(const std::filesystem::path& file) const {
    const auto relative = file.lexically_normal().lexically_relative(contentDir_.lexically_normal());
    if (relative.empty() || *relative.begin() == "..") return file.lexically_normal().generic_string();
    return relative.generic_string();
  }

 private:
  std::filesystem::path contentDir_;
  engine::ResourceStore store_;
  engine::FileAssets assets_;
  Report report_;
};

}  // namespace guide::check
