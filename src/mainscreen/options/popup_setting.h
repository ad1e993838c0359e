#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ui/popup/popup_base_ui.h"
#include "ui/second_ticker.h"

namespace cw {

class Grid;
class Label;
class Toggle;

/// The options: sound, language, backup and the links. The language has a page of its own, and is
/// applied on leaving it.
class PopupSetting : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupOption";

  /// "en" for both "en" and "English (EN)".
  static std::string LanguageCode(std::string_view name);

  void Show() override;
  void OnClickClose() override;
  /// The backup service has saved (true) or restored (false) the game.
  void OnSuccess(bool isSaveSuccess);

  void Bind(Binder& bind) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void ShowLanguagePage(bool shown);
  /// Offers only the links that lead somewhere.
  void ShowLinks();
  void drawUserID();
  void setLangPopup();
  void returnToBasic();

  void onToggleSound();
  void onClickSettingLang() { ShowLanguagePage(true); }
  void onClickSelectLang(std::size_t btnIdx, const Object& btnObj);
  void OnClickCopy();
  void OnClickSave();
  void OnClickLoad();
  void OnClickQQButton();
  void OnClick_Terms();
  void OnClick_Privacy();

  Handle<Toggle> soundToggle;
  Handle<Label> languageLabel;
  Handle<Label> versionLabel;
  Handle<Label> UserIDLabel;
  Handle<Object> btnTerms;
  Handle<Object> btnPrivacy;
  Handle<Object> btnQQ;
  Handle<Object> btnContact;
  Handle<Object> btnSelectLang;
  Handle<Grid> langBtnGrid;
  Handle<Object> selectLangObj;
  Vec2 markerOffset;
  Handle<Object> basicPage;
  Handle<Object> languagePage;

  std::string cur_select_lang;
  SecondTicker ticker;
};

}  // namespace cw
