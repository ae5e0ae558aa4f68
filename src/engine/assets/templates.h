#pragma once
// Object templates: JSON files under resources/ describing an object tree with its components,
// their fields, nested templates with per-instance overrides and event connections.
//
// The tree is built inactive: objects and components are created, fields are set, references
// and connections are resolved once the whole tree exists, and only then is the root activated,
// so Awake and OnEnable see the authored values. A bad part logs one error naming the file, the
// object path and the field, and the rest of the tree still loads.
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class Transform;

namespace Templates {

// The root of a new instance of the template at that resource path, or null when the file is
// missing or not a template (logged). parent null: a root object of the active scene.
GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
// Same, with the root placed at a world position and rotation (degrees).
GameObject* Instantiate(std::string_view path, Transform* parent, Vec2 worldPosition, float worldRotation = 0.0f);
// Builds a tree given in memory; `name` stands for the file in error messages.
GameObject* InstantiateTree(const nlohmann::json& tree, std::string_view name, Transform* parent = nullptr);
GameObject* InstantiateTree(const nlohmann::json& tree, std::string_view name, Transform* parent, Vec2 worldPosition,
                            float worldRotation = 0.0f);

// Nested templates deeper than this are refused (a template that includes itself is caught
// before that, by name).
constexpr int kMaxNesting = 16;

}  // namespace Templates

}  // namespace engine
