#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "mainscreen/tutorial/arrow_pos_type.h"
#include "shop/focus_tap_index_data.h"
#include "state/ports.h"
#include "ui/popup/popup_notice.h"
#include "ui/popup/window_host.h"
#include "ui/second_ticker.h"

namespace cw {

class AdsTimeButton;
class BoltExchangeButton;
class Camera;
class CardData;
class EventEnterButtonUI;
class FactoryManager;
class HubEffects;
class HudBar;
class LoadingScreen;
class NewCardShowcase;
class OpeningQueue;
class PageWorldmap;
class PartTimeButton;
class Picture;
class PopupBingoSpin;
class PopupEnterEvent;
class PopupNewObject;
class PopupOfflineReward;
class PopupPremiumPass;
class PopupRelated;
class PopupReview;
class PopupReward;
class PopupShop;
class PopupStageClear;
class PopupUpgradeCard;
class PopupUseEventPoint;
class QuestData;
class QuestUI;
class RightOtherInfoUI;
class SpinBingoButton;
class StageData;
class TutorialArrow;
class TutorialGuides;
class TutorialPanel;
class back_button_listener;
struct CardRow;
struct ProductRow;

/// The hub of the main screen, on the root of the UI, for the whole run. It is the one door to the
/// HUD, the popups, the effects and the tutorial's guides; the work is done by the small
/// components in hub/ and tutorial/, and by the openers in openers/.
class MainUI : public Component, public MainScreenPort, public WindowHost {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/MainUI";

  /// Opens a popup and returns it, or the open one that it refreshed; null when there is none.
  using Opening = std::function<popup_base_ui*()>;
  using ShowingCallback = std::function<void(bool)>;

  /// After the current record was loaded or switched.
  void Init();
  void ResetUIPerStage();

  // The loading screen, and the covers that block input.

  /// The one in use.
  LoadingScreen* loadingScreen() const;
  bool IsLoadingScreenUp() const;
  void ActiveLoadingScreen(int gameType, bool isActive);
  void SetValueLoading(float value);
  void ActiveLoadingDimObject(bool isActive);
  void ActiveLoadingDimObject(float duration);
  void Lock(bool isLock);

  back_button_listener& backButtonListener() const;
  /// Where a point of the floor lies, in design pixels from the screen's centre.
  static Vec2 GetScreenPos(const Camera& camera, Vec2 worldPosition);

  // The HUD.

  void UpdateGold(std::string_view text);
  void UpdateCash(std::string_view text);
  void UpdateCard(std::string_view text);
  /// Without a text, shows the record's count.
  void UpdateAdCoin(std::optional<std::string_view> text = std::nullopt);
  /// With `init`, also replaces or hides a free item that is shown already.
  void UpdateShopAds(bool init) override;
  void LockGoShopButtons();
  void UnlockGoShopButtons();
  void ActiveBottomMenus(bool active) override;
  bool IsShopOpen() const;
  void OutUIs();
  void InUIs();
  void UpdateInventoryRedDot() override;
  void SetCollectionRedDot(bool shown);
  void UpdateShareBtn();
  void CheatActiveUIs();
  Object& BtnShop() const;
  Object& BtnInventory() const;
  /// The UI world position of a currency's label, by item id; the centre for any other item.
  Vec2 GetUILabelPosition(int itemId) const;

  // The HUD's widgets.

  void ActiveQuestUI(bool active);
  void UpdateQuestUI() override;
  /// The band of the screen that the HUD leaves open over the columns of `area`, in screen
  /// pixels.
  Rect HudOpenOver(const Rect& area) const;
  void DrawEventPoint() override;
  void UpdateExchangeBtn() override;
  void InitAdsTimeButton();
  void InitBingoSpinButton();
  void UpdateBingoSpinButton() override;
  void DrawEventEnterButton() override;

  // Toasts and floating labels.

