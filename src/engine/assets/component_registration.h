/*
 * Turns C++ members into tables of type-erased readers and callers, so that JSON or console text
 * can fill fields, call operations and connect events. A Register function adds an entry to the
 * ComponentRegistry singleton and returns a builder, whose chained calls append lambdas that
 * capture the member pointers. FieldCodec chooses the conversion for each type at compile time,
 * while enums, records and custom value types are looked up in the registry when a value is read.
 * Object references are read as paths and resolved in a deferred step, so the storage that
 * receives them must stay in place until then.
 */
#pragma once
// Helpers for registering component types, records and enums. Include this only from the .cpp
// file that registers (it brings in the JSON library), e.g.
//
//   RegisterComponent<Saw>("Saw")
//       .Field("rotationSpeed", &Saw::rotationSpeed)
//       .Field("blade", &Saw::blade)                       // Ref<Transform>: a path like "Blade"
//       .Operation("Stop", &Saw::Stop)
//       .Operation("SetSpeed", &Saw::SetSpeed, {Param("speed", 360.0f)})
//       .Event("onCut", &Saw::onCut);
//
// Field kinds: bool, integers, float, double, std::string, Vec2, Color ("#RRGGBB[AA]" or
// [r, g, b, a]), registered enums (by name or number), registered records, Ref<GameObject>,
// Ref<Transform>, Ref<AnyComponent> (a path relative to the object), TemplateRef,
// AssetReference, Event<...> (a list of connections), and std::vector / std::list of these.
// Records holding an Event cannot move: keep lists of them in std::list.
#include <fmt/format.h>

#include <charconv>
#include <climits>
#include <limits>
#include <list>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/template_ref.h"
#include "engine/core/math.h"
#include "engine/object/game_object.h"

