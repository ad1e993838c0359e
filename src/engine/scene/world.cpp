/*
 * Owns the root objects and runs the frame over them. Components wait in `starting` and in the two
 * update lists, and routines and condemned objects in lists of their own. Callbacks may add to
 * these lists or destroy objects while a list is being walked, so the walks go by index or over a
 * batch taken out first. Components and condemned objects are held by handles, which turn null
 * once their target is gone.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

#include "engine/base/per_run.h"
#include "engine/scene/contacts.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/template_builder.h"
#include "engine/scene/template_library.h"

namespace cw {
namespace {

/// A load takes two frames, so that the cover is seen before the old scene goes.
constexpr float kLoadProgressPerFrame = 0.5f;

}  // namespace

World& World::Current() { return PerRun<World>(); }

World::~World() { Clear(); }

void World::Step(float seconds) {
  Time::Advance(seconds);
  AdvanceSceneLoad();
  RunStarts();
  Contacts::Current().Step();
  RunUpdates(updating, &Component::update, &Component::OnUpdate);
  ResumeRoutines(/*atEndOfFrame=*/false);
  // A second round, so that components enlisted by updates or routines have started before the
  // late updates.
  RunStarts();
  RunUpdates(lateUpdating, &Component::lateUpdate, &Component::OnLateUpdate);
  ResumeRoutines(/*atEndOfFrame=*/true);
  DestroyCondemned();
  // Finished routines are removed only here, after both resume passes, whose indices would
  // otherwise shift.
  std::erase_if(routines, [](const auto& routine) { return !routine->Life().IsAlive(); });
  graveyard.clear();
}

template <class Callback>
void World::Broadcast(Callback callback) {
  for (Object* root : Roots()) {
    for (Component* component : root->ComponentsOfTree()) {
      // Asked right before each call, so a component that an earlier callback switched off is
      // skipped.
      if (component->IsLive()) callback(*component);
    }
  }
}

void World::SetPaused(bool value) {
  if (std::exchange(paused, value) == value) return;
  if (value) Broadcast([](Component& component) { component.OnPause(true); });
  Broadcast([value](Component& component) { component.OnFocus(!value); });
  if (!value) Broadcast([](Component& component) { component.OnPause(false); });
}

void World::NotifyQuit() {
  Broadcast([](Component& component) { component.OnQuit(); });
}

// Takes the last root anew each time, so roots created by a dying object's callbacks go too. The
// loop ends only because `DestroyNow` takes the root out of `roots`.
void World::Clear() {
  while (!roots.empty()) roots.back()->DestroyNow();
  sceneLoad.reset();
  routines.clear();
  graveyard.clear();
}

// The old roots go before the template is loaded, so a missing scene leaves only the kept ones.
void World::LoadScene(std::string_view name) {
  for (Object* root : Roots()) {
    if (!root->kept) root->DestroyNow();
  }
  if (const auto scene = TemplateLibrary::Current().Load("Scenes/" + std::string(name))) {
    TemplateBuilder().BuildScene(scene);
  }
}

std::shared_ptr<const SceneLoad> World::LoadSceneAsync(std::string name) {
  // Whoever waits for a load under way gets the newer scene instead.
  if (!sceneLoad) sceneLoad = std::make_shared<SceneLoad>();
  *sceneLoad = {std::move(name)};
  return sceneLoad;
}

// A copy, so that callers may create or destroy roots while they walk it.
std::vector<Object*> World::Roots() const {
  std::vector<Object*> snapshot;
  for (const auto& root : roots) snapshot.push_back(root.get());
  return snapshot;
}

int World::ObjectCount() const {
  int count = 0;
  for (const auto& root : roots) root->Visit(Search::All, [&count](Object&) { ++count; });
  return count;
}

Object* World::FindObject(std::string_view name) const {
  Object* found = nullptr;
  for (const auto& root : roots) {
    root->Visit(Search::Active, [&](Object& object) {
      if (found == nullptr && object.activeInHierarchy && object.name == name) found = &object;
    });
  }
  return found;
}

// `listed` keeps a component from entering an update list twice. `starting` may hold it twice,
// which `RunStarts` sorts out through `started`.
void World::Enlist(Component& component) {
  const auto subscribe = [&component](Components& list, Component::Subscription& subscription) {
    if (subscription.wanted && !std::exchange(subscription.listed, true)) {
      list.emplace_back(&component);
    }
  };
  if (!component.started) starting.emplace_back(&component);
  subscribe(updating, component.update);
  subscribe(lateUpdating, component.lateUpdate);
}

RunningRoutine& World::Adopt(Routine routine) {
  // Held by pointer, so the returned reference survives growth of the list.
  return *routines.emplace_back(std::make_unique<RunningRoutine>(std::move(routine)));
}

void World::AdvanceSceneLoad() {
  if (!sceneLoad) return;
  // From 0 the first frame reaches 0.5 and returns; the second reaches 1 and loads. A newer
  // request resets the progress, so the two frames begin again.
  sceneLoad->progress += kLoadProgressPerFrame;
  if (sceneLoad->progress < 1) return;

  // Taken out before loading, so that a load requested by the scene's own callbacks starts afresh
  // instead of overwriting this one.
  const auto load = std::exchange(sceneLoad, nullptr);
  LoadScene(load->name);
  load->isDone = true;
  // Its waiters set the new scene up before any of it starts.
  ResumeRoutines(/*atEndOfFrame=*/false);
}

void World::RunStarts() {
  while (!starting.empty()) {
    for (const auto& component : std::exchange(starting, {})) {
      // A component that is not live leaves the queue without starting and must be enlisted again.
      if (component && component->live && !std::exchange(component->started, true)) {
        component->OnStart();
      }
    }
  }
}

void World::RunUpdates(Components& list, Component::Subscription Component::*subscription,
                       void (Component::*callback)()) {
  // By index: the list grows during the walk, and its newcomers wait for the next frame.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component != nullptr && component->live && component->started) (component->*callback)();
  }
  std::erase_if(list, [subscription](const Handle<Component>& handle) {
    Component* component = handle.Get();
    if (component == nullptr) return true;
    auto& state = component->*subscription;
    // Clearing `listed` along with the removal lets `Enlist` add the component again later.
    state.listed = state.wanted && component->live;
    return !state.listed;
  });
}

void World::ResumeRoutines(bool atEndOfFrame) {
  // Routines adopted during the walk wait for the next pass.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    RunningRoutine& routine = *routines[i];
    if (routine.Life().IsAlive() && routine.wait.IsOver(atEndOfFrame)) routine.Resume();
  }
}

void World::DestroyCondemned() {
  // By index: an object's last callbacks may condemn others, which go in the same frame.
  for (std::size_t i = 0; i < condemned.size(); ++i) {
    // Copied, because `DestroyNow` may grow the list and move its entries.
    const auto [object, due] = condemned[i];
    if (object && due <= Time::Now()) object->DestroyNow();
  }
  // Entries not yet due stay; those whose object is gone, by whatever way, are removed.
  std::erase_if(condemned, [](const Condemned& entry) { return !entry.object; });
}

}  // namespace cw
