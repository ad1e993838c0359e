/*
 * Runs the settings popup: sound, language, version and user ID, links, and cloud save and load.
 * Its basic and language pages are swapped by ShowLanguagePage, and closing the language page
 * leads back to the basic one. A click on a language only marks it in cur_select_lang;
 * returnToBasic applies it to the game. OnStart connects to the server manager's signal, and a
 * false result from it asks the popup to close.
 */
#include "mainscreen/options/popup_setting.h"

#include "core/time_util.h"
#include "engine/audio/audio.h"
#include "engine/data/localization.h"
#include "engine/data/text.h"
#include "engine/host/host.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "mainscreen/cloud/server_data_manager.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/account/game_center_manager.h"
#include "platform/native/qz_core_utils.h"
#include "platform/web_page.h"
#include "state/me.h"
#include "state/user_data.h"
#include "ui/sound/sound_manager.h"

namespace cw {
namespace {

// Builds the text key from the two-letter code: "English" gives "button_language_en".
std::string LanguageKey(std::string_view language) {
  return "button_language_" + PopupSetting::LanguageCode(language);
}

// The language is switched first, because the redraws below have to read their texts in the new
// one. It is also saved with the player's record.
void ApplyLanguage(const std::string& language) {
  Localization::Current().SetLanguage(language);
  TimeUtil::OnLanguageChanged();
  Me::Home().SetCurrentLanguage(language, /*save=*/true);

  MainUI& hub = *TycoonFacade::mainUI();
  hub.UpdateQuestUI();
  hub.UpdateExchangeBtn();
  hub.UpdateBingoSpinButton();
  hub.DrawEventEnterButton();
  Ports::Floor().RedrawRelatedValue();
}

/// Korean players read the developer's own pages.
std::string_view LegalSite() {
  return Me::Home().GetCurrentLanguage() == "ko" ? kDeveloperSite : kPublisherSite;
}

// The path is chosen by the site and not by the language again, so that site and path stay a pair.
void OpenLegalPage(std::string_view path, std::string_view koreanPath) {
  OpenWebPage(LegalSite(), LegalSite() == kDeveloperSite ? koreanPath : path);
}

}  // namespace

CW_COMPONENT(PopupSetting);

// Takes two characters after the first bracket, or the first two when there is none, in lower
// case: "Chinese(ZH)" has its bracket at 7 and gives "zh", "English" gives "en". A bracket at
// position 0 counts as none, and an empty name gives an empty code.
std::string PopupSetting::LanguageCode(std::string_view name) {
  const std::size_t bracket = name.find('(');
  const bool isBracketed = bracket != std::string_view::npos && bracket > 0;
  return ToLower(name.substr(isBracketed ? bracket + 1 : 0, 2));
}

void PopupSetting::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("soundToggle", soundToggle);
  bind.Ref("languageLabel", languageLabel);
  bind.Ref("versionLabel", versionLabel);
  bind.Ref("UserIDLabel", UserIDLabel);
  bind.Ref("btnContact", btnContact);
  bind.Ref("btnSelectLang", btnSelectLang);
  bind.Ref("langBtnGrid", langBtnGrid);
  bind.Ref("selectLangObj", selectLangObj);
  bind.Ref("basicPage", basicPage);
  bind.Ref("languagePage", languagePage);
  bind.Ref("btnTerms", btnTerms);
  bind.Ref("btnPrivacy", btnPrivacy);
  bind.Ref("btnQQ", btnQQ);
  bind.Value("marker-offset", markerOffset);
  bind.Click("onToggleSound", &PopupSetting::onToggleSound);
  bind.Click("onClickSettingLang", &PopupSetting::onClickSettingLang);
  bind.Click("OnClickCopy", &PopupSetting::OnClickCopy);
  bind.Click("OnClickSave", &PopupSetting::OnClickSave);
  bind.Click("OnClickLoad", &PopupSetting::OnClickLoad);
  bind.Click("OnClickQQButton", &PopupSetting::OnClickQQButton);
  bind.Click("OnClick_Terms", &PopupSetting::OnClick_Terms);
  bind.Click("OnClick_Privacy", &PopupSetting::OnClick_Privacy);
}

void PopupSetting::Show() {
  // Only full volume counts as on, so 0.5 shows the switch off. The value is set silently so that
  // opening the popup does not act as a click on the switch.
  soundToggle->SetValueSilently(Audio::Current().MasterVolume() >= 1);
  // Must precede ShowLanguagePage, which draws the language label from it. This also drops a
  // choice that was marked but not applied.
  cur_select_lang = Localization::Current().Language();
  ShowLanguagePage(false);
  popup_base_ui::Show();
}

void PopupSetting::OnStart() {
  setLangPopup();
  ShowLinks();
  if (ServerDataManager* server = ServerDataManager::Instance()) {
    server->OnSuccess.Connect(this, &PopupSetting::OnSuccess);
  }
}

