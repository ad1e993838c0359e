#pragma once

#include <any>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <type_traits>

#include "core/singleton.h"
#include "engine/base/handle.h"

namespace cw {

struct TEventLayer {
  enum LayerEnum { KERNEL_EVT, UI_EVT, AUDIO_EVT, GAMEPLAY_EVT, DRUVANS_INTERNAL };
  static constexpr int maxEventCount = 65536;
};

enum class TGlobalEvents {
  PAUSE_GAME = 1000,
  LIVE_GAME = 1001,
  APP_ISBACKGROUND = 1002,
  APP_ISFOCUS = 1003,
  UI_LOCALIZE = 1004,
  RECORD_PURCHASE_REQUEST = 6000,
  RECORD_PURCHASE_PURCHASE_SUCCESS = 6001,
  RECORD_PURCHASE_PURCHASE_FAIL = 6002,
  RECORD_PURCHASE_PURCHASE_SUCCESSONLY = 6003,
};

using EventParams = std::span<const std::any>;

/// A number, or the member of any enumeration.
struct EventKey {
  EventKey(int value) : value(value) {}
  template <class E>
  requires std::is_enum_v<E> EventKey(E member) : value(static_cast<int>(member)) {}

  int value;
};

/// A listener of the bus: an operation of an object. It falls silent when the object is gone.
class OnEvent {
 public:
  template <class Owner>
  OnEvent(Owner* owner, void (Owner::*method)(int busKey, EventParams param))
      : life(owner->Life()),
        methodId(std::bit_cast<MethodId>(method)),
        call(std::bind_front(method, owner)) {}

  bool IsAlive() const { return life.IsAlive(); }
  void operator()(int busKey, EventParams param) const {
    if (IsAlive()) call(busKey, param);
  }
  bool operator==(const OnEvent& other) const {
    return life == other.life && methodId == other.methodId;
  }

 private:
  using MethodId = std::array<std::byte, 2 * sizeof(void*)>;

  Lifetime life;
  MethodId methodId;
  std::function<void(int, EventParams)> call;
};

/// A component that subscribes and unsubscribes as a pair.
class IGameEventReceiver {
 public:
  virtual void RegisterEvents() = 0;
  virtual void UnRegisterEvents() = 0;

 protected:
  ~IGameEventReceiver() = default;
};

/// The publish-and-subscribe bus of the device services. Listeners are called inside `Send`, in
/// the order they subscribed, with the bus key: layer × 65536 + event key.
class GameEventMgr : public Singleton<GameEventMgr> {
 public:
  using Layer = TEventLayer::LayerEnum;

  /// The listeners of one bus key. Unlike a `Signal`, it reaches one that is added during a call.
  class ListenerWrap {
   public:
    bool Add(const OnEvent& listener);
    void Remove(const OnEvent& listener);
    /// False if nobody has ever listened.
    bool Fire(int key, EventParams param);

   private:
    /// By a rising number, which tells a walk where to go on whatever was removed meanwhile.
    std::map<std::uint64_t, OnEvent> mEventList;
    std::uint64_t addedCount = 0;
  };

  /// False, with a warning, for a key beyond the layer or a listener that is already subscribed.
  bool Subscribe(EventKey key, const OnEvent& fun, Layer layer);
  void Unsubscribe(EventKey key, const OnEvent& fun, Layer layer);
  /// False if nobody has subscribed to the key since the last clean-up.
  bool Send(EventKey key, Layer layer, EventParams param = {});

  void InitModule() {}
  void CleanUp(Layer layer);
  void CleanUpAll() { mAllListenerMap.clear(); }

 private:
  friend class SingletonCreator;
  GameEventMgr() = default;

  /// Shared, so that a listener may clean up the list that is calling it.
  std::map<int, std::shared_ptr<ListenerWrap>> mAllListenerMap;
};

}  // namespace cw
