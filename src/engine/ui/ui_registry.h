#pragma once
// Registers the interface components (RectTransform, Canvas, CanvasScaler, CanvasGroup, Image,
// Text, Button, the layout groups, LayoutElement, ContentSizeFitter, ScrollRect, RectMask2D) so
// templates can author interface trees. Called once at start-up with the other modules'
// registrations, before any template is built. In a template, list an element's RectTransform
// before its graphic or button (they add a default one when none is there yet).
namespace engine {

void RegisterUiComponents();

}  // namespace engine