namespace engine {

namespace detail {
// The codecs below add no message of their own when one of these returns false, so a reader has to
// report the problem itself through r.
bool ReadBool(const nlohmann::json& v, bool& out, FieldReader& r);
// A whole number from min to max (the range of the field's type).
bool ReadInteger(const nlohmann::json& v, long long& out, long long min, long long max, FieldReader& r);
// A finite number within the engine's sane magnitude.
bool ReadNumber(const nlohmann::json& v, double& out, FieldReader& r);
bool ReadString(const nlohmann::json& v, std::string& out, FieldReader& r);
bool ReadVec2(const nlohmann::json& v, Vec2& out, FieldReader& r);
bool ReadColor(const nlohmann::json& v, Color& out, FieldReader& r);
bool ReadEnum(const nlohmann::json& v, const EnumInfo* info, int& out, FieldReader& r);
void ReadRecord(const nlohmann::json& v, void* record, const RecordType& type, FieldReader& r);
bool ReadTemplateRef(const nlohmann::json& v, TemplateRef& out, FieldReader& r);
bool ReadAssetReference(const nlohmann::json& v, AssetReference& out, FieldReader& r);
// A reference's authored path; false (logged) when it is not a path. Empty: no reference.
bool ReadReferencePath(const nlohmann::json& v, std::string& out, FieldReader& r);
GameObject* ResolvePath(GameObject* from, std::string_view path);
bool TextToBool(std::string_view text, bool& out);
bool TextToDouble(std::string_view text, double& out);
bool TextToJson(std::string_view text, nlohmann::json& out);
std::string EnumKind(std::type_index type);
std::string RecordKind(std::type_index type);
std::string ComponentKind(std::type_index type);
}  // namespace detail

// Read fills a value from JSON and Kind names the type for people. Lists, references and events
// have their own specialisations below; other types use the general one.
template <class T>
struct FieldCodec;

template <class T>
std::string KindName() {
  return FieldCodec<T>::Kind();
}

// Scalars, enums and records.
template <class T>
struct FieldCodec {
  // The order of the branches matters: bool is also an integral type and must be caught first. A
  // class type with no branch of its own tries a registered value reader, then a registered
  // record.
  static bool Read(const nlohmann::json& v, T& out, FieldReader& r) {
    if constexpr (std::is_same_v<T, bool>) {
      return detail::ReadBool(v, out, r);
    } else if constexpr (std::is_integral_v<T>) {
      long long x = 0;
      constexpr long long kMin = static_cast<long long>(std::numeric_limits<T>::min());
      // The largest unsigned 64-bit value doesn't fit a long long, so the limit is capped at
      // LLONG_MAX for such fields. Smaller types keep their own range: a uint8_t accepts 0 to 255,
      // and the check comes before the cast, so nothing wraps round.
      constexpr long long kMax =
          static_cast<unsigned long long>(std::numeric_limits<T>::max()) > static_cast<unsigned long long>(LLONG_MAX)
              ? LLONG_MAX
              : static_cast<long long>(std::numeric_limits<T>::max());
      if (!detail::ReadInteger(v, x, kMin, kMax, r)) return false;
      out = static_cast<T>(x);
      return true;
    } else if constexpr (std::is_floating_point_v<T>) {
      double x = 0;
      if (!detail::ReadNumber(v, x, r)) return false;
      out = static_cast<T>(x);
      return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
      return detail::ReadString(v, out, r);
    } else if constexpr (std::is_same_v<T, Vec2>) {
      return detail::ReadVec2(v, out, r);
    } else if constexpr (std::is_same_v<T, Color>) {
      return detail::ReadColor(v, out, r);
    } else if constexpr (std::is_same_v<T, TemplateRef>) {
      return detail::ReadTemplateRef(v, out, r);
    } else if constexpr (std::is_same_v<T, AssetReference>) {
      return detail::ReadAssetReference(v, out, r);
    } else if constexpr (std::is_enum_v<T>) {
      int x = 0;
      if (!detail::ReadEnum(v, ComponentRegistry::Instance().FindEnum(typeid(T)), x, r)) return false;
      out = static_cast<T>(x);
      return true;
    } else if (const ValueReader* reader = ComponentRegistry::Instance().FindValueReader(typeid(T))) {
      // The reader gets a bare pointer. It is looked up by typeid(T), the same key
      // RegisterValueType stores it under, so the types on both sides agree.
      return reader->read(v, &out, r);
    } else {
      const RecordType* record = ComponentRegistry::Instance().FindRecord(typeid(T));
      if (!record) {
        r.Error("this field's record type has no registration");
        return false;
      }
      // A record counts as read even when some of its fields reported errors. A caller that needs
      // a clean value must also look at the reader's error count, as Property and the argument
      // converter do.
      detail::ReadRecord(v, &out, *record, r);
      return true;
    }
  }
  // Follows the branches of Read. Integers of every width are called "int", and class types with a
  // value reader go through RecordKind like records.
  static std::string Kind() {
    if constexpr (std::is_same_v<T, bool>)
      return "bool";
    else if constexpr (std::is_integral_v<T>)
      return "int";
    else if constexpr (std::is_same_v<T, float>)
      return "float";
    else if constexpr (std::is_same_v<T, double>)
      return "double";
    else if constexpr (std::is_same_v<T, std::string>)
      return "string";
    else if constexpr (std::is_same_v<T, Vec2>)
      return "Vec2";
    else if constexpr (std::is_same_v<T, Color>)
      return "Color";
    else if constexpr (std::is_same_v<T, TemplateRef>)
      return "template";
    else if constexpr (std::is_same_v<T, AssetReference>)
      return "asset";
    else if constexpr (std::is_enum_v<T>)
      return detail::EnumKind(typeid(T));
    else
      return detail::RecordKind(typeid(T));
  }
};

// Shared by vectors and lists. The new value replaces the old content, and an element that fails
// doesn't stop the rest: if the middle one of three integers can't be read, it stays 0 and the
// other two are kept. The result is still true, with the error reported under the element's index.
template <class List>
bool ReadList(const nlohmann::json& v, List& out, FieldReader& r) {
  if (!v.is_array()) {
    r.Error("expected a list");
    return false;
  }
  // Sized once and never moved afterwards: deferred references point into the elements.
  out.clear();
  out.resize(v.size());
  if constexpr (std::is_same_v<List, std::vector<bool>>) {
    for (size_t i = 0; i < v.size(); ++i) {  // bits, not addressable elements
      bool element = false;
      r.Push(fmt::format("[{}]", i));
      if (FieldCodec<bool>::Read(v[i], element, r)) out[i] = element;
      r.Pop();
    }
  } else {
    size_t i = 0;
    for (auto& element : out) {
      r.Push(fmt::format("[{}]", i));
      FieldCodec<typename List::value_type>::Read(v[i], element, r);
      r.Pop();
      ++i;
    }
  }
  return true;
}

template <class T>
struct FieldCodec<std::vector<T>> {
  static bool Read(const nlohmann::json& v, std::vector<T>& out, FieldReader& r) { return ReadList(v, out, r); }
  // Nested lists spell out each level: a vector of vectors of int is a "list of list of int".
  static std::string Kind() { return fmt::format("list of {}", KindName<T>()); }
};

template <class T>
struct FieldCodec<std::list<T>> {
  static bool Read(const nlohmann::json& v, std::list<T>& out, FieldReader& r) { return ReadList(v, out, r); }
  static std::string Kind() { return fmt::format("list of {}", KindName<T>()); }
};

// A path relative to the object, resolved once the whole tree is built.
template <class U>
struct FieldCodec<Ref<U>> {
  static bool Read(const nlohmann::json& v, Ref<U>& out, FieldReader& r) {
    std::string path;
    if (!detail::ReadReferencePath(v, path, r)) return false;
    // The old reference is cleared before the new one is known, so an empty path means no
    // reference and a path that fails to resolve leaves none behind.
    out.Reset();
    if (path.empty()) return true;
    if (!r.CanDefer()) {
      r.Error("an object reference can't be given here");
      return false;
    }
    // A raw pointer to the field itself. Its owner must neither move nor go away before the
    // deferred call runs, which is why ReadList sizes a list once and then leaves it alone.
    Ref<U>* target = &out;
    r.Defer([target, path](const DeferredSite& site) {
      GameObject* found = detail::ResolvePath(site.object.get(), path);
      if (!found) {
        site.Error(fmt::format("no object at path '{}'", path));
        return;
      }
      if constexpr (std::is_same_v<U, GameObject>) {
        target->Reset(found);
      } else if constexpr (std::is_same_v<U, Transform>) {
        target->Reset(found->transform());
      } else {
        // The object was found, but it may lack the component; that gets its own message, so the
        // author can tell a wrong path from a wrong object.
        U* component = found->GetComponent<U>();
        if (!component) {
          site.Error(fmt::format("object at path '{}' has no {}", path, detail::ComponentKind(typeid(U))));
          return;
        }
        target->Reset(component);
      }
    });
    return true;
  }
  static std::string Kind() {
    if constexpr (std::is_same_v<U, GameObject>)
      return "reference to GameObject";
    else if constexpr (std::is_same_v<U, Transform>)
      return "reference to Transform";
    else
      return fmt::format("reference to {}", detail::ComponentKind(typeid(U)));
  }
};

// Hides the argument types of an event behind std::any. The types are stored decayed, so an
// Event<const std::string&, int> is listed as std::string and int. The binding refers to the event
// by address and must not outlive it.
template <class... A>
EventBinding BindEvent(Event<A...>& event) {
  EventBinding binding;
  binding.argTypes = {std::type_index(typeid(std::decay_t<A>))...};
  binding.argTypeNames = {KindName<std::decay_t<A>>()...};
  binding.subscribe = [&event](const CallbackKey& key, EventHandler handler) {
    event.Subscribe(key, [handler](A... a) {
      // Arguments are copied in declaration order, so the handler can keep or change them without
      // touching the caller's values.
      std::vector<std::any> args{std::any(std::decay_t<A>(a))...};
      handler(args);
    });
  };
  return binding;
}

// An event field is authored as its list of connections.
template <class... A>
struct FieldCodec<Event<A...>> {
  static bool Read(const nlohmann::json& v, Event<A...>& out, FieldReader& r) {
    // Connections are handed over to ReadConnections, and the field counts as read whatever they
    // contain.
    ReadConnections(BindEvent(out), v, r);
    return true;
  }
  static std::string Kind() { return "event"; }
};

// Operation arguments typed as text (the console): numbers, true/false, enum names, plain
// strings; anything else is read as JSON ("[1, 2]").
template <class T>
bool FromText(std::string_view text, T& out, std::string& error) {
  if constexpr (std::is_same_v<T, std::string>) {
    // Text is taken as it stands, so 42 typed for a string parameter stays "42" and needs no
    // quotes.
    out = std::string(text);
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (detail::TextToBool(text, out)) return true;
  } else if constexpr (std::is_integral_v<T>) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "12abc" stops after the 2 and is refused, and so is a
    // number too large for T.
    if (ec == std::errc() && end == text.data() + text.size()) {
      out = value;
      return true;
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    double value = 0;
    if (detail::TextToDouble(text, value)) {
      out = static_cast<T>(value);
      return true;
    }
  } else {
    nlohmann::json j;
    if (!detail::TextToJson(text, j)) j = std::string(text);  // an enum name, a path
    FieldReader silent(&error);
    return FieldCodec<T>::Read(j, out, silent);
  }
  // Reached only by bool, integer and floating-point types; the other branches have returned by
  // now.
  error = fmt::format("'{}' is not a {}", text, KindName<T>());
  return false;
}

// A parameter's name and, optionally, its default value.
struct Param {
  // Without a value hasDefault stays false; the name alone is declared.
  Param(const char* n) : name(n) {}  // NOLINT: a bare name reads best in the lists
  template <class V>
  Param(const char* n, V value) : name(n), defaultValue(std::move(value)), hasDefault(true) {}
  // Text is stored as a std::string. Through the template above it would be kept as a const char*
  // and would not match the type of a string parameter in MakeParam.
  Param(const char* n, const char* value) : name(n), defaultValue(std::string(value)), hasDefault(true) {}
  std::string name;
  std::any defaultValue;
  bool hasDefault = false;
};

namespace detail {
void ReportBadDefault(const std::string& operation, const std::string& param);

// Describes one parameter: its name, type, optional default and the converter that turns an
// incoming argument into a std::any holding exactly D. A parameter with no declared name is called
// after its position, so the second one becomes "arg1".
template <class P>
ParamInfo MakeParam(const std::string& operation, size_t index, const std::vector<Param>& declared) {
  using D = std::decay_t<P>;
  ParamInfo info;
  info.name = index < declared.size() ? declared[index].name : fmt::format("arg{}", index);
  info.typeName = KindName<D>();
  info.type = typeid(D);
  if (index < declared.size() && declared[index].hasDefault) {
    const std::any& given = declared[index].defaultValue;
    // A default of exactly the parameter's type is taken over unchanged.
    if (given.type() == typeid(D)) {
      info.hasDefault = true;
      info.defaultValue = given;
    } else if constexpr (std::is_arithmetic_v<D> && !std::is_same_v<D, bool>) {
      // Param("interval", 0.5) for a float parameter: numbers convert.
      if (given.type() == typeid(int)) info.defaultValue = static_cast<D>(std::any_cast<int>(given));
      if (given.type() == typeid(double)) info.defaultValue = static_cast<D>(std::any_cast<double>(given));
      if (given.type() == typeid(float)) info.defaultValue = static_cast<D>(std::any_cast<float>(given));
      // Still empty when the default was neither int, double nor float; then it is reported and
      // the parameter counts as having none.
      info.hasDefault = info.defaultValue.has_value();
      if (!info.hasDefault) ReportBadDefault(operation, info.name);
    } else {
      ReportBadDefault(operation, info.name);
    }
  }
  // An argument arrives already typed, as text or as JSON, and is tried in that order. A typed one
  // must match D exactly: an int passed for a float is refused, not converted.
  info.convert = [](const OpArg& arg, std::any& out, std::string& error) -> bool {
    if (arg.typed) {
      if (arg.typed->type() == typeid(D)) {
        out = *arg.typed;
        return true;
      }
      error = fmt::format("expected a {}", KindName<D>());
      return false;
    }
    D value{};
    if (arg.isText) {
      if (!FromText(arg.text, value, error)) return false;
    } else if (arg.json) {
      FieldReader silent(&error);
      // Lists and records return true even if a part inside them failed, so the error count is
      // checked as well.
      if (!FieldCodec<D>::Read(*arg.json, value, silent) || silent.errorCount() > 0) return false;
    } else {
      error = "no value";
      return false;
    }
    out = std::move(value);
    return true;
  };
  return info;
}

template <class... P, size_t... I>
std::vector<ParamInfo> MakeParams(const std::string& operation, const std::vector<Param>& declared,
                                  std::index_sequence<I...>) {
  return {MakeParam<P>(operation, I, declared)...};
}

// Each argument must already hold the decayed parameter type, as the converter leaves it;
// otherwise std::any_cast throws. The number of arguments isn't checked here, so args needs at
// least one entry per parameter. The target is cast to B because the method may belong to a base
// class, and the return value is dropped.
template <class T, class B, class Fn, class... P, size_t... I>
void CallMember(T* target, Fn fn, std::vector<std::any>& args, std::index_sequence<I...>) {
  (static_cast<B*>(target)->*fn)(std::any_cast<std::decay_t<P>&>(args[I])...);
}
// The same call for a function without an object, with the same demands on args.
template <class Fn, class... P, size_t... I>
void CallStatic(Fn fn, std::vector<std::any>& args, std::index_sequence<I...>) {
  fn(std::any_cast<std::decay_t<P>&>(args[I])...);
}
}  // namespace detail

// Field registration shared by components and records; Owner is what the field reader is given.
template <class Owner, class Self>
class FieldTableBuilder {
 public:
  // The member may come from a base class B of the owner, so inherited fields can be registered on
  // the derived type without a cast.
  template <class B, class M>
  Self& Field(const char* name, M B::*member) {
    static_assert(std::is_base_of_v<B, Owner> || std::is_same_v<B, Owner>);
    FieldInfo info;
    info.name = name;
    info.kind = KindName<M>();
    info.read = [member](void* owner, const nlohmann::json& value, FieldReader& r) {
      B& object = static_cast<B&>(*Self::Cast(owner));
      // The result is ignored: a value that can't be read is reported through r, and reading goes
      // on with the other fields.
      FieldCodec<M>::Read(value, object.*member, r);
    };
    static_cast<Self&>(*this).FieldTable().push_back(std::move(info));
    return static_cast<Self&>(*this);
  }
};

template <class T>
class ComponentBuilder : public FieldTableBuilder<T, ComponentBuilder<T>> {
 public:
  // The builder only points at the entry, which the registry holds, so copies of the builder
  // extend the same table.
  explicit ComponentBuilder(ComponentType* type) : type_(type) {}
  // The way back has to mirror the way in: the void pointer must have been made from a Component
  // pointer. Casting it straight to T could give a wrong address when T has several base classes.
  static T* Cast(void* owner) { return static_cast<T*>(static_cast<Component*>(owner)); }

