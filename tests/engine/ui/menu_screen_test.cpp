// A menu-like screen built from every kind of element, drawn through the render system's
// overlay pass. Set TARVEK_UI_SCREENSHOT to a path to keep the picture.
#include <cstdlib>
#include <string>

#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace engine;
using ui_testing::UiTest;

namespace {

constexpr Color kGold = Color::FromRgba8(255, 200, 60);
constexpr Color kInk = Color::FromRgba8(20, 18, 40);
// Looked up with i % 6, so rows 1 to 5 take entries 1 to 5 and row 6 wraps round to entry 0. Each
// name appears once among the unlocked rows.
constexpr const char* kNames[6] = {"Rooftop Ambush", "Paper Walls", "Bamboo Bridge",
                                   "Lantern Hall",   "Koi Pond",    "Silent Gate"};

// Builds the screen in the units of a 1080 x 1920 canvas, which the 540 x 960 test screen shows at
// half size. The helpers return the component they add so that callers can go on styling it.
class MenuScreenTest : public UiTest {
 protected:
  // Anchors on opposite corners with a zero size difference give exactly the parent's rectangle,
  // whatever its size becomes.
  RectTransform* Stretch(const char* name, Component* parent) {
    return MakeRect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  }
  Image* Panel(RectTransform* rt, Color c, float radius) {
    Image* i = AddImage(rt, c);
    i->cornerRadius = radius;
    return i;
  }
  Text* Label(RectTransform* rt, const char* s, float size, Color c, TextAnchor align, bool bold = true) {
    auto* t = rt->gameObject()->AddComponent<Text>(s);
    t->fontSize = size;
    t->color = c;
    t->alignment = align;
    t->bold = bold;
    return t;
  }
  Button* MakeButton(const char* name, Component* parent, Vec2 pos, Vec2 size, Color top, Color bottom,
                     const char* caption, const char* icon) {
    // A darker slab under the face gives the button its thickness.
    RectTransform* base = MakeBox(name, parent, pos, size);
    // The slab has the face's size and sits 12 units lower, so only a strip shows along the
    // bottom. It is made before the face because later siblings draw on top.
    Panel(MakeRect("Depth", base, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -12}, {0, 0}),
          {bottom.r * 0.6f, bottom.g * 0.6f, bottom.b * 0.6f, 1}, 44);
    RectTransform* face = Stretch("Face", base);
    Image* img = Panel(face, {1, 1, 1, 1}, 44);
    img->useGradient = true;
    img->gradientTop = top;
    img->gradientBottom = bottom;
    img->outlineWidth = 4;
    img->outlineColor = {1, 1, 1, 0.35f};
    // The button goes on the face and not on the base: pressing shrinks the button's own
    // rectangle, and the slab, being a sibling, is no part of it.
    auto* b = face->gameObject()->AddComponent<Button>();
    RectTransform* iconRt = MakeRect("Icon", face, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {90, 0}, {64, 64});
    AddImage(iconRt)->sprite = icon;
    // The caption is 80 narrower than the face and moved 40 to the right, so its box runs from 80
    // units in to the right edge. The text is thus centred a little to the right, away from the
    // icon.
    Text* t = Label(MakeRect("Caption", face, {0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 0}, {-80, 0}), caption, 64,
                    {1, 1, 1, 1}, TextAnchor::MiddleCenter);
    t->useShadow = true;
    t->shadowColor = {0, 0, 0, 0.35f};
    return b;
  }

