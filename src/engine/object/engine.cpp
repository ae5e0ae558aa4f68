/*
 * Runs the frame loop over two scenes, a persistent one and a replaceable active one. Starts,
 * destructions and scene changes asked for by game code are queued and carried out at fixed points
 * of Tick, so objects are not freed while ForEachComponent walks them; the Immediate variants
 * bypass that protection. Queued entries hold Ref handles and are tested for null before use,
 * because their target may have gone in the meantime. The constructor binds the global time,
 * random and trace state to this engine.
 */
#include "engine/object/engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/trace.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      active_(std::make_unique<Scene>("")) {
  if (g_current) Log::Error("A second engine was created while one is running; the newest one is current");
  g_current = this;
  Time::Bind(&time_);
  Random::InitState(config_.seed.value_or(0));
  // The lambda captures this, so the destructor must unset the clock before the engine is gone.
  Trace::SetClock([this] { return Trace::Clock{time_.frameCount, time_.time}; });
}

Engine::~Engine() {
  // Objects go first (their OnDestroy may still use systems), then the systems.
  for (auto& s : systems_) s->SceneUnloading(*active_);
  for (auto* scene : {active_.get(), persistent_.get()}) {
    // Roots are collected first because OnDestroy hooks may change the object list. Children need
    // no entry, since DestroyNow recurses into them.
    std::vector<GameObject*> roots;
    for (const auto& o : scene->objects())
      if (!o->transform()->parent()) roots.push_back(o.get());
    for (GameObject* r : roots) DestroyNow(r);
    scene->RemoveDestroyed();
  }
  scheduler_.Clear();
  // Scenes are freed while the systems still exist. The systems then go from last created to
  // first, so a later one can still use an earlier one as it dies.
  active_.reset();
  persistent_.reset();
  while (!systems_.empty()) systems_.pop_back();
  systemIndex_.clear();
  Trace::SetClock(nullptr);
  Time::Bind(nullptr);
  if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() { return *g_current; }
Engine* Engine::CurrentOrNull() { return g_current; }

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

void Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("Scene '{}' couldn't be loaded because it has not been added to the build", name);
    return;
  }
  // Only the name is stored; a second call in the same frame replaces the first.
  pendingScene_ = name;
}

void Engine::UnloadActiveScene() {
  for (auto& s : systems_) s->SceneUnloading(*active_);
  std::vector<GameObject*> roots;
  for (const auto& o : active_->objects())
    if (!o->transform()->parent() && !o->IsBeingDestroyed()) roots.push_back(o.get());
  for (GameObject* r : roots) DestroyNow(r);
  active_->RemoveDestroyed();
}

void Engine::LoadSceneImmediate(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log::Error("Scene '{}' couldn't be loaded because it has not been added to the build", name);
    return;
  }
  // Copied because the old scene is gone by the time the event is raised.
  std::string previous = active_->name();
  UnloadActiveScene();
  // The new scene must be active before its builder runs, since GameObject::Create puts parentless
  // objects into the active scene.
  active_ = std::make_unique<Scene>(name);
  Trace::Write("scene", {{"name", name}});
  it->second(*active_);
  activeSceneChanged.Raise(previous, name);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Passing a child moves its whole tree, starting from the root.
  GameObject* root = object->transform()->root()->gameObject();
  if (root->scene() == persistent_.get()) return;
  root->scene()->MoveTo(root, *persistent_);
}

GameObject* Engine::Find(std::string_view name) const {
  if (GameObject* g = persistent_->Find(name)) return g;
  return active_->Find(name);
}

void Engine::QueueStart(Component* component) {
  if (component->started_ || component->startQueued_) return;
  component->startQueued_ = true;
  pendingStarts_.emplace_back(component);
}

