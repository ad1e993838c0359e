#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace cw {

class Rig;
struct CardRow;
struct ItemRow;

/// A card's animated figure, on a seat, beside a machine or in a popup. Its origin is at the feet.
class FactoryManagerSpine : public Component {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Factory/Card/Manager_Zaj";

  /// The rig families, in the order of the attribute `spine-data`.
  enum class E_MANAGER_SPINE_DATA { ZAJ, ADDON, SLOT, ZAJ_EVENT };

  /// With `isCard`, in the pose of the card's face.
  void setCardData(const CardRow& info, bool isCard);
  void setItemData(const ItemRow& info);
  /// Once, and then the idle again. False when the figure has no show.
  bool PlayShowAnimation();
  void PlayIdleAnimation();

  void Bind(Binder& bind) override;

  /// Also the figure's place in the draw order.
  Handle<Rig> AP;

 private:
  void OnCreate() override;
  void Wear(E_MANAGER_SPINE_DATA family);
  void OnCompleted(std::string_view clip);

  std::vector<std::string> spineData;
  std::string StrIdleAniName;
  std::string StrShowAniName;
};

}  // namespace cw
