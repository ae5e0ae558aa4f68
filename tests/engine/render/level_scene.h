#pragma once
// A level-like scene for drawing tests and the drawing benchmark: a backdrop, grounds in the
// four world profiles, hazards, props, lines and text — about sixty renderers.
#include <string>

#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_shape.h"
#include "engine/render/text_mesh.h"

namespace render_test {

inline engine::SpriteRenderer* AddSprite(const char* name, const std::string& sprite, engine::Vec2 at,
                                         engine::Vec2 scale = {1, 1}, float rotation = 0, const char* layer = "Props",
                                         int order = 0) {
  auto* o = engine::GameObject::Create(name);
  o->transform()->SetLocalPosition(at);
  o->transform()->SetLocalScale(scale);
  o->transform()->SetLocalRotation(rotation);
  auto* r = o->AddComponent<engine::SpriteRenderer>();
  r->SetSprite(sprite);
  r->SetSortingLayer(layer);
  r->sortingOrder = order;
  return r;
}

inline engine::SpriteShapeRenderer* AddGround(const char* name, const std::string& profile,
                                              std::vector<engine::Vec2> points, bool smooth = false) {
  auto* o = engine::GameObject::Create(name);
  auto* g = o->AddComponent<engine::SpriteShapeRenderer>();
  g->points = std::move(points);
  g->smooth = smooth;
  g->SetProfile(profile);
  g->SetSortingLayer("Ground");
  return g;
}

inline void BuildLevelScene() {
  using engine::Vec2;
  auto* camObj = engine::GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->orthographicSize = engine::CameraUtility::PreserveCameraSize(8.1f, 16.2f, cam->aspect());
  cam->backgroundColor = engine::Color::FromRgba8(36, 26, 74);
  engine::Rect view = cam->ViewRect();

  AddSprite("Backdrop", "SkyDusk", {0, 0}, {view.height, view.height}, 0, "Background");

  AddGround("Ground", "Forest",
            {{-10, -16.5f},
             {-10, -9},
             {-6, -9.2f},
             {-3, -8.4f},
             {0, -8.8f},
             {3, -9.6f},
             {6, -9.0f},
             {10, -9.3f},
             {10, -16.5f}},
            true);
  AddGround("LedgeCity", "DuskCity", {{-9, -2}, {-9, -0.8f}, {-4.5f, -0.8f}, {-4, -1.4f}, {-4.5f, -2}});
  AddGround("DuneDesert", "Desert", {{4, 3}, {4.5f, 4.2f}, {6.5f, 4.6f}, {9.5f, 4.1f}, {9.5f, 3}}, true);
  AddGround("IceShelf", "IceCave", {{-8, 9}, {-8, 10.2f}, {-2, 10.2f}, {-2, 9}});

  auto* saw = AddSprite("Saw", "SawBlade", {3.5f, -3.5f}, {1.6f, 1.6f}, 12);
  saw->sortingOrder = 2;
  for (int i = 0; i < 6; ++i) AddSprite("Spike", "Spikes", {-1.5f + i * 1.0f, -8.4f}, {1, 1}, 0, "Props", 1);
  AddSprite("Emitter", "LaserEmitter", {-6, 10.55f}, {1, 1}, 180);
  auto* beam = AddSprite("Beam", "LaserBeam", {-6, 10.4f}, {1, 1}, 0, "Effects");
  beam->drawMode = engine::SpriteDrawMode::Sliced;
  beam->size = {0.3f, 9.6f};
  AddSprite("PostA", "ElectricPost", {6, -8.6f}, {1, 1});
  AddSprite("PostB", "ElectricPost", {6, 3.4f}, {1, -1});
  auto* arc = AddSprite("Arc", "ElectricArc", {6, -2.6f}, {1, 1}, 90, "Effects");
  arc->drawMode = engine::SpriteDrawMode::Sliced;
  arc->size = {11.2f, 0.6f};
  arc->SetMaterialFloat("_scale", 11.2f);
  arc->SetMaterialFloat("_timeOffset", 417.0f);
  for (int i = 0; i < 3; ++i) AddSprite("Crate", "Crate", {-8.3f + i * 1.05f, -0.3f}, {1, 1}, 0, "Props", i);
  AddSprite("CrateBig", "Crate", {-7.8f, 0.95f}, {1.5f, 1.5f}, 4);
  AddSprite("Tnt", "ExplosiveBox", {1.2f, -7.9f}, {1.1f, 1.1f});
  AddSprite("Button", "Button", {-2.5f, -8.25f}, {1.2f, 1.2f});
  AddSprite("Portal", "PortalRing", {7.5f, 6.2f}, {1.3f, 1.3f});
  AddSprite("PortalExit", "PortalRing", {-3.5f, 12.3f}, {1.1f, 1.1f});
  for (int i = 0; i < 8; ++i)
    AddSprite("Coin", "Coin", {-4.5f + i * 0.9f, 2.5f + 0.4f * std::sin(i * 0.9f)}, {1, 1}, 0, "Props", 5);
  AddSprite("Skull", "Skull", {-6.5f, 12.5f}, {1.2f, 1.2f}, 0, "Foreground");
  auto* tramp = AddSprite("Trampoline", "Trampoline", {-7.5f, -8.7f}, {1, 1});
  tramp->drawMode = engine::SpriteDrawMode::Sliced;
  tramp->size = {2.6f, 0.5f};
  // A few stand-in figures (characters are rigs elsewhere).
  for (int i = 0; i < 4; ++i) {
    auto* body = AddSprite("Figure", "Capsule", {-1.5f + i * 3.3f, -6.9f}, {1.2f, 1.8f}, 0, "Characters");
    body->color = i == 0 ? engine::Color::FromRgba8(70, 170, 255) : engine::Color::FromRgba8(230, 80, 70);
    AddSprite("Head", "Circle", {-1.5f + i * 3.3f, -5.5f}, {0.8f, 0.8f}, 0, "Characters", 1)->color =
        engine::Color::FromRgba8(255, 214, 170);
  }
  for (int i = 0; i < 10; ++i) {
    auto* star =
        AddSprite("Star", "Circle", {-8.5f + i * 1.9f, 14.5f - (i % 3) * 0.9f}, {0.12f, 0.12f}, 0, "Background", 1);
    star->color = {1, 1, 1, 0.8f};
  }

  auto* aimObj = engine::GameObject::Create("AimLine");
  auto* aim = aimObj->AddComponent<engine::LineRenderer>();
  aim->positions = {{-1.5f, -6}, {0.5f, -3.5f}, {2.2f, -1.8f}, {3.6f, -0.9f}, {4.8f, -0.6f}};
  aim->width = 0.22f;
  aim->dash = 0;
  aim->gap = 0.55f;
  aim->startColor = {1, 1, 1, 0.95f};
  aim->endColor = {1, 1, 1, 0.25f};
  aim->SetSortingLayer("Effects");
  auto* ropeObj = engine::GameObject::Create("Rope");
  auto* rope = ropeObj->AddComponent<engine::LineRenderer>();
  for (int i = 0; i <= 12; ++i) {
    float t = i / 12.0f;
    rope->positions.push_back({1.0f + t * 4.5f, 9.5f - 2.0f * t - std::sin(t * engine::kPi) * 1.6f});
  }
  rope->width = 0.14f;
  rope->startColor = rope->endColor = engine::Color::FromRgba8(120, 82, 50);
  rope->SetSortingLayer("Props");

  auto* labelObj = engine::GameObject::Create("Label");
  labelObj->transform()->SetLocalPosition({0, 14.2f});
  auto* label = labelObj->AddComponent<engine::TextMesh>();
  label->text = "LEVEL 1-2";
  label->characterSize = 1.3f;
  label->SetSortingLayer("Foreground");
  auto* hintObj = engine::GameObject::Create("Hint");
  hintObj->transform()->SetLocalPosition({0, -12.5f});
  auto* hint = hintObj->AddComponent<engine::TextMesh>();
  hint->text = "Press, aim and release to dash";
  hint->characterSize = 0.7f;
  hint->bold = false;
  hint->color = {1, 1, 1, 0.85f};
  hint->SetSortingLayer("Foreground");
}

}  // namespace render_test
