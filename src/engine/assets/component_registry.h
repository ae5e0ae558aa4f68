#pragma once
// One table of component types. Each registration declares, once, a type's name, how to create
// it, its authored fields, the operations that can be called by name and the events that can be
// connected. The template loader, Component::Invoke(name, delay), event connections and the
// developer console all read this table.
//
// Registration code includes "engine/assets/component_registration.h" (which brings in the JSON
// library); this header stays light.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/event.h"
#include "engine/object/object.h"

namespace engine {

class Component;
class GameObject;

// Where a deferred step (a reference, an event connection) was authored, for its error message.
struct DeferredSite {
  Ref<GameObject> object;
  std::string where;  // "Template 'F': object 'P', field 'T.f'"
  void Error(std::string_view message) const;
};

struct DeferredStep {
  const void* owner = nullptr;  // the component whose top-level field this came from
  std::string field;
  DeferredSite site;
  std::function<void(const DeferredSite&)> run;
};

// Reads authored values into fields. In a template build, errors are logged with the file,
// object and field they come from, and steps that need the whole tree are deferred; in silent
// mode (constant operation arguments) the first error is kept in a string.
class FieldReader {
 public:
  FieldReader(std::string file, std::string objectPath, GameObject* object, std::vector<DeferredStep>* deferred,
              const void* owner, std::string field);
  explicit FieldReader(std::string* errorOut);

  void Error(std::string_view message);
  int errorCount() const { return errors_; }
  // Tells whether errors were reported since it was made.
  class Count {
   public:
    explicit Count(const FieldReader& r) : reader_(r), start_(r.errors_) {}
    bool Grew() const { return reader_.errors_ > start_; }

   private:
    const FieldReader& reader_;
    int start_;
  };
  // Nested parts of the field being read: ".name" or "[2]".
  void Push(std::string segment) { path_.push_back(std::move(segment)); }
  void Pop() { path_.pop_back(); }

  GameObject* object() const { return object_; }
  bool CanDefer() const { return deferred_ != nullptr; }
  void Defer(std::function<void(const DeferredSite&)> step);
  std::string Where() const;

 private:
  std::string file_;
  std::string objectPath_;
  std::string field_;
  std::vector<std::string> path_;
  GameObject* object_ = nullptr;
  std::vector<DeferredStep>* deferred_ = nullptr;
  const void* owner_ = nullptr;
  std::string* errorOut_ = nullptr;
  int errors_ = 0;
};

struct FieldInfo {
  std::string name;
  std::string kind;  // "float", "Vec2", "list of DeathCauseEvent"...: for tools and messages
  std::function<void(void* owner, const nlohmann::json& value, FieldReader& reader)> read;
};

// An argument handed to an operation: a typed value (an event's argument), text (the console)
// or a JSON value (a template's constant argument).
struct OpArg {
  static OpArg Typed(const std::any& v) {
    OpArg a;
    a.typed = &v;
    return a;
  }
  static OpArg Text(std::string_view v) {
    OpArg a;
    a.text = v;
    a.isText = true;
    return a;
  }
  static OpArg Json(const nlohmann::json& v) {
    OpArg a;
    a.json = &v;
    return a;
  }
  const std::any* typed = nullptr;
  std::string_view text;
  bool isText = false;
  const nlohmann::json* json = nullptr;
};

struct ParamInfo {
  std::string name;
  std::string typeName;
  std::type_index type = typeid(void);
  bool hasDefault = false;
  std::any defaultValue;
  std::function<bool(const OpArg& arg, std::any& out, std::string& error)> convert;
};

struct OperationInfo {
  std::string name;
  bool isStatic = false;
  std::vector<ParamInfo> params;
  std::function<void(Component* target, std::vector<std::any>& args)> call;
  // Set instead of `call` for the few operations of GameObject itself ("GameObject.SetActive").
  std::function<void(GameObject* target, std::vector<std::any>& args)> callOnObject;

