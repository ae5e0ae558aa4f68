/*
 * Keeps a row of icons in step with the enemies of a level. EnemiesList listens to GameActions and
 * passes spawns and deaths to its UI_EnemiesList, which creates icons from a template and fills
 * them one at a time, while UI_EnemySkull animates a single icon. SetEnemiesAmount adds to the
 * same row as the spawn events do, replacing nothing. Events are heard only between OnEnable and
 * OnDisable.
 */
#include "enemies/enemies_list.h"

#include "core/game_actions.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace {
constexpr float kPopSeconds = 0.35f;
constexpr float kCutDelay = 0.2f;
constexpr float kCutSeconds = 0.25f;
}  // namespace

// --- UI_EnemySkull ---

void UI_EnemySkull::Awake() { DisableElement(); }

void UI_EnemySkull::DisableElement() {
  if (activeImage) activeImage->transform()->SetLocalScale({0, 0});
  if (cutImage) cutImage->fillAmount = 0.0f;
}

void UI_EnemySkull::EnableElement() {
  // Set before the tweens run, so a second death during the animation moves on to the next icon.
  isEnabled = true;
  if (engine::Image* skull = activeImage.get()) {
    engine::Transform* t = skull->transform();
    // Starts from the current scale, which is 0 after DisableElement. The callback holds a raw
    // Transform pointer, hence the link to the skull.
    engine::Tweens::To(t->localScale().x, 1.0f, kPopSeconds,
                       [t](float v) {
                         t->SetLocalScale({v, v});
                       })
        .SetEase(engine::Ease::OutBounce)
        .SetTarget(t)
        .SetLink(skull);
  }
  if (engine::Image* cut = cutImage.get()) {
    // Runs from 0.2 s to 0.45 s, so the cut begins while the 0.35 s pop is still bouncing.
    engine::Tweens::To(cut->fillAmount, 1.0f, kCutSeconds, [cut](float v) { cut->fillAmount = v; })
        .SetDelay(kCutDelay)
        .SetEase(engine::Ease::Linear)
        .SetLink(cut);
  }
}

// --- UI_EnemiesList ---

IEnemyElement* UI_EnemiesList::Create() {
  engine::Transform* parent = layoutTransform ? layoutTransform.get() : transform();
  engine::GameObject* made = listElementPrefab.Instantiate(parent);
  if (!made) return nullptr;
  made->transform()->SetAsLastSibling();
  IEnemyElement* element = made->GetComponentInChildren<IEnemyElement>();
  if (!element) {
    engine::Log::Error("UI_EnemiesList on '{}': the icon template has no enemy element", gameObject()->name());
    return nullptr;
  }
  // EnableNext fills icons in this order, so creation order is kill order.
  spawnedElements.emplace_back(element);
  return element;
}

void UI_EnemiesList::Rebuild() {
  engine::Transform* parent = layoutTransform ? layoutTransform.get() : transform();
  if (auto* rect = parent->gameObject()->GetComponent<engine::RectTransform>())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void UI_EnemiesList::Spawn(int count) {
  for (int i = 0; i < count; ++i) Create();
  // One layout pass serves the whole batch; a count of 0 or less creates nothing but still
  // rebuilds.
  Rebuild();
}

void UI_EnemiesList::Add() {
  Create();
  Rebuild();
}

void UI_EnemiesList::EnableNext() {
  for (const auto& element : spawnedElements) {
    if (element && !element->IsEnabled()) {
      element->EnableElement();
      return;
    }
  }
}

// --- EnemiesList ---

void EnemiesList::Awake() {
  if (!enemiesListView) enemiesListView = gameObject()->GetComponent<UI_EnemiesList>();
}

void EnemiesList::OnEnable() {
  GameActions::OnEnemySpawned.Subscribe(this, &EnemiesList::OnEnemySpawned);
  GameActions::OnEnemyDie.Subscribe(this, &EnemiesList::OnEnemyDie);
}

void EnemiesList::OnDisable() {
  GameActions::OnEnemySpawned.Unsubscribe(this, &EnemiesList::OnEnemySpawned);
  GameActions::OnEnemyDie.Unsubscribe(this, &EnemiesList::OnEnemyDie);
}

void EnemiesList::SetEnemiesAmount(int count) {
  if (enemiesListView) enemiesListView->Spawn(count);
}

void EnemiesList::OnEnemySpawned(NPCEntity*) {
  if (enemiesListView) enemiesListView->Add();
}

void EnemiesList::OnEnemyDie(NPCEntity*) {
  if (enemiesListView) enemiesListView->EnableNext();
}
