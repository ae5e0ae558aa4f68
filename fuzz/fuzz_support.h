#pragma once
// What every fuzz target shares: quiet logs, one scratch folder for the whole run, a fresh
// headless engine per input (a new engine is a new run: singletons start empty), and the
// game's own JSON entry point for the input bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/object/engine.h"

namespace fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Turns the console log off; readers log every bad value and the output would drown the fuzzer's.
void Quiet();

// A folder made at the first call and removed when the process ends; every write goes there.
const std::string& ScratchFolder();

// A copy of the shipped resources inside the scratch folder, made once, so an input can be placed
// among them (a template next to the templates it uses, or in place of a shipped file).
const std::string& ResourcesCopy();

// Replaces `relative` under `root` by the input bytes and drops the cached resources.
void PlaceResource(const std::string& root, const std::string& relative, std::string_view bytes);

struct EngineOptions {
  std::string resourcesDir;  // empty: the shipped resources
  bool draw = false;         // draw every frame into a small framebuffer
};
// A new headless engine with a fixed seed, a small screen and an empty data folder; the previous
// engine must be gone.
std::unique_ptr<engine::Engine> FreshEngine(const EngineOptions& options = {});

// The input as JSON through the game's reader (size and depth checked), or nothing.
std::optional<nlohmann::json> ParseInput(std::string_view bytes);

}  // namespace fuzz
