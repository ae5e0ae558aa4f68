#pragma once
// The engine system that completes asynchronous loads at the start of each frame.
#include <memory>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/object/system.h"

namespace engine {

class AssetLoader : public System {
 public:
  AssetHandle Start(const std::string& path, AssetKind kind, AssetHandle::Callback onDone, const Object* owner);
  void BeginFrame() override;
  int PendingCount() const { return static_cast<int>(pending_.size()); }

 private:
  std::vector<std::shared_ptr<AssetLoadState>> pending_;
};

}  // namespace engine
