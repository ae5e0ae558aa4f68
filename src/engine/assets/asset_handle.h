#pragma once
// Asynchronous loading of authored data (JSON or text). A load completes on the main loop, at
// the start of a later frame (never in the frame it was asked for), and then calls back once.
// A released handle never calls back. Loads complete in the order they were asked for, so a run
// with the same inputs gives the same results.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

class Object;

enum class AssetKind { Json, Text };

struct AssetLoadState;

class AssetHandle {
 public:
  using Callback = std::function<void(const AssetHandle&)>;

  AssetHandle() = default;
  bool IsValid() const { return state_ != nullptr; }
  bool IsDone() const;
  bool Succeeded() const;  // done and loaded
  const std::string& path() const;
  // The loaded data once done (null before, or when the load failed).
  std::shared_ptr<const nlohmann::json> Json() const;
  std::shared_ptr<const std::string> Text() const;
  // Drops the result and the callback; a pending load is abandoned.
  void Release();
  bool IsReleased() const;

 private:
  friend class AssetLoader;
  explicit AssetHandle(std::shared_ptr<AssetLoadState> state) : state_(std::move(state)) {}
  std::shared_ptr<AssetLoadState> state_;
};

// Starts a load of the resource at that path. With an owner, the callback is skipped once the
// owner has been destroyed.
AssetHandle LoadAssetAsync(const std::string& path, AssetKind kind, AssetHandle::Callback onDone = {},
                           const Object* owner = nullptr);

// An authored field naming a resource to load later ("Skins/Beaten_Ninja").
struct AssetReference {
  std::string path;
  bool IsSet() const { return !path.empty(); }
  AssetHandle LoadJsonAsync(AssetHandle::Callback onDone = {}, const Object* owner = nullptr) const {
    return LoadAssetAsync(path, AssetKind::Json, std::move(onDone), owner);
  }
  AssetHandle LoadTextAsync(AssetHandle::Callback onDone = {}, const Object* owner = nullptr) const {
    return LoadAssetAsync(path, AssetKind::Text, std::move(onDone), owner);
  }
};

}  // namespace engine
