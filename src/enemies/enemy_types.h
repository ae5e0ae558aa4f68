#pragma once
// The NPC kinds and the looks an NPC can wear.
#include <cstdint>

enum class EnemyType : int32_t { Default = 0, Hugger = 1, Hostage = 2 };

enum class EnemyAtlasType : int32_t { Default = 0, Beaten = 1, Electrocuted = 2, Burned = 3 };
