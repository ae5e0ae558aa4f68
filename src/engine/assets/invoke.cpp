// Component::Invoke(name, delay): schedules a registered operation of the component's type.
#include "engine/assets/component_registry.h"
#include "engine/core/log.h"
#include "engine/object/component.h"

namespace engine {

void Component::Invoke(const std::string& method, float delay) {
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  const ComponentType* type = registry.TypeOf(this);
  const OperationInfo* op = type ? type->FindOperation(method) : nullptr;
  std::string typeName = type ? type->name : "Component";
  if (!op) {
    Log::Error("Trying to Invoke method: {}.{} couldn't be called.", typeName, method);
    return;
  }
  std::vector<std::any> args;
  std::string error;
  if (!op->Prepare({}, args, error)) {
    Log::Error("Trying to Invoke method: {}.{} couldn't be called: {}", typeName, method, error);
    return;
  }
  // Looked up again when due: the call goes to whatever the registry holds then.
  Invoke(method, delay, [this, method] {
    const ComponentType* t = ComponentRegistry::Instance().TypeOf(this);
    const OperationInfo* o = t ? t->FindOperation(method) : nullptr;
    std::vector<std::any> callArgs;
    std::string why;
    if (o && o->Prepare({}, callArgs, why)) o->call(this, callArgs);
  });
}

}  // namespace engine
