#pragma once
// Base of everything that lives in a scene (objects and components), and Ref<T>, a handle
// that reads as null once its target has been destroyed.
#include <memory>

namespace engine {

class Object {
 public:
  Object() : life_(std::make_shared<char>(0)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // The token a Ref watches; it dies with the object.
  const std::shared_ptr<char>& LifeToken() const { return life_; }

 private:
  std::shared_ptr<char> life_;
};

// A non-owning reference that becomes null when the object it points to is destroyed.
// T is an Object, or anything reachable from one (Transform lives inside its GameObject).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U>
  Ref(const Ref<U>& other) : token_(other.Token()), ptr_(other.get()) {}

  void Reset(T* target = nullptr) {
    ptr_ = target;
    token_ = target ? std::weak_ptr<char>(LifeOf(target)) : std::weak_ptr<char>();
  }
  T* get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  const std::weak_ptr<char>& Token() const { return token_; }

 private:
  template <class U>
  static std::shared_ptr<char> LifeOf(U* target) {
    if constexpr (requires { target->LifeToken(); }) {
      return target->LifeToken();
    } else {
      return target->gameObject()->LifeToken();
    }
  }
  std::weak_ptr<char> token_;
  T* ptr_ = nullptr;
};

}  // namespace engine
