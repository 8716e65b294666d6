/*
 * Wraps one optional Model record, none until a model is set.
 */
#pragma once

#include "documents/entities/Model.h"

#include <optional>

namespace Assets::Scripts::Entities::Body {

struct ModelBody {
    std::optional<Entities::Model> model;
};

}  // namespace Assets::Scripts::Entities::Body
