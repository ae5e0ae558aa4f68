/*
 * Turns a JSON object tree into live game objects. BuildNode walks the tree and makes objects,
 * components and fields under an inactive root; InstantiateImpl then runs the deferred steps,
 * applies the pose and switches the root on. One Build carries the state of an instantiation
 * through that recursion. Two lists stop endless templates: Build::files for nesting through the
 * "template" key, and the thread-local tChain for instantiations started by waking objects or
 * through a TemplateRef. An authoring error is logged and costs the key, component or subtree it
 * sits in.
 */
#include "engine/assets/templates.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/component_registration.h"
#include "engine/assets/layers.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_ref.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"

namespace engine::Templates {
namespace {

using nlohmann::json;

// One instantiation: the steps that wait for the whole tree, and the files being built (to
// refuse a template that includes itself).
struct Build {
  // Filled while fields are read and run by InstantiateImpl once the tree is complete. An override
  // can still take out a step before that.
  std::vector<DeferredStep> deferred;
  // A stack from the outermost file to the one being built, not a list of every file used.
  std::vector<std::string> files;
  // The first object created, also when it comes from a nested template. SetActiveFlag compares
  // against it, and a failed build is destroyed through it.
  GameObject* root = nullptr;
  // The authored "active" of the root, held back until the end because the root itself must stay
  // inactive during the build.
  bool rootActive = true;
  int depth = 0;    // of the object being built, across nested templates
  int objects = 0;  // built so far
};

// See BuildChain(): every file under way on this thread, across instantiations.
thread_local std::vector<std::string> tChain;

// Adds a file to the chain while it is built (and, for a whole instantiation, woken).
class ChainLink {
 public:
  // The destructor removes the last entry, whatever it is, so links must end in reverse order of
  // creation. Local variables do that; a copy would pop twice, so copying is off.
  explicit ChainLink(std::string file) { tChain.push_back(std::move(file)); }
  ~ChainLink() { tChain.pop_back(); }
  ChainLink(const ChainLink&) = delete;
  ChainLink& operator=(const ChainLink&) = delete;
};

// Puts a reference's own chain in place while it builds, restoring the running one after: a
// factory's Start runs outside any build, yet what it makes descends from its template.
class ChainBase {
 public:
  // With a running chain of [A] and an origin of [L, F], the chain is [L, F] while this object
  // lives and [A] again afterwards. A null origin leaves the running chain in place.
  explicit ChainBase(const std::shared_ptr<const std::vector<std::string>>& origin) : saved_(tChain) {
    if (origin) tChain = *origin;
  }
  ~ChainBase() { tChain = std::move(saved_); }
  ChainBase(const ChainBase&) = delete;
  ChainBase& operator=(const ChainBase&) = delete;

