/*
 * Turns glTF accessors into plain arrays of floats or indices, throwing GltfProblem when an index,
 * a type or a byte range does not fit the model. readFloats and readIndices resolve an accessor
 * through elementsOf and viewBytes, copy its values, then lay the replacements from sparseOf over
 * them. Ranges are checked before the copying loops, so component and unsignedAt read without
 * checks of their own. The intermediate structs point into the model's buffers, so the model must
 * stay unchanged while they are in use.
 */
#include "platform/scene3d/GltfAccessors.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstring>
#include <optional>

#include "platform/scene3d/TinyGltf.h"

namespace engine::scene3d {
namespace {

std::string accessorName(int accessor) { return "accessor " + std::to_string(accessor); }

// Refuses negative indices too, so -1 for an absent accessor ends in a GltfProblem.
const tinygltf::Accessor& accessorAt(const tinygltf::Model& model, int accessor) {
  if (accessor < 0 || static_cast<std::size_t>(accessor) >= model.accessors.size())
    throw GltfProblem(accessorName(accessor) + " does not exist");
  return model.accessors[static_cast<std::size_t>(accessor)];
}

// Gives 0 for an unknown type, which elementsOf turns into a problem before the size is used.
std::size_t componentSize(int componentType) {
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return 1;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return 2;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return 4;
    default: return 0;
  }
}

// Bytes of a buffer view, checked against its buffer.
struct ViewBytes {
  const unsigned char* data = nullptr;
  std::size_t length = 0;
  std::size_t stride = 0;  // 0: tightly packed
};

// The user text names whoever refers to the view, so the message leads back to the accessor at
// fault.
ViewBytes viewBytes(const tinygltf::Model& model, int view, const std::string& user) {
  if (view < 0 || static_cast<std::size_t>(view) >= model.bufferViews.size())
    throw GltfProblem(user + " names buffer view " + std::to_string(view) + ", which does not exist");
  const tinygltf::BufferView& v = model.bufferViews[static_cast<std::size_t>(view)];
  const std::string name = "buffer view " + std::to_string(view);
  if (v.buffer < 0 || static_cast<std::size_t>(v.buffer) >= model.buffers.size())
    throw GltfProblem(name + " names buffer " + std::to_string(v.buffer) + ", which does not exist");
  const std::vector<unsigned char>& data = model.buffers[static_cast<std::size_t>(v.buffer)].data;
  // The length is tested first, so the subtraction cannot wrap, while a sum of offset and length
  // could. In a buffer of 100 bytes, a view of 40 may start at 60 at the latest.
  if (v.byteLength > data.size() || v.byteOffset > data.size() - v.byteLength)
    throw GltfProblem(name + " reaches past the end of buffer " + std::to_string(v.buffer) + " (" +
                      std::to_string(data.size()) + " bytes)");
  return {data.data() + v.byteOffset, v.byteLength, v.byteStride};
}

// Where each element of an accessor starts; no data means zeros.
struct Elements {
  const unsigned char* data = nullptr;
  std::size_t stride = 0;
  std::size_t count = 0;
  int componentType = 0;
  int components = 0;
  bool normalized = false;
};

// The last element needs only its own size, not a whole stride. With offset 4, stride 16, size 12
// and 48 bytes available, three elements fit: the third covers bytes 36 to 47. The stride must not
// be 0, as it divides.
void checkRange(std::size_t offset, std::size_t stride, std::size_t count, std::size_t elementSize,
                std::size_t available, const std::string& what) {
  // An empty range touches no bytes, and count - 1 would wrap below.
  if (count == 0) return;
  const bool fits = offset <= available && elementSize <= available - offset &&
                    (count - 1) <= (available - offset - elementSize) / stride;
  if (!fits) throw GltfProblem(what + " reaches past the end of its buffer view");
}

Elements elementsOf(const tinygltf::Model& model, int accessor) {
  const tinygltf::Accessor& a = accessorAt(model, accessor);
  const std::string name = accessorName(accessor);
  Elements e;
  e.componentType = a.componentType;
  e.components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
  e.normalized = a.normalized;
  e.count = a.count;
  const std::size_t size = componentSize(a.componentType);
  if (size == 0) throw GltfProblem(name + " has the unknown component type " + std::to_string(a.componentType));
  // Shuts out the larger matrices. A MAT2 has four components and gets through here, but
  // readFloats has refused it by then in componentsOf, and readIndices takes scalars alone.
  if (e.components <= 0 || e.components > 4) throw GltfProblem(name + " is not a scalar or vector");
  // The limit matters most for an accessor without a buffer view: no byte range bounds its count,
  // yet the readers allocate that many values.
  if (a.count > kMaxAccessorCount)
    throw GltfProblem(name + " holds " + std::to_string(a.count) + " values, more than the " +
                      std::to_string(kMaxAccessorCount) + " a model may have");
  // Returns with null data, which reads as zeros; sparse values may still replace some of them.
  if (a.bufferView < 0) return e;
  const ViewBytes view = viewBytes(model, a.bufferView, name);
  const std::size_t elementSize = size * static_cast<std::size_t>(e.components);
  e.stride = view.stride == 0 ? elementSize : view.stride;
  // This also rules out a stride of 0 for the division in checkRange, since elementSize is at
  // least 1 here.
  if (e.stride < elementSize) throw GltfProblem(name + " has elements larger than their stride");
  checkRange(a.byteOffset, e.stride, a.count, elementSize, view.length, name);
  e.data = view.data + a.byteOffset;
  return e;
}

// Copies the bytes because p may not be aligned for T. glTF data is little-endian and nothing is
// swapped, so the host must be little-endian as well.
template <class T>
T load(const unsigned char* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Reads one component as a float. Normalized integers are scaled to 0 to 1, or to -1 to 1 for
// signed types; others keep their value, so an unsigned byte 255 gives 1 or 255.
float component(const Elements& e, std::size_t index, int c) {
  if (e.data == nullptr) return 0;
  const unsigned char* p = e.data + index * e.stride + static_cast<std::size_t>(c) * componentSize(e.componentType);
  switch (e.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: {
      const float v = load<std::int8_t>(p);
      // The signed range has one more step below zero: -128 / 127 is about -1.008, so it is held
      // at -1.
      return e.normalized ? std::max(v / 127.0f, -1.0f) : v;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
      const float v = load<std::uint8_t>(p);
      return e.normalized ? v / 255.0f : v;
    }
    case TINYGLTF_COMPONENT_TYPE_SHORT: {
      const float v = load<std::int16_t>(p);
      return e.normalized ? std::max(v / 32767.0f, -1.0f) : v;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
      const float v = load<std::uint16_t>(p);
      return e.normalized ? v / 65535.0f : v;
    }
    // A float holds whole numbers exactly only up to 16777216; larger ones are rounded.
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return static_cast<float>(load<std::uint32_t>(p));
    default: return load<float>(p);
  }
}

// Any other type is read as four bytes, so callers check with isUnsignedIndexType first.
std::uint32_t unsignedAt(const unsigned char* p, int componentType) {
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return load<std::uint8_t>(p);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return load<std::uint16_t>(p);
    default: return load<std::uint32_t>(p);
  }
}

bool isUnsignedIndexType(int t) {
  return t == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE || t == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
         t == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
}

// Sparse substitutions: which elements are replaced, and where their new values start.
struct Sparse {
  std::vector<std::uint32_t> indices;
  Elements values;
};

// Gives none for an accessor without sparse values. The base supplies the component type and count
// of the replacements, so it must come from elementsOf for the same accessor.
std::optional<Sparse> sparseOf(const tinygltf::Model& model, int accessor, const Elements& base) {
  const tinygltf::Accessor& a = accessorAt(model, accessor);
  if (!a.sparse.isSparse) return std::nullopt;
  const std::string name = accessorName(accessor) + "'s sparse values";
  if (a.sparse.count < 0 || static_cast<std::size_t>(a.sparse.count) > a.count)
    throw GltfProblem(name + " are more than its elements");
  const auto count = static_cast<std::size_t>(a.sparse.count);
  if (!isUnsignedIndexType(a.sparse.indices.componentType)) throw GltfProblem(name + " have indices of a wrong type");
  const std::size_t indexSize = componentSize(a.sparse.indices.componentType);
  const ViewBytes iv = viewBytes(model, a.sparse.indices.bufferView, name);
  // A negative offset counts as 0 instead of becoming a huge unsigned number.
  const std::size_t indexOffset = static_cast<std::size_t>(std::max(0, a.sparse.indices.byteOffset));
  checkRange(indexOffset, indexSize, count, indexSize, iv.length, name);
  Sparse s;
  s.indices.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t index = unsignedAt(iv.data + indexOffset + i * indexSize, a.sparse.indices.componentType);
    // Checked here so that the readers can use these indices to write into their output directly.
    if (index >= a.count) throw GltfProblem(name + " replace element " + std::to_string(index) + ", which does not exist");
    s.indices.push_back(index);
  }
  const ViewBytes vv = viewBytes(model, a.sparse.values.bufferView, name);
  const std::size_t elementSize = componentSize(base.componentType) * static_cast<std::size_t>(base.components);
  const std::size_t valueOffset = static_cast<std::size_t>(std::max(0, a.sparse.values.byteOffset));
  checkRange(valueOffset, elementSize, count, elementSize, vv.length, name);
  // Takes over the type, the component count and the normalized flag. The data, stride and count
  // are then replaced, because the new values lie tightly packed in their own view whatever the
  // base's stride is.
  s.values = base;
  s.values.data = vv.data + valueOffset;
  s.values.stride = elementSize;
  s.values.count = count;
  return s;
}

}  // namespace