  // This type's table extends a registered base's (fields, operations and events).
  template <class B>
  ComponentBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    // Only the base's type id is noted; none of its entries are copied here.
    type_->baseType = typeid(B);
    return *this;
  }

  // Const and non-const methods have different pointer types, hence two overloads that both end in
  // AddMember. The return type can be anything, since the result is not used.
  template <class B, class R, class... P>
  ComponentBuilder& Operation(const char* name, R (B::*fn)(P...), std::vector<Param> params = {}) {
    return AddMember<B, R (B::*)(P...), P...>(name, fn, params);
  }
  template <class B, class R, class... P>
  ComponentBuilder& Operation(const char* name, R (B::*fn)(P...) const, std::vector<Param> params = {}) {
    return AddMember<B, R (B::*)(P...) const, P...>(name, fn, params);
  }
  // An operation that needs no object (the console calls it once).
  template <class R, class... P>
  ComponentBuilder& StaticOperation(const char* name, R (*fn)(P...), std::vector<Param> params = {}) {
    OperationInfo op;
    op.name = name;
    op.isStatic = true;
    op.params =
        detail::MakeParams<P...>(fmt::format("{}.{}", type_->name, name), params, std::index_sequence_for<P...>{});
    // The component argument is ignored, so a static operation can be called without one.
    op.call = [fn](Component*, std::vector<std::any>& args) {
      detail::CallStatic<decltype(fn), P...>(fn, args, std::index_sequence_for<P...>{});
    };
    type_->operations.push_back(std::move(op));
    return *this;
  }

