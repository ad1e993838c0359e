#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/routine.h"
#include "state/reward_data.h"
#include "ui/popup/popup_base_ui.h"
#include "ui/second_ticker.h"

namespace cw {

class Animator;
class BingoSpinData;
class BingoSpinInfo;
class Button;
class Label;
class Sprite;

namespace SlotMachineSimulator {
class SlotMachine;
}

/// The bingo machine of the main game. Each reel is spun for tickets and stops on a prize drawn by
/// weight; the player collects that prize, or, when every reel shows the same one, wins it many
/// times over as a bingo. Tickets are bought with gems, or with ad coins a few times a day.
///
/// A reel's stop is saved as its spin starts, so neither closing the window nor quitting changes
/// it; a bingo still on the board is paid at the next press of a reel.
class PopupBingoSpin : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupBingoSpin";
  static constexpr int kReelCount = 3;

  void Show() override;
  void OnClickClose() override;

  void UpdateUIs();
  void UpdateButton(int slotOrder, int state);

  void OnSpin(int slotOrder, int rewardIndex);
  void OnHit(int slotOrder, int rewardIndex);
  void OnGet(int slotOrder, int rewardIndex);

  /// Every reel of the table stands on a prize of the same id.
  bool IsBingo(int& bingoRewardId) const;
  /// False for an id that no row has.
  bool GetBingoReward(int bingoRewardId, RewardList& rewardDatas) const;

  void OnBuyTicketWithGem();
  void OnBuyTicketWithAds();

  bool IsSpinAni() const;
  bool IsBingoAni() const { return isBingoAni; }

  void Bind(Binder& bind) override;

 private:
  void OnUpdate() override;
  Routine BingoRoutine(int bingoRewardId);
  /// A chest as its contents, merged by item; anything else as it is.
  void addRewardListItem(RewardList& list, int rewardIdx, int rewardValue) const;
  void GrantSingle(int slotOrder, int rewardIndex);
  void OnTicketBought(const Button& from, std::string_view type);
  void RefreshAdTicketsIfDue();
  /// Reels that neither spin nor hold a prize become ready.
  void WakeReels();
  int TableSlotOf(int slotOrder) const { return isSameReward ? 0 : slotOrder; }
  void DrawAdButton();

  Handle<Label> titleLabel;
  Handle<Label> shopLackTitleLabel;
  Handle<Label> slotTicketCountLabel;
  Handle<Label> slotMachineDescriptionLabel;
  Handle<Label> slotMachineDescriptionLabel_2;
  Handle<Label> ticketPriceLabel;
  Handle<Button> ticketBuyButton;
  Handle<Label> adTicketBuyCountLabel;
  Handle<Button> ticketGetButton;
  Handle<Label> ticketGetPriceLabel;
  Handle<Object> vipIconSprite;
  Handle<Object> adIconSprite;
  Handle<SlotMachineSimulator::SlotMachine> bingoSpinSimulator;
  Handle<Animator> bingoSpinLightAnimator;
  bool isSameReward = true;
  float bingoRewardDelay = 5;
  /// By reel state: none, ready, spinning, holding a prize.
  std::vector<std::string> spinButtonLocalizations;
  std::vector<std::string> spinButtonBackgrounds;

  std::vector<Handle<Button>> spinButtons;
  std::vector<Handle<Label>> spinTicketLabels;

  SecondTicker ticker;
  std::array<bool, kReelCount> isSpinAni{};
  bool isBingoAni = false;
  std::vector<int> spinningSlotList;
};

}  // namespace cw
