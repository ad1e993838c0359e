#pragma once

#include <cstdint>
#include <string_view>

#include "ui/popup/popup_base_ui.h"

namespace cw {

class Button;
class FactoryManager;
class Label;

/// Hires a part-time manager for a seat, for a video or for gems. Opened without a seat, it points
/// to one that needs help, or counts down to the next batch of hires.
class PopupPartTime : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupPartTime";
  static constexpr int kNoSeat = -1;

  /// The free press seat, else the first free line that no card can take now; null for neither.
  static FactoryManager* FindSeat();
  static bool CheckEnableEquipPartTime() { return FindSeat() != nullptr; }

  using popup_base_ui::Show;
  void Show(int layer);

  void onClickFreeEmploy();
  void onClickCashEmploy();
  void onClickGotoHire();
  /// Seats the part-timer for `time` seconds, and lengthens the recharge by `chargeTime`.
  void EquipPartTimeManager(std::int64_t time, std::int64_t chargeTime);

  void Bind(Binder& bind) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  bool CanHire() const;
  void DrawOffers();
  void DrawGotoHire();

  Handle<Object> objOffers;
  Handle<Button> btnAdFree;
  Handle<Object> iconAd;
  Handle<Object> iconVip;
  Handle<Label> lbPrice;
  Handle<Label> lbAdsDesc;
  Handle<Label> lbEmployDesc;
  Handle<Label> lbRemainEmploy;
  Handle<Object> objGoto;
  Handle<Button> btnGotoHire;
  Handle<Label> objHireEnabled;
  Handle<Object> objHireDisabled;
  Handle<Label> lbCoolTime;

  int mLayer = kNoSeat;
};

}  // namespace cw
