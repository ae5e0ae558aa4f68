#pragma once
// The chest shop's view: the row of chests, the best prize's icon, the player's character in the
// worn skin, and the close button's label.
#include <memory>
#include <vector>

#include "engine/assets/template_ref.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "skins/chest_prize.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine
class GetTranslatedText;
class UI_PrizeChest;

class UI_ChestShop : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> chestsContent;
  engine::TemplateRef chestPrefab;  // a UI_PrizeChest
  engine::Ref<engine::Image> bestPrizeIcon;
  engine::TemplateRef characterPreviewPrefab;  // a rigged character in the worn skin, drawn by the shop's picture
  engine::Ref<GetTranslatedText> continueText;
  std::vector<engine::Ref<UI_PrizeChest>> chests;
  engine::Ref<engine::GameObject> playerRenderPanel;  // the character; it goes with the preview

  void Awake() override;
  void OnDestroy() override;

  void SpawnChests(const std::vector<std::shared_ptr<IChestPrize>>& prizes);
  void SetBestPrize(const std::string& sprite);
  void UpdateOpenType(OpenType type);
  void OnAllChestOpen();
  bool AllChestsOpen() const;
};
