/*
 * Ties each sound name to the function that synthesises it and passes these pairs to the engine's
 * clip bank, which then serves the clips. Get and PreloadEffects both register first, so callers
 * need no set-up order.
 */
#include "audio/game_sounds.h"

#include "audio/sound_recipes.h"
#include "engine/audio/clip_bank.h"

namespace GameSounds {
namespace {

struct Entry {
  const char* name;
  engine::ClipRef (*recipe)();
};

const Entry kEffects[] = {
    {kButtonClick, sound_recipes::ButtonClick},
    {kWhoosh, sound_recipes::Whoosh},
    {kKatanaSlash, sound_recipes::KatanaSlash},
    {kBodyHit, sound_recipes::BodyHit},
    {kKunaiThrow, sound_recipes::KunaiThrow},
    {kKunaiHit, sound_recipes::KunaiHit},
    {kBoneCrunch, sound_recipes::BoneCrunch},
    {kSawLoop, sound_recipes::SawLoop},
    {kLaserHumLoop, sound_recipes::LaserHumLoop},
    {kElectricZap, sound_recipes::ElectricZap},
    {kExplosion, sound_recipes::Explosion},
    {kSpring, sound_recipes::Spring},
    {kPortal, sound_recipes::Portal},
    {kCoins, sound_recipes::Coins},
    {kWinJingle, sound_recipes::WinJingle},
    {kWinJingleLofi, sound_recipes::WinJingleLofi},
    {kLoseSting, sound_recipes::LoseSting},
};
const Entry kMusic[] = {
    {kMusicArcade, sound_recipes::MusicLoopArcade},
    {kMusicLofi, sound_recipes::MusicLoopLofi},
};

bool g_registered = false;

}  // namespace

void Register() {
  // Makes repeated calls cheap, as Get comes through here for each lookup.
  if (g_registered) return;
  g_registered = true;
  auto& bank = engine::ClipBank::Instance();
  // A name already in the bank keeps its existing recipe.
  for (const Entry& e : kEffects)
    if (!bank.Has(e.name)) bank.Register(e.name, e.recipe);
  // Registered as lazy, so that MakeEager at start-up leaves the longer music pieces for later.
  for (const Entry& e : kMusic)
    if (!bank.Has(e.name)) bank.Register(e.name, e.recipe, /*lazy=*/true);
}

void PreloadEffects() {
  Register();
  engine::ClipBank::Instance().MakeEager();
}

engine::ClipRef Get(std::string_view name) {
  Register();
  return engine::ClipBank::Instance().Get(name);
}

const std::vector<const char*>& EffectNames() {
  // Built once from the table, so a new effect shows up here without a second edit.
  static const std::vector<const char*> names = [] {
    std::vector<const char*> out;
    for (const Entry& e : kEffects) out.push_back(e.name);
    return out;
  }();
  return names;
}

const std::vector<const char*>& MusicNames() {
  // This order is the playlist order. A new piece must be added here as well as to kMusic, or it
  // can be fetched by name but never joins the playlist.
  static const std::vector<const char*> names = {kMusicArcade, kMusicLofi};
  return names;
}

std::vector<engine::ClipRef> MusicPlaylist() {
  std::vector<engine::ClipRef> out;
  // Asks for each piece in turn, so calling this makes all the music that does not exist yet.
  // Pieces that come back null are left out.
  for (const char* name : MusicNames())
    if (engine::ClipRef clip = Get(name)) out.push_back(std::move(clip));
  return out;
}

}  // namespace GameSounds
