#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace cw {

/// What one of the shop's tabs shows. By itself it is a bare place, 750 by 1000, for one cell.
class PopupShopBaseNestedTap : public Component {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/Shop/PlainTab";

  Object& ContentParent() const { return *ContentParentTransform; }
  /// Something on the tab is free to take.
  virtual bool IsAvailable() const { return false; }
  /// Redraws the cells, and makes none.
  virtual void UpdateContent() {}

  void Bind(Binder& bind) override;

 private:
  Handle<Object> ContentParentTransform;
};

}  // namespace cw
