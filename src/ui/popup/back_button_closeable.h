#pragma once

#include <functional>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cw {

/// Where a panel lies among the others.
struct PanelPlace {
  int sortingOrder = 0;
  int depth = 0;
};

/// Lets the back key close its object. It is registered while enabled, with a score that is taken
/// from its panel at that moment, and again only when its window is lifted.
class back_button_closeable : public Component {
 public:
  static constexpr int sortingOrderMag = 1000000;
  static constexpr int depthMag = 100;

  static int GetScore(int sortingOrder, int depth, int id);
  static PanelPlace ConvertFromScore(int score);

  /// The highest closes first. Negative without a panel, and then never registered.
  int Score() const { return score; }
  void RecalculateScore(bool checkOrderSetter = true);
  /// Asks a shown window to close; an object that is no window is destroyed.
  void Close();

  /// Reads `closes`: the reference of another object to close.
  void Bind(Binder& bind) override;

  Handle<Object> targetObj;
  /// Without it the back key passes the window over.
  bool is_window_active = true;
  /// Set while the window must stay open: the back key is swallowed.
  bool is_close_return = false;
  /// Makes `closeDelegator` replace the closing instead of preceding it.
  bool is_close_delegator_return = false;
  /// A veto that the back key asks first.
  std::function<bool()> isCloseable;
  Action closeDelegator;

 private:
  static constexpr int kNoScore = -1;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  int score = kNoScore;
  /// Breaks ties in favour of the later window, until it wraps.
  int ui_id = 0;
};

}  // namespace cw
