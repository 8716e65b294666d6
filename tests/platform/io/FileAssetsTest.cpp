/*
 * Checks the cache of parsed stages and templates over a real folder. A file is parsed once and
 * then served from memory, whatever happens on disk, until forget names it or a template it was
 * built from. The second test shows that a stage served from the cache still records itself and
 * all its templates as used in the store, and that a change reaches it through nested templates.
 */
#include "platform/io/FileAssets.h"

#include <gtest/gtest.h>

#include "TempDir.h"

using engine::ResourceKind;

namespace {

// Asking for the stage parses it if the cache doesn't have it, so the name shows which version of
// the files is in use.
std::string firstObject(engine::FileAssets& assets) { return assets.stage("s").roots.at(0)->name; }

}  // namespace

TEST(FileAssets, AChangedTemplateIsParsedAgainWithEveryFileThatUsedIt) {
  TempDir root;
  root.write("stages/s.stage", "<stage><use template='Prefabs/Part'/></stage>");
  root.write("Prefabs/Part.template", "<template><object name='A'/></template>");
  engine::ResourceStore store;
  store.addRoot(root.path);
  engine::FileAssets assets(store);
  EXPECT_EQ(firstObject(assets), "A");
  root.write("Prefabs/Part.template", "<template><object name='B'/></template>");
  EXPECT_EQ(firstObject(assets), "A") << "parsed once";
  // Neither call matches what the stage used: the first has another path, the second the right
  // path but another kind. Path and kind together identify a resource.
  assets.forget({"Prefabs/Other", ResourceKind::Template});
  assets.forget({"Prefabs/Part", ResourceKind::Picture});
  EXPECT_EQ(firstObject(assets), "A") << "no concern of the stage";
  // Only the template is named, yet the stage that used it has to be parsed again for B to appear.
  assets.forget({"Prefabs/Part", ResourceKind::Template});
  EXPECT_EQ(firstObject(assets), "B");
  root.write("stages/s.stage", "<stage><object name='C'/></stage>");
  assets.forget({"stages/s", ResourceKind::Stage});
  EXPECT_EQ(firstObject(assets), "C");
}

TEST(FileAssets, WhatItHandsOutFromItsCacheIsNotedAsUsedWithItsTemplates) {
  TempDir root;
  root.write("stages/s.stage", "<stage><use template='Prefabs/Outer'/></stage>");
  root.write("Prefabs/Outer.template", "<template><object name='O'><use template='Prefabs/Inner'/></object></template>");
  root.write("Prefabs/Inner.template", "<template><object name='I'/></template>");
  engine::ResourceStore store;
  store.addRoot(root.path);
  engine::FileAssets assets(store);
  // Fills the cache before recording starts, so the requests noted below come from an answer out
  // of the cache and not from reading files.
  assets.stage("s");
  engine::ResourceRequests requests;
  store.recordRequests(&requests);
  assets.stage("s");
  // Ends the recording into the local object.
  store.recordRequests(nullptr);
  EXPECT_TRUE(requests.contains({"stages/s", ResourceKind::Stage}));
  EXPECT_TRUE(requests.contains({"Prefabs/Outer", ResourceKind::Template}));
  EXPECT_TRUE(requests.contains({"Prefabs/Inner", ResourceKind::Template}));
  // The inner template's change reaches the stage through the outer one.
  root.write("Prefabs/Inner.template", "<template><object name='J'/></template>");
  assets.forget({"Prefabs/Inner", ResourceKind::Template});
  // The stage names only Outer. Its root is O, and the child of O comes from Inner, so J shows
  // that both levels were parsed again.
  EXPECT_EQ(assets.stage("s").roots.at(0)->children.at(0)->name, "J");
}