  // An event others can connect to ("connect" entries); it is also a field holding connections.
  template <class B, class... A>
  ComponentBuilder& Event(const char* name, engine::Event<A...> B::*member) {
    static_assert(std::is_base_of_v<B, T> || std::is_same_v<B, T>);
    EventInfo info;
    info.name = name;
    info.argTypes = {std::type_index(typeid(std::decay_t<A>))...};
    info.argTypeNames = {KindName<std::decay_t<A>>()...};
    // The binding is built from the source object at the moment of connecting. The table itself
    // holds only the member pointer and serves all objects of the type.
    info.subscribe = [member](Component* source, const CallbackKey& key, EventHandler handler) {
      B& object = static_cast<B&>(*Cast(source));
      BindEvent(object.*member).subscribe(key, std::move(handler));
    };
    type_->events.push_back(std::move(info));
    // The second entry, in the field table, lets an object list its own connections under the same
    // name.
    return this->Field(name, member);
  }

  // An authored value applied through a setter (for state kept behind Set... methods).
  template <class B, class R, class V>
  ComponentBuilder& Property(const char* name, R (B::*setter)(V)) {
    static_assert(std::is_base_of_v<B, T> || std::is_same_v<B, T>);
    using D = std::decay_t<V>;
    FieldInfo info;
    info.name = name;
    info.kind = KindName<D>();
    info.read = [setter](void* owner, const nlohmann::json& value, FieldReader& r) {
      // Parsed into a local first, so the setter never sees a half-read value. A list with one bad
      // element returns true but raises the error count, and then the setter isn't called and the
      // object keeps its state.
      D parsed{};
      FieldReader::Count before(r);
      if (FieldCodec<D>::Read(value, parsed, r) && !before.Grew()) (static_cast<B&>(*Cast(owner)).*setter)(parsed);
    };
    type_->fields.push_back(std::move(info));
    return *this;
  }

