#pragma once
// Why something died. Hazards send one of these to the victim's Destructible; death sounds and
// particles pick their look from it.
#include <cstdint>

enum class DeathCause : int32_t {
  DEFAULT = 0,    // never sent: a Destructible entry with this cause is its fallback
  SAW = 1,        // a saw's solid blade
  SPIKES = 2,     // a spike strip, or a saw's trigger area
  TAZER = 3,      // an electric wall's arc
  LASER = 4,      // a laser beam
  COLLISION = 5,  // the Destructible itself, when it breaks on any touch
  EXPLOSION = 6,  // blasts reach victims another way; kept for the death sounds
  KATANA = 7,     // the player's dash
  KUNAI = 8,      // a thrown kunai
};

const char* DeathCauseName(DeathCause cause);
