#pragma once
// A field that names an object template ("Props/Saw"), or holds a small one written inline.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class Transform;

struct TemplateRef {
  std::string path;                            // a template file under resources/
  std::shared_ptr<const nlohmann::json> tree;  // or an inline object tree
  // The templates that were being built when this reference was read: building one of them
  // again from here would never end, so it is refused (null: made in code, nothing to refuse).
  std::shared_ptr<const std::vector<std::string>> origin;

  bool IsSet() const { return !path.empty() || tree != nullptr; }
  explicit operator bool() const { return IsSet(); }
  // Builds an instance under the parent (null: a root of the active scene), or null with an error.
  GameObject* Instantiate(Transform* parent = nullptr) const;
  // Same, placed at a world position and rotation (degrees).
  GameObject* Instantiate(Transform* parent, Vec2 worldPosition, float worldRotation = 0.0f) const;
};

}  // namespace engine