 private:
  std::vector<std::string> saved_;
};

// For the chain [A, B] and the last file C this gives "A -> B -> C"; an empty chain gives just
// "C".
std::string ChainText(const std::vector<std::string>& chain, std::string_view last) {
  std::string text;
  for (const std::string& file : chain) text += file + " -> ";
  return text + std::string(last);
}

// Where in which file an object is being built.
struct Site {
  // Held by reference, so a Site must not outlive the caller's string.
  const std::string& file;
  std::string path;
  void Error(std::string_view message) const { Log::Error("Template '{}': object '{}': {}", file, path, message); }
};

// A key handled in BuildNode or ApplyObjectKeys must be listed here too, or BuildNode logs it as
// unknown although it takes effect.
constexpr const char* kNodeKeys[] = {"name",  "tag",        "layer",    "active",   "position", "rotation",
                                     "scale", "components", "children", "template", "set",      "connect"};

bool IsNodeKey(const std::string& key) {
  return std::find(std::begin(kNodeKeys), std::end(kNodeKeys), key) != std::end(kNodeKeys);
}

// The root has an empty parent path, so its path is "Saw" and not "/Saw"; a child of it is
// "Saw/Blade".
std::string ChildPath(const std::string& parentPath, const std::string& name) {
  return parentPath.empty() ? name : parentPath + "/" + name;
}

void SetActiveFlag(GameObject* object, bool active, Build& build) {
  if (object == build.root) {
    build.rootActive = active;  // the root is switched on last
  } else {
    object->SetActive(active);  // harmless: the whole tree is inactive while it is built
  }
}

// name, tag, layer, active, position, rotation, scale.
void ApplyObjectKeys(const json& node, GameObject* object, const Site& site, Build& build) {
  // No deferred list and no component are passed: these keys are plain values, set on the object
  // at once.
  auto reader = [&](const char* field) { return FieldReader(site.file, site.path, object, nullptr, nullptr, field); };
  if (auto it = node.find("tag"); it != node.end()) {
    std::string tag;
    FieldReader r = reader("tag");
    if (detail::ReadString(*it, tag, r)) object->SetTag(tag);
  }
  if (auto it = node.find("layer"); it != node.end()) {
    FieldReader r = reader("layer");
    if (it->is_string()) {
      // Gives -1 for an unknown name, and for every name while no lookup is installed.
      int layer = TemplateLayers::NameToLayer(it->get<std::string>());
      if (layer < 0) {
        r.Error("unknown layer '" + it->get<std::string>() + "'");
      } else {
        object->SetLayer(layer);
      }
    } else {
      long long layer = 0;
      // The full range is passed so that a number such as 32 gets past the reader and meets the
      // layer message below. The cast to int comes after that check, when the value is 0 to 31.
      if (detail::ReadInteger(*it, layer, LLONG_MIN, LLONG_MAX, r)) {
        if (layer < 0 || layer >= TemplateLayers::kCount) {
          r.Error("a layer goes from 0 to 31");
        } else {
          object->SetLayer(static_cast<int>(layer));
        }
      }
    }
  }
  if (auto it = node.find("active"); it != node.end()) {
    bool active = true;
    FieldReader r = reader("active");
    if (detail::ReadBool(*it, active, r)) SetActiveFlag(object, active, build);
  }
  // Position, rotation and scale are local to the parent. For the root, a pose given by the caller
  // replaces position and rotation later.
  if (auto it = node.find("position"); it != node.end()) {
    Vec2 p;
    FieldReader r = reader("position");
    if (detail::ReadVec2(*it, p, r)) object->transform()->SetLocalPosition(p);
  }
  if (auto it = node.find("rotation"); it != node.end()) {
    double degrees = 0;
    FieldReader r = reader("rotation");
    if (detail::ReadNumber(*it, degrees, r)) object->transform()->SetLocalRotation(static_cast<float>(degrees));
  }
  if (auto it = node.find("scale"); it != node.end()) {
    FieldReader r = reader("scale");
    Vec2 s;
    double k = 1;
    // One number scales both axes: 2 gives {2, 2}. Anything else must be a vector.
    if (it->is_number()) {
      if (detail::ReadNumber(*it, k, r))
        object->transform()->SetLocalScale({static_cast<float>(k), static_cast<float>(k)});
    } else if (detail::ReadVec2(*it, s, r)) {
      object->transform()->SetLocalScale(s);
    }
  }
}

// The fields of one component entry ({"type": ..., field: value...}) or override.
void ApplyFields(Component* component, const ComponentType& type, const json& fields, GameObject* object,
                 const Site& site, Build& build) {
  // The registered type of the component itself, which may differ from the type the data names.
  // Its fields are tried second, so an entry that names one type can still set a field of the
  // other.
  const ComponentType* actual = ComponentRegistry::Instance().TypeOf(component);
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    const std::string& key = it.key();
    if (key == "type") continue;
    FieldReader r(site.file, site.path, object, &build.deferred, component, type.name + "." + key);
    // Handled ahead of the field lookup, so a registered field called "enabled" would never be
    // reached.
    if (key == "enabled") {
      bool enabled = true;
      if (detail::ReadBool(*it, enabled, r)) component->SetEnabled(enabled);
      continue;
    }
    const FieldInfo* field = type.FindField(key);
    if (!field && actual) field = actual->FindField(key);
    if (!field) {
      r.Error("unknown field");
      continue;
    }
    // Setting a field again (an override) replaces what was deferred for it before.
    const std::string fieldName = type.name + "." + key;
    // Must come before the read, which may add a new step under the same name. Component and field
    // both have to match, so the same field of another component keeps its step. Without this, the
    // nested template's value and the override would both be applied.
    std::erase_if(build.deferred, [&](const DeferredStep& d) { return d.owner == component && d.field == fieldName; });
    field->read(component, *it, r);
  }
}

// Entries are handled in list order, each component getting its fields before the next is added. A
// bad entry is logged by its index and skipped.
void AddComponents(const json& list, GameObject* object, const Site& site, Build& build) {
  if (!list.is_array()) {
    site.Error("\"components\" must be a list");
    return;
  }
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  for (size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    // An entry may be a string or a number, on which find is of no use. The test below checks
    // is_object again, so typeIt is read only when it points at a member.
    auto typeIt = entry.is_object() ? entry.find("type") : entry.end();
    if (!entry.is_object() || typeIt == entry.end() || !typeIt->is_string()) {
      site.Error("component " + std::to_string(i) + " has no \"type\"");
      continue;
    }
    const std::string typeName = typeIt->get<std::string>();
    const ComponentType* type = registry.Find(typeName);
    if (!type) {
      site.Error("unknown component type '" + typeName + "'");
      continue;
    }
    // A type without a create function is registered and can be found by name, but a "components"
    // list can't make one.
    if (!type->create) {
      site.Error("component type '" + typeName + "' can't be created on its own");
      continue;
    }
    Component* component = object->AddComponent(type->create());
    ApplyFields(component, *type, entry, object, site, build);
  }
}

// "set": {"Saw": {...}, "Blade/SpriteRenderer": {...}}: fields of components inside an instance.
void ApplyOverrides(const json& set, GameObject* root, const Site& site, Build& build) {
  if (!set.is_object()) {
    site.Error("\"set\" must be an object of \"[child/path/]Type\": {fields}");
    return;
  }
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  for (auto it = set.begin(); it != set.end(); ++it) {
    const std::string& key = it.key();
    // The last slash parts object from type: "Arm/Blade/Saw" is the Saw on "Arm/Blade", and a
    // plain "Saw" has an empty path and means the instance's own root.
    size_t slash = key.rfind('/');
    std::string objectPath = slash == std::string::npos ? "" : key.substr(0, slash);
    std::string typeName = slash == std::string::npos ? key : key.substr(slash + 1);
    GameObject* target = objectPath.empty() ? root : detail::ResolvePath(root, objectPath);
    if (!target) {
      site.Error("override '" + key + "': no object at path '" + objectPath + "'");
      continue;
    }
    const ComponentType* type = registry.Find(typeName);
    if (!type) {
      site.Error("override '" + key + "': unknown component type '" + typeName + "'");
      continue;
    }
    Component* component = registry.FindOn(target, *type);
    if (!component) {
      site.Error("override '" + key + "': the object has no " + typeName);
      continue;
    }
    if (!it->is_object()) {
      site.Error("override '" + key + "' must be an object of fields");
      continue;
    }
    // Errors in the fields name the object being changed, but the file that holds the override,
    // since that is where the author has to look.
    Site targetSite{site.file, objectPath.empty() ? site.path : ChildPath(site.path, objectPath)};
    ApplyFields(component, *type, *it, target, targetSite, build);
  }
}

// "connect": [{"event": "Type.event", "target": path, "call": "Type.Operation", "args": [...]}]
void ApplyConnections(const json& list, GameObject* object, const Site& site, Build& build) {
  if (!list.is_array()) {
    site.Error("\"connect\" must be a list");
    return;
  }
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  for (size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    // The label carries the index, so the first entry reports as connect[0]. There is no component
    // to pass yet: the source is found further down.
    FieldReader r(site.file, site.path, object, &build.deferred, nullptr, "connect[" + std::to_string(i) + "]");
    auto eventIt = entry.is_object() ? entry.find("event") : entry.end();
    if (!entry.is_object() || eventIt == entry.end() || !eventIt->is_string()) {
      r.Error("a connection needs \"event\": \"Type.event\"");
      continue;
    }
    const std::string eventName = eventIt->get<std::string>();
    // Split at the last dot: "Saw.hit" is the event hit of type Saw. Text without a dot has no
    // type and is reported as an unknown one.
    size_t dot = eventName.rfind('.');
    const ComponentType* type = dot == std::string::npos ? nullptr : registry.Find(eventName.substr(0, dot));
    if (!type) {
      r.Error("event '" + eventName + "': unknown component type");
      continue;
    }
    // The event's source must be on this very object; only the target of a connection is given by
    // a path.
    Component* source = registry.FindOn(object, *type);
    if (!source) {
      r.Error("event '" + eventName + "': the object has no " + type->name);
      continue;
    }
    const EventInfo* event = type->FindEvent(eventName.substr(dot + 1));
    // As with fields, the named type is asked first and then the component's own registered type.
    if (!event)
      if (const ComponentType* actual = registry.TypeOf(source)) event = actual->FindEvent(eventName.substr(dot + 1));
    if (!event) {
      r.Error("event '" + eventName + "': " + type->name + " has no such event");
      continue;
    }
    auto binding = std::make_shared<EventBinding>();
    binding->argTypes = event->argTypes;
    binding->argTypeNames = event->argTypeNames;
    // The subscribe function is copied and the component held through a Ref, since the binding is
    // used after this loop has moved on. If the Ref gives null by then, nothing is subscribed.
    binding->subscribe = [subscribe = event->subscribe, sourceRef = Ref<Component>(source)](const CallbackKey& key,
                                                                                            EventHandler handler) {
      if (Component* c = sourceRef.get()) subscribe(c, key, std::move(handler));
    };
    ReadConnection(binding, entry, r);
  }
}

// Declared ahead because BuildNode and BuildNested call each other.
GameObject* BuildNode(const json& node, Transform* parent, const std::string& file, const std::string& parentPath,
                      Build& build);

// Builds the file a node names and returns its root. BuildNode then applies the node's own keys to
// that object, so they win over what the nested file sets.
GameObject* BuildNested(const json& node, Transform* parent, const std::string& file, const std::string& parentPath,
                        Build& build) {
  auto nameIt = node.find("name");
  const bool named = nameIt != node.end() && nameIt->is_string();
  // The object does not exist yet, so messages use the authored name, or "?" without one.
  Site here{file, ChildPath(parentPath, named ? nameIt->get<std::string>() : std::string("?"))};
  const json& ref = node["template"];
  if (!ref.is_string()) {
    here.Error("\"template\" must be a resource path");
    return nullptr;
  }
  const std::string nested = ref.get<std::string>();
  // Only files still under way are compared: using one template for two siblings is fine, but A
  // holding B holding A is refused.
  if (std::find(build.files.begin(), build.files.end(), nested) != build.files.end()) {
    here.Error("template '" + nested + "' includes itself");
    return nullptr;
  }
  // The outermost file is already in the list, so the limit counts it too: at most kMaxNesting
  // files are open at once.
  if (static_cast<int>(build.files.size()) >= kMaxNesting) {
    here.Error("template '" + nested + "' is nested deeper than " + std::to_string(kMaxNesting) + " levels");
    return nullptr;
  }
  if (!Resources::IsSafePath(nested) || !Resources::Exists(nested)) {
    here.Error("template '" + nested + "' couldn't be found");
    return nullptr;
  }
  std::shared_ptr<const json> tree = Resources::LoadJson(nested);  // logs a parse error itself
  if (!tree) {
    here.Error("template '" + nested + "' couldn't be loaded");
    return nullptr;
  }
  // The first list guards this build. The chain link is for template references read inside the
  // nested file, which copy the chain as their origin. The link ends with this function, so when
  // the tree wakes only the outermost file's link is left from this build.
  build.files.push_back(nested);
  ChainLink link(nested);
  // The empty parent path makes object paths in messages start again at the nested file's root,
  // matching the file they name.
  GameObject* object = BuildNode(*tree, parent, nested, "", build);
  build.files.pop_back();
  return object;
}

// Builds one node and what it holds. Null means the node was left out and the error logged; the
// loop over children ignores the result, so the siblings are still built.
GameObject* BuildNode(const json& node, Transform* parent, const std::string& file, const std::string& parentPath,
                      Build& build) {
  if (!node.is_object()) {
    Site{file, ChildPath(parentPath, "?")}.Error("expected an object");
    return nullptr;
  }
  // Depth grows only with "children", not with "template": a nested root sits at the level of the
  // node that names it. It lives in Build, so the limit holds across files.
  if (build.depth >= kMaxObjectDepth) {
    Site{file, ChildPath(parentPath, "?")}.Error("objects nest deeper than " + std::to_string(kMaxObjectDepth) +
                                                 " levels: this one is left out with what it holds");
    return nullptr;
  }
  if (build.objects >= kMaxObjects) {
    Site{file, ChildPath(parentPath, "?")}.Error("the template builds more than " + std::to_string(kMaxObjects) +
                                                 " objects: the rest are left out");
    return nullptr;
  }
  GameObject* object = nullptr;
  const bool isInstance = node.contains("template");
  if (isInstance) {
    object = BuildNested(node, parent, file, parentPath, build);
    if (!object) return nullptr;
  } else {
    // Created under its parent at once, with a stand-by name for nodes that give none. Only this
    // branch counts objects, so an instance node is not counted on top of its nested root.
    object = GameObject::Create("GameObject", parent);
    ++build.objects;
    if (!build.root) {
      // Built inactive: nothing wakes before its fields and references are set.
      build.root = object;
      object->SetActive(false);
    }
  }
  if (auto it = node.find("name"); it != node.end()) {
    if (it->is_string()) {
      object->SetName(it->get<std::string>());
    } else {
      Site{file, ChildPath(parentPath, object->name())}.Error("\"name\" must be a string");
    }
  }
  // Made after the name is set, so later messages and the paths of children use the final name.
  Site site{file, ChildPath(parentPath, object->name())};
  // Unknown keys are only reported; the rest of the node still takes effect.
  for (auto it = node.begin(); it != node.end(); ++it)
    if (!IsNodeKey(it.key())) site.Error("unknown key '" + it.key() + "'");

  ApplyObjectKeys(node, object, site, build);
  if (auto it = node.find("components"); it != node.end()) AddComponents(*it, object, site, build);
  if (auto it = node.find("children"); it != node.end()) {
    if (!it->is_array()) {
      site.Error("\"children\" must be a list");
    } else {
      // Raised for the children and lowered again after them, so a following sibling of this
      // object is measured at the right depth.
      ++build.depth;
      for (const json& child : *it) BuildNode(child, object->transform(), file, site.path, build);
      --build.depth;
    }
  }
  // Overrides come after the children because their paths may lead to them, and after the
  // components because they change existing ones.
  if (auto it = node.find("set"); it != node.end()) ApplyOverrides(*it, object, site, build);
  if (auto it = node.find("connect"); it != node.end()) ApplyConnections(*it, object, site, build);
  return object;
}

GameObject* InstantiateImpl(const json& tree, const std::string& file, Transform* parent,
                            std::optional<std::pair<Vec2, float>> pose) {
  // Counts instantiations that run inside one another, as when an Awake instantiates a template
  // whose Awake instantiates the next. A call by path may repeat a file already in the chain, so
  // this length is what ends such a loop.
  if (static_cast<int>(tChain.size()) >= kMaxInstanceChain) {
    Log::Error("Template '{}' couldn't be built: templates instantiate templates more than {} deep: {}", file,
               kMaxInstanceChain, ChainText(tChain, file));
    return nullptr;
  }
  ChainLink link(file);  // held while the new objects wake: their Awake may instantiate more
  Build build;
  // Listed from the start, so a file that names itself in "template" is refused at the first
  // level.
  build.files.push_back(file);
  GameObject* root = nullptr;
  try {
    root = BuildNode(tree, parent, file, "", build);
  } catch (const std::exception& e) {
    // A last guard: authored data must never take the game down.
    Log::Error("Template '{}' couldn't be built: {}", file, e.what());
    root = nullptr;
  }
  if (!root) {
    // Only an exception can leave an object created but no root returned. The half-built tree is
    // removed, so the parent does not keep an inactive remnant.
    if (build.root) Engine::Current().DestroyImmediate(build.root);
    return nullptr;
  }
  // References and connections, now that every object exists. Steps may not add steps.
  std::vector<DeferredStep> steps = std::move(build.deferred);
  // An earlier step may have removed the object of a later one, which is then skipped.
  for (const DeferredStep& step : steps)
    if (step.site.object) step.run(step.site);
  // Applied before the root is switched on, so components wake at their final place. It replaces
  // the authored position and rotation; the authored scale stays.
  if (pose) root->transform()->SetPositionAndRotation(pose->first, pose->second);
  // A root authored with "active": false stays as it was built, inactive, and the caller can
  // switch it on later.
  if (build.rootActive) root->SetActive(true);
  return root;
}

// An empty pose keeps the authored position and rotation. The path is checked before loading so
// that each kind of failure gets its own message.
GameObject* InstantiatePath(std::string_view path, Transform* parent, std::optional<std::pair<Vec2, float>> pose) {
  if (!Resources::IsSafePath(path)) {
    Log::Error("Template '{}' couldn't be loaded: the path leaves the resources folder", path);
    return nullptr;
  }
  if (!Resources::Exists(path)) {
    Log::Error("Template '{}' couldn't be found", path);
    return nullptr;
  }
  // This pointer keeps the JSON alive for the whole build, even if the resource cache is cleared
  // meanwhile.
  std::shared_ptr<const json> tree = Resources::LoadJson(path);
  if (!tree) return nullptr;  // the parse error names the file and position
  return InstantiateImpl(*tree, std::string(path), parent, pose);
}

}  // namespace

