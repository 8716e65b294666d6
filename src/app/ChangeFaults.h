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

// Why a screen of the kind (an action) could not be built from its document as it now stands,
// read as the screen loader reads it in the language, else in the one it falls back to (missing in
// both, refused, or not reading as the kind); none when it can, or when the kind reads no document.
std::optional<std::string> screenDocumentFault(const engine::ResourceStore& store, const std::filesystem::path& content,
                                               const std::string& kind, const std::string& language,
                                               const std::string& name);

}  // namespace guide