bool allFinite(const std::vector<float>& values) {
  return std::all_of(values.begin(), values.end(), [](float f) { return std::isfinite(f); });
}

// A double such as 1e39 is finite but lies beyond the largest float, about 3.4e38.
bool fitsFloat(double d) { return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max(); }

bool allFitFloats(const std::vector<double>& values) { return std::all_of(values.begin(), values.end(), fitsFloat); }

// The what text is the start of the message; the index and the rest of the sentence follow it.
std::size_t checkedIndex(int index, std::size_t size, const std::string& what) {
  if (index < 0 || static_cast<std::size_t>(index) >= size)
    throw GltfProblem(what + " " + std::to_string(index) + ", which does not exist");
  return static_cast<std::size_t>(index);
}

// The count as the model declares it; its limit and its bytes are checked when the values are
// read.
std::size_t accessorCount(const tinygltf::Model& model, int accessor) { return accessorAt(model, accessor).count; }

int componentsOf(const tinygltf::Model& model, int accessor, std::initializer_list<int> allowed, std::string_view role) {
  const tinygltf::Accessor& a = accessorAt(model, accessor);
  const int n = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
  if (std::find(allowed.begin(), allowed.end(), n) == allowed.end() ||
      a.type == TINYGLTF_TYPE_MAT2)  // MAT2 has four components, but is no vector
    throw GltfProblem(std::string(role) + " (" + accessorName(accessor) + ") is not a vector of the right size");
  return n;
}

