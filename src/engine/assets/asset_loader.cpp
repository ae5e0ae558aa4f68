/*
 * Queues load requests and completes them at the start of a later frame. Every copy of a handle
 * shares one AssetLoadState with the queue, so a result stored here is seen by all of them. The
 * reading itself happens inside BeginFrame, on the thread that calls it.
 */
#include "engine/assets/asset_loader.h"

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/object/engine.h"

namespace engine {

struct AssetLoadState {
  std::string path;
  AssetKind kind = AssetKind::Json;
  uint64_t requestFrame = 0;
  AssetHandle::Callback onDone;
  bool hasOwner = false;
  // Watches the owner's life token without keeping it alive; hasOwner tells an expired owner from
  // none at all.
  std::weak_ptr<char> owner;
  bool done = false;
  bool released = false;
  std::shared_ptr<const nlohmann::json> json;
  std::shared_ptr<const std::string> text;
};

bool AssetHandle::IsDone() const { return state_ && state_->done; }
bool AssetHandle::Succeeded() const {
  return state_ && state_->done &&
         (state_->kind == AssetKind::Json ? state_->json != nullptr : state_->text != nullptr);
}
const std::string& AssetHandle::path() const {
  static const std::string empty;
  return state_ ? state_->path : empty;
}
std::shared_ptr<const nlohmann::json> AssetHandle::Json() const { return state_ ? state_->json : nullptr; }
std::shared_ptr<const std::string> AssetHandle::Text() const { return state_ ? state_->text : nullptr; }
bool AssetHandle::IsReleased() const { return state_ && state_->released; }

// Marks the shared state, so all copies of the handle are released together. BeginFrame drops a
// marked request from the queue.
void AssetHandle::Release() {
  if (!state_) return;
  state_->released = true;
  state_->onDone = nullptr;
  state_->json.reset();
  state_->text.reset();
}

AssetHandle AssetLoader::Start(const std::string& path, AssetKind kind, AssetHandle::Callback onDone,
                               const Object* owner) {
  auto state = std::make_shared<AssetLoadState>();
  state->path = path;
  state->kind = kind;
  state->requestFrame = Engine::Current().time().frameCount;
  state->onDone = std::move(onDone);
  if (owner) {
    state->hasOwner = true;
    state->owner = owner->LifeToken();
  }
  pending_.push_back(state);
  return AssetHandle(state);
}

void AssetLoader::BeginFrame() {
  const uint64_t frame = Engine::Current().time().frameCount;
  // Callbacks may start new loads: those wait for a later frame.
  std::vector<std::shared_ptr<AssetLoadState>> due;
  std::vector<std::shared_ptr<AssetLoadState>> later;
  for (auto& s : pending_) {
    if (s->released) continue;
    (s->requestFrame < frame ? due : later).push_back(s);
  }
  // The queue is replaced before any callback runs, so Start can append to it while the due list
  // is being walked. A load asked for in frame 7 completes in frame 8 at the earliest.
  pending_ = std::move(later);
  for (auto& s : due) {
    if (s->released) continue;  // released by an earlier callback of this frame
    if (s->kind == AssetKind::Json) {
      s->json = Resources::LoadJson(s->path);
    } else {
      s->text = Resources::LoadText(s->path);
    }
    s->done = true;
    // Moved out first, so a callback that releases its own handle doesn't destroy the function
    // being run.
    AssetHandle::Callback callback = std::move(s->onDone);
    s->onDone = nullptr;
    if (!callback || (s->hasOwner && s->owner.expired())) continue;
    callback(AssetHandle(s));
  }
}

AssetHandle LoadAssetAsync(const std::string& path, AssetKind kind, AssetHandle::Callback onDone, const Object* owner) {
  return Engine::Current().GetSystem<AssetLoader>().Start(path, kind, std::move(onDone), owner);
}

}  // namespace engine