  // Builds the whole screen; returns the list's scroll view.
  ScrollRect* BuildMenu() {
    Canvas* canvas = MakeCanvas("MenuCanvas", 10);
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    // The test screen has half the reference width and half its height, so the factor is 0.5 here
    // for any match value.
    scaler->matchWidthOrHeight = 0.5f;

    Image* backdrop = AddImage(Stretch("Backdrop", canvas));
    backdrop->useGradient = true;
    backdrop->gradientTop = Color::FromRgba8(38, 56, 110);
    backdrop->gradientBottom = Color::FromRgba8(70, 30, 96);
    // The second value is the side of the box, so it is the circle's diameter and not its radius.
    for (auto [pos, r, a] : {std::tuple{Vec2{-420, 700}, 520.0f, 0.08f}, std::tuple{Vec2{460, -300}, 640.0f, 0.06f},
                             std::tuple{Vec2{380, 820}, 220.0f, 0.07f}}) {
      Image* blob = AddImage(MakeBox("Blob", canvas, pos, {r, r}), {1, 1, 1, a});
      blob->sprite = "Circle";
      blob->raycastTarget = false;
    }

    // Coins, top right.
    RectTransform* coins = MakeRect("Coins", canvas, {1, 1}, {1, 1}, {1, 1}, {-40, -40}, {300, 96});
    // A radius of half the 96 height gives fully round ends.
    Panel(coins, {0, 0, 0, 0.35f}, 48);
    AddImage(MakeRect("Coin", coins, {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {52, 0}, {72, 72}), kGold)->sprite = "Coin";
    // With the pivot on the left edge, the text box starts at 100 and is 300 - 120 = 180 wide,
    // ending 20 short of the pill's right edge. The coin reaches from 16 to 88, so the two stay
    // apart.
    Label(MakeRect("Amount", coins, {0, 0}, {1, 1}, {0, 0.5f}, {100, 0}, {-120, 0}), "1 250", 52, {1, 1, 1, 1},
          TextAnchor::MiddleRight);

    // Title.
    Text* title = Label(MakeRect("Title", canvas, {0, 1}, {1, 1}, {0.5f, 1}, {0, -200}, {-80, 220}), "TARVEK", 190,
                        {1, 1, 1, 1}, TextAnchor::MiddleCenter);
    title->useOutline = true;
    title->outlineColor = kInk;
    title->outlineWidth = 8;
    title->useShadow = true;
    title->shadowOffset = {0, -16};
    title->shadowColor = {0, 0, 0, 0.45f};
    Label(MakeRect("Subtitle", canvas, {0, 1}, {1, 1}, {0.5f, 1}, {0, -440}, {0, 70}), "WORLD 3  -  THE DOJO", 56,
          kGold, TextAnchor::MiddleCenter);

    // The card.
    RectTransform* card = MakeRect("Card", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -40}, {-120, -1000});
    Image* cardImg = Panel(card, Color::FromRgba8(28, 32, 62, 235), 56);
    cardImg->outlineWidth = 5;
    cardImg->outlineColor = {1, 1, 1, 0.12f};
    card->gameObject()->AddComponent<CanvasGroup>();

    Label(MakeRect("ProgressLabel", card, {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-100, 60}), "BOMBS MODE UNLOCK", 44,
          {1, 1, 1, 0.75f}, TextAnchor::MiddleLeft);
    RectTransform* bar = MakeRect("Bar", card, {0, 1}, {1, 1}, {0.5f, 1}, {0, -120}, {-100, 70});
    Image* barBack = Panel(bar, Color::FromRgba8(12, 14, 30), 35);
    barBack->outlineWidth = 3;
    barBack->outlineColor = {1, 1, 1, 0.1f};
    // The fill is inset by 6 on each side: the bar is 70 high with radius 35, the fill 58 high
    // with radius 29, so both keep round ends and an even rim.
    Image* fill = Panel(MakeRect("Fill", bar, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-12, -12}), {1, 1, 1, 1}, 29);
    fill->useGradient = true;
    fill->gradientTop = Color::FromRgba8(255, 214, 90);
    fill->gradientBottom = Color::FromRgba8(255, 128, 40);
    fill->type = ImageType::Filled;
    fill->fillAmount = 0.65f;
    // The text is fixed and not computed from fillAmount, so the two have to be changed together.
    Text* pct = Label(Stretch("Percent", bar), "65%", 46, {1, 1, 1, 1}, TextAnchor::MiddleCenter);
    pct->useOutline = true;
    pct->outlineWidth = 3;
    pct->outlineColor = {0, 0, 0, 0.5f};

