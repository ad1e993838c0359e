#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/object.h"

namespace cw {

/// A scene load under way: `co_await Until([&] { return load->isDone; });`.
struct SceneLoad {
  std::string name;
  float progress = 0;
  bool isDone = false;
};

/// Every object of the run, and the frame that moves them.
class World {
 public:
  static World& Current();

  World() = default;
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  /// One frame: scene load, starts, trigger contacts, updates, routines, late updates, end-of-frame
  /// routines, destruction.
  void Step(float seconds);

  /// Pausing also takes the focus, and resuming gives it back first.
  void SetPaused(bool value);
  bool IsPaused() const { return paused; }
  /// Runs every `OnQuit`, with everything still in place.
  void NotifyQuit();
  /// Destroys every object. Call it before `EndRun`, while the services still stand.
  void Clear();

  /// Replaces every root that is not kept across scenes by the template "Scenes/<name>".
  void LoadScene(std::string_view name);
  /// The same on a later frame, never inside the call.
  std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string name);

  std::vector<Object*> Roots() const;
  int ObjectCount() const;
  /// The first active object of that name.
  Object* FindObject(std::string_view name) const;

  template <class T>
  T* Find(Search search = Search::Active) const {
    for (const auto& root : roots) {
      if (search == Search::Active && !root->IsActiveSelf()) continue;
      if (T* found = root->GetInChildren<T>(search)) return found;
    }
    return nullptr;
  }

 private:
  friend class Component;
  friend class Object;

  struct Condemned {
    Handle<Object> object;
    double due = 0;
  };
  using Components = std::vector<Handle<Component>>;

  void Enlist(Component& component);
  RunningRoutine& Adopt(Routine routine);

  void AdvanceSceneLoad();
  void RunStarts();
  static void RunUpdates(Components& list, Component::Subscription Component::*subscription,
                         void (Component::*callback)());
  void ResumeRoutines(bool atEndOfFrame);
  void DestroyCondemned();
  template <class Callback>
  void Broadcast(Callback callback);

  Object::Objects roots;
  Object::Objects graveyard;
  std::vector<Condemned> condemned;
  Components starting;
  Components updating;
  Components lateUpdating;
  std::vector<std::unique_ptr<RunningRoutine>> routines;
  std::shared_ptr<SceneLoad> sceneLoad;
  bool paused = false;
};

}  // namespace cw