  void ShowToastMessage(std::string_view text, std::string_view topText = {},
                        std::string_view spriteName = {});
  /// Shows the text of a localisation key.
  void ShowToast(std::string_view textKey) override;
  /// `start` is a point of the floor; `colorCode` is markup such as "[FFFFFF]", or empty.
  void ShowGetPointEffect(std::string_view amount, std::string_view coinImage, Vec2 start,
                          std::string_view colorCode);
  void ShowLevelup(int layer);
  void ShowEventLevelup();
  void ShowSpeedup(int layer, Action onEnd = nullptr);
  /// Keeps the floating labels over their points: call it each frame, once the camera has moved.
  void UpdateUI(float dt, const Camera* camera);
  Object* showSpeedUpEffect(const Object& floorObject);
  Object* getAddSpeedObject(float seconds, Object& floorObject);
  void ReturnToAddSpeedPool(Object& label);
  void ClearAddSpeedObj();

  // Flying icons. Points and `range` are in the UI's world units, as `Object::WorldPosition` gives
  // them; without a start the icons come from the centre. `isUpperUI` flies them over the popups.

  void SpreadGoldObjects(int count, float range, bool isUpperUI);
  void SpreadGoldObjects(Vec2 start, int count, float range, bool isUpperUI);
  void SpreadCashObjects(int count, float range, bool isUpperUI);
  void SpreadNutObjects(int count, float range, bool isUpperUI);
  void SpreadCurrencyObjects(Vec2 target, std::string_view spriteName, int count, float range,
                             bool isUpperUI);
  void SpreadCurrencyObjects(Vec2 start, Vec2 target, std::string_view spriteName, int count,
                             float range, bool isUpperUI);
  void SpreadCurrencyObjects(Vec2 start, Vec2 target, Vec2 size, std::string_view spriteName,
                             int count, float range, bool isUpperUI);
  void SpreadCurrencyObjects(Vec2 start, Vec2 target, const std::shared_ptr<const Picture>& picture,
                             int count, float range, bool isUpperUI);
  void FlyToCardLabel(Vec2 from, const std::string& icon, int count) override;
  void FlyAdCoin() override;

  // The tutorial.

  /// At a widget. With a time of 0 the arrow stays until it is removed.
  TutorialArrow* ShowTutorialArrow(Object& parent, ARROWPOSTYPE posType, Vec2 offset = {},
                                   float autoDestroyTime = 0);
  /// At an object of the floor.
  TutorialArrow* ShowTutorialArrow(Object& target, Camera& camera, ARROWPOSTYPE posType,
                                   Vec2 offset = {}, float autoDestroyTime = 0);
  void ClearTutorialArrows();
  void OpenProcessingTutorialPopup();
  void OpenMachineOpenTutorialPopup();
  void OpenMachine2OpenTutorialPopup();
  void OpenNextStageTutorialPopup();
  void OpenUpgradeManagerTutorialPopup();
  void OpenEquipAfterUpgradeManagerTutorialPopup();
  void OpenGachaTutorialPopup();
  TutorialPanel* OpenGachaDoubleTutorialPopup();
  void OpenQuestCompleteTutorialPopup();
  void ShowTutorialArrowStage3_MoldManager();
  void ShowTutorialArrowStage3_MachineLayer1Open();
  void ShowTutorialArrowStage3_Machine1Manager();
  void CheckTutorialStage3_LastMachineOpen();

  // Making popups.

  /// A new, initialised popup, yet to be shown. Null, with an error logged, for a bad template.
  static popup_base_ui* CreatePopup(Object& parent, std::string_view path,
                                    const popup_data* popupData = nullptr);
  template <class T = popup_base_ui>
  T* CreatePopup(std::string_view path, const popup_data* popupData = nullptr) {
    return dynamic_cast<T*>(CreatePopup(Owner(), path, popupData));
  }
  /// Closes the popup in `slot`, and puts a new one there.
  template <class T>
  T* ReplacePopup(Handle<T>& slot, std::string_view path) {
    if (slot) slot->Destroy();
    slot = CreatePopup<T>(path);
    return slot.Get();
  }
  /// Runs `opening` at once, unless the loading screen is up. Then it waits its turn: after the
  /// fade the waiting popups open one by one, each when the one before has closed.
  void Defer(Opening opening);
  /// Drops the openings that wait.
  void ClearOpenDirection();
  /// Where the shop would be brought back after a purchase or a new-card showcase. The shop stays
  /// as it is, so there is nothing to do.
  void EndShopItemClose() {}

