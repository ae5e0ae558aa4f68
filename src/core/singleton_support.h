#pragma once
// What every Singleton<T> shares, kept out of the template: type names for the log lines, the
// object creation, and the token of the current run.
#include <memory>
#include <string>
#include <typeinfo>

namespace engine {
class GameObject;
}

namespace singleton_support {

// The readable C++ name of a type ("Globals", "engine::Canvas").
std::string TypeName(const std::type_info& type);

// A token that lives exactly as long as the running engine (null when none runs). A singleton
// whose state was recorded under an earlier engine starts afresh: a new engine is a new run.
std::shared_ptr<char> CurrentRunToken();

// Creates "(singleton) <typeName>" and keeps it across scene changes; null without an engine.
engine::GameObject* CreateSingletonObject(const std::string& typeName);

void LogDestroyedOnQuit(const std::string& typeName);
void LogMoreThanOne();
void LogCreated(const std::string& typeName, const std::string& objectName);
void LogUsingExisting(const std::string& objectName);

}  // namespace singleton_support
