#pragma once
// An ordered list of aim listeners that forwards each aim call to all of them, in order.
// Listeners must not register or unregister from inside an aim call.
#include <vector>

#include "player/i_aim_listener.h"

namespace engine {
class GameObject;
}

class AimListenerCompact : public IAimListener {
 public:
  AimListenerCompact() = default;
  explicit AimListenerCompact(std::vector<IAimListener*> initial);

  // Every aim listener component on the object itself (not its children), disabled ones
  // included, in component order.
  static AimListenerCompact FromObject(const engine::GameObject* object);

  void Add(IAimListener* listener);
  void Remove(IAimListener* listener);
  const std::vector<IAimListener*>& listeners() const { return listeners_; }

  void OnAimBegin(engine::Vec2 point) override;
  void OnAimUpdate(engine::Vec2 point) override;
  void OnAimEnd(engine::Vec2 point) override;

 private:
  std::vector<IAimListener*> listeners_;
};
