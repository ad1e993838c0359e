#pragma once

#include "engine/scene/component.h"
#include "shop/packages/package_item_manager.h"

namespace cw {

class Label;
class Sprite;
struct PackageRow;

/// The running offer's button in the main screen's column, with the time it has left.
class PackageItemIndicator : public Component {
 public:
  /// Shows the indicator for an offer; nothing changes without one.
  void Init(const PackageRow* info);
  void UpdateRemainTime(int time);
  void OnClickOpenPackage();

  void Bind(Binder& bind) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Handle<Label> limitTimeLabel;
  Handle<Sprite> packageIcon;
  OfferCountdown countdown;
};

}  // namespace cw
