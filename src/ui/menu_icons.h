#pragma once
// The menus' icons as vector sprites: the three modes (each also in a locked form, dimmed under a
// padlock), options, skins and levels. Drawn in the image's colour, like the built-in shapes.
void RegisterMenuIcons();
