#pragma once
// How event arguments appear in the trace: a JSON scalar. Types outside the engine add their
// own ToTraceValue overload next to their declaration (it is found by argument lookup).
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace engine {

class Object;

using TraceValue = std::variant<std::nullptr_t, bool, int64_t, double, std::string>;

// The name an Object shows in traces (its GameObject's name); defined with the object model.
std::string TraceNameOf(const Object* object);

inline TraceValue ToTraceValue(bool v) { return v; }
inline TraceValue ToTraceValue(const std::string& v) { return v; }
inline TraceValue ToTraceValue(const char* v) { return std::string(v ? v : ""); }
template <class T>
  requires(std::integral<T> && !std::same_as<T, bool>)
TraceValue ToTraceValue(T v) {
  return static_cast<int64_t>(v);
}
template <std::floating_point T>
TraceValue ToTraceValue(T v) {
  return static_cast<double>(v);
}
template <class T>
  requires std::is_enum_v<T>
TraceValue ToTraceValue(T v) {
  return static_cast<int64_t>(v);
}
// A pointer to a type that is only declared here is left to that type's own overload.
template <class T>
concept CompleteType = requires { sizeof(T); };
template <class T>
  requires(CompleteType<T> && std::is_base_of_v<Object, T>)
TraceValue ToTraceValue(T* v) {
  return v ? TraceValue(TraceNameOf(v)) : TraceValue(nullptr);
}

template <class T>
concept Traceable = requires(const std::remove_cvref_t<T>& v) { ToTraceValue(v); };

}  // namespace engine