  // Openers that defer.

  void OpenOfflinePopup(int sec, int etcRewardSec, const BigInt& price) override;
  void OpenPackagePopup();
  void OpenEventClosePopup();
  void OpenEventEnterPopup(int eventIdx);
  void OpenTimeAttackPopup();
  void OpenLastEventPackPopup();
  void OpenLegendCardPopup(int eventIdx);
  void OpenReviewPopup(PopupReview* pci = nullptr);
  PopupReview* PrepareReviewPopup();
  void OpenIDFAPopup();
  void OpenStageRacePopup();

  // Openers of cards and managers.

  /// Layer -1 comes from the HUD's button.
  void OpenPartTimeManager(int layer) override;
  void OpenFactoryManager(FactoryManager& seat);
  void OpenFactoryManager(int eventManagerIdx);
  void OpenCardInventoryPopup();
  void OpenUpgradeCardPopup(const CardRow* cardInfo, std::shared_ptr<CardData> cardData,
                            Action onClose = nullptr, ShowingCallback onEventShowing = nullptr);
  void OpenBuyCardPopup(const CardRow* cardInfo, std::shared_ptr<CardData> cardData,
                        Action onEventBuy);
  void OpenRelatedPopup();
  void OpenBoltExchangePopup();
  void OpenBoltExchangeRewardPopup(int rewardValue);
  PopupNewObject* OpenNewObjectPopup(std::vector<const CardRow*> infoList);

  // Openers of rewards and stages.

  PopupReward* OpenRewardPopup(RewardList datas, bool isAdDoubleEnable = false,
                               Action onClose = nullptr, std::string_view back = {},
                               std::string_view front = {}, std::string_view cover = {});
  void PresentRewards(RewardPopupRequest request) override;
  void OpenQuestDetailPopup(std::shared_ptr<QuestData> data, int order);
  void OpenDailyRewardPopup();
  /// Null on the last stage.
  PopupStageClear* OpenStageClearPopup(std::shared_ptr<StageData> stageData);
  void OpenNewFactoryPopup(std::string_view cakeSpriteName, std::shared_ptr<StageData> stageData,
                           int prevValue, Action worldmapOnClickClose);
  void OpenNewRecipePopup(const ProductRow* pInfo);
  void OpenStageCollectionPopup();
  PageWorldmap* OpenWorldmapPopup(int currentStageIdx, int nextStageIdx);

  // Openers of the shop and the offers.

  /// Does nothing while the shop is open.
  void OpenShopPopup(bool isShowArrows, Action onShopClose, FocusTapIndexData focusTapIndex,
                     int detailFocusIndex = 0);
  void OpenBuyChestPopup(std::string_view title, const ShopRow& shopInfo, int priceType,
                         int priceValue, int timeIdx, Color bannerColor, Color outlineColor,
                         Action onEventBuy);
  void OpenConnectShopPopup(int cardIdx, ShowingCallback onEventShowing, Action onClose,
                            bool isOpenRelated = false);
  void OpenVipPopup(const ShopRow* shopInfo, std::string_view senderType, Action hideCB = nullptr);
  void OpenVipPopup_Event(Action hideCB = nullptr);
  /// Shows the VIP indicators while their VIP can be bought here.
  void CheckVipVisible();
  void OpenAdsCurrencyPopup(int rIdx, int level);
  void OpenAdsTimePopup(Action onClose = nullptr);

  // Openers of events.

