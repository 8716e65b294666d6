/*
 * Checks how resource paths are vetted, how a path and a kind lead to a file in layered root
 * folders, and how requests and changes are reported. The tests that read files build temporary
 * folders, add them as roots in order of precedence, and then ask by a path without extension plus
 * a kind. Several refusals are compared word for word, so rewording a message in the store breaks
 * tests here.
 */
#include "platform/io/ResourceStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TempDir.h"

using engine::ResourceKind;
using engine::ResourceStore;

TEST(ResourceStore, RefusesPathsThatWouldLeaveTheRoot) {
  // The length 5 given with "da\0ta" keeps the zero byte inside the string. Built from the bare
  // literal, the string would end at "da" and the case would no longer test a zero byte.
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
  // The order of the calls is the precedence: main.xml lies in both roots and the first one
  // answers, while list.xml lies only in the second and is still found.
  store.addRoot(author.path);
  store.addRoot(app.path);
  EXPECT_EQ(store.readText("data/en/main"), "author");
  EXPECT_EQ(store.readText("data/en/list"), "app list");
  EXPECT_EQ(store.readText("data/en/picture"), std::nullopt) << "a picture is not a text document";
  EXPECT_TRUE(store.exists("ui/Audio", ResourceKind::Picture));
  EXPECT_FALSE(store.exists("ui/Audio", ResourceKind::Sound));
  // The kind supplies the extension, so a path that already ends in .xml names no file here.
  EXPECT_EQ(store.readText("data/en/main.xml"), std::nullopt) << "paths carry no extension";
}

TEST(ResourceStore, ALinkLeadingOutOfTheRootIsRefused) {
  TempDir root, outside;
  outside.write("secret.xml", "secret");
  std::filesystem::create_directories(root.path / "data");
  // The link itself lies under the root and has a proper name, so only following it to its target
  // shows that it leads outside.
  std::filesystem::create_symlink(outside.path / "secret.xml", root.path / "data" / "leak.xml");
  ResourceStore store;
  store.addRoot(root.path);
  EXPECT_EQ(store.readText("data/leak"), std::nullopt);
  EXPECT_EQ(store.load("data/leak", ResourceKind::Text).why, "is a link that leads out of " + root.path.string());
}

TEST(ResourceStore, RefusesWhatIsNotARegularFileWithoutWaitingOnIt) {
  TempDir author, app;
  std::filesystem::create_directories(author.path / "data");
  // Opening a FIFO for reading normally blocks until a writer comes, so a store that opened it
  // without precaution would hang this test instead of failing it.
  ASSERT_EQ(::mkfifo((author.path / "data/fifo.xml").c_str(), 0600), 0);
  // Reading /dev/zero never reaches an end, so the type has to be known before the contents are
  // read.
  std::filesystem::create_symlink("/dev/zero", author.path / "data/zero.xml");
  std::filesystem::create_symlink(author.path / "data/nothing", author.path / "data/dangling.xml");
  std::filesystem::create_directories(author.path / "data/folder.xml");
  // Each odd entry gets a readable file of the same name in the second root. A store that skipped
  // the odd ones and searched on would return "app".
  for (const char* name : {"fifo", "zero", "dangling", "folder"}) app.write(std::string("data/") + name + ".xml", "app");
  ResourceStore store;
  store.addRoot(author.path);
  store.addRoot(app.path);
  const struct {
    const char* path;
    const char* why;
  } cases[] = {{"data/fifo", "is a FIFO, not a regular file"},
               {"data/zero", "is a character device, not a regular file"},
               {"data/dangling", "is a link that leads nowhere"},
               {"data/folder", "is a folder, not a regular file"}};
  for (const auto& c : cases) {
    // What the author put there decides: the app's file of the same name does not stand in.
    const engine::ResourceBytes read = store.load(c.path, ResourceKind::Text);
    EXPECT_EQ(read.bytes, std::nullopt) << c.path;
    EXPECT_EQ(read.why, c.why) << c.path;
    // The result names the file that was refused, in the author's root and with the extension the
    // kind added.
    EXPECT_EQ(read.file, author.path / (std::string(c.path) + ".xml")) << c.path;
    EXPECT_FALSE(store.exists(c.path, ResourceKind::Text)) << c.path;
  }
}

