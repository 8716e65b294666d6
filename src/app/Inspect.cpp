#include "app/Inspect.h"

#include "navigation/LoadData.h"
#include "navigation/Undo.h"
#include "platform/core/World.h"

namespace guide {

namespace {

void writeVector(JsonWriter& json, engine::Vector3 v) {
  json.beginObject().key("x").value(v.x).key("y").value(v.y).key("z").value(v.z).endObject();
}

}  // namespace

void writeObject(JsonWriter& json, const engine::DisplayObject& o, bool deep) {
  json.beginObject();
  json.key("name").value(o.name());
  json.key("tag").value(o.tag());
  json.key("active").value(o.activeInHierarchy());
  json.key("activeSelf").value(o.activeSelf());
  if (o.hasRect()) {
    const engine::Rect r = o.worldRect();
    json.key("rect").beginObject();
    json.key("x").value(r.min.x).key("y").value(r.min.y).key("w").value(r.size().x).key("h").value(r.size().y);
    json.endObject();
  }
  engine::Inspection seen;
  for (const auto& c : o.components()) c->inspect(seen);
  if (seen.text) json.key("text").value(*seen.text);
  if (seen.picture) json.key("picture").value(*seen.picture);
  if (seen.color) {
    json.key("color").beginObject();
    json.key("r").value(seen.color->r).key("g").value(seen.color->g).key("b").value(seen.color->b).key("a").value(seen.color->a);
    json.endObject();
  }
  json.key("scale");
  writeVector(json, o.localScale());
  json.key("rotation");
  writeVector(json, o.localEulerAngles());
  const engine::Quaternion q = o.rotation();
  json.key("worldRotation").beginObject().key("x").value(q.x).key("y").value(q.y).key("z").value(q.z).key("w").value(q.w).endObject();
  json.key("components").beginArray();
  for (const auto& c : o.components())
    if (!c->destroying()) json.value(c->typeName());
  json.endArray();
  json.key("childCount").value(o.childCount());
  if (deep) {
    json.key("children").beginArray();
    for (const auto& ch : o.children()) writeObject(json, *ch, true);
    json.endArray();
  }
  json.endObject();
}

std::string navigationStateJson() {
  JsonWriter json;
  json.beginObject();
  const engine::World* world = engine::World::currentOrNull();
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
  json.endObject();
  return json.str();
}

}  // namespace guide