  // A reference applied through a setter taking a pointer (SetConnectedBody(Rigidbody2D*)): the
  // path is resolved once the whole tree is built, and the setter is called then.
  template <class B, class R, class U>
  ComponentBuilder& Property(const char* name, R (B::*setter)(U*)) {
    // Pointer parameters select this overload because it is more specialised than the by-value one
    // above.
    static_assert(std::is_base_of_v<B, T> || std::is_same_v<B, T>);
    FieldInfo info;
    info.name = name;
    info.kind = FieldCodec<Ref<U>>::Kind();
    info.read = [setter](void* owner, const nlohmann::json& value, FieldReader& r) {
      std::string path;
      if (!detail::ReadReferencePath(value, path, r)) return;
      B* object = &static_cast<B&>(*Cast(owner));
      // An empty path needs no lookup, so the setter gets null at once instead of after the tree
      // is built.
      if (path.empty()) {
        (object->*setter)(nullptr);
        return;
      }
      // The deferred call holds a raw pointer to the object; this reference tells it whether the
      // component still exists. If it is gone, the call ends without an error.
      Ref<Component> alive(static_cast<Component*>(owner));
      r.Defer([setter, object, alive, path](const DeferredSite& site) {
        if (!alive) return;
        GameObject* found = detail::ResolvePath(site.object.get(), path);
        if (!found) {
          site.Error(fmt::format("no object at path '{}'", path));
          return;
        }
        U* target = nullptr;
        if constexpr (std::is_same_v<U, GameObject>) {
          target = found;
        } else if constexpr (std::is_same_v<U, Transform>) {
          target = found->transform();
        } else {
          target = found->GetComponent<U>();
        }
        if (!target) {
          site.Error(fmt::format("object at path '{}' has no {}", path, detail::ComponentKind(typeid(U))));
          return;
        }
        (object->*setter)(target);
      });
    };
    type_->fields.push_back(std::move(info));
    return *this;
  }

