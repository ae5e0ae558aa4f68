// Event connections authored in templates: an event of one component calls an operation of a
// component found by path, with the event's arguments or with constant ones.
#include <nlohmann/json.hpp>

#include "engine/assets/component_registration.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"

namespace engine {
namespace {

// The operations every object has, addressed as "GameObject.<name>".
const std::vector<OperationInfo>& GameObjectOperations() {
  // Built once and left unchanged afterwards, because FindOperationOn hands out pointers to its
  // elements.
  static const std::vector<OperationInfo> operations = [] {
    std::vector<OperationInfo> ops;
    OperationInfo setActive;
    setActive.name = "SetActive";
    setActive.params = {detail::MakeParam<bool>("GameObject.SetActive", 0, {Param("value")})};
    // The cast throws unless args[0] holds exactly a bool. Constant arguments are converted by
    // Prepare and event arguments have their types compared before subscribing, so both arrive in
    // that form.
    setActive.callOnObject = [](GameObject* o, std::vector<std::any>& args) {
      o->SetActive(std::any_cast<bool>(args[0]));
    };
    ops.push_back(std::move(setActive));
    OperationInfo destroy;
    destroy.name = "Destroy";
    // Takes no parameters, so an event with any arguments can be connected to it.
    destroy.callOnObject = [](GameObject* o, std::vector<std::any>&) { Destroy(o); };
    ops.push_back(std::move(destroy));
    return ops;
  }();
  return operations;
}

void CallOn(const OperationInfo& op, const Ref<GameObject>& object, const Ref<Component>& component,
            std::vector<std::any>& args) {
  // The target is looked up again on each call, because it may have gone since the connection was
  // made; in that case the call is silently skipped.
  if (op.callOnObject) {
    if (GameObject* o = object.get(); o && !o->IsBeingDestroyed()) op.callOnObject(o, args);
  } else if (Component* c = component.get(); c && !c->IsBeingDestroyed()) {
    op.call(c, args);
  }
}

uint64_t NextConnectionSlot() {
  static uint64_t slot = 0x7E4F0000;
  // A new number for each connection keeps the keys of two connections to the same receiver apart.
  return ++slot;
}

}  // namespace

OperationTarget FindOperationOn(GameObject* object, std::string_view call, std::string& error) {
  OperationTarget result;
  // Splits at the last dot, so "A.B.Run" means operation "Run" of type "A.B". "Run", ".Run" and
  // "A." are all refused.
  size_t dot = call.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == call.size()) {
    error = fmt::format("call '{}' is not of the form \"Type.Operation\"", call);
    return result;
  }
  std::string_view typeName = call.substr(0, dot);
  std::string_view opName = call.substr(dot + 1);
  if (!object) {
    error = "no target object";
    return result;
  }
  // Set before the remaining checks, so a failed lookup can still return an object. Callers must
  // test `operation` to learn whether it succeeded.
  result.object = object;
  if (typeName == "GameObject") {
    for (const auto& op : GameObjectOperations())
      if (op.name == opName) {
        result.operation = &op;
        return result;
      }
    error = fmt::format("GameObject has no operation '{}'", opName);
    return result;
  }
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  const ComponentType* type = registry.Find(typeName);
  if (!type) {
    error = fmt::format("unknown component type '{}'", typeName);
    return result;
  }
  Component* component = registry.FindOn(object, *type);
  if (!component) {
    error = fmt::format("object '{}' has no {}", object->name(), typeName);
    return result;
  }
  // The named type and its bases are tried first, then the component's actual type. A call written
  // with a base type's name can thus reach an operation registered only on the derived class.
  const OperationInfo* op = type->FindOperation(opName);
  if (!op)
    if (const ComponentType* actual = registry.TypeOf(component)) op = actual->FindOperation(opName);
  if (!op) {
    error = fmt::format("{} has no operation '{}'", typeName, opName);
    return result;
  }
  result.component = component;
  result.operation = op;
  return result;
}

void ReadConnections(EventBinding event, const nlohmann::json& list, FieldReader& reader) {
  if (!list.is_array()) {
    reader.Error("expected a list of connections [{\"target\": ..., \"call\": \"Type.Operation\"}]");
    return;
  }
  // Shared because each deferred step keeps the binding and runs after this function has returned.
  auto binding = std::make_shared<EventBinding>(std::move(event));
  for (size_t i = 0; i < list.size(); ++i) {
    // The index becomes part of the location in error messages, including those of deferred steps.
    // Each Push needs its Pop, or later entries would report a wrong path.
    reader.Push(fmt::format("[{}]", i));
    ReadConnection(binding, list[i], reader);
    reader.Pop();
  }
}