  // Converts the given arguments and fills in defaults; surplus arguments are ignored.
  bool Prepare(std::span<const OpArg> args, std::vector<std::any>& out, std::string& error) const;
  // Converts and calls; false (with the reason) when the arguments don't fit.
  bool Call(Component* target, std::span<const OpArg> args, std::string* error = nullptr) const;
};

using EventHandler = std::function<void(std::vector<std::any>& args)>;

struct EventInfo {
  std::string name;
  std::vector<std::type_index> argTypes;
  std::vector<std::string> argTypeNames;
  // Subscribes a handler to the event of that component under the given key.
  std::function<void(Component* source, const CallbackKey& key, EventHandler handler)> subscribe;
};

class ComponentType {
 public:
  std::string name;
  std::type_index type = typeid(void);
  std::type_index baseType = typeid(void);             // a registered base whose table this one extends
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
  std::function<bool(const Component*)> matches;       // the component is of this type (or derived)
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  std::vector<EventInfo> events;

  // Lookups walk up to the registered base types.
  const ComponentType* Base() const;
  const FieldInfo* FindField(std::string_view field) const;
  const OperationInfo* FindOperation(std::string_view operation) const;
  const EventInfo* FindEvent(std::string_view event) const;
};

// Plain records authored inside fields (a list of DeathCauseEvent, a pair of mode and template).
struct RecordType {
  std::string name;
  std::vector<FieldInfo> fields;
  const FieldInfo* FindField(std::string_view field) const;
};

// A value type read by its own function (a layer mask from a number or a list of layer names).
struct ValueReader {
  std::string kind;
  std::function<bool(const nlohmann::json& value, void* out, FieldReader& reader)> read;
};

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int>> values;
  const int* Find(std::string_view valueName) const;
  std::string NameOf(int value) const;  // the number as text when it has no name
};

class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(std::type_index type) const;
  // The registration of a component's own type, or of its most derived registered base.
  const ComponentType* TypeOf(const Component* component) const;
  // The first component of that registered type (or derived) on the object.
  Component* FindOn(const GameObject* object, const ComponentType& type) const;
  // Every live component of that registered type (or derived) in the loaded scenes, persistent
  // scene first, in creation order (the console runs instance commands on each).
  std::vector<Component*> FindAll(const ComponentType& type, bool includeInactive = false) const;

  const RecordType* FindRecord(std::type_index type) const;
  const EnumInfo* FindEnum(std::type_index type) const;
  const ValueReader* FindValueReader(std::type_index type) const;
  std::vector<const ComponentType*> Types() const;

  // Used by the registration helpers. Registering a name again replaces the earlier entry
  // (a different C++ type under a taken name is refused with an error).
  ComponentType* Add(std::unique_ptr<ComponentType> type);
  RecordType* AddRecord(std::type_index type, std::unique_ptr<RecordType> record);
  void AddEnum(std::type_index type, EnumInfo info);
  void AddValueReader(std::type_index type, ValueReader reader);

 private:
  std::vector<std::unique_ptr<ComponentType>> types_;
  std::map<std::string, ComponentType*, std::less<>> byName_;
  std::map<std::type_index, ComponentType*> byType_;
  std::map<std::type_index, std::unique_ptr<RecordType>> records_;
  std::map<std::type_index, EnumInfo> enums_;
  std::map<std::type_index, ValueReader> valueReaders_;
};

// Resolves a "Type.Operation" name on a target object: the component of that type on it and the
// operation, or an error. "GameObject.SetActive" addresses the object itself.
struct OperationTarget {
  GameObject* object = nullptr;
  Component* component = nullptr;  // null for the operations of GameObject
  const OperationInfo* operation = nullptr;
};
OperationTarget FindOperationOn(GameObject* object, std::string_view call, std::string& error);

// Connects an event to the operations listed in an authored connection list
// [{"target": "../Laser1", "call": "LaserBehaviour.DisableLaser", "args": [...]}]. Each entry is
// resolved once the whole tree exists.
struct EventBinding {
  std::vector<std::type_index> argTypes;
  std::vector<std::string> argTypeNames;
  std::function<void(const CallbackKey& key, EventHandler handler)> subscribe;
};
void ReadConnections(EventBinding event, const nlohmann::json& list, FieldReader& reader);
// One entry of such a list.
void ReadConnection(std::shared_ptr<EventBinding> event, const nlohmann::json& entry, FieldReader& reader);

}  // namespace engine
