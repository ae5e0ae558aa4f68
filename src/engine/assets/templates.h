#pragma once
// Object templates: JSON files under resources/ describing an object tree with its components,
// their fields, nested templates with per-instance overrides and event connections.
//
// The tree is built inactive: objects and components are created, fields are set, references
// and connections are resolved once the whole tree exists, and only then is the root activated,
// so Awake and OnEnable see the authored values. A bad part logs one error naming the file, the
// object path and the field, and the rest of the tree still loads.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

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
// Objects inside objects deeper than this (counted across nested templates) are left out, with
// what they hold; authored trees stay under 15.
constexpr int kMaxObjectDepth = 64;
// One instantiation builds at most this many objects; the rest are left out.
constexpr int kMaxObjects = 20000;
// Templates that instantiate templates through object references (a factory's prefab whose own
// factory makes another), at most this many in a row.
constexpr int kMaxInstanceChain = 32;

// The templates being built on this thread, outermost first, through nested templates and the
// object references that started them. A template reference read now keeps it, so it refuses
// to build any of them again.
std::vector<std::string> BuildChain();

}  // namespace Templates

}  // namespace engine
