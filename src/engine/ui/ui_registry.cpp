/*
 * Ties the names written in templates to C++ enums, records, component fields, events and
 * operations. One function fills the tables in a single pass: value types come first, then the
 * components, with each base registered before the types that name it. The strings are what
 * templates refer to, so renaming one affects authored data even when the C++ member keeps its
 * name.
 */
#include "engine/ui/ui_registry.h"

#include "engine/assets/component_registration.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace engine {

// Each registration is a chain of calls that pairs a string with a member pointer. The compiler
// checks the pointer but not the string, so a misspelt name still builds. A member added to a
// component stays out of reach of templates until it gets an entry here.
void RegisterUiComponents() {
  // Only names are passed, so their order has to follow the enumerators. These run left to right,
  // then top to bottom: MiddleCenter is row 1, column 1, hence index 1 * 3 + 1 = 4.
  RegisterEnum<TextAnchor>("TextAnchor", {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                          "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"});
  RegisterEnum<ScaleMode>("ScaleMode", {"ConstantPixelSize", "ScaleWithScreenSize"});
  RegisterEnum<ImageType>("ImageType", {"Simple", "Sliced", "Filled"});
  RegisterEnum<FillMethod>("FillMethod", {"Horizontal", "Vertical", "Radial360"});
  RegisterEnum<HorizontalWrapMode>("HorizontalWrapMode", {"Wrap", "Overflow"});
  // Overflow is also a name in the horizontal enum; the two lists stay separate because each
  // belongs to its own type. Here it follows Truncate, as in the declaration.
  RegisterEnum<VerticalWrapMode>("VerticalWrapMode", {"Truncate", "Overflow"});
  RegisterEnum<FitMode>("FitMode", {"Unconstrained", "MinSize", "PreferredSize"});
  // The enum is nested in GridLayoutGroup but registered under a flat name of its own.
  RegisterEnum<GridLayoutGroup::Constraint>("GridConstraint", {"Flexible", "FixedColumnCount", "FixedRowCount"});
  RegisterEnum<MovementType>("MovementType", {"Unrestricted", "Elastic", "Clamped"});
  RegisterRecord<RectOffset>("RectOffset")
      .Field("left", &RectOffset::left)
      .Field("right", &RectOffset::right)
      .Field("top", &RectOffset::top)
      .Field("bottom", &RectOffset::bottom);

  // Only the authored values are listed. The rectangle and the screen matrix that drawing reads
  // are results of the layout pass, so they are not fields here.
  RegisterComponent<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);

  // The interface system sorts by this again on each layout pass, so it may change at run time. A
  // canvas with order 5 draws after one with 2 and is hit-tested before it; equal orders fall back
  // to the canvas sequence.
  RegisterComponent<Canvas>("Canvas").Field("sortingOrder", &Canvas::sortingOrder);

  RegisterComponent<CanvasScaler>("CanvasScaler")
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("scaleFactor", &CanvasScaler::scaleFactor);

  RegisterComponent<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);

  // No fields: a template can add the mask but has nothing to set on it.
  RegisterComponent<RectMask2D>("RectMask2D");

  // Graphic is abstract: its table holds what images and texts share.
  RegisterComponent<Graphic>("Graphic").Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);

  RegisterComponent<Image>("Image")
      .Base<Graphic>()
      .Field("sprite", &Image::sprite)
      // "type" names the component in a template, so the image's type is authored as "imageType".
      .Field("imageType", &Image::type)
      .Field("cornerRadius", &Image::cornerRadius)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("useGradient", &Image::useGradient)
      .Field("gradientTop", &Image::gradientTop)
      .Field("gradientBottom", &Image::gradientBottom)
      .Field("outlineWidth", &Image::outlineWidth)
      .Field("outlineColor", &Image::outlineColor)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise);

  // Writing these members directly is enough, with no refresh call, because the line breaking
  // compares its inputs with those of the last result. The kept result itself is private and not
  // listed. raycastTarget comes from Graphic's table, but a Text starts with it off, so a label
  // that should catch the pointer must turn it on.
  RegisterComponent<Text>("Text")
      .Base<Graphic>()
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("bold", &Text::bold)
      .Field("alignment", &Text::alignment)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("bestFit", &Text::bestFit)
      .Field("minFontSize", &Text::minFontSize)
      .Field("useShadow", &Text::useShadow)
      .Field("shadowColor", &Text::shadowColor)
      .Field("shadowOffset", &Text::shadowOffset)
      .Field("useOutline", &Text::useOutline)
      .Field("outlineColor", &Text::outlineColor)
      .Field("outlineWidth", &Text::outlineWidth);

  // interactable is reachable both as a plain field and through SetInteractable, an operation that
  // takes one argument named value.
  RegisterComponent<Button>("Button")
      .Field("interactable", &Button::interactable)
      .Field("targetGraphic", &Button::targetGraphic)
      .Field("normalColor", &Button::normalColor)
      .Field("pressedColor", &Button::pressedColor)
      .Field("disabledColor", &Button::disabledColor)
      .Field("pressedScale", &Button::pressedScale)
      .Field("punchSpeed", &Button::punchSpeed)
      .Event("onClick", &Button::onClick)
      .Operation("SetInteractable", &Button::SetInteractable, {Param("value", true)});

  RegisterComponent<LayoutElement>("LayoutElement")
      .Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("minWidth", &LayoutElement::minWidth)
      .Field("minHeight", &LayoutElement::minHeight)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight);

  RegisterComponent<ContentSizeFitter>("ContentSizeFitter")
      .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit);

  RegisterComponent<LayoutGroup>("LayoutGroup")
      .Field("padding", &LayoutGroup::padding)
      .Field("childAlignment", &LayoutGroup::childAlignment);
  // Middle link between LayoutGroup and the row and column groups below, which add no fields of
  // their own: a column's spacing is declared here, its padding one level up.
  RegisterComponent<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
      .Base<LayoutGroup>()
      .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
      .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
      .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
      .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
      .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
  RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
  RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
  // Derives straight from LayoutGroup, so it needs its own spacing entry rather than sharing the
  // one of the row and column groups.
  RegisterComponent<GridLayoutGroup>("GridLayoutGroup")
      .Base<LayoutGroup>()
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);

  // Drag state and velocity are private and stay out of the table. Of the position setters only
  // the vertical one is offered as an operation; its value 1 is the top of the content.
  // StopMovement takes no argument and just zeroes the velocity, leaving the content where it is.
  RegisterComponent<ScrollRect>("ScrollRect")
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Event("onValueChanged", &ScrollRect::onValueChanged)
      .Operation("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition, {Param("value", 1.0f)})
      .Operation("StopMovement", &ScrollRect::StopMovement);
}

}  // namespace engine
