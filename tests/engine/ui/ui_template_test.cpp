/*
 * Builds a whole popup from JSON and checks that the result behaves like one made in code.
 * Component types are registered first, then the tree is instantiated while the log is captured,
 * and the fields, object references and component counts are read back. A final layout and a
 * simulated click show that the authored button works on screen.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/templates.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_registry.h"
#include "ui_fixture.h"

using namespace engine;
using ui_testing::UiTest;

namespace {

TEST_F(UiTest, TemplatesAuthorInterfaceTrees) {
  // Has to come before InstantiateTree, which looks up components by the type names used in the
  // JSON.
  RegisterUiComponents();
  LogCapture log;
  // References are paths relative to the object that holds them: from Ok, "../../List" climbs
  // through Row to Popup and goes down to List. List is declared after Ok, so a reference may
  // point to an object further on in the tree.
  nlohmann::json tree = nlohmann::json::parse(R"({
    "name": "Popup",
    "components": [ { "type": "Canvas", "sortingOrder": 7 },
                    { "type": "CanvasScaler", "matchWidthOrHeight": 1 } ],
    "children": [
      { "name": "Row",
        "components": [
          { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
            "sizeDelta": [0, 200] },
          { "type": "HorizontalLayoutGroup", "padding": { "left": 20, "right": 20 }, "spacing": 10,
            "childAlignment": "MiddleCenter", "childForceExpandWidth": false } ],
        "children": [
          { "name": "Ok",
            "components": [
              { "type": "RectTransform", "sizeDelta": [300, 120] },
              { "type": "Image", "color": "#40C060", "cornerRadius": 30, "imageType": "Sliced" },
              { "type": "Button", "pressedScale": 0.9,
                "onClick": [ { "target": "../../List", "call": "ScrollRect.StopMovement" } ] } ],
            "children": [
              { "name": "Label",
                "components": [ { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                  "sizeDelta": [0, 0] },
                                { "type": "Text", "text": "OK", "fontSize": 60, "alignment": "MiddleCenter",
                                  "bold": true } ] } ] } ] },
      { "name": "List", "components": [ { "type": "ScrollRect", "movementType": "Clamped", "content": "../Row" } ] }
    ] })");
  GameObject* root = Templates::InstantiateTree(tree, "Popup");
  ASSERT_NE(root, nullptr);
  // Complaints from instantiation would appear as log lines. The streamed text is evaluated when
  // the check fails, so index 0 is not read from an empty log.
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;

  EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder, 7);
  GameObject* ok = root->transform()->Find("Row/Ok")->gameObject();
  auto* image = ok->GetComponent<Image>();
  ASSERT_NE(image, nullptr);
  // The hex text gives red, green and blue; without an alpha part it must equal the colour built
  // from the same three bytes.
  EXPECT_EQ(image->color, Color::FromRgba8(0x40, 0xC0, 0x60));
  EXPECT_FLOAT_EQ(image->cornerRadius, 30);
  EXPECT_EQ(image->type, ImageType::Sliced);
  EXPECT_FLOAT_EQ(ok->GetComponent<Button>()->pressedScale, 0.9f);
  // The JSON names no target graphic, so the button must have picked up the Image on its own
  // element.
  EXPECT_EQ(ok->GetComponent<Button>()->targetGraphic.get(), image);
  EXPECT_EQ(root->transform()->Find("Row/Ok/Label")->gameObject()->GetComponent<Text>()->alignment,
            TextAnchor::MiddleCenter);
  auto* scroll = root->transform()->Find("List")->gameObject()->GetComponent<ScrollRect>();
  EXPECT_EQ(scroll->movementType, MovementType::Clamped);
  // From List, "../Row" goes up to Popup and down to its sibling; the field is a component
  // reference, so it resolves to the RectTransform on Row and not to the object.
  EXPECT_EQ(scroll->content.get(), root->transform()->Find("Row")->gameObject()->GetComponent<RectTransform>());
  // One RectTransform per element even though the graphic and button would add one.
  std::vector<RectTransform*> rects;
  ok->GetComponents(rects);
  EXPECT_EQ(rects.size(), 1u);

  // The button sits centred in the row at the bottom of the screen and clicks.
  Layout();
  Rect b = ok->GetComponent<RectTransform>()->ScreenBounds();
  // The row spans the full width with 20 of padding on both sides, so a centred child has its
  // middle at 540 / 2 = 270 whatever scale the CanvasScaler applies.
  EXPECT_NEAR(b.Center().x, 270, 0.5f);
  int clicks = 0;
  ok->GetComponent<Button>()->onClick.Subscribe(CallbackKey::Slot(this, 1), [&] { ++clicks; });
  // The label is stretched over the whole button, so the press lands where the text lies on top
  // and must still count as a click on the button.
  Click(b.Center());
  EXPECT_EQ(clicks, 1);
}

}  // namespace
