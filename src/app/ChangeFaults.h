#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/io/FileAssets.h"
#include "platform/io/ResourceStore.h"

namespace guide {

// What the live reload tells an author about a file that changed, in the words of `guide check`:
// one line, "file:line:col: what" where the fault has a place. Files are shown relative to the
// content folder when they are inside it.

// Why the changed resource cannot be used as it now stands; none when it reads. A stage or a
// template is forgotten by the assets and parsed anew; a picture is decoded; a model is read.
std::optional<std::string> changeFault(const engine::ResourceId& changed, engine::FileAssets& assets,
                                       const engine::ResourceStore& store, const std::filesystem::path& content);

// Why the screen showing could not be built again from its document as it now stands (missing in
// every language, or not reading as the screen's kind); none when it can, or when the screen
// reads no document.
std::optional<std::string> screenDocumentFault(const engine::ResourceStore& store, const std::filesystem::path& content);

}  // namespace guide
