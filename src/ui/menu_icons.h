#pragma once
// The menus' icons as vector sprites: the closed modes ("Icons/ModeBombsLocked", the mode
// badges dimmed behind a padlock), options, skins and levels. Drawn in the image's colour.
void RegisterMenuIcons();
