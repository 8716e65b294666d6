// What the reader makes of well-formed files: placements turned into our space, the triangle
// modes, flat normals, sparse values, pictures, colours, and the bounds it keeps to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../io/TempDir.h"
#include "ModelFiles.h"
#include "platform/io/ResourceStore.h"
#include "platform/scene3d/GltfReader.h"

namespace engine::scene3d {
namespace {

using modelfiles::bytesOf;
using modelfiles::dataUri;

// A guide folder with one model, "Models/m", from its JSON text.
struct OneModel {
  // The model lands in a folder of its own and that folder becomes the store's only root. The
  // default name is the path read() asks for plus an extension, which the reader has to find by
  // itself.
  explicit OneModel(const std::string& json, const std::string& name = "Models/m.gltf") {
    dir.write(name, json);
    store.addRoot(dir.path);
  }
  ReadModel read() { return readModel(store, "Models/m"); }
  // Gives the reason of the ModelError, or the word "read" when the model loads, so a failed
  // comparison shows which of the two happened. Other exceptions pass through to the test.
  std::string fails() {
    try {
      read();
    } catch (const ModelError& e) {
      return e.reason();
    }
    return "read";
  }
  // Declared before the store, so it is destroyed after it and the root outlives the store that
  // points to it.
  TempDir dir;
  ResourceStore store;
};

// Ends in a comma with the object still open: whatever follows must add at least one member and
// the closing brace.
const std::string kHead = R"({"asset":{"version":"2.0"},)";

// One primitive over one buffer of floats; extra goes into the primitive.
std::string primitiveModel(const std::vector<float>& positions, const std::string& primitiveExtra = "",
                           const std::string& more = "") {
  // Positions come as three floats to a vertex, so 9 floats give 36 bytes and a count of 3. The
  // sizes are taken from the raw bytes, before base64 makes them longer. Both extra texts are
  // pasted in right after a finished value, so each must begin with a comma or be empty.
  const std::string bytes = bytesOf(positions);
  return kHead + R"("scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],"meshes":[{"primitives":[{"attributes":{"POSITION":0})" +
         primitiveExtra + R"(}]}],"accessors":[{"bufferView":0,"componentType":5126,"count":)" +
         std::to_string(positions.size() / 3) + R"(,"type":"VEC3"}],"bufferViews":[{"buffer":0,"byteLength":)" +
         std::to_string(bytes.size()) + R"(}],"buffers":[{"byteLength":)" + std::to_string(bytes.size()) +
         R"(,"uri":")" + dataUri(bytes) + "\"}]" + more + "}";
}

// Compares with a tolerance because a rotation given in rounded decimals such as 0.70710678 does
// not turn a vector exactly onto an axis.
void expectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(GltfFeatures, PlacementsComeIntoOurSpaceMirroredInZ) {
  // Each node states its placement in one of the two ways glTF allows. The first has separate
  // parts, its rotation a quaternion in x, y, z, w order. The second has a matrix stored column by
  // column, so its last four numbers hold the translation (0, 0, 5).
  OneModel m(kHead + R"("scene":0,"scenes":[{"nodes":[0]}],"nodes":[)"
                     R"({"name":"Turned","translation":[1,2,3],"rotation":[0,0.70710678,0,0.70710678],"scale":[2,2,2],"children":[1]},)"
                     R"({"name":"Moved","matrix":[1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,5,1]}]})");
  const ReadModel read = m.read();
  ASSERT_EQ(read.asset->nodes.size(), 2u);
  // Roots and children are indices into the one nodes list, so every step down the tree goes back
  // through it.
  const ModelNode& turned = read.asset->nodes[read.asset->roots.at(0)];
  EXPECT_EQ(turned.name, "Turned");
  expectNear(turned.position, {1, 2, -3});
  EXPECT_EQ(turned.scale, Vector3(2, 2, 2));
  // A quarter turn about y takes glTF's +z to +x; ours takes the mirrored -z to the same +x.
  expectNear(turned.rotation * Vector3(0, 0, -1), {1, 0, 0});
  ASSERT_EQ(turned.children.size(), 1u);
  const ModelNode& moved = read.asset->nodes[turned.children[0]];
  // A child's position stays relative to its parent: z is 5 mirrored to -5, not the -10 that the
  // parent's scale of 2 would make of it.
  expectNear(moved.position, {0, 0, -5});
  EXPECT_FALSE(moved.mesh);
}

TEST(GltfFeatures, TrianglesWithoutIndicesOrNormalsGetFlatNormals) {
  // All z are 0, so mirroring leaves the positions as they are. The edges (1,0,0) and (0,1,0) have
  // the cross product +z, and the normal expected below is the mirror image of that.
  OneModel m(primitiveModel({0, 0, 0, 1, 0, 0, 0, 1, 0}));
  const ReadModel read = m.read();
  const MeshPart& part = read.asset->nodes[0].mesh->parts.at(0);
  ASSERT_EQ(part.vertices.size(), 3u);
  EXPECT_EQ(part.indices, (std::vector<std::uint32_t>{0, 1, 2}));
  // Facing glTF's +z, which is our -z, towards a viewer in front of the model.
  for (const MeshVertex& v : part.vertices) expectNear(v.normal, {0, 0, -1});
}

TEST(GltfFeatures, StripsAndFansBecomeTrianglesAndPointsAreLeftOutWithANote) {
  // Four corners in an order that suits a strip. A strip or a fan of n vertices makes n - 2
  // triangles, so both modes below must give 2 triangles, which is 6 indices.
  const std::vector<float> square{0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
  {
    OneModel m(primitiveModel(square, R"(,"mode":5)"));
    EXPECT_EQ(m.read().asset->nodes[0].mesh->parts.at(0).indices.size(), 6u);
  }
  {
    OneModel m(primitiveModel(square, R"(,"mode":6)"));
    EXPECT_EQ(m.read().asset->nodes[0].mesh->parts.at(0).indices.size(), 6u);
  }
  // Points do not make the read fail: the mesh stays on its node with no parts, and a single note
  // gives the number of primitives left out.
  OneModel m(primitiveModel(square, R"(,"mode":0)"));
  const ReadModel read = m.read();
  EXPECT_TRUE(read.asset->nodes[0].mesh->parts.empty());
  ASSERT_EQ(read.notes.size(), 1u);
  EXPECT_NE(read.notes[0].find("1 primitive is not made of triangles"), std::string::npos) << read.notes[0];
}

TEST(GltfFeatures, SparseValuesReplaceTheirElements) {
  // The two element numbers take 4 bytes and the two replacement vectors 24, which gives the
  // byteOffset of 4 and the buffer length of 28 in the JSON. Changing either list means changing
  // those numbers too.
  const std::string indices = bytesOf(std::vector<std::uint16_t>{1, 2});
  const std::string values = bytesOf(std::vector<float>{1, 0, 0, 0, 1, 0});
  const std::string bytes = indices + values;
  // The accessor names no buffer view of its own, so its three elements start as zeros. The sparse
  // part then overwrites elements 1 and 2, and element 0 has to remain (0, 0, 0).
  OneModel m(kHead + R"("scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],"meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],)"
                     R"("accessors":[{"componentType":5126,"count":3,"type":"VEC3","sparse":{"count":2,)"
                     R"("indices":{"bufferView":0,"componentType":5123},"values":{"bufferView":1}}}],)"
                     R"("bufferViews":[{"buffer":0,"byteLength":4},{"buffer":0,"byteOffset":4,"byteLength":24}],)"
                     R"("buffers":[{"byteLength":28,"uri":")" + dataUri(bytes) + "\"}]}");
  const ReadModel read = m.read();
  const MeshPart& part = read.asset->nodes[0].mesh->parts.at(0);
  expectNear(part.vertices.at(0).position, {0, 0, 0});
  expectNear(part.vertices.at(1).position, {1, 0, 0});
  expectNear(part.vertices.at(2).position, {0, 1, 0});
}

TEST(GltfFeatures, PicturesStayEncodedAndOnesThatDoNotReadAreNoted) {
  // Three materials reach three images: one embedded, one that does not exist and one whose path
  // climbs out of the content folder. The primitive uses only the first. The other two must each
  // leave a note, in the order of the images, without failing the model.
  const std::string textures =
      R"(,"materials":[{"pbrMetallicRoughness":{"baseColorTexture":{"index":0}}},{"pbrMetallicRoughness":{"baseColorTexture":{"index":1}}},)"
      R"({"pbrMetallicRoughness":{"baseColorTexture":{"index":2}}}],"textures":[{"source":0,"sampler":0},{"source":1},{"source":2}],)"
      R"("samplers":[{"wrapS":33071,"wrapT":33648}],"images":[{"uri":")" + dataUri("picture bytes") +
      R"("},{"uri":"nothere.png"},{"uri":"../../../secret.png"}])";
  OneModel m(primitiveModel({0, 0, 0, 1, 0, 0, 0, 1, 0}, R"(,"material":0)", textures));
  const ReadModel read = m.read();
  const MeshMaterial& material = read.asset->nodes[0].mesh->parts.at(0).material;
  ASSERT_TRUE(material.baseColorPicture);
  // These bytes are no image at all; they come through because the reader undoes the base64 and
  // leaves the picture itself undecoded.
  EXPECT_EQ(material.baseColorPicture->encoded, "picture bytes");
  EXPECT_EQ(material.baseColorPicture->key.rfind("Models/m#", 0), 0u) << "named after the model";
  EXPECT_NE(m.read().asset->nodes[0].mesh->parts.at(0).material.baseColorPicture->key, material.baseColorPicture->key)
      << "and anew each time it is read";
  EXPECT_EQ(material.wrapS, TextureWrap::ClampToEdge);
  EXPECT_EQ(material.wrapT, TextureWrap::MirroredRepeat);
  // The two other materials are not used, yet their pictures were looked for.
  ASSERT_EQ(read.notes.size(), 2u);
  EXPECT_NE(read.notes[0].find("'nothere.png' does not read"), std::string::npos) << read.notes[0];
  EXPECT_NE(read.notes[1].find("'../../../secret.png'"), std::string::npos) << read.notes[1];
}

