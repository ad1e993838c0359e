#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "mainscreen/cloud/server_data_manager.h"
#include "ui/popup/popup_base_ui.h"

namespace cw {

class Button;
class Label;

/// Offers the cloud backup or the restore, with the date of the cloud copy, and tells how it went.
class PopupDataToServer : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupDataLoad";
  /// As the cloud copy's date shows, on the local clock.
  static constexpr std::string_view kDatePicture = "dd-MM-yy HH:mm";

  /// Backup (true) or restore (false). Without a signed-in account the window closes at once.
  void Show(bool isSave);
  using popup_base_ui::Show;
  void OnClickClose() override;

  void OnClickButton();
  void OnSuccess(bool isSaveSuccess);
  void OnFailure(bool isSaveFailure);
  void UpdateUIs();
  void UpdateUIsWithTime();

  bool IsSave() const { return isSave; }
  const std::string& SaveDateTimeString() const { return saveDateTimeString; }

  void Bind(Binder& bind) override;

 private:
  void OnStart() override;
  void OnCloudDate(const std::optional<ServerDataManager::ResultLoadData>& loaded);
  ServerDataManager* Server();

  Handle<ServerDataManager> server;
  bool isSave = true;
  Handle<Button> doActionButton;
  Handle<Label> lastTimeLabel;
  std::vector<Handle<Object>> saveContents;
  std::vector<Handle<Object>> loadContents;
  std::string saveDateTimeString = "-";
};

}  // namespace cw
