/*
 * Checks a glTF document's JSON against a table of expected shapes and describes the first
 * mismatch in words. glbJsonChunk cuts the JSON text out of a binary file; checkGltfJson parses
 * such text and hands the result to check, which walks the document and the table together. Only
 * kinds, array lengths and required members are judged, so whether an index names an existing
 * element is left open. An empty optional from checkGltfJson means that the document fits.
 */
#include "platform/scene3d/GltfJsonCheck.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <span>

namespace engine::scene3d {
namespace {

using Json = nlohmann::json;

// Integer is narrower than JSON's own: it takes only 0 to 2147483647, so -1 does not fit. Number
// takes any JSON number.
enum class Kind { Object, Array, Integer, Number, String, Boolean };

// Member and Shape refer to each other, so Shape is declared first and Member holds only a pointer
// to it.
struct Shape;
struct Member {
  std::string_view name;
  const Shape* shape;
  bool required = false;
};

// What a JSON value must be. An object with members lists them (others pass unchecked); an
// object with items is a map whose every value is an item; an array checks each item, and its
// length when one is given.
struct Shape {
  Kind kind;
  std::span<const Member> members{};
  const Shape* items = nullptr;
  // 0 means any length, including an empty array.
  std::size_t length = 0;
};

// The tables point at one another, so each shape must be defined before the table that takes its
// address. They live as long as the program, which keeps those pointers and spans valid.
constexpr Shape kInteger{Kind::Integer};
constexpr Shape kNumber{Kind::Number};
constexpr Shape kString{Kind::String};
constexpr Shape kBoolean{Kind::Boolean};
constexpr Shape kIntegers{Kind::Array, {}, &kInteger};
constexpr Shape kNumbers{Kind::Array, {}, &kNumber};
constexpr Shape kStrings{Kind::Array, {}, &kString};
constexpr Shape kNumbers3{Kind::Array, {}, &kNumber, 3};
constexpr Shape kNumbers4{Kind::Array, {}, &kNumber, 4};
constexpr Shape kNumbers16{Kind::Array, {}, &kNumber, 16};
// The keys are free and only the values are checked, as in {"POSITION": 0, "NORMAL": 1}.
constexpr Shape kIntegerMap{Kind::Object, {}, &kInteger};

// The version must be text: "2.0" passes, while the bare number 2.0 is reported as not a string.
constexpr Member kAsset[] = {{"version", &kString, true}};
constexpr Member kScene[] = {{"name", &kString}, {"nodes", &kIntegers}};
constexpr Member kNode[] = {{"name", &kString},          {"mesh", &kInteger},       {"children", &kIntegers},
                            {"matrix", &kNumbers16},     {"translation", &kNumbers3}, {"rotation", &kNumbers4},
                            {"scale", &kNumbers3}};
constexpr Member kPrimitive[] = {{"attributes", &kIntegerMap, true}, {"indices", &kInteger}, {"material", &kInteger},
                                 {"mode", &kInteger}};
constexpr Shape kPrimitiveShape{Kind::Object, kPrimitive};
constexpr Shape kPrimitives{Kind::Array, {}, &kPrimitiveShape};
constexpr Member kMesh[] = {{"name", &kString}, {"primitives", &kPrimitives, true}};
constexpr Member kSparseIndices[] = {{"bufferView", &kInteger, true}, {"byteOffset", &kInteger},
                                     {"componentType", &kInteger, true}};
constexpr Member kSparseValues[] = {{"bufferView", &kInteger, true}, {"byteOffset", &kInteger}};
constexpr Shape kSparseIndicesShape{Kind::Object, kSparseIndices};
constexpr Shape kSparseValuesShape{Kind::Object, kSparseValues};
// The sparse part of an accessor is optional, but once present it needs all three of these.
constexpr Member kSparse[] = {{"count", &kInteger, true},
                              {"indices", &kSparseIndicesShape, true},
                              {"values", &kSparseValuesShape, true}};
constexpr Shape kSparseShape{Kind::Object, kSparse};
constexpr Member kAccessor[] = {{"bufferView", &kInteger}, {"byteOffset", &kInteger}, {"componentType", &kInteger, true},
                                {"normalized", &kBoolean}, {"count", &kInteger, true},  {"type", &kString, true},
                                {"min", &kNumbers},        {"max", &kNumbers},          {"sparse", &kSparseShape}};
constexpr Member kBufferView[] = {{"buffer", &kInteger, true}, {"byteOffset", &kInteger},
                                  {"byteLength", &kInteger, true}, {"byteStride", &kInteger}};
// uri is optional because a binary file can carry the buffer's bytes in its own chunk.
constexpr Member kBuffer[] = {{"byteLength", &kInteger, true}, {"uri", &kString}};
constexpr Member kTextureInfo[] = {{"index", &kInteger, true}, {"texCoord", &kInteger}};
constexpr Shape kTextureInfoShape{Kind::Object, kTextureInfo};
constexpr Member kPbr[] = {{"baseColorFactor", &kNumbers4}, {"baseColorTexture", &kTextureInfoShape}};
constexpr Shape kPbrShape{Kind::Object, kPbr};
constexpr Member kMaterial[] = {{"name", &kString},           {"pbrMetallicRoughness", &kPbrShape},
                                {"emissiveFactor", &kNumbers3}, {"alphaMode", &kString},
                                {"alphaCutoff", &kNumber},      {"doubleSided", &kBoolean}};
constexpr Member kTexture[] = {{"sampler", &kInteger}, {"source", &kInteger}};
constexpr Member kImage[] = {{"uri", &kString}, {"bufferView", &kInteger}, {"mimeType", &kString}};
constexpr Member kSampler[] = {{"wrapS", &kInteger}, {"wrapT", &kInteger}};

constexpr Shape kAssetShape{Kind::Object, kAsset};
constexpr Shape kSceneShape{Kind::Object, kScene};
constexpr Shape kNodeShape{Kind::Object, kNode};
constexpr Shape kMeshShape{Kind::Object, kMesh};
constexpr Shape kAccessorShape{Kind::Object, kAccessor};
constexpr Shape kBufferViewShape{Kind::Object, kBufferView};
constexpr Shape kBufferShape{Kind::Object, kBuffer};
constexpr Shape kMaterialShape{Kind::Object, kMaterial};
constexpr Shape kTextureShape{Kind::Object, kTexture};
constexpr Shape kImageShape{Kind::Object, kImage};
constexpr Shape kSamplerShape{Kind::Object, kSampler};
constexpr Shape kScenes{Kind::Array, {}, &kSceneShape};
constexpr Shape kNodes{Kind::Array, {}, &kNodeShape};
constexpr Shape kMeshes{Kind::Array, {}, &kMeshShape};
constexpr Shape kAccessors{Kind::Array, {}, &kAccessorShape};
constexpr Shape kBufferViews{Kind::Array, {}, &kBufferViewShape};
constexpr Shape kBuffers{Kind::Array, {}, &kBufferShape};
constexpr Shape kMaterials{Kind::Array, {}, &kMaterialShape};
constexpr Shape kTextures{Kind::Array, {}, &kTextureShape};
constexpr Shape kImages{Kind::Array, {}, &kImageShape};
constexpr Shape kSamplers{Kind::Array, {}, &kSamplerShape};
// Only asset is required, so a document without meshes or scenes still fits. A top-level member
// not listed here, such as "animations", passes whatever it holds.
constexpr Member kDocument[] = {
    {"asset", &kAssetShape, true}, {"scene", &kInteger},           {"scenes", &kScenes},
    {"nodes", &kNodes},            {"meshes", &kMeshes},           {"accessors", &kAccessors},
    {"bufferViews", &kBufferViews}, {"buffers", &kBuffers},        {"materials", &kMaterials},
    {"textures", &kTextures},      {"images", &kImages},           {"samplers", &kSamplers},
    {"extensionsUsed", &kStrings}, {"extensionsRequired", &kStrings}};
constexpr Shape kDocumentShape{Kind::Object, kDocument};

std::string_view kindName(Kind k) {
  switch (k) {
    case Kind::Object: return "an object";
    case Kind::Array: return "an array";
    case Kind::Integer: return "a whole number from 0 to 2147483647";
    case Kind::Number: return "a number";
    case Kind::String: return "a string";
    case Kind::Boolean: return "true or false";
  }
  return "a value";
}

bool fits(const Json& v, Kind k) {
  switch (k) {
    case Kind::Object: return v.is_object();
    case Kind::Array: return v.is_array();
    case Kind::Integer: {
      // Up to the largest 32-bit int, which is what the library keeps them in.
      constexpr std::int64_t kLargest = 2147483647;
      // The parser keeps whole numbers without a minus sign as unsigned and negative ones as
      // signed, so each gets its own comparison. 2147483648 is refused here.
      if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(kLargest);
      if (v.is_number_integer()) return v.get<std::int64_t>() >= 0 && v.get<std::int64_t>() <= kLargest;
      // Some writers put 3.0 for 3.
      if (!v.is_number_float()) return false;
      const double d = v.get<double>();
      // 3.0 passes, 3.5 differs from its floor, and 1e10 is whole but too large.
      return std::isfinite(d) && d >= 0 && d == std::floor(d) && d <= static_cast<double>(kLargest);
    }
    case Kind::Number: return v.is_number();
    case Kind::String: return v.is_string();
    case Kind::Boolean: return v.is_boolean();
  }
  return false;
}

// Returns the first problem found, or nothing when the value fits. where grows with each step
// down, giving messages such as "meshes[0].primitives[1].indices must be a whole number from 0 to
// 2147483647, not -1". The depth of the recursion is bounded by the tables, not by the document.
std::optional<std::string> check(const Json& v, const Shape& shape, const std::string& where) {
  // The kind comes first, since the steps below rely on having a real array or object.
  if (!fits(v, shape.kind))
    return (where.empty() ? std::string("the document") : where) + " must be " + std::string(kindName(shape.kind)) +
           ", not " + (v.is_number() ? v.dump() : std::string(v.type_name()));
  if (shape.kind == Kind::Array) {
    // A rotation of three numbers in the third node gives "nodes[2].rotation must hold 4 values,
    // not 3".
    if (shape.length != 0 && v.size() != shape.length)
      return where + " must hold " + std::to_string(shape.length) + " values, not " + std::to_string(v.size());
    if (shape.items != nullptr)
      for (std::size_t i = 0; i < v.size(); ++i)
        if (auto e = check(v[i], *shape.items, where + "[" + std::to_string(i) + "]")) return e;
  } else if (shape.kind == Kind::Object) {
    if (shape.items != nullptr)
      for (const auto& [key, item] : v.items())
        if (auto e = check(item, *shape.items, where + "." + key)) return e;
    for (const Member& m : shape.members) {
      const std::string place = where.empty() ? std::string(m.name) : where + "." + std::string(m.name);
      // A member set to null counts as present, so it fails its kind check even when it is
      // optional.
      auto it = v.find(m.name);
      if (it == v.end()) {
        if (m.required) return place + " is missing";
        continue;
      }
      if (auto e = check(*it, *m.shape, place)) return e;
    }
  }
  return std::nullopt;
}

// Copies the bytes because the offset need not be aligned for a 32-bit read. The caller must make
// sure that four bytes exist from at onwards.
std::uint32_t word(std::string_view bytes, std::size_t at) {
  std::uint32_t w = 0;
  std::memcpy(&w, bytes.data() + at, sizeof w);
  return w;  // the format is little-endian, as is every machine we run on
}

}  // namespace

// The file header takes 12 bytes, then come the first chunk's length at 12, its type at 16 and its
// content from 20. The result is a view into bytes, so it is valid only as long as they are.
std::optional<std::string_view> glbJsonChunk(std::string_view bytes) {
  constexpr std::uint32_t kJsonChunk = 0x4E4F534A;  // "JSON"
  if (bytes.size() < 20 || bytes.substr(0, 4) != "glTF") return std::nullopt;
  const std::uint32_t length = word(bytes, 12);
  // The size is at least 20 by now, so the subtraction cannot wrap. A file of 100 bytes allows a
  // chunk of up to 80.
  if (word(bytes, 16) != kJsonChunk || length > bytes.size() - 20) return std::nullopt;
  return bytes.substr(20, length);
}

std::optional<std::string> checkGltfJson(std::string_view text) {
  Json document;
  try {
    document = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    std::string what = e.what();
    // The library's messages start with a bracketed tag such as "[json.exception.parse_error.101]
    // "; only the text after it is kept.
    if (auto colon = what.find("] "); colon != std::string::npos) what = what.substr(colon + 2);
    return "not JSON: " + what;
  }
  // The empty place makes top-level names appear without a leading dot, so {} gives "asset is
  // missing". A document that is just [] gives "the document must be an object, not array".
  return check(document, kDocumentShape, "");
}

}  // namespace engine::scene3d
