/*
 * Routes events from senders to listeners through one ordered map, whose integer keys combine
 * layer and event. `Subscribe` creates the list for a key on demand, `Send` walks it
 * synchronously, and `Unsubscribe` takes out the listener but leaves the list. Listeners may
 * therefore change the bus while they are being called.
 */
#include "core/game_event_mgr.h"

#include <algorithm>
#include <string>

#include "core/debug.h"

namespace cw {
namespace {

int BusKey(EventKey key, GameEventMgr::Layer layer) {
  // UI_EVT (1) with event 1004 gives 65536 + 1004 = 66540. The product is taken in 64 bits before
  // narrowing.
  return static_cast<int>(std::int64_t{layer} * TEventLayer::maxEventCount + key.value);
}

bool CheckRange(EventKey key) {
  if (key.value <= TEventLayer::maxEventCount) return true;
  CW_DEBUG(LogWarningFormat("键值超出TEventLayer的极限范围:{0}", key.value));
  return false;
}

}  // namespace

bool GameEventMgr::ListenerWrap::Add(const OnEvent& listener) {
  // Listeners whose owner is gone are dropped here, so they do not pile up.
  std::erase_if(mEventList, [](const auto& entry) { return !entry.second.IsAlive(); });
  if (std::ranges::any_of(mEventList,
                          [&](const auto& entry) { return entry.second == listener; })) {
    return false;
  }
  mEventList.emplace(addedCount++, listener);
  return true;
}

void GameEventMgr::ListenerWrap::Remove(const OnEvent& listener) {
  std::erase_if(mEventList, [&](const auto& entry) { return entry.second == listener; });
}

bool GameEventMgr::ListenerWrap::Fire(int key, EventParams param) {
  for (auto next = mEventList.begin(); next != mEventList.end();) {
    // A copy, because the listener may remove its own entry while it runs.
    const auto [number, listener] = *next;
    listener(key, param);
    // Looks up the next number afresh: if listener 0 removes listener 1, the walk goes on at 2.
    next = mEventList.upper_bound(number);
  }
  // The count never falls, so this stays true after the last listener has left.
  return addedCount > 0;
}

bool GameEventMgr::Subscribe(EventKey key, const OnEvent& fun, Layer layer) {
  if (!CheckRange(key)) return false;
  auto& listeners = mAllListenerMap[BusKey(key, layer)];
  if (!listeners) listeners = std::make_shared<ListenerWrap>();
  if (listeners->Add(fun)) return true;
  CW_DEBUG(LogWarningFormat("Already Register Same Event:{0}", key.value));
  return false;
}

void GameEventMgr::Unsubscribe(EventKey key, const OnEvent& fun, Layer layer) {
  const auto found = mAllListenerMap.find(BusKey(key, layer));
  if (found != mAllListenerMap.end()) found->second->Remove(fun);
}

bool GameEventMgr::Send(EventKey key, Layer layer, EventParams param) {
  if (!CheckRange(key)) return false;
  const auto found = mAllListenerMap.find(BusKey(key, layer));
  if (found == mAllListenerMap.end()) return false;
  // Holds the list alive if a listener calls `CleanUp`; the walk then still reaches the rest.
  const auto listeners = found->second;
  return listeners->Fire(found->first, param);
}

void GameEventMgr::CleanUp(Layer layer) {
  mAllListenerMap.erase(mAllListenerMap.lower_bound(BusKey(0, layer)),
                        mAllListenerMap.upper_bound(BusKey(TEventLayer::maxEventCount, layer)));
}

}  // namespace cw
