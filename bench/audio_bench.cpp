// Audio costs: one device block of the mixer with many voices (runs on the audio thread every
// ~12 ms), and synthesising the game's sounds at start-up (effects eagerly, music on first use).
#include <benchmark/benchmark.h>

#include <vector>

#include "audio/sound_recipes.h"
#include "engine/audio/audio_mixer.h"

namespace {

// Only the Render call is timed: the clip is synthesised once and the voices are started before
// the loop.
void BM_MixerBlock(benchmark::State& state) {
  engine::AudioMixer mixer;
  mixer.SetFloat("MusicLowPassCutoff", 1610.0f);
  engine::ClipRef clip = sound_recipes::SawLoop();
  const int voices = static_cast<int>(state.range(0));
  for (int i = 0; i < voices; ++i) {
    engine::VoiceSettings s;
    // Looping keeps a voice from running out, so the voice count stays the same however many
    // iterations the library chooses.
    s.loop = true;
    // Each voice gets its own pitch, from 0.80 for the first to 1.11 for the last of 32; only i =
    // 20 lands on about 1.0.
    s.pitch = 0.8f + 0.01f * static_cast<float>(i);
    // The first voice alone is music, so the run with 1 voice has no effects and the run with 8
    // has one music voice and seven effects.
    s.group = i == 0 ? engine::AudioGroup::Music : engine::AudioGroup::GREffects;
    mixer.Play(mixer.NewOwnerId(), clip, s);
  }
  // Two floats per frame: 512 frames need 1024 values, while Render is given the frame count, not
  // the float count.
  std::vector<float> out(512 * 2);
  for (auto _ : state) {
    mixer.Render(out.data(), 512);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_MixerBlock)->Arg(1)->Arg(8)->Arg(32);

void BM_MakeAllEffects(benchmark::State& state) {
  using Recipe = engine::ClipRef (*)();
  // Plain function pointers, so a recipe fits here only if it takes no parameters. One iteration
  // runs all 15, and the reported time is their sum, not the cost of one sound.
  const Recipe recipes[] = {sound_recipes::ButtonClick,  sound_recipes::Whoosh,        sound_recipes::KatanaSlash,
                            sound_recipes::BodyHit,      sound_recipes::BoneCrunch,    sound_recipes::SawLoop,
                            sound_recipes::LaserHumLoop, sound_recipes::ElectricZap,   sound_recipes::Explosion,
                            sound_recipes::Spring,       sound_recipes::Portal,        sound_recipes::Coins,
                            sound_recipes::WinJingle,    sound_recipes::WinJingleLofi, sound_recipes::LoseSting};
  for (auto _ : state)
    for (Recipe r : recipes) benchmark::DoNotOptimize(r());
}
BENCHMARK(BM_MakeAllEffects)->Unit(benchmark::kMillisecond);

void BM_MakeMusicArcade(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(sound_recipes::MusicLoopArcade());
}
BENCHMARK(BM_MakeMusicArcade)->Unit(benchmark::kMillisecond);

void BM_MakeMusicLofi(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(sound_recipes::MusicLoopLofi());
}
BENCHMARK(BM_MakeMusicLofi)->Unit(benchmark::kMillisecond);

}  // namespace
