/*
 * Announces newly opened cards in a popup, then presents their machines one at a time with their
 * bonus. Closing the popup fills `playList`; `ShowPlayList` starts the first line it can show, and
 * each ending display calls `EndLine`, which starts the next. `isPlaying` spans the whole run, so
 * the back button's listeners are hidden once and restored once.
 */
#include "mainscreen/hub/new_card_showcase.h"

#include <utility>

#include "core/const_string.h"
#include "engine/scene/scene.h"
#include "floor/factory_mgr.h"
#include "floor/machines/factory.h"
#include "floor/overlay/factory_ui.h"
#include "floor/overlay/machine_multiple.h"
#include "floor/rails/side_rail.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "progression/cards/showcases/popup_new_object.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/cards/card_info.h"
#include "ui/popup/back_button_listener.h"

namespace cw {

CW_COMPONENT(NewCardShowcase);

MainUI& NewCardShowcase::Hub() const { return *Owner().GetInParents<MainUI>(); }

void NewCardShowcase::CheckNewObject() {
  // The list is emptied before any test, so these cards are not announced again, even when the
  // world map keeps the popup from opening.
  const std::vector<const CardRow*> cards = std::exchange(Me::Home().OpenCardList, {});
  if (Hub().worldmapPopup) return;
  if (cards.empty()) return ReactiveShopPopup();
  if (PopupNewObject* popup = Hub().OpenNewObjectPopup(cards)) {
    popup->onEventClose.Connect(this, [this, cards] { ShowNewList(cards); });
  }
}

// Only cards with an opened side rail are queued. During a run they simply join the queue;
// otherwise `ShowPlayList` is called even with nothing queued, because it also brings the shop
// popup back.
void NewCardShowcase::ShowNewList(const std::vector<const CardRow*>& cards) {
  const FactoryMgr* floor = TycoonFacade::factoryMgr();
  if (floor == nullptr) return;
  for (const CardRow* card : cards) {
    auto* line = dynamic_cast<SideRail*>(floor->GetRail(card->key));
    if (line != nullptr && line->factory && line->factory->IsOpened()) playList.emplace_back(line);
  }
  if (!isPlaying) ShowPlayList();
}

// Lines that have gone since they were queued, or cannot be shown, are skipped. It returns at the
// first that starts, and `EndLine` comes back here for the rest.
void NewCardShowcase::ShowPlayList() {
  while (!playList.empty()) {
    const Handle<SideRail> line = playList.front();
    playList.pop_front();
    if (line && ShowLine(*line)) return;
  }
  ReactiveShopPopup();
  if (std::exchange(isPlaying, false)) Hub().backButtonListener().UndoHide();
}

void NewCardShowcase::ReactiveShopPopup() { Hub().EndShopItemClose(); }

// Returns false before the line's layer is touched, so a failure needs no undoing.
bool NewCardShowcase::ShowLine(SideRail& line) {
  FactoryUI* overlay = TycoonFacade::factoryUI();
  if (overlay == nullptr || !line.UITrans) return false;
  display = overlay->ShowMachineMultiple(*line.UITrans, line.factory->BonusValue().ToString() + "x",
                                         WhileAlive(this, [this] { EndLine(); }));
  if (!display) return false;
  liftedLine = &line;
  // Saved before the layer is overwritten, for `EndLine` to put back.
  restingLayer = line.MachineSortingLayer();
  line.SetMachineSortingLayer(ConstString::SortingLayerFrontEffect);
  // Only the first line of a run hides the listeners: three lines make one `HideAll`, matched by
  // the one `UndoHide`.
  if (!std::exchange(isPlaying, true)) Hub().backButtonListener().HideAll();
  return true;
}

// The line may be gone by now, so its layer is restored only if it still exists; the queue moves
// on either way.
void NewCardShowcase::EndLine() {
  if (liftedLine) liftedLine->SetMachineSortingLayer(restingLayer);
  liftedLine = nullptr;
  ShowPlayList();
}

// A display that went with its floor never reports its end, and the windows must still come back.
void NewCardShowcase::OnUpdate() {
  if (isPlaying && !display) EndLine();
}

}  // namespace cw