  ComponentType& type() { return *type_; }
  std::vector<FieldInfo>& FieldTable() { return type_->fields; }

 private:
  // Common end of both Operation overloads. Fn carries the exact method type, const or not,
  // through to CallMember.
  template <class B, class Fn, class... P>
  ComponentBuilder& AddMember(const char* name, Fn fn, const std::vector<Param>& params) {
    static_assert(std::is_base_of_v<B, T> || std::is_same_v<B, T>);
    OperationInfo op;
    op.name = name;
    op.params =
        detail::MakeParams<P...>(fmt::format("{}.{}", type_->name, name), params, std::index_sequence_for<P...>{});
    op.call = [fn](Component* target, std::vector<std::any>& args) {
      // A target that isn't a T is skipped without a message; null ends the same way.
      T* t = dynamic_cast<T*>(target);
      if (!t) return;
      detail::CallMember<T, B, Fn, P...>(t, fn, args, std::index_sequence_for<P...>{});
    };
    type_->operations.push_back(std::move(op));
    return *this;
  }

  ComponentType* type_;
};

template <class T>
class RecordBuilder : public FieldTableBuilder<T, RecordBuilder<T>> {
 public:
  explicit RecordBuilder(RecordType* record) : record_(record) {}
  // Unlike a component, a record is passed as a pointer to T itself, just as FieldCodec hands &out
  // to ReadRecord, so one direct cast is enough.
  static T* Cast(void* owner) { return static_cast<T*>(owner); }
  std::vector<FieldInfo>& FieldTable() { return record_->fields; }

