/*
 * Ties singletons to the running engine and writes their log lines. The token and the new object
 * both depend on Engine::CurrentOrNull, so both are null while no engine is current. The token
 * sits in a system held by the engine, which is what ends its life with that engine. The log
 * functions only format text and keep no state.
 */
#include "core/singleton_support.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/system.h"

namespace singleton_support {
namespace {

// Lives and dies with the engine that owns it.
class RunTokenSystem : public engine::System {
 public:
  // The char itself is not read here; only the pointer's identity and lifetime carry meaning.
  std::shared_ptr<char> token = std::make_shared<char>(0);
};

}  // namespace

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // With a null buffer the demangler allocates its result with malloc, hence the free below once
  // the text is copied into name. On failure the mangled name is used.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  return name;
}

std::shared_ptr<char> CurrentRunToken() {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  if (!engine) return nullptr;
  // Hands out a shared owner, so a caller that stores it as a shared_ptr keeps the token alive
  // past the engine.
  return engine->GetSystem<RunTokenSystem>().token;
}

engine::GameObject* CreateSingletonObject(const std::string& typeName) {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  if (!engine) return nullptr;
  engine::GameObject* object = engine::GameObject::Create("(singleton) " + typeName);
  engine->DontDestroyOnLoad(object);
  return object;
}

void LogDestroyedOnQuit(const std::string& typeName) {
  engine::Log::Warning("[Singleton] Instance '" + typeName +
                       "' already destroyed on application quit. Won't create again - returning null.");
}

void LogMoreThanOne() {
  engine::Log::Error(
      "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
      "might fix it.");
}

void LogCreated(const std::string& typeName, const std::string& objectName) {
  engine::Log::Info("[Singleton] An instance of " + typeName + " is needed in the scene, so '" + objectName +
                    "' was created and kept across scene changes.");
}

void LogUsingExisting(const std::string& objectName) {
  engine::Log::Info("[Singleton] Using instance already created: " + objectName);
}

}  // namespace singleton_support
