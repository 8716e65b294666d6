#include "platform/scene3d/GltfReader.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/io/ResourceStore.h"
#include "platform/scene3d/GltfAccessors.h"
#include "platform/scene3d/GltfJsonCheck.h"
#include "platform/scene3d/TinyGltf.h"

namespace engine::scene3d {
namespace {

// Bounds on what one model may make, so no file can hang the viewer or exhaust its memory.
constexpr std::size_t kMaxVertices = std::size_t{1} << 22;
constexpr std::size_t kMaxNodes = 65536;
constexpr std::size_t kMaxDepth = 256;

const std::vector<std::string_view>& understoodExtensions() {
  static const std::vector<std::string_view> known{"KHR_mesh_quantization", "KHR_materials_unlit",
                                                   "KHR_materials_emissive_strength"};
  return known;
}

// ---- files named by the model, through the store ----

struct FileAccess {
  const ResourceStore& store;
  std::string refusal;  // why the last path was not followed
};

// tinygltf joins the model's folder and the URI, and tries "./" + URI second; only the first
// counts. Dots are resolved within the content folder: one that would climb out of it refuses.
std::optional<std::string> resolveJoined(const std::string& joined, std::string& refusal) {
  if (joined.rfind("./", 0) == 0) return std::nullopt;
  if (joined.find("://") != std::string::npos) {
    refusal = "'" + joined + "' is not a file of the guide";
    return std::nullopt;
  }
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= joined.size()) {
    const std::size_t end = std::min(joined.find('/', start), joined.size());
    const std::string part = joined.substr(start, end - start);
    start = end + 1;
    if (part == ".") continue;
    if (part == "..") {
      if (parts.empty()) {
        refusal = "'" + joined + "' leads out of the content folder and is not read";
        return std::nullopt;
      }
      parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string path;
  for (const auto& p : parts) path += (path.empty() ? "" : "/") + p;
  if (!ResourceStore::isSafePath(path)) {
    refusal = "'" + joined + "' is not a path the guide reads";
    return std::nullopt;
  }
  return path;
}

bool fileExists(const std::string& path, void* user) {
  auto& access = *static_cast<FileAccess*>(user);
  const auto resolved = resolveJoined(path, access.refusal);
  return resolved && access.store.locateFile(*resolved).has_value();
}

std::string expandFilePath(const std::string& path, void*) { return path; }

bool readWholeFile(std::vector<unsigned char>* out, std::string* err, const std::string& path, void* user) {
  auto& access = *static_cast<FileAccess*>(user);
  const auto resolved = resolveJoined(path, access.refusal);
  const auto bytes = resolved ? access.store.readFile(*resolved) : std::nullopt;
  if (!bytes) {
    if (err != nullptr) *err = "cannot be read";
    return false;
  }
  out->assign(bytes->begin(), bytes->end());
  return true;
}

bool writeWholeFile(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
  if (err != nullptr) *err = "models are never written";
  return false;
}

// Pictures stay encoded; the drawing decodes them through the picture loader.
bool keepPicture(tinygltf::Image*, const int index, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void* user) {
  auto& pictures = *static_cast<std::map<int, std::string>*>(user);
  if (bytes != nullptr && size > 0) pictures[index].assign(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
  return true;
}

// The library's first complaint, fit for one log line: data URIs, which can be megabytes long,
// are named rather than quoted.
std::string libraryReason(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  if (line.find("Failed to decode 'uri'") != std::string::npos && line.find("Buffer") != std::string::npos)
    return "a buffer's data URI does not decode to the byteLength it gives";
  for (std::size_t at = line.find("data:"); at != std::string::npos; at = line.find("data:", at + 1)) {
    const std::size_t end = line.find_first_of(" '\"", at);
    line.replace(at, end == std::string::npos ? std::string::npos : end - at, "(a data URI)");
  }
  return line;
}

// ---- from glTF's space to ours: the z axis is mirrored ----

Vector3 mirrored(Vector3 v) { return {v.x, v.y, -v.z}; }

// Finite once held in a float, as every value we keep is.
bool fitsFloat(double d) { return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max(); }

bool finite(const std::vector<double>& values) { return std::all_of(values.begin(), values.end(), fitsFloat); }

bool finite(const std::vector<float>& values) {
  return std::all_of(values.begin(), values.end(), [](float f) { return std::isfinite(f); });
}

std::size_t checkedIndex(int index, std::size_t size, const std::string& what) {
  if (index < 0 || static_cast<std::size_t>(index) >= size)
    throw GltfProblem(what + " " + std::to_string(index) + ", which does not exist");
  return static_cast<std::size_t>(index);
}

TextureWrap wrapOf(int mode) {
  if (mode == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) return TextureWrap::ClampToEdge;
  if (mode == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT) return TextureWrap::MirroredRepeat;
  return TextureWrap::Repeat;
}

struct Material {
  MeshMaterial look;
  int texCoord = 0;
};

class Converter {
 public:
  Converter(const tinygltf::Model& model, std::string path, std::map<int, std::string>& pictures)
      : model_(model), path_(std::move(path)), encodedPictures_(pictures) {
    // Each reading names its pictures afresh, so a model read again after its file changed never
    // shows the pictures of the old one still held by the picture cache.
    static std::atomic<unsigned> readings{0};
    keyPrefix_ = path_ + "#" + std::to_string(++readings) + "/image";
  }

  std::shared_ptr<const ModelAsset> convert() {
    for (const auto& e : model_.extensionsRequired)
      if (std::find(understoodExtensions().begin(), understoodExtensions().end(), e) == understoodExtensions().end())
        throw GltfProblem("it needs the extension " + e + ", which the viewer does not read");
    for (std::size_t i = 0; i < model_.materials.size(); ++i) materials_.push_back(material(i));
    meshes_.resize(model_.meshes.size());
    auto asset = std::make_shared<ModelAsset>();
    asset->path = path_;
    nodes(*asset);
    return asset;
  }

  std::vector<std::string> notes() const {
    std::vector<std::string> out;
    if (skippedPrimitives_ > 0)
      out.push_back(std::to_string(skippedPrimitives_) + (skippedPrimitives_ == 1 ? " primitive is" : " primitives are") +
                    " not made of triangles (points, lines, or no positions) and is left out");
    for (const auto& missing : missingPictures_)
      out.push_back("picture " + missing + " does not read; its material is drawn without it");
    return out;
  }

 private:
  // ---- materials and pictures ----

  std::shared_ptr<const ModelPicture> picture(std::size_t image) {
    if (auto it = pictures_.find(image); it != pictures_.end()) return it->second;
    std::shared_ptr<const ModelPicture> made;
    if (auto bytes = encodedPictures_.find(static_cast<int>(image)); bytes != encodedPictures_.end()) {
      made = std::make_shared<ModelPicture>(ModelPicture{keyPrefix_ + std::to_string(image), std::move(bytes->second)});
    } else {
      const tinygltf::Image& i = model_.images[image];
      missingPictures_.push_back(i.uri.empty() ? std::to_string(image) : "'" + i.uri + "'");
    }
    pictures_.emplace(image, made);
    return made;
  }

  Material material(std::size_t index) {
    const tinygltf::Material& m = model_.materials[index];
    Material out;
    const auto& factor = m.pbrMetallicRoughness.baseColorFactor;
    const std::string name = "material " + std::to_string(index);
    if (factor.size() == 4 && finite(factor))
      out.look.baseColor = {static_cast<float>(factor[0]), static_cast<float>(factor[1]), static_cast<float>(factor[2]),
                            static_cast<float>(factor[3])};
    if (m.emissiveFactor.size() == 3 && finite(m.emissiveFactor))
      out.look.emissive = {static_cast<float>(m.emissiveFactor[0]), static_cast<float>(m.emissiveFactor[1]),
                           static_cast<float>(m.emissiveFactor[2])};
    out.look.alphaMode = m.alphaMode == "BLEND" ? AlphaMode::Blend : m.alphaMode == "MASK" ? AlphaMode::Mask : AlphaMode::Opaque;
    out.look.alphaCutoff = fitsFloat(m.alphaCutoff) ? static_cast<float>(m.alphaCutoff) : 0.5f;
    out.look.doubleSided = m.doubleSided;
    out.look.unlit = m.extensions.count("KHR_materials_unlit") > 0;
    const tinygltf::TextureInfo& info = m.pbrMetallicRoughness.baseColorTexture;
    if (info.index >= 0) {
      const tinygltf::Texture& t = model_.textures[checkedIndex(info.index, model_.textures.size(), name + " names texture")];
      const std::string texture = "texture " + std::to_string(info.index);
      if (t.source >= 0) out.look.baseColorPicture = picture(checkedIndex(t.source, model_.images.size(), texture + " names image"));
      if (t.sampler >= 0) {
        const tinygltf::Sampler& s = model_.samplers[checkedIndex(t.sampler, model_.samplers.size(), texture + " names sampler")];
        out.look.wrapS = wrapOf(s.wrapS);
        out.look.wrapT = wrapOf(s.wrapT);
      }
      out.texCoord = info.texCoord;
    }
    return out;
  }

  // ---- geometry ----

  std::optional<int> attribute(const tinygltf::Primitive& p, const std::string& name) const {
    auto it = p.attributes.find(name);
    if (it == p.attributes.end()) return std::nullopt;
    return it->second;
  }

  std::vector<float> vertexValues(const tinygltf::Primitive& p, const std::string& name, int components,
                                  std::size_t vertices) const {
    const auto accessor = attribute(p, name);
    if (!accessor) return {};
    std::vector<float> values = readFloats(model_, *accessor, components, name);
    if (values.size() != vertices * static_cast<std::size_t>(components))
      throw GltfProblem(name + " has " + std::to_string(values.size() / static_cast<std::size_t>(components)) +
                        " values for " + std::to_string(vertices) + " positions");
    if (!finite(values)) throw GltfProblem(name + " holds values that are not finite");
    return values;
  }

  // Triangles as index triples, from any of the three triangle modes.
  static std::vector<std::uint32_t> triangles(int mode, const std::vector<std::uint32_t>& in) {
    std::vector<std::uint32_t> out;
    const std::size_t n = in.size();
    if (mode == TINYGLTF_MODE_TRIANGLES) {
      out.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n - n % 3));
    } else if (mode == TINYGLTF_MODE_TRIANGLE_STRIP) {
      for (std::size_t i = 0; i + 2 < n; ++i) {
        if (i % 2 == 0) out.insert(out.end(), {in[i], in[i + 1], in[i + 2]});
        else out.insert(out.end(), {in[i + 1], in[i], in[i + 2]});
      }
    } else {  // fan
      for (std::size_t i = 1; i + 1 < n; ++i) out.insert(out.end(), {in[i], in[i + 1], in[0]});
    }
    return out;
  }

  std::optional<MeshPart> part(const tinygltf::Primitive& p) {
    const int mode = p.mode < 0 ? TINYGLTF_MODE_TRIANGLES : p.mode;
    const auto positionAccessor = attribute(p, "POSITION");
    if ((mode != TINYGLTF_MODE_TRIANGLES && mode != TINYGLTF_MODE_TRIANGLE_STRIP && mode != TINYGLTF_MODE_TRIANGLE_FAN) ||
        !positionAccessor) {
      ++skippedPrimitives_;
      return std::nullopt;
    }
    const Material& look = p.material < 0 ? defaultMaterial_
                                          : materials_[checkedIndex(p.material, materials_.size(), "it names material")];
    const std::size_t n = accessorCount(model_, *positionAccessor);
    const std::vector<float> positions = vertexValues(p, "POSITION", 3, n);
    const std::vector<float> normals = vertexValues(p, "NORMAL", 3, n);
    const std::vector<float> uvs = vertexValues(p, "TEXCOORD_" + std::to_string(look.texCoord), 2, n);
    std::vector<float> colors;
    int colorComponents = 4;
    if (const auto c = attribute(p, "COLOR_0")) {
      colorComponents = componentsOf(model_, *c, {3, 4}, "COLOR_0");
      colors = vertexValues(p, "COLOR_0", colorComponents, n);
    }

    std::vector<std::uint32_t> order;
    if (p.indices >= 0) {
      order = readIndices(model_, p.indices);
      for (std::uint32_t i : order)
        if (i >= n) throw GltfProblem("index " + std::to_string(i) + " is past the " + std::to_string(n) + " positions");
    } else {
      order.resize(n);
      std::iota(order.begin(), order.end(), 0u);
    }
    const std::vector<std::uint32_t> tris = triangles(mode, order);

    auto vertexAt = [&](std::uint32_t i) {
      MeshVertex v;
      v.position = {positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2]};
      if (!normals.empty()) v.normal = {normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]};
      if (!uvs.empty()) v.uv = {uvs[i * 2], uvs[i * 2 + 1]};
      if (!colors.empty()) {
        const auto k = static_cast<std::size_t>(colorComponents);
        for (std::size_t c = 0; c < k; ++c)
          v.color[c] = static_cast<std::uint8_t>(std::lround(std::clamp(colors[i * k + c], 0.0f, 1.0f) * 255.0f));
      }
      return v;
    };

