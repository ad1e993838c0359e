/*
 * Gives the rest of the game one place to reach the hub, the current stage and its UI, and passes
 * game changes on to a connected GameFlow. The pointers and flags sit in one Directory per run,
 * which the static methods read and write. Init draws the hub from the current record and then
 * connects it to the record's changes; InitGame registers a stage and its UI and starts them.
 */
#include "mainscreen/tycoon_facade.h"

#include <string>
#include <utility>

#include "core/game_consts.h"
#include "core/util.h"
#include "engine/base/per_run.h"
#include "engine/render/picture.h"
#include "engine/scene/world.h"
#include "floor/factory_mgr.h"
#include "floor/overlay/factory_ui.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/quests/quest_ui.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/user_data.h"
#include "ui/sound/sound_manager.h"

namespace cw {
namespace {

constexpr int kFirstCollectionStage = 3;

// flow is a plain pointer, so flowLife goes with it and says whether its owner still lives. Read
// the pointer through Flow(), which checks this.
struct Directory {
  Handle<MainUI> mainUI;
  Handle<BaseGameMgr> currentStage;
  Handle<BaseGameUI> currentUI;
  Handle<FactoryMgr> factoryMgr;
  Handle<FactoryUI> factoryUI;
  GameFlow* flow = nullptr;
  Lifetime flowLife;
  bool isLock = false;
  bool isChangeScene = false;
};

Directory& State() { return PerRun<Directory>(); }

GameFlow* Flow() { return State().flowLife.IsAlive() ? State().flow : nullptr; }

// The listeners report changes only, so the bar needs this first drawing.
void DrawCurrencyBar(MainUI& hub, const UserData& record) {
  hub.UpdateGold(Util::ConvertNumberToShort(record.GetGold()));
  hub.UpdateCash(std::to_string(record.GetCash()));
  hub.UpdateCard(std::to_string(record.GetUpgradeItem()));
  hub.UpdateAdCoin(std::to_string(record.GetAdCoin()));
}

/// A record keeps these listeners after the player has left it. That is right for gems and ad
/// coins, which all games share; its own gold and nuts must not reach the bar any more.
void FollowCurrencies(MainUI& hub, UserData& record) {
  // Compares addresses at the time of each change, not when the listener is connected.
  const auto isCurrent = [&record] { return &record == &Me::Home(); };
  record.OnChangeCash.Connect(&hub, [&hub](int count) { hub.UpdateCash(std::to_string(count)); });
  record.OnChangeAdCoin.Connect(&hub,
                                [&hub](int count) { hub.UpdateAdCoin(std::to_string(count)); });
  record.OnChangeGold.Connect(&hub, [&hub, &record, isCurrent] {
    if (isCurrent()) hub.UpdateGold(Util::ConvertNumberToShort(record.GetGold()));
  });
  record.OnChangeUpgradeCardItem.Connect(&hub, [&hub, isCurrent](int count) {
    if (isCurrent()) hub.UpdateCard(std::to_string(count));
  });
}

bool HasCollectionNews(const UserData& record) {
  // The stage and the collection are the main record's, while the tutorial flag comes from the
  // record passed in. A main record without a stage has no news.
  const UserData& main = Me::GetBaseHome();
  return main.CurrentStageData && main.CurrentStageData->GetStageNum() >= kFirstCollectionStage &&
         record.ContainTutorialFlag(TUTORIAL_FLAG::CLICK_GACHA_FREE) &&
         main.collectionData.IsReddot();
}

}  // namespace

MainUI* TycoonFacade::mainUI() { return State().mainUI.Get(); }
void TycoonFacade::SetMainUI(MainUI* value) { State().mainUI = value; }
BaseGameMgr* TycoonFacade::currentStage() { return State().currentStage.Get(); }
BaseGameUI* TycoonFacade::currentUI() { return State().currentUI.Get(); }
FactoryMgr* TycoonFacade::factoryMgr() { return State().factoryMgr.Get(); }
FactoryUI* TycoonFacade::factoryUI() { return State().factoryUI.Get(); }

bool TycoonFacade::IsLock() { return State().isLock; }

void TycoonFacade::SetLock(bool value) {
  State().isLock = value;
  if (MainUI* hub = mainUI()) hub->Lock(value);
}

bool TycoonFacade::IsChangeScene() { return State().isChangeScene; }
void TycoonFacade::SetChangeScene(bool value) { State().isChangeScene = value; }
bool TycoonFacade::IsChinese() { return GameConsts::IsChinese(); }

void TycoonFacade::Init() {
  if (mainUI() == nullptr) SetMainUI(World::Current().Find<MainUI>());
  // There has to be a MainUI by now, set earlier or found in the world.
  MainUI& hub = *mainUI();
  UserData& record = Me::Home();
  record.InitUserData();

  hub.Init();
  DrawCurrencyBar(hub, record);
  hub.UpdateShopAds(true);
  hub.UpdateExchangeBtn();
  hub.DrawEventEnterButton();
  hub.questUI->DrawTimeAttackIcon();
  hub.SetCollectionRedDot(HasCollectionNews(record));

  // Old listeners go before new ones are added; a second Init on the same record would otherwise
  // draw each change twice.
  record.RemoveEventAll();
  FollowCurrencies(hub, record);
  if (SoundManager* sound = SoundManager::instance()) sound->ChangeBGM("bgm_01");
}

void TycoonFacade::InitGame(BaseGameMgr* manager, BaseGameUI* ui) {
  Directory& state = State();
  state.currentStage = manager;
  state.currentUI = ui;
  // A stage of another kind leaves the last factoryMgr in place.
  if (auto* floor = dynamic_cast<FactoryMgr*>(manager)) state.factoryMgr = floor;
  if (auto* overlay = dynamic_cast<FactoryUI*>(ui)) state.factoryUI = overlay;
  // Both are registered before either starts, so their Init can already find them through the
  // lookups.
  if (manager != nullptr) manager->Init();
  if (ui != nullptr) ui->Init();
}

void TycoonFacade::DestroyGame() {
  if (BaseGameMgr* stage = currentStage()) stage->ClearStage();
}

void TycoonFacade::ClearMemory() { Picture::UnloadUnused(); }

void TycoonFacade::ChangeGame(int gameType, Action onChangeEnd) {
  // With no live flow, the request is dropped and onChangeEnd is not called.
  if (GameFlow* flow = Flow()) flow->ChangeGame(gameType, std::move(onChangeEnd));
}

void TycoonFacade::ReloadFloor(Action onLoaded) {
  if (GameFlow* flow = Flow()) flow->ReloadFloor(std::move(onLoaded));
}

bool TycoonFacade::IsLoading() { return Flow() != nullptr && Flow()->IsLoading(); }

void TycoonFacade::Connect(GameFlow& flow, const Tracked& owner) {
  // The owner must not outlive the flow, since its life is what vouches for the pointer.
  State().flow = &flow;
  State().flowLife = owner.Life();
}

}  // namespace cw