void Engine::RunPendingStarts() {
  // Starts may create components that queue more Starts: run until none is left.
  while (!pendingStarts_.empty()) {
    // Swapped out because a Start may append to pendingStarts_, which would invalidate the
    // iteration.
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStarts_);
    for (auto& ref : batch) {
      Component* c = ref.get();
      if (!c) continue;
      // Cleared before the checks, so a component skipped for being disabled can be queued again
      // later.
      c->startQueued_ = false;
      if (c->started_ || c->destroyed_) continue;
      if (!c->isActiveAndEnabled()) continue;  // queued again on its next OnEnable
      c->started_ = true;
      c->Start();
    }
  }
}

void Engine::ForEachComponent(Phase phase) {
  for (Scene* scene : {persistent_.get(), active_.get()}) {
    // The counts are taken up front, so objects and components added during the pass wait for the
    // next one. The second bound covers lists that shrink meanwhile, and indexing survives
    // reallocation.
    size_t objectCount = scene->objects_.size();
    for (size_t i = 0; i < objectCount && i < scene->objects_.size(); ++i) {
      GameObject* o = scene->objects_[i].get();
      if (!o->activeInHierarchy() || o->IsBeingDestroyed()) continue;
      size_t componentCount = o->components_.size();
      for (size_t k = 0; k < componentCount && k < o->components_.size(); ++k) {
        Component* c = o->components_[k].get();
        // Activity is tested again per component, because an earlier one on the same object may
        // have switched the object off.
        if (!c->started_ || !c->enabled_ || c->destroyed_ || !o->activeInHierarchy()) continue;
        switch (phase) {
          case Phase::FixedUpdate: c->FixedUpdate(); break;
          case Phase::Update: c->Update(); break;
          case Phase::LateUpdate: c->LateUpdate(); break;
        }
      }
    }
  }
}

void Engine::Tick(double realDeltaSeconds) {
  if (paused_) return;
  time_.frameCount += 1;
  time_.unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
  time_.unscaledTime += realDeltaSeconds;
  // The cap applies before scaling: with a maximum of 0.1 and a timeScale of 0.5, a 2 second hitch
  // advances game time by 0.05, while the unscaled clock gets the full 2.
  double gameDelta = std::min<double>(realDeltaSeconds, time_.maximumDeltaTime) * time_.timeScale;
  time_.deltaTime = static_cast<float>(gameDelta);
  time_.time += gameDelta;

  // The system loops use indices because a system may call GetSystem, which can grow the vector.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame();
  RunPendingStarts();

  fixedAccumulator_ += gameDelta;
  int steps = 0;
  const double fixed = time_.fixedDeltaTime;
  // The small tolerance keeps rounding in the accumulator from pushing a due step into the next
  // frame.
  while (fixedAccumulator_ + 1e-7 >= fixed && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= fixed;
    ++steps;
    time_.fixedTime += fixed;
    time_.inFixedStep = true;
    ForEachComponent(Phase::FixedUpdate);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(static_cast<float>(fixed));
    time_.inFixedStep = false;
    RunPendingStarts();
  }
  // Drops backlog after a capped frame, so slow frames cannot pile up work. With a step of 0.02
  // and a delta of 0.3, eight steps use 0.16 and the remaining 0.14 is cut to 0.02.
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, fixed);

  RunPendingStarts();
  ForEachComponent(Phase::Update);
  scheduler_.RunFrame();
  ForEachComponent(Phase::LateUpdate);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterLateUpdate();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Draw();
  EndOfFrame();
}

void Engine::RunFor(double seconds) {
  // Counted in frames: summing the float step would leave a sliver of time and one frame too many.
  long long frames = std::llround(seconds / time_.fixedDeltaTime);
  for (long long i = 0; i < frames && !quitRequested_; ++i) Tick(time_.fixedDeltaTime);
}

void Engine::EndOfFrame() {
  // Destruction comes first, so due objects are removed before any scene change.
  ProcessDestroys(false);
  if (pendingScene_) {
    std::string name = *pendingScene_;
    // Cleared before loading, so a LoadScene call made by the builder stays pending for the next
    // frame.
    pendingScene_.reset();
    LoadSceneImmediate(name);
  }
}

