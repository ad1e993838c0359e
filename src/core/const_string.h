#pragma once

#include <string>

/// The names that code and assets must agree on.
namespace cw::ConstString {

// Layers.
inline constexpr char LayerDefault[] = "Default";
inline constexpr char LayerUI[] = "UI";
inline constexpr char LayerIngame[] = "Ingame";
inline constexpr char LayerIngameCol[] = "IngameCol";
inline constexpr char LayerIngameUI[] = "IngameUI";

// Sorting layers, back to front.
inline constexpr char SortingLayerDefault[] = "Default";
inline constexpr char SortingLayerBackground[] = "Background";
inline constexpr char SortingLayerRailBack[] = "RailBack";
inline constexpr char SortingLayerRail[] = "Rail";
inline constexpr char SortingLayerRailObject[] = "RailObject";
inline constexpr char SortingLayerRailEffect[] = "RailEffect";
inline constexpr char SortingLayerFactory[] = "Factory";
inline constexpr char SortingLayerFactorySlot[] = "FactorySlot";
inline constexpr char SortingLayerCharacter[] = "Character";
inline constexpr char SortingLayerFactoryEffect[] = "FactoryEffect";
inline constexpr char SortingLayerFrontEffect[] = "FrontEffect";

// Tags.
inline constexpr char TagFactory[] = "Factory";
inline constexpr char TagFactorySlot[] = "FactorySlot";
inline constexpr char TagRailObject[] = "RailObject";
inline constexpr char TagFactoryManager[] = "FactoryManager";
inline constexpr char TagCreateController[] = "CreateController";
inline constexpr char TagFactoryMachine[] = "FactoryMachine";
inline constexpr char TagFactoryEmpty[] = "FactoryEmpty";
inline constexpr char TagCreateFactory[] = "CreateFactory";
inline constexpr char TagEndFactory[] = "EndFactory";
inline constexpr char TagChangeLayer[] = "ChangeLayer";
inline constexpr char TagGiftObject[] = "GiftObject";
inline constexpr char TagCarryFactoryManager[] = "CarryFactoryManager";
inline constexpr char TagPartTimeManager[] = "PartTimeManager";

// Sprites. The "coin" is gold, and the "gold" is gems.
inline constexpr char StrCoinImage[] = "Icon_Money";
inline constexpr char StrGoldImage[] = "Icon_Gold";
inline constexpr char StrAdCoinImage[] = "adcoin";
inline constexpr char StrPartTime[] = "AD_PartTime";
inline constexpr char StrQuestBG1[] = "Bg_Quest_1";
inline constexpr char StrQuestBG2[] = "Bg_Quest_2";
inline constexpr char StrIconMold[] = "QuestMolding";
inline constexpr char StrDefaultUpgradeBtnImage[] = "Btn_Upgrade_0";
inline constexpr char StrEquipBtnImage[] = "Btn_Upgrade_2";
inline constexpr char StrDefaultGaugeImage[] = "Gauge_1";
inline constexpr char StrPossibleUpgradeGaugeImage[] = "Gauge_2";
inline constexpr char StrLevelupImage[] = "Sign_Upgrade";
inline constexpr char StrSpeedupImage[] = "Sign_Upgrade2";

// Animations.
inline constexpr char StrRailRunFmt[] = "Belt_Run_{0}";
inline constexpr char StrRailTailFmt[] = "Belt_Tail_{0}";
inline constexpr char StrEndRailOpen[] = "Machine_Sell_Open";
inline constexpr char StrEndRailClose[] = "Machine_Sell_Close";
inline constexpr char StrEndRailBack[] = "Machine_Sell_Back";
inline constexpr char StrPlzClickStartAniKey[] = "Ready";
inline constexpr char StrPlzClickStopAniKey[] = "Hit";

// Effects.
inline constexpr char StrFXUpgradeThumbEffect[] = "Prefabs/Fx/Fx_Upgrade_01";
inline constexpr char StrFXCreateMachine[] = "Prefabs/FX/Fx_MachineCreate";
inline constexpr char StrFXEndCurrencyMove[] = "Prefabs/FX/Fx_GetMoney";
inline constexpr char StrFXSlotCreate[] = "Prefabs/FX/Fx_SlotCreate";
inline constexpr char StrFXMachineTouchNoti[] = "Prefabs/FX/fx_touch";

// Sounds.
inline constexpr char StrSFXLevelup[] = "levelup_01";
inline constexpr char StrBGM01[] = "bgm_01";

// Text keys.
inline constexpr char StrFxLevelup[] = "fx_levelup";
inline constexpr char StrFxSpeedup[] = "fx_speedup";
inline constexpr char StrMold[] = "mold_name";

// Texts that read the same in every language.
inline constexpr char StrMaxLevel[] = "MAX";
inline constexpr char StrLevel0[] = "0";
inline constexpr char StrMultiple0[] = "x1";
inline constexpr char StrLevelFmt[] = "Lv.";

/// The sprite of a currency; empty for any other item. In an event game the upgrade item is a
/// seed, unless `nonGameType` asks for the main game's nut.
std::string GetIconString(int currencyType, bool nonGameType = false);
std::string GetEventPointIcon(int gameType);
std::string GetEventQuestIcon(int gameType);

/// The translated name of the current game's upgrade item.
std::string GetUpgradeItemName();
/// A card-set bonus in words: type 1 is revenue ("... x1.5"), type 2 an upgrade sale ("... -10%").
std::string GetRelatedStatType(int type, float value, bool nameOnly = false);

/// The sprite of a reward code; empty for an unknown code.
std::string GetPointPassIconString(int type);
bool IsIconAtlasShop(int type);

}  // namespace cw::ConstString
