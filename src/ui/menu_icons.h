#pragma once
// The menus' icons as vector sprites: the three modes under the names the mode data uses (the
// weapons of the adverts, each also locked behind a padlock), options, skins and levels.
void RegisterMenuIcons();
