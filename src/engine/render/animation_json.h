#pragma once
// Shared by the data caches of effects, rigs and animations.
#include <string>
#include <string_view>

namespace engine {

// A cache key for data parsed from a resource path: the same path under another resources
// folder (tests use their own) is another entry.
std::string ResourceCacheKey(std::string_view path);

}  // namespace engine