void PopupSetting::OnUpdate() {
  // Redrawn on the ticker so that an ID that changes while the popup is open appears without
  // reopening it.
  if (ticker.Tick()) drawUserID();
}

void PopupSetting::ShowLinks() {
  const QZCoreUtils::GameConf conf = QZCoreUtils::GetGameConf();
  // A button with nowhere to go is not offered.
  const bool hasLegalPages = conf.ShowExternalLinks && HasWebSite(LegalSite());
  btnTerms->SetActive(hasLegalPages);
  btnPrivacy->SetActive(hasLegalPages);
  btnQQ->SetActive(conf.ShowExternalLinks && QZCoreUtils::HasQQGroup());
  // The contact button's action is the template's to give; without one it stays hidden.
  const Button* contact = btnContact->Get<Button>();
  btnContact->SetActive(conf.ShowContact && contact != nullptr && !contact->onClick.IsEmpty());
}

void PopupSetting::ShowLanguagePage(bool shown) {
  basicPage->SetActive(!shown);
  languagePage->SetActive(shown);
  // The labels below belong to the basic page, so they are refreshed only when it is shown, after
  // any change of language.
  if (shown) return;
  languageLabel->SetKey(LanguageKey(cur_select_lang));
  versionLabel->SetText(Localize("popup_setting_version") + " :  " + Host::Version());
  drawUserID();
}

void PopupSetting::drawUserID() { UserIDLabel->SetText(GameCenterManager::Instance().UserId()); }

void PopupSetting::setLangPopup() {
  const std::vector<std::string>& languages = Localization::Current().KnownLanguages();
  std::vector<Object*> buttons;
  for (const std::string& language : languages) {
    Object* button = Instantiate(*btnSelectLang, &langBtnGrid->Owner());
    button->SetName(language);
    button->GetInChildren<Label>()->SetKey(LanguageKey(language));
    // The index is captured before push_back, so the first button gets 0 and each index matches
    // its place in KnownLanguages.
    button->Get<Button>()->onClick.Connect(
        this, [this, index = buttons.size(), button] { onClickSelectLang(index, *button); });
    buttons.push_back(button);
  }
  // The grid has to place the buttons before the loop below, because the marker copies the
  // position of the selected one.
  langBtnGrid->Reposition();
  for (std::size_t i = 0; i < languages.size(); ++i) {
    if (languages[i] == cur_select_lang) onClickSelectLang(i, *buttons[i]);
  }
}

// Moves the marker and notes the choice, without changing the game's language. An index outside
// the known languages makes at() throw.
void PopupSetting::onClickSelectLang(std::size_t btnIdx, const Object& btnObj) {
  selectLangObj->SetLocalPosition(btnObj.LocalPosition() + markerOffset);
  cur_select_lang = Localization::Current().KnownLanguages().at(btnIdx);
}

// An unchanged language skips the save and the redraws. ShowLinks comes after ApplyLanguage
// because the legal site depends on the player's saved language.
void PopupSetting::returnToBasic() {
  if (cur_select_lang != Localization::Current().Language()) ApplyLanguage(cur_select_lang);
  ShowLanguagePage(false);
  ShowLinks();
}

void PopupSetting::OnClickClose() {
  // Handled before the block test, so the player can leave the language page even while closing is
  // blocked.
  if (languagePage->IsActiveSelf()) return returnToBasic();
  if (!IsCloseBlocked()) popup_base_ui::OnClickClose();
}

void PopupSetting::OnSuccess(bool isSaveSuccess) {
  // A true result leaves the popup open and still connected; on false it disconnects first, so no
  // later result reaches a popup that is closing.
  if (isSaveSuccess) return;
  if (ServerDataManager* server = ServerDataManager::Instance()) server->OnSuccess.Disconnect(this);
  OnClickClose();
}

void PopupSetting::onToggleSound() {
  LogInfo("sound: {}", soundToggle->Value());
  // Without a sound manager the switch changes only on screen.
  if (SoundManager* sound = SoundManager::instance()) sound->OnClickVolume(soundToggle->Value());
}

void PopupSetting::OnClickCopy() {
  Host::Current().device.SetClipboard(GameCenterManager::Instance().UserId());
}

void PopupSetting::OnClickSave() {
  if (is_valid_popup()) TycoonFacade::mainUI()->OpenSaveDataPopup();
}

void PopupSetting::OnClickLoad() {
  if (is_valid_popup()) TycoonFacade::mainUI()->OpenLoadDataPopup();
}

void PopupSetting::OnClickQQButton() {
  // The setting is asked again on the click, since ShowLinks read it when the links were last
  // drawn.
  if (QZCoreUtils::GetGameConf().ShowExternalLinks) QZCoreUtils::JoinQQGroup();
}

void PopupSetting::OnClick_Terms() { OpenLegalPage("/tos.html", "/terms/kr"); }

void PopupSetting::OnClick_Privacy() { OpenLegalPage("/PrivacyPolicy.html", "/privacy/kr"); }

}  // namespace cw
