#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace cw {

class UIRoot;

/// Moves the top and bottom widgets of a screen onto the edges of the display's safe area, at
/// start and again whenever the screen changes size. They must hang from the centre of the UI.
class UISafeAreaOffsetController : public Component {
 public:
  void Initialize();
  void ComputeSafeAreaOffest();
  static bool IsValidSafeArea();
  /// How far a notch reaches down from the screen's top and a rounded bottom up from its bottom,
  /// in the screen's pixels: nothing for a safe area that is not valid, and half the screen at
  /// most.
  static float TopInsetPixels();
  static float BottomInsetPixels();
  void SetSafeAreaOffset_Top(float y);
  void SetSafeAreaOffset_Bottom(float y);

  /// May be true with nothing moved: test the differences for being empty.
  bool IsOffsetOn() const { return isOffsetOn; }
  /// How far each widget was moved up from where its template put it.
  const std::vector<float>& TopDifferences() const { return _topDifferences; }
  const std::vector<float>& BottomDifferences() const { return _bottomDifferences; }
  float TopDetailOffset() const { return _topDetailOffset; }
  UIRoot* GetUIRoot() const { return m_cUIRoot.Get(); }

  /// Reads `safe-area`, `manual-offset` and `top-offset`, and takes every reference `safeTop` and
  /// `safeBottom`.
  void Bind(Binder& bind) override;

 private:
  void OnStart() override;
  /// Places the widgets anew for the screen's new size.
  void Refit();

  Handle<UIRoot> m_cUIRoot;
  bool _safeAreaApply = false;
  /// Leaves a screen with a notch alone.
  bool _isManuallyOffset = false;
  float _topDetailOffset = 43;
  std::vector<Handle<Object>> m_listOffsetList_Top;
  std::vector<Handle<Object>> m_listOffsetList_Bottom;

  bool isOffsetOn = false;
  std::vector<float> _topDifferences;
  std::vector<float> _bottomDifferences;
};

}  // namespace cw
