/*
 * Writes an amount into a label and, if a layout is set, rebuilds it after the text so the new
 * width counts.
 */
#include "ui/ui_money_panel.h"

#include <string>

#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

void UI_MoneyPanel::SetValue(int amount) {
  if (engine::Text* label = moneyText.get()) label->text = std::to_string(amount);
  if (engine::RectTransform* layout = refreshLayout.get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(layout);
}
