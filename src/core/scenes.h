#pragma once
// Names of the game's scenes.
struct Scenes {
  static constexpr const char* MAIN_MENU = "MainMenu";
  static constexpr const char* GAME_ROOM = "GameRoom";
};
