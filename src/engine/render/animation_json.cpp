/*
 * Joins the resources root folder and the path with "|" into one key.
 */
#include "engine/render/animation_json.h"

#include "engine/assets/resources.h"

namespace engine {

std::string ResourceCacheKey(std::string_view path) { return Resources::RootDir() + "|" + std::string(path); }

}  // namespace engine
