#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/core/World.h"
#include "platform/io/ResourceStore.h"
#include "platform/io/StageFile.h"

namespace engine {

// Stages ("stages/NAME.stage") and templates ("PATH.template") from the resource store. Each file
// is parsed and checked once, then built as often as asked.
class FileAssets : public AssetSource {
 public:
  explicit FileAssets(const ResourceStore& store) : store_(store) {}

  bool hasStage(std::string_view name) const override;
  void prepareStage(std::string_view name) override { stage(name); }
  void buildStage(World& world, std::string_view name) override;
  DisplayObject& instantiate(World& world, std::string_view path) override;

  const StageSpec& stage(std::string_view name);
  const StageSpec& templateAt(std::string_view path);

 private:
  const StageSpec& load(std::string_view path, ResourceKind kind);

  const ResourceStore& store_;
  std::map<std::string, std::unique_ptr<StageSpec>, std::less<>> cache_;
  std::vector<std::string> loading_;  // templates being parsed, to refuse a template that uses itself
};

}  // namespace engine
