#pragma once
// Registers the drawing components (Camera, SpriteRenderer, SpriteShapeRenderer, LineRenderer,
// TextMesh and the Renderer fields they share) so templates can author them. Called once at
// start-up with the other modules' registrations, before any template is built.
namespace engine {

void RegisterRenderComponents();

}  // namespace engine