std::vector<float> readFloats(const tinygltf::Model& model, int accessor, int components, std::string_view role) {
  // Makes sure the accessor has exactly this many components, so the loops below stay within each
  // element.
  componentsOf(model, accessor, {components}, role);
  const Elements e = elementsOf(model, accessor);
  const auto n = static_cast<std::size_t>(components);
  // Values lie element after element: component 1 of element 2 in a three-component accessor goes
  // to 2 * 3 + 1 = 7.
  std::vector<float> out(e.count * n);
  for (std::size_t i = 0; i < e.count; ++i)
    for (int c = 0; c < components; ++c) out[i * n + static_cast<std::size_t>(c)] = component(e, i, c);
  // Applied after the plain values so that the replacements win; if an index occurs twice, the
  // later one stays.
  if (auto sparse = sparseOf(model, accessor, e)) {
    for (std::size_t k = 0; k < sparse->indices.size(); ++k)
      for (int c = 0; c < components; ++c)
        out[sparse->indices[k] * n + static_cast<std::size_t>(c)] = component(sparse->values, k, c);
  }
  return out;
}

// Reads whole numbers directly instead of through component, whose floats would round large
// indices.
std::vector<std::uint32_t> readIndices(const tinygltf::Model& model, int accessor) {
  const tinygltf::Accessor& a = accessorAt(model, accessor);
  if (a.type != TINYGLTF_TYPE_SCALAR || !isUnsignedIndexType(a.componentType))
    throw GltfProblem("the indices (" + accessorName(accessor) + ") are not unsigned whole numbers");
  const Elements e = elementsOf(model, accessor);
  // Starts at zero, which is what an accessor without a buffer view keeps wherever no sparse value
  // replaces it.
  std::vector<std::uint32_t> out(e.count, 0);
  if (e.data != nullptr)
    for (std::size_t i = 0; i < e.count; ++i) out[i] = unsignedAt(e.data + i * e.stride, e.componentType);
  if (auto sparse = sparseOf(model, accessor, e))
    for (std::size_t k = 0; k < sparse->indices.size(); ++k)
      out[sparse->indices[k]] = unsignedAt(sparse->values.data + k * sparse->values.stride, e.componentType);
  return out;
}

}  // namespace engine::scene3d