// Returns a copy, so a reference that keeps it as its origin is not affected when the chain
// changes.
std::vector<std::string> BuildChain() { return tChain; }

GameObject* Instantiate(std::string_view path, Transform* parent) { return InstantiatePath(path, parent, {}); }

GameObject* Instantiate(std::string_view path, Transform* parent, Vec2 worldPosition, float worldRotation) {
  return InstantiatePath(path, parent, std::make_pair(worldPosition, worldRotation));
}

// The name takes the place of a file name, both in messages and in the chain.
GameObject* InstantiateTree(const nlohmann::json& tree, std::string_view name, Transform* parent) {
  return InstantiateImpl(tree, std::string(name), parent, {});
}

GameObject* InstantiateTree(const nlohmann::json& tree, std::string_view name, Transform* parent, Vec2 worldPosition,
                            float worldRotation) {
  return InstantiateImpl(tree, std::string(name), parent, std::make_pair(worldPosition, worldRotation));
}

}  // namespace engine::Templates

namespace engine {

namespace {

// Builds a reference's template with its own chain in place, refusing one already in it.
template <class Make>
GameObject* InstantiateRef(const TemplateRef& ref, Make make) {
  if (!ref.tree && ref.path.empty()) {
    Log::Error("An unset template can't be instantiated");
    return nullptr;
  }
  // Must come before the check below, which has to see the reference's own chain. A reference to A
  // that was read while A was built has A in its origin, so it is refused even when used from a
  // Start with an empty running chain.
  Templates::ChainBase base(ref.origin);
  // An inline tree has no path and skips this check; the length limit in InstantiateImpl still
  // applies to it.
  if (!ref.path.empty() &&
      std::find(Templates::tChain.begin(), Templates::tChain.end(), ref.path) != Templates::tChain.end()) {
    Log::Error("Template '{}' couldn't be built: it instantiates itself through an object reference: {}", ref.path,
               Templates::ChainText(Templates::tChain, ref.path));
    return nullptr;
  }
  // Runs while the origin's chain is in place, so the new template is added to the end of that
  // chain.
  return make();
}

}  // namespace

GameObject* TemplateRef::Instantiate(Transform* parent) const {
  return InstantiateRef(*this, [&] {
    // The inline tree goes first: if both are set, the path is not built.
    return tree ? Templates::InstantiateTree(*tree, "inline template", parent) : Templates::Instantiate(path, parent);
  });
}

// The same checks as above, but with a world pose that overrides the authored position and
// rotation of the root.
GameObject* TemplateRef::Instantiate(Transform* parent, Vec2 worldPosition, float worldRotation) const {
  return InstantiateRef(*this, [&] {
    return tree ? Templates::InstantiateTree(*tree, "inline template", parent, worldPosition, worldRotation)
                : Templates::Instantiate(path, parent, worldPosition, worldRotation);
  });
}

}  // namespace engine