    MeshPart out;
    out.material = look.look;
    if (normals.empty()) {
      // Flat shading, as the format asks: every triangle gets its own three vertices.
      countVertices(tris.size());
      out.vertices.reserve(tris.size());
      for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        MeshVertex a = vertexAt(tris[t]), b = vertexAt(tris[t + 1]), c = vertexAt(tris[t + 2]);
        Vector3 normal = glm::cross(b.position - a.position, c.position - a.position);
        const float length = glm::length(normal);
        normal = length > 0 && std::isfinite(length) ? normal / length : Vector3(0, 0, 1);
        a.normal = b.normal = c.normal = normal;
        out.vertices.insert(out.vertices.end(), {a, b, c});
      }
      out.indices.resize(out.vertices.size());
      std::iota(out.indices.begin(), out.indices.end(), 0u);
    } else {
      countVertices(n);
      out.vertices.reserve(n);
      for (std::uint32_t i = 0; i < n; ++i) out.vertices.push_back(vertexAt(i));
      out.indices = tris;
    }
    for (MeshVertex& v : out.vertices) {
      v.position = mirrored(v.position);
      v.normal = mirrored(v.normal);
    }
    return out;
  }

  void countVertices(std::size_t n) {
    vertices_ += n;
    if (vertices_ > kMaxVertices)
      throw GltfProblem("it has more than the " + std::to_string(kMaxVertices) + " vertices a model may have");
  }

  std::shared_ptr<const MeshData> mesh(std::size_t index) {
    if (meshes_[index]) return meshes_[index];
    const tinygltf::Mesh& m = model_.meshes[index];
    auto data = std::make_shared<MeshData>();
    data->name = m.name;
    for (std::size_t i = 0; i < m.primitives.size(); ++i) {
      try {
        if (auto p = part(m.primitives[i])) {
          for (const MeshVertex& v : p->vertices) data->bounds.add(v.position);
          data->parts.push_back(std::move(*p));
        }
      } catch (const GltfProblem& e) {
        throw GltfProblem("mesh " + std::to_string(index) + ", primitive " + std::to_string(i) + ": " + e.what());
      }
    }
    meshes_[index] = data;
    return data;
  }

  // ---- the hierarchy ----

  static void placement(const tinygltf::Node& n, ModelNode& out, const std::string& name) {
    if (!finite(n.matrix) || !finite(n.translation) || !finite(n.rotation) || !finite(n.scale))
      throw GltfProblem(name + " has a placement that is not finite");
    if (n.matrix.size() == 16) {
      Matrix4 m(1.0f);
      for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) m[c][r] = static_cast<float>(n.matrix[static_cast<std::size_t>(c * 4 + r)]);
      const Matrix4 mirror = glm::scale(Matrix4(1.0f), Vector3(1, 1, -1));
      m = mirror * m * mirror;
      glm::mat3 axes(m);
      Vector3 scale{glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
      if (glm::determinant(axes) < 0) scale.x = -scale.x;
      glm::mat3 rotation(1.0f);
      if (scale.x != 0 && scale.y != 0 && scale.z != 0 && std::isfinite(glm::determinant(axes)))
        rotation = glm::mat3(axes[0] / scale.x, axes[1] / scale.y, axes[2] / scale.z);
      out.position = Vector3(m[3]);
      out.rotation = glm::normalize(glm::quat_cast(rotation));
      out.scale = scale;
      return;
    }
    if (n.translation.size() == 3)
      out.position = mirrored({static_cast<float>(n.translation[0]), static_cast<float>(n.translation[1]),
                               static_cast<float>(n.translation[2])});
    if (n.rotation.size() == 4) {
      // glTF stores (x, y, z, w); mirrored in z the turn about x and y reverses.
      const Quaternion q(static_cast<float>(n.rotation[3]), static_cast<float>(-n.rotation[0]),
                         static_cast<float>(-n.rotation[1]), static_cast<float>(n.rotation[2]));
      const float length = glm::length(q);
      out.rotation = length > 0 && std::isfinite(length) ? q / length : Quaternion(1, 0, 0, 0);
    }
    if (n.scale.size() == 3)
      out.scale = {static_cast<float>(n.scale[0]), static_cast<float>(n.scale[1]), static_cast<float>(n.scale[2])};
  }

  // Every node has at most one parent and none is its own ancestor; returns each node's parent.
  std::vector<std::optional<std::size_t>> parents() const {
    const std::size_t count = model_.nodes.size();
    std::vector<std::optional<std::size_t>> parent(count);
    for (std::size_t i = 0; i < count; ++i)
      for (int c : model_.nodes[i].children) {
        const std::size_t child = checkedIndex(c, count, "node " + std::to_string(i) + " names child node");
        if (child == i) throw GltfProblem("node " + std::to_string(i) + " is its own ancestor");
        if (parent[child])
          throw GltfProblem("node " + std::to_string(child) + " has two parents, nodes " + std::to_string(*parent[child]) +
                            " and " + std::to_string(i));
        parent[child] = i;
      }
    // With one parent each, a cycle is a chain of parents that comes back; mark chains once.
    std::vector<char> state(count, 0);  // 0 unseen, 1 on the current chain, 2 known to end
    for (std::size_t start = 0; start < count; ++start) {
      std::vector<std::size_t> chain;
      std::optional<std::size_t> at = start;
      while (at && state[*at] == 0) {
        state[*at] = 1;
        chain.push_back(*at);
        at = parent[*at];
      }
      if (at && state[*at] == 1) throw GltfProblem("node " + std::to_string(*at) + " is its own ancestor");
      for (std::size_t n : chain) state[n] = 2;
    }
    return parent;
  }

  void nodes(ModelAsset& asset) {
    if (model_.scenes.empty()) throw GltfProblem("it has no scene");
    const int chosen = model_.defaultScene >= 0 ? model_.defaultScene : 0;
    const tinygltf::Scene& scene = model_.scenes[checkedIndex(chosen, model_.scenes.size(), "\"scene\" names scene")];
    const auto parent = parents();
    std::map<std::size_t, std::size_t> made;  // glTF node to asset node
    struct Pending {
      std::size_t node;
      std::optional<std::size_t> under;  // asset node
      std::size_t depth;
    };
    std::vector<Pending> todo;
    for (auto it = scene.nodes.rbegin(); it != scene.nodes.rend(); ++it) {
      const std::size_t root = checkedIndex(*it, model_.nodes.size(), "the scene names node");
      if (parent[root])
        throw GltfProblem("the scene shows node " + std::to_string(root) + ", which is a child of node " +
                          std::to_string(*parent[root]));
      todo.push_back({root, std::nullopt, 1});
    }
    while (!todo.empty()) {
      const Pending p = todo.back();
      todo.pop_back();
      const std::string name = "node " + std::to_string(p.node);
      if (made.count(p.node) != 0) throw GltfProblem("the scene shows " + name + " twice");
      if (p.depth > kMaxDepth) throw GltfProblem("nodes nest deeper than " + std::to_string(kMaxDepth) + " levels");
      if (asset.nodes.size() >= kMaxNodes)
        throw GltfProblem("the scene has more than the " + std::to_string(kMaxNodes) + " nodes a model may have");
      const tinygltf::Node& n = model_.nodes[p.node];
      ModelNode out;
      out.name = n.name.empty() ? "Node " + std::to_string(p.node) : n.name;
      placement(n, out, name);
      if (n.mesh >= 0) out.mesh = mesh(checkedIndex(n.mesh, model_.meshes.size(), name + " names mesh"));
      const std::size_t index = asset.nodes.size();
      made[p.node] = index;
      asset.nodes.push_back(std::move(out));
      if (p.under) asset.nodes[*p.under].children.push_back(index);
      else asset.roots.push_back(index);
      for (auto c = n.children.rbegin(); c != n.children.rend(); ++c)
        todo.push_back({static_cast<std::size_t>(*c), index, p.depth + 1});
    }
  }

  const tinygltf::Model& model_;
  std::string path_;
  std::map<int, std::string>& encodedPictures_;
  std::string keyPrefix_;
  std::map<std::size_t, std::shared_ptr<const ModelPicture>> pictures_;
  std::vector<std::string> missingPictures_;
  std::vector<Material> materials_;
  Material defaultMaterial_;
  std::vector<std::shared_ptr<const MeshData>> meshes_;
  std::size_t skippedPrimitives_ = 0;
  std::size_t vertices_ = 0;
};

