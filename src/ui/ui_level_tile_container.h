#pragma once
// A slot of a world section that holds one level tile, built afresh from the normal or the gate
// tile template each time the slot is filled.
#include "engine/assets/template_ref.h"
#include "engine/object/component.h"

class LevelData;
struct LevelProgress;
struct WorldVisuals;
class UI_LevelTile;

class UI_LevelTileContainer : public engine::Component {
 public:
  engine::TemplateRef normalTile;
  engine::TemplateRef gateTile;

  void InitializeAsNormal(const LevelData& level, const LevelProgress& status, const WorldVisuals& visuals);
  void InitializeAsGate(const LevelData& level, const LevelProgress& status, const WorldVisuals& visuals);
  // The tile shown, or null before the slot is filled.
  UI_LevelTile* tile() const;

 private:
  void Fill(const engine::TemplateRef& tile, const LevelData& level, const LevelProgress& status,
            const WorldVisuals& visuals);
};