TEST(GltfFeatures, PicturesBesideTheModelReadThroughTheStoreWithinTheContentFolder) {
  // The uri counts from the model's own folder: "Models" and "../Pictures/wall.png" make
  // "Pictures/wall.png", still inside the root, so the ".." alone is no reason to refuse it.
  const std::string textures =
      R"(,"materials":[{"pbrMetallicRoughness":{"baseColorTexture":{"index":0}}}],"textures":[{"source":0}],)"
      R"("images":[{"uri":"../Pictures/wall.png"}])";
  OneModel m(primitiveModel({0, 0, 0, 1, 0, 0, 0, 1, 0}, R"(,"material":0)", textures));
  // The picture must be there before read(), which is when the reader looks for it; the store
  // already has the folder as its root.
  m.dir.write("Pictures/wall.png", "wall");
  const ReadModel read = m.read();
  EXPECT_TRUE(read.notes.empty());
  EXPECT_EQ(read.asset->nodes[0].mesh->parts.at(0).material.baseColorPicture->encoded, "wall");
}

TEST(GltfFeatures, VertexColoursAndQuantisedPositions) {
  // As normalized 16-bit values 32767 stands for 1 and -32767 for -1, which is what the positions
  // below are checked against.
  const std::string positions = bytesOf(std::vector<std::int16_t>{0, 0, 0, 32767, 0, 0, 0, -32767, 0});
  const std::string colours = bytesOf(std::vector<float>{1, 0, 0, 0, 1, 0, 0, 0, 0.5f});
  // Nine 16-bit numbers take 18 bytes. Two zero bytes move the colours to offset 20, a multiple of
  // their 4-byte floats, and the 36 bytes of colours bring the buffer to 56.
  const std::string bytes = positions + std::string(2, '\0') + colours;
  OneModel m(kHead + R"("extensionsRequired":["KHR_mesh_quantization"],"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],)"
                     R"("meshes":[{"primitives":[{"attributes":{"POSITION":0,"COLOR_0":1}}]}],)"
                     R"("accessors":[{"bufferView":0,"componentType":5122,"normalized":true,"count":3,"type":"VEC3"},)"
                     R"({"bufferView":1,"componentType":5126,"count":3,"type":"VEC3"}],)"
                     R"("bufferViews":[{"buffer":0,"byteLength":18},{"buffer":0,"byteOffset":20,"byteLength":36}],)"
                     R"("buffers":[{"byteLength":56,"uri":")" + dataUri(bytes) + "\"}]}");
  const ReadModel read = m.read();
  const MeshPart& part = read.asset->nodes[0].mesh->parts.at(0);
  expectNear(part.vertices.at(1).position, {1, 0, 0});
  expectNear(part.vertices.at(2).position, {0, -1, 0});
  // Blue 0.5 becomes 127.5 on the byte scale and rounds up to 128. The colours have three
  // components, so alpha is filled in as 255.
  EXPECT_EQ(part.vertices.at(2).color, (std::array<std::uint8_t, 4>{0, 0, 128, 255}));
}

TEST(GltfFeatures, SizeAndDepthAreBounded) {
  // The accessor has no buffer view, so a few bytes of JSON claim 5000000 elements. The limit
  // therefore has to act on the stated count, as no buffer is there to be too short.
  OneModel big(kHead + R"("scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],"meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],)"
                       R"("accessors":[{"componentType":5126,"count":5000000,"type":"VEC3"}]})");
  EXPECT_NE(big.fails().find("holds 5000000 values, more than the 4194304 a model may have"), std::string::npos)
      << big.fails();
  std::string chain = kHead + R"("scenes":[{"nodes":[0]}],"nodes":[)";
  // Node i has node i + 1 as its only child, for i from 0 to 299, and the empty node added
  // afterwards is number 300. That makes 301 levels, beyond the 256 allowed, with no cycle that
  // could be reported instead.
  for (int i = 0; i < 300; ++i) chain += (i > 0 ? "," : "") + std::string(R"({"children":[)") + std::to_string(i + 1) + "]}";
  chain += R"(,{}]})";
  OneModel deep(chain);
  EXPECT_EQ(deep.fails(), "nodes nest deeper than 256 levels");
}

}  // namespace
}  // namespace engine::scene3d
