#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "floor/actors/timed_move.h"
#include "floor/scene_object.h"

namespace cw {

class Sprite;
class Tween;

/// A truck that drives in, waits until it is full of cakes or out of patience, drives off, and
/// comes back empty.
class FactoryTruck : public SceneObject {
 public:
  enum class TRUCK_STATE { None, StartMoving, Wait, EndMoving };

  /// The three stops share the truck's parent.
  void Init(std::string_view cakeImage, Object& start, Object& mid, Object& end,
            std::function<void(FactoryTruck&)> onStartWait);
  void Move(Vec2 target, float time, PTween::EaseType easeType);
  void StartMove();
  void MoveEnd();
  /// Returns how many of them it took.
  int AcceptProduct(int amount);

  bool IsMoving() const {
    return state == TRUCK_STATE::StartMoving || state == TRUCK_STATE::EndMoving;
  }
  bool IsWaiting() const { return state == TRUCK_STATE::Wait; }

  /// Reads `wait-time`. The sprites beneath `ProductContainer` are the places for cakes.
  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void DriveTo(const Handle<Object>& stop);
  void Arrive();
  void SetLoad(int count);

  Handle<Tween> Tweener;
  Handle<Object> ProductContainer;
  std::vector<Handle<Sprite>> ProductRenderes;
  Handle<Object> transStart;
  Handle<Object> transMid;
  Handle<Object> transEnd;
  TRUCK_STATE state = TRUCK_STATE::None;
  TimedMove move;
  float waitTimer = 0;
  float waitTime = 5;
  int acceptedProductCount = 0;
  std::function<void(FactoryTruck&)> onEventStartWait;
};

}  // namespace cw
