#pragma once
// Registers the game's audio and haptics components for templates and the console (after
// engine::RegisterAudioComponents, whose "AudioClip" value they use). Also registers the game's
// sound recipes with the clip bank, so templates can name any of them. Call once at start-up.
void RegisterGameAudioComponents();
