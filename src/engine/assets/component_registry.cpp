/*
 * Keeps the tables that map names and C++ types to component, record, enum and value-reader
 * descriptions, and holds the lookup, argument and error-reporting code that works on them.
 * Registration helpers fill the single registry through the Add functions, and the Find functions
 * return pointers into it, or null when nothing matches. Component lookups start at the most
 * derived type and follow base links through the registry, so inherited entries need no copying.
 * While authored values are read, a FieldReader tracks the current location for messages and
 * queues the steps that must wait.
 */
#include "engine/assets/component_registry.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"

namespace engine {

void DeferredSite::Error(std::string_view message) const { Log::Error("{}: {}", where, message); }

FieldReader::FieldReader(std::string file, std::string objectPath, GameObject* object,
                         std::vector<DeferredStep>* deferred, const void* owner, std::string field)
    : file_(std::move(file)),
      objectPath_(std::move(objectPath)),
      field_(std::move(field)),
      object_(object),
      deferred_(deferred),
      owner_(owner) {}

// With no list to defer into, CanDefer() is false in this mode and Defer() drops its step.
FieldReader::FieldReader(std::string* errorOut) : errorOut_(errorOut) {}

// Path segments are joined without separators, so they bring their own: field "T.f" with segments
// ".a" and "[2]" gives "T.f.a[2]". In silent mode only this path is returned, and it may be empty.
std::string FieldReader::Where() const {
  std::string fieldPath = field_;
  for (const auto& p : path_) fieldPath += p;
  if (errorOut_) return fieldPath;
  std::string where = "Template '" + file_ + "': object '" + objectPath_ + "'";
  if (!fieldPath.empty()) where += ", field '" + fieldPath + "'";
  return where;
}

void FieldReader::Error(std::string_view message) {
  if (errorOut_) {
    // Later errors are counted but don't overwrite the first message, so this test has to come
    // before the increment below. Count relies on the counter growing in both modes.
    if (errors_ == 0) {
      std::string where = Where();
      *errorOut_ = where.empty() ? std::string(message) : where + ": " + std::string(message);
    }
  } else {
    Log::Error("{}: {}", Where(), message);
  }
  ++errors_;
}

void FieldReader::Defer(std::function<void(const DeferredSite&)> step) {
  if (!deferred_) return;
  // Where() is evaluated now, since the path segments will have been popped by the time the step
  // runs.
  deferred_->push_back({owner_, field_, DeferredSite{Ref<GameObject>(object_), Where()}, std::move(step)});
}

const ComponentType* ComponentType::Base() const {
  // typeid(void) marks a type without a base. A base that was named but isn't registered also
  // gives null, which ends the lookups that walk upwards.
  if (baseType == typeid(void)) return nullptr;
  return ComponentRegistry::Instance().Find(baseType);
}

// A field in a derived type hides one of the same name in its base. The pointer refers into the
// type's vector, so it doesn't survive that type being registered again.
const FieldInfo* ComponentType::FindField(std::string_view field) const {
  for (const ComponentType* t = this; t; t = t->Base())
    for (const auto& f : t->fields)
      if (f.name == field) return &f;
  return nullptr;
}

const OperationInfo* ComponentType::FindOperation(std::string_view operation) const {
  for (const ComponentType* t = this; t; t = t->Base())
    for (const auto& o : t->operations)
      if (o.name == operation) return &o;
  return nullptr;
}

const EventInfo* ComponentType::FindEvent(std::string_view event) const {
  for (const ComponentType* t = this; t; t = t->Base())
    for (const auto& e : t->events)
      if (e.name == event) return &e;
  return nullptr;
}

const FieldInfo* RecordType::FindField(std::string_view field) const {
  for (const auto& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

// Returns a pointer so that a value of 0 can be told apart from an unknown name.
const int* EnumInfo::Find(std::string_view valueName) const {
  for (const auto& [n, v] : values)
    if (n == valueName) return &v;
  return nullptr;
}

// When several names share a value, the one listed first is returned.
std::string EnumInfo::NameOf(int value) const {
  for (const auto& [n, v] : values)
    if (v == value) return n;
  return std::to_string(value);
}

// With parameters (a, b = 5), one argument yields two values, the second being 5; no arguments
// fails with "needs 1 or more, got 0". It stops at the first parameter it can't fill, leaving
// `out` partly filled, so use `out` only when this returns true.
bool OperationInfo::Prepare(std::span<const OpArg> args, std::vector<std::any>& out, std::string& error) const {
  out.clear();
  out.reserve(params.size());
  for (size_t i = 0; i < params.size(); ++i) {
    const ParamInfo& p = params[i];
    if (i < args.size()) {
      std::any value;
      std::string why;
      if (!p.convert(args[i], value, why)) {
        error = "argument " + std::to_string(i + 1) + " ('" + p.name + "'): " + why;
        return false;
      }
      out.push_back(std::move(value));
    } else if (p.hasDefault) {
      out.push_back(p.defaultValue);
    } else {
      error = "not enough arguments: '" + name + "' needs " + std::to_string(i + 1) + " or more, got " +
              std::to_string(args.size());
      return false;
    }
  }
  return true;
}

// Runs `call`, so it is for operations that act on a component; the ones that set `callOnObject`
// instead need a GameObject.
bool OperationInfo::Call(Component* target, std::span<const OpArg> args, std::string* error) const {
  std::vector<std::any> prepared;
  std::string why;
  if (!Prepare(args, prepared, why)) {
    if (error) *error = why;
    return false;
  }
  call(target, prepared);
  return true;
}

ComponentRegistry& ComponentRegistry::Instance() {
  // Constructed on first use, so registrations that run during static initialisation already find
  // it.
  static ComponentRegistry registry;
  return registry;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::TypeOf(const Component* component) const {
  if (!component) return nullptr;
  if (const ComponentType* exact = Find(std::type_index(typeid(*component)))) return exact;
  // An unregistered subclass: the deepest registered type it derives from.
  const ComponentType* best = nullptr;
  // Starting below zero lets a type without a base (depth 0) win when nothing deeper matches. At
  // equal depth the type registered earlier is kept.
  int bestDepth = -1;
  for (const auto& t : types_) {
    if (!t->matches || !t->matches(component)) continue;
    int depth = 0;
    // The limit of 64 ends the walk even if base links form a loop.
    for (const ComponentType* b = t->Base(); b && depth < 64; b = b->Base()) ++depth;
    if (depth > bestDepth) {
      best = t.get();
      bestDepth = depth;
    }
  }
  return best;
}

Component* ComponentRegistry::FindOn(const GameObject* object, const ComponentType& type) const {
  if (!object || !type.matches) return nullptr;
  for (const auto& c : object->components())
    if (!c->IsBeingDestroyed() && type.matches(c.get())) return c.get();
  return nullptr;
}

std::vector<Component*> ComponentRegistry::FindAll(const ComponentType& type, bool includeInactive) const {
  std::vector<Component*> out;
  Engine* engine = Engine::CurrentOrNull();
  // Without a running engine there are no scenes to search, so the result is empty.
  if (!engine || !type.matches) return out;
  for (Scene* scene : {&engine->persistentScene(), &engine->activeScene()}) {
    for (const auto& object : scene->objects()) {
      if (object->IsBeingDestroyed() || (!includeInactive && !object->activeInHierarchy())) continue;
      for (const auto& c : object->components())
        if (!c->IsBeingDestroyed() && type.matches(c.get())) out.push_back(c.get());
    }
  }
  return out;
}

const RecordType* ComponentRegistry::FindRecord(std::type_index type) const {
  auto it = records_.find(type);
  return it == records_.end() ? nullptr : it->second.get();
}

const EnumInfo* ComponentRegistry::FindEnum(std::type_index type) const {
  auto it = enums_.find(type);
  return it == enums_.end() ? nullptr : &it->second;
}

std::vector<const ComponentType*> ComponentRegistry::Types() const {
  std::vector<const ComponentType*> out;
  for (const auto& t : types_) out.push_back(t.get());
  return out;
}

// Never returns null: the caller fills the returned table, whether it is new, reused or refused.
ComponentType* ComponentRegistry::Add(std::unique_ptr<ComponentType> type) {
  auto it = byName_.find(type->name);
  if (it != byName_.end()) {
    ComponentType* existing = it->second;
    if (existing->type != type->type) {
      Log::Error("Component type name '{}' is already registered for another type; the new one is ignored", type->name);
      // Still hand out a table to fill, one nobody looks up.
      static std::vector<std::unique_ptr<ComponentType>> ignored;
      ignored.push_back(std::move(type));
      return ignored.back().get();
    }
    // Registering again (tests, reloads) starts the table afresh.
    *existing = std::move(*type);
    // The assignment above keeps the table's address, so pointers to the ComponentType stay valid,
    // while pointers to its old fields, operations and events do not.
    byType_[existing->type] = existing;
    return existing;
  }
  // Taken before the move below, which leaves `type` empty.
  ComponentType* raw = type.get();
  types_.push_back(std::move(type));
  byName_[raw->name] = raw;
  byType_[raw->type] = raw;
  return raw;
}

RecordType* ComponentRegistry::AddRecord(std::type_index type, std::unique_ptr<RecordType> record) {
  auto& slot = records_[type];
  // Replacing a record destroys the earlier one, so pointers to it from FindRecord or a previous
  // AddRecord become invalid.
  slot = std::move(record);
  return slot.get();
}

const ValueReader* ComponentRegistry::FindValueReader(std::type_index type) const {
  auto it = valueReaders_.find(type);
  return it == valueReaders_.end() ? nullptr : &it->second;
}

void ComponentRegistry::AddValueReader(std::type_index type, ValueReader reader) {
  valueReaders_[type] = std::move(reader);
}

void ComponentRegistry::AddEnum(std::type_index type, EnumInfo info) { enums_[type] = std::move(info); }

}  // namespace engine
