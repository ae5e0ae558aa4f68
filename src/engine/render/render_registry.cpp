/*
 * Registers the rendering enums and components under string names, tying each name to a member or
 * setter of the C++ type. RegisterRenderComponents does it all in one pass: enums first, then
 * Camera, then Renderer ahead of the four drawing types that name it as their base. An entry
 * shared by those four belongs in the Renderer table, not in each of theirs.
 */
#include "engine/render/render_registry.h"

#include "engine/assets/component_registration.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_shape.h"
#include "engine/render/text_mesh.h"

namespace engine {

void RegisterRenderComponents() {
  // Only names are passed, no enumerator values, so keep these lists in step with the enum
  // declarations.
  RegisterEnum<SpriteDrawMode>("SpriteDrawMode", {"Simple", "Sliced"});
  RegisterEnum<TextAlign>("TextAlign", {"Left", "Center", "Right"});
  RegisterEnum<TextBaseline>("TextBaseline", {"Top", "Middle", "Bottom"});

  RegisterComponent<Camera>("Camera")
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("backgroundColor", &Camera::backgroundColor);

  // Renderer is abstract: its table holds what every drawing shares.
  RegisterComponent<Renderer>("Renderer")
      .Property("sortingLayer", &Renderer::SetSortingLayer)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("color", &Renderer::color)
      .Operation("SetFloat", &Renderer::SetMaterialFloat, {Param("name"), Param("value")});

  // The sprite is set by name through SetSprite instead of being exposed as a field. The cast
  // picks the overload taking a string, since an overloaded name alone would not tell the template
  // which function is meant.
  RegisterComponent<SpriteRenderer>("SpriteRenderer")
      .Base<Renderer>()
      .Property("sprite", static_cast<void (SpriteRenderer::*)(const std::string&)>(&SpriteRenderer::SetSprite))
      .Field("drawMode", &SpriteRenderer::drawMode)
      .Field("size", &SpriteRenderer::size)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);

  RegisterComponent<SpriteShapeRenderer>("SpriteShapeRenderer")
      .Base<Renderer>()
      .Field("points", &SpriteShapeRenderer::points)
      .Field("closed", &SpriteShapeRenderer::closed)
      .Field("smooth", &SpriteShapeRenderer::smooth)
      .Property("profile",
                static_cast<void (SpriteShapeRenderer::*)(const std::string&)>(&SpriteShapeRenderer::SetProfile));

  // Colour appears twice here: the inherited color entry stays available beside startColor and
  // endColor, which are separate members.
  RegisterComponent<LineRenderer>("LineRenderer")
      .Base<Renderer>()
      .Field("positions", &LineRenderer::positions)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("loop", &LineRenderer::loop)
      .Field("width", &LineRenderer::width)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("roundCaps", &LineRenderer::roundCaps)
      .Field("dash", &LineRenderer::dash)
      .Field("gap", &LineRenderer::gap)
      .Field("dashOffset", &LineRenderer::dashOffset);

  // The compiler checks the member pointers but not the quoted names, so a misspelt or changed
  // name still builds.
  RegisterComponent<TextMesh>("TextMesh")
      .Base<Renderer>()
      .Field("text", &TextMesh::text)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("bold", &TextMesh::bold)
      .Field("alignment", &TextMesh::alignment)
      .Field("anchor", &TextMesh::anchor)
      .Field("wrapWidth", &TextMesh::wrapWidth);
}

}  // namespace engine