void Engine::Destroy(GameObject* object, float delay) {
  if (!object || object->IsBeingDestroyed()) return;
  // A negative delay counts as zero, which makes the object due at the end of this frame.
  pendingDestroys_.push_back({Ref<GameObject>(object), {}, time_.time + std::max(0.0f, delay)});
}

void Engine::Destroy(Component* component, float delay) {
  if (!component || component->destroyed_) return;
  pendingDestroys_.push_back({{}, Ref<Component>(component), time_.time + std::max(0.0f, delay)});
}

void Engine::DestroyImmediate(GameObject* object) {
  if (!object || object->IsBeingDestroyed()) return;
  Scene* scene = object->scene();
  DestroyNow(object);
  scene->RemoveDestroyed();
}

void Engine::ProcessDestroys(bool allDue) {
  // OnDestroy may destroy more: repeat until nothing due is left.
  for (int round = 0; round < 16; ++round) {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& d : pendingDestroys_) (allDue || d.due <= time_.time + 1e-6 ? due : later).push_back(d);
    // Stored back before any hook runs, so destructions requested by OnDestroy join the queue and
    // are seen in the next round. What is left after 16 rounds waits for the next frame.
    pendingDestroys_ = std::move(later);
    if (due.empty()) break;
    for (auto& d : due) {
      if (GameObject* o = d.object.get()) DestroyNow(o);
      if (Component* c = d.component.get()) DestroyComponentNow(c);
    }
  }
  persistent_->RemoveDestroyed();
  active_->RemoveDestroyed();
}

void Engine::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  if (c->onEnableCalled_) {
    c->onEnableCalled_ = false;
    c->StopAllCoroutines();
    c->OnDisable();
  }
  c->destroyed_ = true;
  scheduler_.StopAll(c);
  scheduler_.CancelInvoke(c, "");
  // A component that never woke, because its object was never active, gets no OnDestroy.
  if (c->awoken_) c->OnDestroy();
  GameObject* o = c->gameObject_;
  // This frees the component, so c must not be used afterwards.
  std::erase_if(o->components_, [c](const auto& p) { return p.get() == c; });
}

void Engine::DestroyNow(GameObject* object) {
  if (object->destroyed_) return;
  // Children go first, so a parent's OnDestroy still finds nothing half-gone below it.
  std::vector<Transform*> children = object->transform()->children();
  // Walks a copy, because each child detaches itself from the parent's list at the end of its own
  // DestroyNow.
  for (Transform* child : children) DestroyNow(child->gameObject());
  object->DeactivateComponents();
  object->destroyed_ = true;
  // Components are all marked before the first OnDestroy, so a hook that looks at a sibling sees
  // it as being destroyed.
  for (auto& c : object->components_) {
    c->destroyed_ = true;
    scheduler_.StopAll(c.get());
    scheduler_.CancelInvoke(c.get(), "");
  }
  for (size_t i = 0; i < object->components_.size(); ++i) {
    Component* c = object->components_[i].get();
    if (c->awoken_) c->OnDestroy();
  }
  // The object is only marked and unlinked here; callers follow up with RemoveDestroyed on its
  // scene.
  object->transform()->DetachFromParent();
}

void Engine::SetApplicationPaused(bool paused) {
  if (paused_ == paused) return;
  // Updated before the hooks, so they read the new state from applicationPaused(). While it is
  // true, Tick returns without advancing time.
  paused_ = paused;
  for (Scene* scene : {persistent_.get(), active_.get()}) {
    for (size_t i = 0; i < scene->objects_.size(); ++i) {
      GameObject* o = scene->objects_[i].get();
      if (!o->activeInHierarchy() || o->IsBeingDestroyed()) continue;
      for (size_t k = 0; k < o->components_.size(); ++k)
        if (o->components_[k]->isActiveAndEnabled()) o->components_[k]->OnApplicationPause(paused);
    }
  }
}

}  // namespace engine
