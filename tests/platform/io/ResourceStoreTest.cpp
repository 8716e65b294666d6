#include "platform/io/ResourceStore.h"

#include <gtest/gtest.h>

#include "TempDir.h"

using engine::ResourceKind;
using engine::ResourceStore;

TEST(ResourceStore, RefusesPathsThatWouldLeaveTheRoot) {
  const struct {
    std::string path;
    bool safe;
  } cases[] = {
      {"data/en/main", true},   {"ui/Audio", true},        {"", false},         {"/etc/passwd", false},
      {"../secret", false},     {"data/../../x", false},   {"data//x", false},  {"./data", false},
      {"data\\..\\x", false},   {"C:/x", false},           {std::string("da\0ta", 5), false},
      {"data/", false},         {"Prefabs/Slider Element", true},
  };
  for (const auto& c : cases) EXPECT_EQ(ResourceStore::isSafePath(c.path), c.safe) << c.path;
}

TEST(ResourceStore, FindsByKindInLayeredRoots) {
  TempDir author, app;
  author.write("data/en/main.xml", "author");
  app.write("data/en/main.xml", "app");
  app.write("data/en/list.xml", "app list");
  app.write("ui/Audio.png", "png");
  app.write("data/en/picture.png", "not a text");
  ResourceStore store;
  store.addRoot(author.path);
  store.addRoot(app.path);
  EXPECT_EQ(store.readText("data/en/main"), "author");
  EXPECT_EQ(store.readText("data/en/list"), "app list");
  EXPECT_EQ(store.readText("data/en/picture"), std::nullopt) << "a picture is not a text document";
  EXPECT_TRUE(store.exists("ui/Audio", ResourceKind::Picture));
  EXPECT_FALSE(store.exists("ui/Audio", ResourceKind::Sound));
  EXPECT_EQ(store.readText("data/en/main.xml"), std::nullopt) << "paths carry no extension";
}

TEST(ResourceStore, ALinkLeadingOutOfTheRootCountsAsMissing) {
  TempDir root, outside;
  outside.write("secret.xml", "secret");
  std::filesystem::create_directories(root.path / "data");
  std::filesystem::create_symlink(outside.path / "secret.xml", root.path / "data" / "leak.xml");
  ResourceStore store;
  store.addRoot(root.path);
  EXPECT_EQ(store.readText("data/leak"), std::nullopt);
}
