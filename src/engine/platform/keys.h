#pragma once
// The keys the game reads: Escape is the phone's back key; the rest serve development builds
// (the console on Backquote, letters and digits for shortcuts and typing, F-keys for tools).
#include <optional>
#include <string_view>

namespace engine {

enum class Key {
  None,
  Escape,
  Space,
  Enter,
  Backspace,
  Tab,
  Backquote,
  // clang-format off
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  // clang-format on
  Count
};

// The key's name as written in scripts and logs: the enumerator's own name ("Escape", "A",
// "Alpha0", "F11").
const char* KeyName(Key key);
// The key with that exact name (case-sensitive), or nothing; "None" and "Count" are not keys.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
