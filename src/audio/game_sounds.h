#pragma once
// The game's sounds by name. They are synthesised (see sound_recipes.h), kept in the engine's
// clip bank and made once: effects at start-up (PreloadEffects, a few milliseconds), music the
// first time a piece is asked for.
//
//   engine::ClipRef hit = GameSounds::Get(GameSounds::kBodyHit);
//
// Templates and data assets name clips with the same strings.
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace GameSounds {

inline constexpr const char* kButtonClick = "ButtonClick";
inline constexpr const char* kWhoosh = "Whoosh";
inline constexpr const char* kKatanaSlash = "KatanaSlash";
inline constexpr const char* kBodyHit = "BodyHit";
inline constexpr const char* kKunaiThrow = "KunaiThrow";
inline constexpr const char* kKunaiHit = "KunaiHit";
inline constexpr const char* kBoneCrunch = "BoneCrunch";
inline constexpr const char* kSawLoop = "SawLoop";
inline constexpr const char* kLaserHumLoop = "LaserHumLoop";
inline constexpr const char* kElectricZap = "ElectricZap";
inline constexpr const char* kExplosion = "Explosion";
inline constexpr const char* kSpring = "Spring";
inline constexpr const char* kPortal = "Portal";
inline constexpr const char* kCoins = "Coins";
inline constexpr const char* kWinJingle = "WinJingle";
inline constexpr const char* kWinJingleLofi = "WinJingleLofi";
inline constexpr const char* kLoseSting = "LoseSting";
inline constexpr const char* kMusicArcade = "MusicLoopArcade";
inline constexpr const char* kMusicLofi = "MusicLoopLofi";

// Registers every recipe with the clip bank (again is harmless).
void Register();
// Makes every effect now (start-up); music stays lazy.
void PreloadEffects();
// Register() then the bank's clip; null (logged) for an unknown name.
engine::ClipRef Get(std::string_view name);
// The names of the effects and of the music pieces.
const std::vector<const char*>& EffectNames();
const std::vector<const char*>& MusicNames();
// The background playlist, in order.
std::vector<engine::ClipRef> MusicPlaylist();

}  // namespace GameSounds
