/*
 * Checks that an asynchronous load finishes on a later frame, calls back once whether it succeeded
 * or failed, and is dropped when its handle is released or its owner destroyed. Nothing completes
 * inside the request itself: the tests start a load, look at the unfinished handle, and then use
 * Frames to let the engine deliver the results in the order they were asked for.
 */
#include "engine/assets/asset_handle.h"

#include <nlohmann/json.hpp>

#include "assets_fixture.h"
#include "engine/object/game_object.h"

namespace assets_test {
namespace {

using engine::AssetHandle;
using engine::AssetKind;

TEST_F(AssetsTest, AsyncLoadCompletesOnALaterFrameAndCallsBackOnce) {
  Frames(1);
  int calls = 0;
  std::string from;
  AssetHandle handle = engine::LoadAssetAsync("Text/Both", AssetKind::Json, [&](const AssetHandle& h) {
    ++calls;
    from = (*h.Json())["from"];
  });
  EXPECT_FALSE(handle.IsDone());
  // Until the load is done the accessor gives null, so callers have to check before they
  // dereference.
  EXPECT_EQ(handle.Json(), nullptr);
  Frames(1);
  EXPECT_TRUE(handle.IsDone());
  EXPECT_TRUE(handle.Succeeded());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(from, "json");
  Frames(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(AssetsTest, AsyncTextAndFailedLoads) {
  engine::AssetReference ref{"Text/Hello"};
  AssetHandle text = ref.LoadTextAsync();
  bool failedCalled = false;
  AssetHandle missing =
      engine::LoadAssetAsync("Text/Nothing", AssetKind::Json, [&](const AssetHandle&) { failedCalled = true; });
  Frames(1);
  ASSERT_TRUE(text.Succeeded());
  EXPECT_EQ(*text.Text(), "hello from text\n");
  EXPECT_TRUE(missing.IsDone());
  EXPECT_FALSE(missing.Succeeded());
  EXPECT_TRUE(failedCalled);  // a failure still completes, so the caller can fall back
}

TEST_F(AssetsTest, AReleasedHandleNeverCallsBack) {
  int calls = 0;
  AssetHandle handle = engine::LoadAssetAsync("Text/Hello", AssetKind::Text, [&](const AssetHandle&) { ++calls; });
  handle.Release();
  Frames(3);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(handle.IsReleased());
  EXPECT_EQ(handle.Text(), nullptr);

  // Released from inside an earlier callback of the same frame.
  AssetHandle second;
  AssetHandle first = engine::LoadAssetAsync("Text/Hello", AssetKind::Text, [&](const AssetHandle&) {
    ++calls;
    second.Release();
  });
  second = engine::LoadAssetAsync("Text/Hello", AssetKind::Text, [&](const AssetHandle&) { calls += 100; });
  Frames(2);
  // The first callback adds 1 and releases the second load, which was due in the same frame. Had
  // that one still run, the count would be 101.
  EXPECT_EQ(calls, 1);
}

TEST_F(AssetsTest, ALoadOwnedByADestroyedObjectIsSkipped) {
  auto* obj = engine::GameObject::Create("Owner");
  bool called = false;
  engine::LoadAssetAsync(
      "Text/Hello", AssetKind::Text, [&](const AssetHandle&) { called = true; }, obj);
  // The owner goes before any frame has run, so the load is still waiting and its callback must
  // not fire for a dead object.
  engine::Engine::Current().DestroyImmediate(obj);
  Frames(2);
  EXPECT_FALSE(called);
}

TEST_F(AssetsTest, LoadsCompleteInRequestOrder) {
  std::vector<int> order;
  // The returned handles are discarded and the callbacks still come, so dropping a handle does not
  // cancel its load. The index is captured by value because the loop is over by the time they run.
  for (int i = 0; i < 4; ++i)
    engine::LoadAssetAsync(i % 2 ? "Text/Hello" : "Text/Both", AssetKind::Text,
                           [&order, i](const AssetHandle&) { order.push_back(i); });
  Frames(1);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace assets_test
