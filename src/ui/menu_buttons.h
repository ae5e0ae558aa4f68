#pragma once
// The buttons that move between the menu and the game room.
#include "engine/object/component.h"

// Plays Standard from the furthest level the player has opened.
class MainMenuPlayButton : public engine::Component {
 public:
  void Play();
};

// Leaves the game room for the main menu (through the level controller when there is one).
class BackToMenuButton : public engine::Component {
 public:
  void BackToMenu();
};
