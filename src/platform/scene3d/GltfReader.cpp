/*
 * Turns a glTF file from the resource store into a ModelAsset in the engine's mirrored space, or
 * throws ModelError. readModel locates and reads the bytes, checks the JSON types, lets tinygltf
 * parse with GltfFiles attached, then hands the parsed model to a Converter. The Converter makes
 * all materials first, then walks the chosen scene and makes a mesh when a node first asks for it.
 * Faults found while converting travel as GltfProblem and gain the file's name in readModel.
 * Lesser losses are gathered on the way, so notes() must be called after convert().
 */
#include "platform/scene3d/GltfReader.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/io/ResourceStore.h"
#include "platform/scene3d/GltfAccessors.h"
#include "platform/scene3d/GltfFiles.h"
#include "platform/scene3d/GltfGeometry.h"
#include "platform/scene3d/GltfJsonCheck.h"
#include "platform/scene3d/GltfSpace.h"
#include "platform/scene3d/TinyGltf.h"

namespace engine::scene3d {
namespace {

// Bounds on what one model may make, so no file can hang the viewer or exhaust its memory.
constexpr std::size_t kMaxVertices = std::size_t{1} << 22;
constexpr std::size_t kMaxNodes = 65536;
// Scene roots count as level 1, so a chain of 256 nodes passes and one of 257 is refused.
constexpr std::size_t kMaxDepth = 256;

// Compared with extensionsRequired only: a file that merely uses some other extension, without
// requiring it, is still read.
const std::vector<std::string_view>& understoodExtensions() {
  static const std::vector<std::string_view> known{"KHR_mesh_quantization", "KHR_materials_unlit",
                                                   "KHR_materials_emissive_strength"};
  return known;
}

// The library's first complaint, fit for one log line: data URIs, which can be megabytes long,
// are named rather than quoted.
std::string libraryReason(const std::string& text) {
  // Without a newline, find gives npos and substr keeps the whole text.
  std::string line = text.substr(0, text.find('\n'));
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  if (line.find("Failed to decode 'uri'") != std::string::npos && line.find("Buffer") != std::string::npos)
    return "a buffer's data URI does not decode to the byteLength it gives";
  // The replacement text holds "data" but no "data:", so the search from at + 1 cannot find it
  // again and the loop ends. For example, 'data:image/png;base64,AAAA' in quotes becomes '(a data
  // URI)' with the quotes kept.
  for (std::size_t at = line.find("data:"); at != std::string::npos; at = line.find("data:", at + 1)) {
    const std::size_t end = line.find_first_of(" '\"", at);
    // With no closing space or quote, the URI is taken to run to the end of the line.
    line.replace(at, end == std::string::npos ? std::string::npos : end - at, "(a data URI)");
  }
  return line;
}

// Any mode other than the two tested, unknown numbers included, falls back to repeating.
TextureWrap wrapOf(int mode) {
  if (mode == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) return TextureWrap::ClampToEdge;
  if (mode == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT) return TextureWrap::MirroredRepeat;
  return TextureWrap::Repeat;
}

// A material together with the texture coordinate set its picture uses. The set is needed only
// while vertices are read, as each MeshVertex carries a single uv, so it stays out of
// MeshMaterial.
struct Material {
  MeshMaterial look;
  int texCoord = 0;
};

// Makes one asset from one parsed model. It keeps references to the model and to the encoded
// pictures, so both must outlive it, and it moves picture bytes out of the map, so a second
// Converter over the same map would find them empty or unspecified.
class Converter {
 public:
  Converter(const tinygltf::Model& model, std::string path, std::map<int, std::string>& pictures)
      : model_(model), path_(std::move(path)), encodedPictures_(pictures) {
    // Each reading names its pictures afresh, so a model read again after its file changed never
    // shows the pictures of the old one still held by the picture cache.
    static std::atomic<unsigned> readings{0};
    // The third reading in a process of "Models/tower" gives keys such as "Models/tower#3/image0".
    // The counter is atomic, so readings on different threads still get different numbers.
    keyPrefix_ = path_ + "#" + std::to_string(++readings) + "/image";
  }