TEST(ResourceStore, RefusesAFileLargerThanItsKindMayBe) {
  TempDir root;
  // The message below gives these 5,000,000 bytes as 5.0 MB, so it counts a million bytes to the
  // MB; with 1,048,576 it would say 4.8.
  root.write("stages/big.stage", std::string(5'000'000, ' '));
  root.write("stages/fits.stage", "<stage/>");
  ResourceStore store;
  store.addRoot(root.path);
  const engine::ResourceBytes big = store.load("stages/big", ResourceKind::Stage);
  EXPECT_EQ(big.bytes, std::nullopt);
  // problem() puts the file's path in front of the reason, which is why the reasons begin with
  // "is".
  EXPECT_EQ(big.problem(), (root.path / "stages/big.stage").string() + " is 5.0 MB, more than the 4.0 MB such a file may hold");
  EXPECT_EQ(store.load("stages/fits", ResourceKind::Stage).bytes, "<stage/>");
}

TEST(ResourceStore, AFileOnDiscIsTheResourcesItsPlaceAndExtensionMake) {
  using engine::ResourceId;
  // A file can be asked for in two ways: by kind, with the extension taken off, or as a plain file
  // under its full name with no kind. The vectors are compared in order, so the kind comes first.
  // Only the last extension goes: "a.b.jpeg" is the picture "a.b".
  const struct {
    const char* file;
    std::vector<ResourceId> resources;
  } cases[] = {
      {"data/en/main.xml", {{"data/en/main", ResourceKind::Text}, {"data/en/main.xml", std::nullopt}}},
      {"stages/list.stage", {{"stages/list", ResourceKind::Stage}, {"stages/list.stage", std::nullopt}}},
      {"Prefabs/Tile.template", {{"Prefabs/Tile", ResourceKind::Template}, {"Prefabs/Tile.template", std::nullopt}}},
      {"Pictures/a.b.jpeg", {{"Pictures/a.b", ResourceKind::Picture}, {"Pictures/a.b.jpeg", std::nullopt}}},
      {"Models/tower.bin", {{"Models/tower.bin", std::nullopt}}},
      {"other/x.stage", {{"other/x.stage", std::nullopt}}},  // stages are found under stages/ only
      {"Pictures/.hidden", {{"Pictures/.hidden", std::nullopt}}},
      {"Pictures/photo.PNG", {{"Pictures/photo.PNG", std::nullopt}}},  // extensions are looked for in small letters
  };
  for (const auto& c : cases) EXPECT_EQ(ResourceStore::resourcesAt(c.file), c.resources) << c.file;
}

TEST(ResourceStore, NotesWhatIsAskedForFoundOrNotAndTellsListenersOfChanges) {
  TempDir root;
  root.write("data/en/main.xml", "main");
  ResourceStore store;
  store.addRoot(root.path);
  engine::ResourceRequests requests;
  store.recordRequests(&requests);
  store.readText("data/en/main");
  store.readText("data/de/main");
  store.readFile("Models/tower.bin");
  // Passing null ends the recording, so the request for data/rs/main that follows must leave no
  // trace. The earlier entries stay, as the set belongs to the caller.
  store.recordRequests(nullptr);
  store.readText("data/rs/main");
  EXPECT_TRUE(requests.contains({"data/en/main", ResourceKind::Text}));
  EXPECT_TRUE(requests.contains({"data/de/main", ResourceKind::Text})) << "a miss counts: the file may come";
  EXPECT_TRUE(requests.contains({"Models/tower.bin", std::nullopt}));
  EXPECT_FALSE(requests.contains({"data/rs/main", ResourceKind::Text}));
  EXPECT_FALSE(requests.contains({"data/en/main", ResourceKind::Picture}));

  std::vector<std::string> heard;
  {
    // Listening lasts as long as the returned object. It goes at the end of this block, so the
    // change to data/en/list announced afterwards is not heard.
    const auto listening = store.listenForChanges([&](const engine::ResourceId& id) { heard.push_back(id.path); });
    store.announceChange({"data/en/main", ResourceKind::Text});
  }
  store.announceChange({"data/en/list", ResourceKind::Text});
  EXPECT_EQ(heard, std::vector<std::string>{"data/en/main"});
}