  void OpenBingoSpinPopup();
  void OpenUseEventPoint(int eventType);
  void OpenPremiumPassPopup(int eventType);

  // Openers of the options and notices.

  void OpenNoticePopup(PopupNotice::E_NOTICE_POPUP type, Action okCB);
  void OpenOptionPopup();
  void OnClickSocialShare();
  void OpenOtherGamePopup(Action hideCB = nullptr);
  void OpenSaveDataPopup();
  void OpenLoadDataPopup();

  int InterstitialAdsCool() const override { return interstitial_AdsCool; }
  void SetInterstitialAdsCool(int seconds) override { interstitial_AdsCool = seconds; }

  void Bind(Binder& bind) override;

  // The popup of each kind that was opened last. A slot empties when its popup is destroyed.
  PopupNewObject* GetNewObjectPopup() const { return popupNewObj.Get(); }
  PopupBingoSpin* GetBingoSpinPopup() const { return bingoSpinPopup.Get(); }
  PopupUseEventPoint* GetUseEventPointPopup() const { return useEventPointPopup.Get(); }
  PopupPremiumPass* GetPremiumPassPopup() const { return premiumPassPopup.Get(); }
  Handle<PageWorldmap> worldmapPopup;
  Handle<PopupUpgradeCard> UpgradePopup;
  Handle<PopupOfflineReward> rewradPopup;
  Handle<PopupEnterEvent> eventPopup;
  Handle<PopupShop> ShopPopup;
  Handle<PopupRelated> popupRelated;

  Handle<QuestUI> questUI;
  Handle<AdsTimeButton> btnAdsX2;
  Handle<SpinBingoButton> btnBingoSpin;
  Handle<EventEnterButtonUI> btnEventEnter;
  Handle<RightOtherInfoUI> rightOtherInfoUI;
  Handle<BoltExchangeButton> btnExchange;
  Handle<PartTimeButton> btnPartTime;

  /// Where the point-pass tab is, for the icons that fly to it from the premium pass.
  Vec2 PointPassTapUIPosition;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnSecond();
  /// Opens the next waiting popup, unless something is still being shown.
  void NextOpenDirectionQueue();
  void AddOpenDirection(Opening opening);
  /// Hooks the waiting popups to the end of the loading screen in use.
  void BookingAction();
  void CheckEventPeriod();
  void BindWidgets(Binder& bind);
  void TickWidgets();
  void ShowSideButtons();

  Handle<PopupNewObject> popupNewObj;
  Handle<PopupBingoSpin> bingoSpinPopup;
  Handle<PopupUseEventPoint> useEventPointPopup;
  Handle<PopupPremiumPass> premiumPassPopup;
  /// The chest or reward being shown, which a waiting popup does not cover.
  Handle<PopupReward> rewardPresenter;

  void SetLoadingDim(bool active) override { ActiveLoadingDimObject(active); }
  void ShowLoadingDimFor(float seconds) override { ActiveLoadingDimObject(seconds); }
  void ShowSpeedupEffect(int layer) override { ShowSpeedup(layer); }
  void ShowLevelupEffect(int layer) override { ShowLevelup(layer); }

  bool IsBackKeyLocked() const override;
  bool IsBusy() const override;
  void AskToQuit(Action quit) override;
  void CheckNewObject() override;

  Handle<HudBar> hud;
  Handle<HubEffects> effects;
  Handle<TutorialGuides> guides;
  Handle<OpeningQueue> openings;
  Handle<NewCardShowcase> showcase;

  Handle<LoadingScreen> defaultLoadingScene;
  /// By game type; the last serves every further type.
  std::vector<Handle<LoadingScreen>> loadingScreens;
  int loadingType = 0;
  Handle<Object> ObjectLock;
  Handle<Object> loadingDimObject;
  RoutineHandle dimTimer;

  SecondTicker ticker;
  int interstitial_AdsCool = 0;
  bool initUI = false;
};

}  // namespace cw
