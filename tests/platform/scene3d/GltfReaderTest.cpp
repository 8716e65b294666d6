// The glTF reader over small files made for it (tests/fixtures/models/make_fixtures.py): the
// three ways a model's bytes are laid out, and one broken file per fault.
#include "platform/scene3d/GltfReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../io/TempDir.h"
#include "platform/io/ResourceStore.h"

namespace engine::scene3d {
namespace {

std::string fixtures() { return std::string(GUIDE_SOURCE_DIR) + "/tests/fixtures/models"; }

// With the fixtures folder as root, the tests name models by paths such as "good/cube", relative
// to it and without an extension.
ResourceStore fixtureStore() {
  ResourceStore store;
  store.addRoot(fixtures());
  return store;
}

// The result refers into the model's asset, so it must not be kept after the asset is gone; a call
// on a temporary is fine within a single expression. The root count is checked with EXPECT because
// ASSERT cannot be used in a function that returns a value. With no root at all, at() throws.
const MeshData& onlyMesh(const ReadModel& m) {
  EXPECT_EQ(m.asset->roots.size(), 1u);
  return *m.asset->nodes.at(m.asset->roots.at(0)).mesh;
}

TEST(GltfReader, ReadsEmbeddedExternalAndBinaryBuffersAlike) {
  const ResourceStore store = fixtureStore();
  for (const char* path : {"good/cube", "good/cube-external", "good/cube"}) {
    SCOPED_TRACE(path);
    const ReadModel m = readModel(store, path);
    EXPECT_TRUE(m.notes.empty());
    const ModelNode& node = m.asset->nodes.at(0);
    EXPECT_EQ(node.name, "Cube");
    // glTF's +z is our -z: the model's front faces the viewer in front of it.
    EXPECT_EQ(node.position, Vector3(0, 0, -2));
    const MeshData& mesh = onlyMesh(m);
    ASSERT_EQ(mesh.parts.size(), 1u);
    // A cube has 8 corners, but each of its 6 faces keeps 4 vertices of its own, which makes 24.
    // Two triangles to a face give 6 × 2 × 3 = 36 indices.
    EXPECT_EQ(mesh.parts[0].vertices.size(), 24u);
    EXPECT_EQ(mesh.parts[0].indices.size(), 36u);
    // The bounds are in the mesh's own space: the node's shift to z = -2 does not enter into them.
    EXPECT_EQ(mesh.bounds.min, Vector3(-0.5f));
    EXPECT_EQ(mesh.bounds.max, Vector3(0.5f));
    EXPECT_FLOAT_EQ(mesh.parts[0].material.baseColor.r, 0.8f);
  }
  // The binary file, found by its own extension.
  TempDir dir;
  std::filesystem::create_directories(dir.path / "Models");
  // Copied under a new name with no .gltf of that name beside it, so "Models/box" can only be
  // found as the .glb.
  std::filesystem::copy_file(fixtures() + "/good/cube.glb", dir.path / "Models/box.glb");
  ResourceStore binary;
  binary.addRoot(dir.path);
  EXPECT_EQ(onlyMesh(readModel(binary, "Models/box")).parts.at(0).indices.size(), 36u);
}

TEST(GltfReader, RefusesEachBrokenFileWithItsReason) {
  // Each reason is only a part of the message to look for, so the wording around it may change.
  // The numbers in it are exact: with 24 positions the valid indices are 0 to 23, so 24 is the
  // first one refused.
  const struct {
    const char* file;
    const char* reason;
  } cases[] = {
      {"not-json", "not JSON"},
      {"empty", "not JSON"},
      {"cut-short", "not laid out as a binary glTF file"},
      {"missing-buffer", "absent.bin"},
      {"short-buffer", "a buffer's data URI does not decode to the byteLength it gives"},
      {"view-past-buffer", "buffer view 2 reaches past the end of buffer 0 (648 bytes)"},
      {"accessor-out-of-range", "accessor 0 reaches past the end of its buffer view"},
      {"accessor-missing", "accessor 7 does not exist"},
      {"index-out-of-range", "index 24 is past the 24 positions"},
      {"own-ancestor", "is its own ancestor"},
      {"own-child", "node 0 is its own ancestor"},
      {"nan-position", "POSITION holds values that are not finite"},
      {"infinite-position", "POSITION holds values that are not finite"},
      {"infinite-placement", "node 0 has a placement that is not finite"},
      {"wrong-type-mesh", "nodes[0].mesh must be a whole number from 0 to 2147483647, not string"},
      {"wrong-type-count", "accessors[2].count must be a whole number from 0 to 2147483647, not -36"},
      {"wrong-type-scene-nodes", "scenes[0].nodes must be an array, not object"},
      {"no-scene", "it has no scene"},
      {"buffer-outside", "leads out of the content folder and is not read"},
      {"buffer-on-the-web", "is not a file of the guide"},
      {"two-parents", "node 2 has two parents, nodes 0 and 1"},
      {"unknown-required-extension", "needs the extension KHR_draco_mesh_compression"},
  };
  const ResourceStore store = fixtureStore();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = std::string("broken/") + c.file;
    try {
      readModel(store, path);
      // Reached only when a broken file loads. It records the failure without leaving the test, so
      // the remaining cases still run.
      ADD_FAILURE() << "read";
    } catch (const ModelError& e) {
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
      // Looks for the path inside the reported name instead of comparing the two, so the name may
      // carry more, such as an extension.
      EXPECT_NE(e.file().find(path), std::string::npos) << "names the file: " << e.file();
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << "one line";
    }
  }
}

TEST(GltfReader, AMissingModelSaysSoAtItsPath) {
  try {
    readModel(fixtureStore(), "good/none");
    FAIL();
  } catch (const ModelError& e) {
    // No file was found whose name could be given, so the error must carry the path exactly as it
    // was asked for.
    EXPECT_EQ(e.file(), "good/none");
    EXPECT_NE(e.reason().find("no model"), std::string::npos);
  }
}

}  // namespace
}  // namespace engine::scene3d
