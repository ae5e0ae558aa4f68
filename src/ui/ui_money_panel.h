#pragma once
// A money label: SetValue(125) shows "125". With refreshLayout set, the row it sits in is laid
// out again at once, so a longer number pushes its neighbours (the coin icon) aside.
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Text;
class RectTransform;
}  // namespace engine

class UI_MoneyPanel : public engine::Component {
 public:
  engine::Ref<engine::Text> moneyText;
  engine::Ref<engine::RectTransform> refreshLayout;  // may be absent

  void SetValue(int amount);
};