void ReadConnection(std::shared_ptr<EventBinding> binding, const nlohmann::json& entry, FieldReader& reader) {
  if (!reader.CanDefer()) {
    reader.Error("connections can't be given here");
    return;
  }
  if (!entry.is_object()) {
    reader.Error("expected a connection {\"target\": ..., \"call\": \"Type.Operation\"}");
    return;
  }
  std::string target = ".";
  std::string call;
  std::shared_ptr<const nlohmann::json> args;
  // One bad key rejects the whole entry, so a misspelt name can't leave a half-configured
  // connection. An "event" key is accepted and not used here.
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    const std::string& key = it.key();
    if (key == "target" && it->is_string()) {
      target = it->get<std::string>();
    } else if (key == "call" && it->is_string()) {
      call = it->get<std::string>();
    } else if (key == "args" && it->is_array()) {
      // Copied, since the step may run after the parsed document is gone.
      args = std::make_shared<const nlohmann::json>(*it);
    } else if (key == "target" || key == "call" || key == "args") {
      reader.Error(fmt::format("'{}' has the wrong type", key));
      return;
    } else if (key != "event") {
      reader.Error(fmt::format("unknown key '{}' in a connection", key));
      return;
    }
  }
  if (call.empty()) {
    reader.Error("a connection needs \"call\": \"Type.Operation\"");
    return;
  }
  // Everything is captured by value because the locals end with this call. Target, component and
  // operation are resolved inside the step, so mistakes in them are reported through the site and
  // not through the reader.
  reader.Defer([binding, target, call, args](const DeferredSite& site) {
    GameObject* object = detail::ResolvePath(site.object.get(), target);
    if (!object) {
      site.Error(fmt::format("connection target: no object at path '{}'", target));
      return;
    }
    std::string error;
    OperationTarget found = FindOperationOn(object, call, error);
    if (!found.operation) {
      site.Error(fmt::format("connection: {}", error));
      return;
    }
    const OperationInfo op = *found.operation;  // a copy: registrations may be replaced later
    Ref<GameObject> objectRef(object);
    Ref<Component> componentRef(found.component);
    const void* receiver = found.component ? static_cast<const void*>(found.component) : object;
    CallbackKey key = CallbackKey::Slot(receiver, NextConnectionSlot());
    // Constant arguments replace the event's own entirely. They are converted once here, so a bad
    // value is reported while connecting and not each time the event fires.
    if (args) {
      std::vector<OpArg> given;
      for (const auto& a : *args) given.push_back(OpArg::Json(a));
      std::vector<std::any> prepared;
      if (!op.Prepare(given, prepared, error)) {
        site.Error(fmt::format("connection to '{}': {}", call, error));
        return;
      }
      binding->subscribe(key, [op, objectRef, componentRef, prepared](std::vector<std::any>&) {
        // The operation receives its arguments by mutable reference and may change them, so each
        // firing starts from a fresh copy.
        std::vector<std::any> copy = prepared;
        CallOn(op, objectRef, componentRef, copy);
      });
      return;
    }
    // The event's arguments go to the operation's first parameters; the rest need defaults.
    const auto& types = binding->argTypes;
    for (size_t p = 0; p < op.params.size(); ++p) {
      if (p < types.size()) {
        // Types must be identical, as no conversion is done on this path: an int from the event
        // doesn't fit a float parameter.
        if (op.params[p].type != types[p]) {
          site.Error(fmt::format("connection to '{}': parameter '{}' is {} but the event gives {}", call,
                                 op.params[p].name, op.params[p].typeName, binding->argTypeNames[p]));
          return;
        }
      } else if (!op.params[p].hasDefault) {
        site.Error(
            fmt::format("connection to '{}': the event gives {} argument(s) and parameter '{}' has no "
                        "default; give \"args\"",
                        call, types.size(), op.params[p].name));
        return;
      }
    }
    // For an event giving one value and an operation (a, b = 5), the call gets that value and 5.
    // Event arguments beyond the operation's parameters are dropped.
    binding->subscribe(key, [op, objectRef, componentRef](std::vector<std::any>& eventArgs) {
      std::vector<std::any> callArgs;
      for (size_t p = 0; p < op.params.size(); ++p)
        callArgs.push_back(p < eventArgs.size() ? eventArgs[p] : op.params[p].defaultValue);
      CallOn(op, objectRef, componentRef, callArgs);
    });
  });
}

}  // namespace engine
