/*
 * Answers the two questions layout groups ask: how large an element wants to be, and which
 * children take part. GetLayoutSizes starts from one measured source and then applies the
 * LayoutElement overrides. When the element is itself a group, the query descends through its
 * children.
 */
#include "engine/ui/layout_utility.h"

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

LayoutSizes GetLayoutSizes(RectTransform* element, int axis) {
  LayoutSizes s;
  GameObject* go = element->gameObject();
  float measured = 0;
  LayoutGroup* group = go->GetComponent<LayoutGroup>();
  Graphic* graphic = go->GetComponent<Graphic>();
  // An enabled group takes precedence over a graphic, and a graphic without a measured size falls
  // through to the authored size.
  if (group && group->enabled()) {
    s = group->CalculateLayout(element, axis);
  } else if (graphic && graphic->enabled() && graphic->PreferredSize(axis, &measured)) {
    s.preferred = measured;
  } else {
    // The authored size is read because a controlling group overwrites sizeDelta, and its last
    // result would otherwise return as the child's request.
    s.preferred = element->AuthoredSize(axis);
  }
  if (LayoutElement* le = go->GetComponent<LayoutElement>(); le && le->enabled()) {
    float mn = axis == 0 ? le->minWidth : le->minHeight;
    float pr = axis == 0 ? le->preferredWidth : le->preferredHeight;
    float fl = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
    if (mn >= 0) s.min = mn;
    if (pr >= 0) s.preferred = pr;
    if (fl >= 0) s.flexible = fl;
  }
  // Overrides may contradict each other, so the minimum wins: minimum 50 with preferred 30 gives
  // 50.
  s.min = std::fmax(s.min, 0.0f);
  s.preferred = std::fmax(s.preferred, s.min);
  return s;
}

std::vector<RectTransform*> LayoutChildren(RectTransform* parent) {
  std::vector<RectTransform*> out;
  // The order of the transform's children becomes the order of placement.
  for (Transform* t : parent->transform()->children()) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy() || go->IsBeingDestroyed()) continue;
    RectTransform* rt = go->GetComponent<RectTransform>();
    if (!rt) continue;
    if (LayoutElement* le = go->GetComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout) continue;
    out.push_back(rt);
  }
  return out;
}

}  // namespace engine
