#include "skins/chests_shop.h"

#include "core/globals.h"
#include "save/user_preferences.h"
#include "skins/skins_manager.h"

bool ChestsShop::CanBeShown() {
  Globals* globals = Globals::instance();
  UserPreferences* prefs = UserPreferences::instance();
  SkinsManager* skins = SkinsManager::instance();
  if (!globals || !prefs || !skins) return false;
  const int x = prefs->playerData.levelsCompleted - globals->shopPanelAfter;
  // C++'s % truncates towards zero like the rule asks: x = -2 with ratio 2 gives 0.
  const int r = globals->shopPanelRatio == 0 ? x : x % globals->shopPanelRatio;
  return r == 0 && skins->LockedSkins() > 0;
}
