#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "ui/live_instance.h"

namespace cw {

class TextField;

/// The cheat panel. Outside development builds it removes itself. Each operation reads its fields
/// when it runs; what it does to the game is in `Cheats`.
class DebugUIManager : public Component, public LiveInstance<DebugUIManager> {
 public:
  static bool isDebugAvailable() { return Find() != nullptr; }
  /// While the card cheat is on, a tap on a card adds copies of it.
  static void OnCardTapped(int cardIdx);

  void ActiveDebugPanel(bool active);
  void ActiveCardCheat(bool active);

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  void TogglePanel();
  void ToggleCardCheat() { ActiveCardCheat(!IsCardCheatActivated); }
  void OnCardCheatValueChanged();
  void OnItemCheatValueChanged();
  void AddGold();
  void AddTicket();
  void SpendTime();
  void SetSlotIndex();
  void SetUserId();
  void setEventRemove();
  void SetTimeScale();
  void ClearThisStage();
  void ClearToTargetStage();
  void ActiveUI();

  Handle<Object> currentDebugPanel;
  Handle<Object> cardCheatNoticeObject;
  Handle<TextField> cardCheatValueInputField;
  Handle<TextField> itemIdxCheatValueInputField;
  Handle<TextField> itemCountCheatValueInputField;
  Handle<TextField> goldCheatValueInputField;
  Handle<TextField> ticketCheatValueInputField;
  Handle<TextField> userIdInputField;
  Handle<TextField> timeScaleInputField;
  Handle<TextField> eventRemoveInputField;
  Handle<TextField> stageClearInputField;
  Handle<TextField> adsPerInputField;
  /// Days, hours, minutes and seconds.
  std::vector<Handle<TextField>> timeInputFields;
  /// By bingo reel.
  std::vector<Handle<TextField>> slotInputFields;
  /// The names of the objects that `ActiveUI` hides.
  std::vector<std::string> targetUIStrings;

  bool IsCardCheatActivated = false;
  int CardCheatValue = 1;
  bool isUIActivated = true;
};

}  // namespace cw
