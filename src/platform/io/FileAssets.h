#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/core/World.h"
#include "platform/io/ResourceStore.h"
#include "platform/io/StageFile.h"

namespace engine {

// Stages ("stages/NAME.stage") and templates ("PATH.template") from the resource store. Each file
// is parsed and checked once, then built as often as asked, until it is forgotten. What is handed
// out from the cache is noted with the store as used, with the templates it was made of.
class FileAssets : public AssetSource {
 public:
  explicit FileAssets(const ResourceStore& store) : store_(store) {}

  bool hasStage(std::string_view name) const override;
  void prepareStage(std::string_view name) override { stage(name); }
  void buildStage(World& world, std::string_view name) override;
  DisplayObject& instantiate(World& world, std::string_view path) override;

  const StagePlan& stage(std::string_view name);
  const StagePlan& templateAt(std::string_view path);

  // The stage or template changed on disc: it is parsed again when next asked for, and so is
  // every one that used it. Others are no concern of this.
  void forget(const ResourceId& changed);

 private:
  struct Parsed {
    std::unique_ptr<StagePlan> plan;
    std::vector<ResourceId> parts;  // the templates it used, those they used too
  };
  struct Loading {
    std::string key;
    std::vector<ResourceId> parts;
  };
  const StagePlan& load(std::string_view path, ResourceKind kind);
  // Notes the file and its parts as used, also as parts of the files being parsed around it.
  void reached(const ResourceId& id, const std::vector<ResourceId>& parts);

  const ResourceStore& store_;
  std::map<std::string, Parsed, std::less<>> cache_;
  std::vector<Loading> loading_;  // being parsed, innermost last: a template that uses itself is refused
};

}  // namespace engine
