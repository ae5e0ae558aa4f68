/*
 * Runs one post's on/off state, its look and the arc sprite drawn to the next post. Start sets the
 * first state; Update then spins the post, passes move requests to the wall and counts down the
 * blink timer. The wall calls in to lay the arc and to mark the open end. isActive_ is the blink
 * state alone, while IsActive() also rules out the open end, and the wall's kill sweep goes by the
 * latter.
 */
#include "props/electric_wall_segment.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "props/electric_wall.h"
#include "props/guideway_walker.h"

void ElectricWallSegment::Start() {
  if (electricity) electricity->SetMaterialFloat("_timeOffset", engine::Random::Range(0.0f, 1000.0f));
  SetElectricityActive(!startDisabled);
  // startWait lengthens only the first phase: with a wait of 2 and an activeTime of 1, a blinking
  // post that starts lit first goes dark after 3 seconds.
  timer_ = startWait + (isActive_ ? activeTime : inactiveTime);
  // A post riding a guideway drags its arcs along.
  if (auto* walker = gameObject()->GetComponent<GuidewayWalker>()) {
    walker->WalkerMoved.Subscribe(this, &ElectricWallSegment::RequestUpdateTransform);
    walker_.Reset(walker);
  }
}

void ElectricWallSegment::OnDestroy() {
  if (GuidewayWalker* walker = walker_.get())
    walker->WalkerMoved.Unsubscribe(this, &ElectricWallSegment::RequestUpdateTransform);
}

void ElectricWallSegment::MarkLastOnOpenPath() {
  isLastOnOpenPath_ = true;
  // The open end has no arc, ever.
  if (electricity) electricity->gameObject()->SetActive(false);
  if (sparkParticles) sparkParticles->Stop(true);
  if (segmentRenderer && !disabledSprite.empty()) segmentRenderer->SetSprite(disabledSprite);
}

void ElectricWallSegment::SetElectricityActive(bool active) {
  isActive_ = active;
  if (sparkParticles) {
    if (IsActive())
      sparkParticles->Play(true);
    else
      sparkParticles->Stop(true);
  }
  // The open end keeps the dark look from MarkLastOnOpenPath, although isActive_ still follows the
  // timer.
  if (isLastOnOpenPath_) return;
  if (electricity) electricity->gameObject()->SetActive(active);
  if (segmentRenderer) {
    const std::string& sprite = active ? activeSprite : disabledSprite;
    if (!sprite.empty()) segmentRenderer->SetSprite(sprite);
  }
}

void ElectricWallSegment::UpdateElectricity(engine::Vec2 start, engine::Vec2 end) {
  if (!electricity) return;
  const engine::Vec2 delta = end - start;
  electricity->size.x = delta.Length() + electricityGfxOffset;
  engine::Transform* arc = electricity->transform();
  // The sprite is centred between the ends and stretched along its x axis: from (0,0) to (0,4) it
  // sits at (0,2), turned 90 degrees.
  arc->SetPosition((start + end) * 0.5f);
  arc->SetRotation(std::atan2(delta.y, delta.x) * engine::kRad2Deg);
}

void ElectricWallSegment::UpdateShaderValues() {
  if (electricity) electricity->SetMaterialFloat("_scale", electricity->size.x);
}

void ElectricWallSegment::Update() {
  // A fixed turn per frame, as the posts always have.
  if (IsActive() && segmentRenderer) {
    engine::Transform* post = segmentRenderer->transform();
    post->SetLocalRotation(post->localRotation() + 1.0f);
  }
  if (requestUpdateTransform_ && wall_) wall_->UpdateSegmentAt(segmentIndex);
  if (changeActiveState) {
    timer_ -= engine::Time::deltaTime();
    if (timer_ <= 0.0f) {
      SetElectricityActive(!isActive_);
      timer_ = isActive_ ? activeTime : inactiveTime;
    }
  }
}