 private:
  RecordType* record_;
};

// Registers (or re-registers) a component type under its name.
template <class T>
ComponentBuilder<T> RegisterComponent(const char* name) {
  static_assert(std::is_base_of_v<Component, T>);
  auto type = std::make_unique<ComponentType>();
  type->name = name;
  type->type = typeid(T);
  // An abstract type, or one without a default constructor, gets no create function. It can still
  // be registered and serve as a Base for other types.
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    type->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  }
  // Also true for classes derived from T, because of the dynamic cast.
  type->matches = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
  return ComponentBuilder<T>(ComponentRegistry::Instance().Add(std::move(type)));
}

template <class T>
RecordBuilder<T> RegisterRecord(const char* name) {
  auto record = std::make_unique<RecordType>();
  record->name = name;
  // Records are filed under their C++ type, which is how FieldCodec finds them; the name is only
  // carried along in the entry.
  return RecordBuilder<T>(ComponentRegistry::Instance().AddRecord(typeid(T), std::move(record)));
}

// A value type with its own reader, e.g. a layer mask written as a number or a list of names.
// The reader returns false (after reporting) when it left the value unchanged.
template <class V>
void RegisterValueType(const char* kind, std::function<bool(const nlohmann::json&, V&, FieldReader&)> read) {
  // FieldCodec asks for a value reader only when a class type has no branch or specialisation of
  // its own, so registering one for an int, an enum or a Vec2 would not change how those are read.
  ValueReader reader;
  reader.kind = kind;
  reader.read = [read = std::move(read)](const nlohmann::json& v, void* out, FieldReader& r) {
    return read(v, *static_cast<V*>(out), r);
  };
  ComponentRegistry::Instance().AddValueReader(typeid(V), std::move(reader));
}

// Enum values named in order from 0, or with explicit numbers.
template <class E>
void RegisterEnum(const char* name, const std::vector<std::string>& names) {
  static_assert(std::is_enum_v<E>);
  EnumInfo info;
  info.name = name;
  // The position is the value: {"Idle", "Run"} gives 0 and 1. The names must follow the
  // enumerators in order and without gaps, so a new enumerator in the middle needs its name in the
  // same place.
  for (size_t i = 0; i < names.size(); ++i) info.values.emplace_back(names[i], static_cast<int>(i));
  ComponentRegistry::Instance().AddEnum(typeid(E), std::move(info));
}
// For enums with gaps or chosen numbers, such as 1, 4 and 8, where the position in the list says
// nothing about the value.
template <class E>
void RegisterEnumValues(const char* name, const std::vector<std::pair<std::string, int>>& values) {
  static_assert(std::is_enum_v<E>);
  ComponentRegistry::Instance().AddEnum(typeid(E), EnumInfo{name, values});
}

}  // namespace engine
