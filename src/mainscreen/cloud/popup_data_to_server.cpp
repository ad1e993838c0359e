/*
 * Runs one window for both backup and restore and leaves the transfer to ServerDataManager, whose
 * signals it hears from OnStart until OnClickClose. Show sets the mode, draws a dash for the date
 * and asks for the copy's date, which OnCloudDate fills in. The action button starts the real save
 * or load, and OnSuccess or OnFailure reports the outcome.
 */
#include "mainscreen/cloud/popup_data_to_server.h"

#include "engine/base/log.h"
#include "engine/data/localization.h"
#include "engine/host/host.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/account/game_center_manager.h"

namespace cw {
namespace {

constexpr char kNoDate[] = "-";
constexpr char kSaveButton[] = "Btn_Green";
constexpr char kLoadButton[] = "Btn_Orange";

}  // namespace

CW_COMPONENT(PopupDataToServer);

void PopupDataToServer::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("doActionButton", doActionButton);
  bind.Ref("lastTimeLabel", lastTimeLabel);
  bind.Refs("saveContent", saveContents);
  bind.Refs("loadContent", loadContents);
  bind.Click("OnClickButton", &PopupDataToServer::OnClickButton);
}

ServerDataManager* PopupDataToServer::Server() {
  // Looked up again as long as the handle is empty, because Instance gives null before "Main"
  // exists.
  if (!server) server = ServerDataManager::Instance();
  return server.Get();
}

void PopupDataToServer::Show(bool isSaveMode) {
  popup_base_ui::Show();
  isSave = isSaveMode;
  UpdateUIs();
  // Passing false makes this a look-up of the date that leaves the stored records alone. The reply
  // can come on a later frame, so WhileAlive ties the callback to this popup.
  if (ServerDataManager* manager = Server()) {
    manager->LoadDataFromServer(
        false, WhileAlive(this, [this](const auto& loaded) { OnCloudDate(loaded); }));
  }
  // The look-up reports a missing sign-in only as an empty result, so the toast has to come from
  // here. A development host skips the test.
  if (!Host::Current().IsDevelopment() && !ServerDataManager::CurrentCenter().IsLoggedIn()) {
    LogWarning("Server Data Manager: Not Logged In");
    if (MainUI* hub = TycoonFacade::mainUI()) {
      hub->ShowToast(isSave ? "toast_data_save_fail" : "toast_data_load_fail");
    }
    OnClickClose();
  }
}

void PopupDataToServer::OnStart() {
  ServerDataManager* manager = Server();
  if (manager == nullptr) return;
  manager->OnSuccess.Connect(this, &PopupDataToServer::OnSuccess);
  manager->OnFailure.Connect(this, &PopupDataToServer::OnFailure);
  // Emitted when a request is refused before sending; the manager has shown its toast by then, so
  // closing is all that is left.
  manager->OnUIUpdate.Connect(this, &PopupDataToServer::OnClickClose);
}

void PopupDataToServer::UpdateUIs() {
  for (const auto& content : saveContents) content->SetActive(isSave);
  for (const auto& content : loadContents) content->SetActive(!isSave);
  doActionButton->SetNormalSprite(isSave ? kSaveButton : kLoadButton);
  lastTimeLabel->SetText(Localize("popup_setting_data_save_time") + "\n" + kNoDate);
}

void PopupDataToServer::UpdateUIsWithTime() {
  // Has to come first, as it resets the label to the dash.
  UpdateUIs();
  lastTimeLabel->SetText(Localize("popup_setting_data_save_time") + "\n" + saveDateTimeString);
}

void PopupDataToServer::OnCloudDate(
    const std::optional<ServerDataManager::ResultLoadData>& loaded) {
  saveDateTimeString =
      loaded ? DateTime(loaded->items.saveDate).ToString(kDatePicture) : std::string(kNoDate);
  UpdateUIsWithTime();
}

void PopupDataToServer::OnClickButton() {
  if (!is_valid_popup()) return;
  ServerDataManager* manager = Server();
  if (manager == nullptr) return;
  if (isSave) {
    manager->SaveDataToServer();
  } else {
    // No callback is needed: with a scene reset the outcome arrives through the signals.
    manager->LoadDataFromServer(true, nullptr);
  }
}

void PopupDataToServer::OnSuccess(bool isSaveSuccess) {
  // False means that a restore has begun and the main game is being started, so the window closes
  // without a toast.
  if (!isSaveSuccess) return OnClickClose();
  // The manager stamped this time when it sent the backup, which spares a second look-up.
  saveDateTimeString = server->SaveDateTime.ToString(kDatePicture);
  if (MainUI* hub = TycoonFacade::mainUI()) hub->ShowToast("toast_data_save_success");
  UpdateUIsWithTime();
}

void PopupDataToServer::OnFailure(bool isSaveFailure) {
  if (MainUI* hub = TycoonFacade::mainUI()) {
    hub->ShowToast(isSaveFailure ? "toast_data_save_fail" : "toast_data_load_fail");
  }
}

void PopupDataToServer::OnClickClose() {
  popup_base_ui::OnClickClose();
  if (!server) return;
  server->OnSuccess.Disconnect(this);
  server->OnFailure.Disconnect(this);
  server->OnUIUpdate.Disconnect(this);
}

}  // namespace cw
