/*
 * Computes a canvas tree parent first, because each rectangle and screen matrix builds on the
 * parent's. Update sets the root from the screen, then UpdateNode and VisitChildren recurse into
 * each other. Inherited alpha, visibility and clip travel in a Walk that each node copies, so a
 * group or mask affects its own subtree and never its siblings. A parent's graphic is listed
 * before those of its children, which therefore draw over it.
 */
#include "engine/ui/canvas_layout.h"

#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void CanvasLayout::Update(Canvas& canvas, Vec2 screen, std::vector<CanvasDrawItem>* items) {
  RectTransform* root = canvas.rectTransform();
  if (!root) return;
  float sf = canvas.ScaleFactorFor(screen);
  // With a 1080 x 1920 reference and width matching, a 540 x 960 screen gives sf = 0.5 and a root
  // of 1080 x 1920 units.
  Vec2 size = screen / sf;
  // The root covers the screen; its own anchors and offsets are driven, not authored.
  root->anchorMin = {0, 0};
  root->anchorMax = {0, 0};
  root->pivot = {0.5f, 0.5f};
  root->anchoredPosition = {};
  root->sizeDelta = size;
  // The rectangle is relative to the pivot, here the centre, and the matrix moves that centre to
  // mid-screen. In the example above the left edge, -540, lands on -540 * 0.5 + 270 = 0.
  root->rect_ = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
  root->toScreen_ = {sf, 0, 0, sf, screen.x * 0.5f, screen.y * 0.5f};
  root->parentSize_ = size;

  Walk walk;
  if (CanvasGroup* g = canvas.gameObject()->GetComponent<CanvasGroup>(); g && g->enabled()) {
    walk.alpha = Clamp01(g->alpha);
    walk.blocks = g->blocksRaycasts;
  }
  if (LayoutGroup* group = root->gameObject()->GetComponent<LayoutGroup>(); group && group->enabled())
    group->SetLayout(root);
  if (Graphic* g = root->gameObject()->GetComponent<Graphic>(); g && g->enabled() && items)
    items->push_back({g, {}, false, walk.alpha, walk.blocks});
  VisitChildren(root, walk, items);
}

void CanvasLayout::VisitChildren(RectTransform* rt, const Walk& walk, std::vector<CanvasDrawItem>* items) {
  // Children may be added by callbacks elsewhere, never during the pass, so a copy is not needed.
  for (Transform* t : rt->transform()->children()) {
    GameObject* go = t->gameObject();
    if (go->IsBeingDestroyed()) continue;
    // A child without a RectTransform is skipped together with everything below it.
    if (RectTransform* child = go->GetComponent<RectTransform>()) UpdateNode(child, rt, walk, items);
  }
}

void CanvasLayout::ComputeRect(RectTransform* rt, const RectTransform* parent) {
  const Rect& pr = parent->rect_;
  Vec2 psize{pr.width, pr.height};
  // For a parent 200 wide, anchors 0.25 and 0.75 span 100; a sizeDelta of 20 makes the element 120
  // wide. Equal anchors span 0, so sizeDelta is then the whole size.
  Vec2 span{(rt->anchorMax.x - rt->anchorMin.x) * psize.x, (rt->anchorMax.y - rt->anchorMin.y) * psize.y};
  Vec2 size = span + rt->sizeDelta;
  // The point between the anchors that the pivot picks, then moved by anchoredPosition.
  Vec2 anchorRef{pr.x + Lerp(rt->anchorMin.x, rt->anchorMax.x, rt->pivot.x) * psize.x,
                 pr.y + Lerp(rt->anchorMin.y, rt->anchorMax.y, rt->pivot.y) * psize.y};
  Vec2 pivotPos = anchorRef + rt->anchoredPosition;
  rt->parentSize_ = psize;
  rt->rect_ = {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
  const Transform* tr = rt->transform();
  // visualScale enters the matrix but not rect_, so a button's press punch shrinks what is drawn,
  // children included, without changing any layout size.
  Mat23 local = Mat23::TRS(pivotPos, tr->localRotation(), tr->localScale() * rt->visualScale);
  rt->toScreen_ = parent->toScreen_ * local;
}

void CanvasLayout::UpdateNode(RectTransform* rt, const RectTransform* parent, Walk walk,
                              std::vector<CanvasDrawItem>* items) {
  GameObject* go = rt->gameObject();
  ComputeRect(rt, parent);
  if (ContentSizeFitter* fitter = go->GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) {
    // Width first: a wrapped text's or a grid's height depends on it.
    for (int axis = 0; axis < 2; ++axis) {
      FitMode mode = fitter->fit(axis);
      if (mode == FitMode::Unconstrained) continue;
      LayoutSizes s = GetLayoutSizes(rt, axis);
      float size = mode == FitMode::MinSize ? s.min : s.preferred;
      // Inverts the size formula of ComputeRect: to be 150 wide in a 200 wide parent with anchors
      // 0 and 1, sizeDelta becomes -50.
      if (axis == 0)
        rt->sizeDelta.x = size - rt->parentSize_.x * (rt->anchorMax.x - rt->anchorMin.x);
      else
        rt->sizeDelta.y = size - rt->parentSize_.y * (rt->anchorMax.y - rt->anchorMin.y);
      // Done inside the loop so that the height query already sees the fitted width.
      ComputeRect(rt, parent);
    }
  }
  // Runs once this element's size is final and before the children are visited, since their
  // rectangles are computed from what the group sets.
  if (LayoutGroup* group = go->GetComponent<LayoutGroup>(); group && group->enabled()) group->SetLayout(rt);

  // Hidden elements still get their rectangles; the flag only keeps them and their subtree out of
  // the list.
  walk.visible = walk.visible && go->activeInHierarchy();
  if (CanvasGroup* g = go->GetComponent<CanvasGroup>(); g && g->enabled()) {
    // Has to agree with ResolveGroups, which combines the same groups from the bottom up.
    walk.alpha = g->ignoreParentGroups ? Clamp01(g->alpha) : walk.alpha * Clamp01(g->alpha);
    walk.blocks = g->ignoreParentGroups ? g->blocksRaycasts : walk.blocks && g->blocksRaycasts;
  }
  if (walk.visible && items) {
    if (Graphic* g = go->GetComponent<Graphic>(); g && g->enabled())
      items->push_back({g, walk.clip, walk.clipped, walk.alpha, walk.blocks});
  }
  // Comes after the element's own item, so a mask clips its descendants but not its own graphic.
  // Nested masks leave only their common area.
  if (RectMask2D* mask = go->GetComponent<RectMask2D>(); mask && mask->enabled()) {
    Rect bounds = rt->ScreenBounds();
    walk.clip = walk.clipped ? IntersectRects(walk.clip, bounds) : bounds;
    walk.clipped = true;
  }
  VisitChildren(rt, walk, items);
}

}  // namespace engine
