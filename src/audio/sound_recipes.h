#pragma once
// How each of the game's sounds is synthesised (see game_sounds.h for the names and the cache).
#include "engine/audio/audio_clip.h"

namespace sound_recipes {

engine::ClipRef ButtonClick();
engine::ClipRef Whoosh();
engine::ClipRef KatanaSlash();
engine::ClipRef BodyHit();
engine::ClipRef KunaiThrow();
engine::ClipRef KunaiHit();
engine::ClipRef BoneCrunch();
engine::ClipRef SawLoop();
engine::ClipRef LaserHumLoop();
engine::ClipRef ElectricZap();
engine::ClipRef Explosion();
engine::ClipRef Spring();
engine::ClipRef Portal();
engine::ClipRef Coins();
engine::ClipRef WinJingle();
engine::ClipRef WinJingleLofi();
engine::ClipRef LoseSting();

// Music loops: a few bars with bass, drums, chords and a lead, seamless when looped.
engine::ClipRef MusicLoopArcade();  // bright chiptune, A minor, 120 BPM
engine::ClipRef MusicLoopLofi();    // laid-back beat, D dorian, 92 BPM

}  // namespace sound_recipes