    // The level list.
    RectTransform* view = MakeRect("Scroll", card, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -95}, {-60, -270});
    AddImage(view, {0, 0, 0, 0.18f})->cornerRadius = 36;
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    // The height starts at zero and is set by the fitter. With anchors and pivot at the top, the
    // content grows downwards from the top of the view.
    RectTransform* content = MakeRect("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* list = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    list->padding = {24, 24, 24, 24};
    list->spacing = 18;
    list->childControlWidth = true;
    list->childForceExpandHeight = false;
    // Nine rows of 130, eight gaps of 18 and 48 of padding make 1362, more than the 650 of the
    // view, so there is something to scroll and to clip.
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    scroll->content = content;
    for (int i = 1; i <= 9; ++i) {
      bool locked = i > 6;
      // The width of 10 is replaced by the list, which controls its children's width; the height
      // of 130 is kept, since the list does not control heights.
      RectTransform* row = MakeBox("Row", content, {0, 0}, {10, 130});
      Panel(row, locked ? Color::FromRgba8(52, 56, 84) : Color::FromRgba8(72, 86, 150), 30);
      auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
      h->padding = {24, 28, 0, 0};
      h->spacing = 24;
      h->childAlignment = TextAnchor::MiddleLeft;
      h->childForceExpandWidth = false;
      h->childForceExpandHeight = false;
      RectTransform* badge = MakeBox("Badge", row, {0, 0}, {92, 92});
      Image* badgeImg = AddImage(badge, locked ? Color::FromRgba8(90, 94, 120) : kGold);
      badgeImg->sprite = "Circle";
      // The temporary string lives only until the end of this statement, so the pointer must not
      // be used after Label returns. Badges run from 7 to 15.
      Label(Stretch("Number", badge), std::to_string(i + 6).c_str(), 46, locked ? Color{1, 1, 1, 0.6f} : kInk,
            TextAnchor::MiddleCenter);
      RectTransform* name = MakeBox("Name", row, {0, 0}, {460, 92});
      name->gameObject()->AddComponent<LayoutElement>()->flexibleWidth = 1;
      Label(name, locked ? "Locked" : kNames[i % 6], 46, locked ? Color{1, 1, 1, 0.45f} : Color{1, 1, 1, 1},
            TextAnchor::MiddleLeft, !locked);
      if (locked) {
        AddImage(MakeBox("Lock", row, {0, 0}, {64, 72}), {1, 1, 1, 0.55f})->sprite = "Lock";
      } else {
        for (int s = 0; s < 3; ++s) {
          // The remainder cycles through the three ratings: rows 1, 2 and 3 show two, three and
          // one gold stars, and rows 4 to 6 repeat that.
          bool got = s < (i % 3) + 1;
          AddImage(MakeBox("Star", row, {0, 0}, {56, 56}), got ? kGold : Color{0, 0, 0, 0.3f})->sprite = "Star";
        }
      }
    }

    MakeButton("PlayButton", canvas, {0, -620}, {620, 160}, Color::FromRgba8(120, 230, 90),
               Color::FromRgba8(40, 170, 70), "PLAY", "Play");
    MakeButton("SkinsButton", canvas, {0, -805}, {480, 130}, Color::FromRgba8(100, 190, 255),
               Color::FromRgba8(50, 110, 230), "SKINS", "Star");
    return scroll;
  }
};

TEST_F(MenuScreenTest, MenuDrawsThroughTheOverlayPassTheSameEveryTime) {
  ScrollRect* scroll = BuildMenu();
  RenderSystem& render = engine_.GetSystem<RenderSystem>();
  Frames(1);  // the canvases hook into the render system at the start of a frame
  // Scrolling away from an end leaves rows cut off by the mask, so the picture also covers
  // clipping. As built the content has no height, so a scroll position means something only once
  // layout has sized it.
  scroll->SetVerticalNormalizedPosition(0.6f);
  render.RenderNow();
  // This has to be a copy: the next RenderNow draws into the system's framebuffer again, and a
  // reference would compare that buffer with itself.
  Framebuffer first = render.framebuffer();
  if (const char* path = std::getenv("TARVEK_UI_SCREENSHOT")) render.SaveScreenshotPng(path);

  // The play button's face is green at its centre (screen y 960/2 - 620/2 = 170).
  Color play = first.GetPixel(270, 960 - 1 - 170);
  // Both comparisons are strict, so a white pixel of the caption at this point would fail; keep
  // that in mind when moving the text or changing its size.
  EXPECT_GT(play.g, play.r);
  EXPECT_GT(play.g, play.b);

  // Drawing again, or straight into another framebuffer, gives the same pixels.
  render.RenderNow();
  EXPECT_EQ(render.framebuffer().pixels, first.pixels);
  Framebuffer again(540, 960);
  {
    Painter p(again);
    // The comparison takes in the whole buffer, so this opaque black has to match the background
    // the overlay pass draws on, alpha included.
    p.Clear({0, 0, 0, 1});
    ui().DrawCanvases(p);
  }
  EXPECT_EQ(again.pixels, first.pixels);
}

}  // namespace
