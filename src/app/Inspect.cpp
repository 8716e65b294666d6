/*
 * Turns live objects and the navigation state into JSON text. writeObject appends one object to a
 * writer its caller owns, and calls itself for the children when deep; navigationStateJson makes a
 * writer of its own and returns the finished string. Registered field values of both go through
 * writeValue: component fields are read from an instance, class-level fields without one. A key is
 * written just before its value, so each branch that follows a key has to write exactly one value.
 */
#include "app/Inspect.h"

#include <variant>

#include "navigation/LoadData.h"
#include "navigation/Undo.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

namespace guide {

namespace {

void writeVector(JsonWriter& json, engine::Vector3 v) {
  json.beginObject().key("x").value(v.x).key("y").value(v.y).key("z").value(v.z).endObject();
}

void writeColor(JsonWriter& json, const engine::Color& c) {
  json.beginObject().key("r").value(c.r).key("g").value(c.g).key("b").value(c.b).key("a").value(c.a).endObject();
}

// A field's value: numbers, texts and flags as themselves, vectors and colours as objects, an
// object reference as the object's name, nothing as null.
void writeValue(JsonWriter& json, const engine::Value& v) {
  // The branch is chosen at compile time from the type the variant holds. A type added to
  // engine::Value needs a branch here unless JsonWriter::value takes it as it is, since the last
  // branch passes it straight on.
  std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          json.null();
        } else if constexpr (std::is_same_v<T, engine::ObjectRef>) {
          // A reference without a target still writes null, because its key is already out.
          if (const engine::DisplayObject* target = x.get()) json.value(target->name());
          else json.null();
        } else if constexpr (std::is_same_v<T, engine::Vector2>) {
          json.beginObject().key("x").value(x.x).key("y").value(x.y).endObject();
        } else if constexpr (std::is_same_v<T, engine::Vector3>) {
          writeVector(json, x);
        } else if constexpr (std::is_same_v<T, engine::Color>) {
          writeColor(json, x);
        } else {
          json.value(x);
        }
      },
      v);
}

// Every registered field of each component that has any, by component type.
void writeFields(JsonWriter& json, const engine::DisplayObject& o) {
  json.key("fields").beginObject();
  for (const auto& c : o.components()) {
    const engine::ComponentType* type = engine::ComponentRegistry::instance().find(c->typeName());
    // These checks come before the key, so a skipped component leaves no empty object behind.
    if (c->destroying() || type == nullptr || type->fields.empty()) continue;
    json.key(c->typeName()).beginObject();
    for (const auto& [name, field] : type->fields) {
      json.key(name);
      writeValue(json, field.get(*c));
    }
    json.endObject();
  }
  json.endObject();
}

}  // namespace

void writeObject(JsonWriter& json, const engine::DisplayObject& o, bool deep) {
  json.beginObject();
  json.key("name").value(o.name());
  json.key("tag").value(o.tag());
  json.key("active").value(o.activeInHierarchy());
  json.key("activeSelf").value(o.activeSelf());
  // x and y are the rectangle's min corner, w and h its size; an object without a rectangle has no
  // "rect" key at all.
  if (o.hasRect()) {
    const engine::Rect r = o.worldRect();
    json.key("rect").beginObject();
    json.key("x").value(r.min.x).key("y").value(r.min.y).key("w").value(r.size().x).key("h").value(r.size().y);
    json.endObject();
  }
  // One Inspection passes through the components in turn and gathers what they report. Text,
  // picture and colour are written afterwards, and a part nobody filled in is left out rather than
  // written as null.
  engine::Inspection seen;
  for (const auto& c : o.components()) c->inspect(seen);
  if (seen.text) json.key("text").value(*seen.text);
  if (seen.picture) json.key("picture").value(*seen.picture);
  if (seen.color) {
    json.key("color");
    writeColor(json, *seen.color);
  }
  // Position is taken in world space, while "scale" and "rotation" are the local values, relative
  // to the parent.
  json.key("worldPosition");
  writeVector(json, o.position());
  json.key("scale");
  writeVector(json, o.localScale());
  json.key("rotation");
  writeVector(json, o.localEulerAngles());
  // The world rotation is a quaternion with x, y, z and w, unlike the Euler angles above, so the
  // two cannot be compared number by number.
  const engine::Quaternion q = o.rotation();
  json.key("worldRotation").beginObject().key("x").value(q.x).key("y").value(q.y).key("z").value(q.z).key("w").value(q.w).endObject();
  json.key("components").beginArray();
  for (const auto& c : o.components())
    if (!c->destroying()) json.value(c->typeName());
  json.endArray();
  writeFields(json, o);
  // Written for shallow output too, so a reader can tell that there are children without asking
  // for them.
  json.key("childCount").value(o.childCount());
  if (deep) {
    json.key("children").beginArray();
    // Passing true carries the whole subtree, one level of recursion for each level of the
    // hierarchy.
    for (const auto& ch : o.children()) writeObject(json, *ch, true);
    json.endArray();
  }
  json.endObject();
}

std::string navigationStateJson() {
  JsonWriter json;
  json.beginObject();
  const engine::World* world = engine::World::currentOrNull();
  // With no current world the stage is an empty string, and the rest of the state is still
  // written.
  json.key("stage").value(world != nullptr ? world->activeStage() : std::string());
  json.key("action").value(LoadData::action);
  json.key("data").value(LoadData::data);
  json.key("language").value(LoadData::language);
  json.key("imageIndex").value(LoadData::imageIndex);
  json.key("backFromGallery").value(LoadData::backFromGallery);
  json.key("lastSliderPosition").value(LoadData::lastSliderPosition);
  json.key("errorMessage").value(LoadData::errorMessage);
  json.key("history").beginArray();
  for (const auto& e : Assets::Scripts::Undo::stack) {
    json.beginObject();
    json.key("action").value(e.action).key("data").value(e.data).key("lastSliderPosition").value(e.lastSliderPosition);
    json.endObject();
  }
  json.endArray();
  json.key("classFields").beginObject();
  // Grouped by owner, one JSON object for each. These getters take no component, as the values
  // belong to a class and not to an instance.
  for (const auto& [owner, fields] : engine::ComponentRegistry::instance().classFields()) {
    json.key(owner).beginObject();
    for (const auto& field : fields) {
      json.key(field.name);
      writeValue(json, field.get());
    }
    json.endObject();
  }
  json.endObject();
  json.endObject();
  return json.str();
}

}  // namespace guide
