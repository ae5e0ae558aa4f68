#pragma once
// Template registrations of the NPC components: ragdolls, the NPC entity, the enemy kinds, their
// looks and the kill counter.
void RegisterEnemyComponents();