std::string folderOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

}  // namespace

ReadModel readModel(const ResourceStore& store, std::string_view path) {
  const auto located = store.locate(path, ResourceKind::Model);
  if (!located) throw ModelError(std::string(path), "there is no model (.gltf or .glb) at this path");
  ReadModel result;
  result.file = located->string();
  const auto bytes = store.read(path, ResourceKind::Model);
  if (!bytes) throw ModelError(result.file, "the file cannot be read");
  const bool binary = located->extension() == ".glb";

  std::optional<std::string_view> json = binary ? glbJsonChunk(*bytes) : std::optional<std::string_view>(*bytes);
  if (!json) throw ModelError(result.file, "it is not laid out as a binary glTF file");
  if (auto wrong = checkGltfJson(*json)) throw ModelError(result.file, *wrong);

  FileAccess access{store, {}};
  std::map<int, std::string> pictures;
  tinygltf::TinyGLTF loader;
  loader.SetFsCallbacks({&fileExists, &expandFilePath, &readWholeFile, &writeWholeFile, &access});
  loader.SetImageLoader(&keepPicture, &pictures);
  tinygltf::Model model;
  std::string error, warning;
  const std::string folder = folderOf(path);
  const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
  const bool read = binary ? loader.LoadBinaryFromMemory(&model, &error, &warning, data,
                                                         static_cast<unsigned int>(bytes->size()), folder)
                           : loader.LoadASCIIFromString(&model, &error, &warning, bytes->data(),
                                                        static_cast<unsigned int>(bytes->size()), folder);
  if (!read) {
    const std::string why = libraryReason(error);
    throw ModelError(result.file, !access.refusal.empty() && why.find("not found") != std::string::npos
                                      ? access.refusal
                                      : why.empty() ? std::string("it does not read as glTF 2.0") : why);
  }
  Converter converter(model, std::string(path), pictures);
  try {
    result.asset = converter.convert();
  } catch (const GltfProblem& e) {
    throw ModelError(result.file, e.what());
  }
  result.notes = converter.notes();
  return result;
}

}  // namespace engine::scene3d