  std::shared_ptr<const ModelAsset> convert() {
    for (const auto& e : model_.extensionsRequired)
      if (std::find(understoodExtensions().begin(), understoodExtensions().end(), e) == understoodExtensions().end())
        throw GltfProblem("it needs the extension " + e + ", which the viewer does not read");
    // Materials come before nodes because mesh() looks them up by index in materials_. Every
    // material is checked here, even one that no mesh uses.
    for (std::size_t i = 0; i < model_.materials.size(); ++i) materials_.push_back(material(i));
    // One empty slot for each glTF mesh; mesh() fills a slot on first use and relies on the index
    // being within this size.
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
    // The result is remembered even when it is null. Materials sharing an image therefore share
    // one ModelPicture, a missing image is noted once, and the bytes moved out below are never
    // asked for again.
    if (auto it = pictures_.find(image); it != pictures_.end()) return it->second;
    std::shared_ptr<const ModelPicture> made;
    if (auto bytes = encodedPictures_.find(static_cast<int>(image)); bytes != encodedPictures_.end()) {
      made = std::make_shared<ModelPicture>(ModelPicture{keyPrefix_ + std::to_string(image), std::move(bytes->second)});
    } else {
      const tinygltf::Image& i = model_.images[image];
      // An image without a URI, such as one held in a buffer, is named by its index instead.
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
    // A factor of the wrong length, or with a value a float cannot hold, leaves MeshMaterial's
    // default in place rather than failing the model. The emissive factor is treated the same way.
    if (factor.size() == 4 && allFitFloats(factor))
      out.look.baseColor = {static_cast<float>(factor[0]), static_cast<float>(factor[1]), static_cast<float>(factor[2]),
                            static_cast<float>(factor[3])};
    if (m.emissiveFactor.size() == 3 && allFitFloats(m.emissiveFactor))
      out.look.emissive = {static_cast<float>(m.emissiveFactor[0]), static_cast<float>(m.emissiveFactor[1]),
                           static_cast<float>(m.emissiveFactor[2])};
    out.look.alphaMode = m.alphaMode == "BLEND" ? AlphaMode::Blend : m.alphaMode == "MASK" ? AlphaMode::Mask : AlphaMode::Opaque;
    out.look.alphaCutoff = fitsFloat(m.alphaCutoff) ? static_cast<float>(m.alphaCutoff) : 0.5f;
    out.look.doubleSided = m.doubleSided;
    out.look.unlit = m.extensions.count("KHR_materials_unlit") > 0;
    const tinygltf::TextureInfo& info = m.pbrMetallicRoughness.baseColorTexture;
    // A negative index means that the reference is absent, here and for source, sampler, material
    // and mesh. Other indices go through checkedIndex, with text that says who named them.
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

  std::shared_ptr<const MeshData> mesh(std::size_t index) {
    // Nodes naming the same mesh share one MeshData, so its primitives are read, and counted as
    // skipped, only once.
    if (meshes_[index]) return meshes_[index];
    const tinygltf::Mesh& m = model_.meshes[index];
    auto data = std::make_shared<MeshData>();
    data->name = m.name;
    for (std::size_t i = 0; i < m.primitives.size(); ++i) {
      try {
        const tinygltf::Primitive& primitive = m.primitives[i];
        // Both branches are members of this object, so the reference binds to the stored material
        // without a copy.
        const Material& look = primitive.material < 0
                                   ? defaultMaterial_
                                   : materials_[checkedIndex(primitive.material, materials_.size(), "it names material")];
        // The same vertices_ budget goes into every call, so the limit covers the model as a whole
        // and not each mesh. No result means that the primitive is not made of triangles, which is
        // counted and not treated as a fault.
        auto p = readTriangles(model_, primitive, look.look, look.texCoord, vertices_);
        if (!p) {
          ++skippedPrimitives_;
          continue;
        }
        // The bounds must be gathered before the part is moved away on the next line.
        for (const MeshVertex& v : p->vertices) data->bounds.add(v.position);
        data->parts.push_back(std::move(*p));
      } catch (const GltfProblem& e) {
        // Adds the position in the file to a reason that knows only its own primitive; nothing is
        // stored in meshes_ in that case.
        throw GltfProblem("mesh " + std::to_string(index) + ", primitive " + std::to_string(i) + ": " + e.what());
      }
    }
    meshes_[index] = data;
    return data;
  }

  // ---- the hierarchy ----

  static void placement(const tinygltf::Node& n, ModelNode& out, const std::string& name) {
    // Checked before any conversion, so the casts to float below start from values that fit.
    if (!allFitFloats(n.matrix) || !allFitFloats(n.translation) || !allFitFloats(n.rotation) || !allFitFloats(n.scale))
      throw GltfProblem(name + " has a placement that is not finite");
    if (n.matrix.size() == 16) {
      Matrix4 m(1.0f);
      // glTF stores matrices column by column, as glm does: elements 12 to 14 are the translation.
      for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) m[c][r] = static_cast<float>(n.matrix[static_cast<std::size_t>(c * 4 + r)]);
      const Matrix4 mirror = glm::scale(Matrix4(1.0f), Vector3(1, 1, -1));
      // Mirroring on both sides carries a transform between glTF's space and ours: the right one
      // takes our coordinates to glTF's, the left one brings the result back. A translation of (1,
      // 2, 3) becomes (1, 2, -3).
      m = mirror * m * mirror;
      glm::mat3 axes(m);
      Vector3 scale{glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
      // Column lengths lose their sign, and a rotation cannot express a reflection, so a negative
      // determinant is put into x. Axes of diagonal (2, 3, -4) give the scale (-2, 3, 4) and a
      // rotation of diagonal (-1, 1, -1), a half turn about y; multiplied together they give the
      // same axes again.
      if (glm::determinant(axes) < 0) scale.x = -scale.x;
      glm::mat3 rotation(1.0f);
      // A zero scale leaves no direction to divide out, so the rotation then stays the identity.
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
      // Accepts quaternions that are not of unit length; one of length zero gives no turn instead
      // of a division by zero.
      out.rotation = length > 0 && std::isfinite(length) ? q / length : Quaternion(1, 0, 0, 0);
    }
    // Scale needs no sign change: mirroring z before and after scaling along the axes cancels out.
    if (n.scale.size() == 3)
      out.scale = {static_cast<float>(n.scale[0]), static_cast<float>(n.scale[1]), static_cast<float>(n.scale[2])};
  }

  // Every node has at most one parent and none is its own ancestor; returns each node's parent.
  std::vector<std::optional<std::size_t>> parents() const {
    const std::size_t count = model_.nodes.size();
    std::vector<std::optional<std::size_t>> parent(count);
    for (std::size_t i = 0; i < count; ++i)
      for (int c : model_.nodes[i].children) {
        // Checks the children of all nodes, also those outside the scene shown, which lets nodes()
        // use child indices unchecked.
        const std::size_t child = checkedIndex(c, count, "node " + std::to_string(i) + " names child node");
        if (child == i) throw GltfProblem("node " + std::to_string(i) + " is its own ancestor");
        // A child listed twice by the same node is caught here too, with that node named as both
        // parents.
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
      // Stops at a root, at a node already known to end, or at a node of this same chain. If nodes
      // 0 and 1 are each other's child, the walk from 0 marks 0 and 1, comes back to 0 in state 1,
      // and throws below.
      while (at && state[*at] == 0) {
        state[*at] = 1;
        chain.push_back(*at);
        at = parent[*at];
      }
      if (at && state[*at] == 1) throw GltfProblem("node " + std::to_string(*at) + " is its own ancestor");
      // Later chains stop on reaching these nodes, so each node is walked over once in all.
      for (std::size_t n : chain) state[n] = 2;
    }
    return parent;
  }

  void nodes(ModelAsset& asset) {
    if (model_.scenes.empty()) throw GltfProblem("it has no scene");
    // A file that names no default scene shows its first.
    const int chosen = model_.defaultScene >= 0 ? model_.defaultScene : 0;
    const tinygltf::Scene& scene = model_.scenes[checkedIndex(chosen, model_.scenes.size(), "\"scene\" names scene")];
    const auto parent = parents();
    std::map<std::size_t, std::size_t> made;  // glTF node to asset node
    struct Pending {
      std::size_t node;
      std::optional<std::size_t> under;  // asset node
      std::size_t depth;
    };
    // An explicit stack instead of recursion. Roots and children are pushed in reverse so that
    // they are popped in file order: for children [1, 2], node 2 is pushed first and node 1 is
    // made first.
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
      // Since parents() passed and roots have no parent, this catches a root that the scene lists
      // twice.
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
      // The parent is always in asset.nodes already, because children are pushed only after their
      // parent was added. The parent is kept as an index, as growth of the vector would invalidate
      // a pointer.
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
  // Shared by all meshes of the model.
  VertexBudget vertices_{kMaxVertices};
};

// "Models/clock/tower" gives "Models/clock"; a path without a slash gives an empty folder.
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
  // The comparison is exact, so any other extension is read as JSON text.
  const bool binary = located->extension() == ".glb";

  // The JSON is a view into bytes, which stay alive until the function returns.
  std::optional<std::string_view> json = binary ? glbJsonChunk(*bytes) : std::optional<std::string_view>(*bytes);
  if (!json) throw ModelError(result.file, "it is not laid out as a binary glTF file");
  // Must come before the library parses, which would drop wrongly typed properties without a word.
  if (auto wrong = checkGltfJson(*json)) throw ModelError(result.file, *wrong);

  GltfFiles files(store);
  tinygltf::TinyGLTF loader;
  files.attachTo(loader);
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
    // The store's refusal says more than the library's "not found", so it takes precedence when
    // there is one. Otherwise the library's first line is used, or a general reason when it gave
    // none.
    throw ModelError(result.file, !files.refusal().empty() && why.find("not found") != std::string::npos
                                      ? files.refusal()
                                      : why.empty() ? std::string("it does not read as glTF 2.0") : why);
  }
  Converter converter(model, std::string(path), files.pictures());
  try {
    result.asset = converter.convert();
  } catch (const GltfProblem& e) {
    throw ModelError(result.file, e.what());
  }
  result.notes = converter.notes();
  return result;
}

}  // namespace engine::scene3d
