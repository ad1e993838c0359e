// The main screen's openers of the cloud backup.

#include "engine/host/host.h"
#include "mainscreen/cloud/popup_data_to_server.h"
#include "mainscreen/main_ui.h"

namespace cw {
namespace {

void OpenDataPopup(MainUI& hub, bool isSave) {
  if (!Host::Current().device.IsReachable()) {
    return hub.ShowToast(isSave ? "toast_data_save_fail" : "toast_data_load_fail");
  }
  if (auto* popup = hub.CreatePopup<PopupDataToServer>(PopupDataToServer::kTemplate)) {
    popup->Show(isSave);
  }
}

}  // namespace

void MainUI::OpenSaveDataPopup() { OpenDataPopup(*this, /*isSave=*/true); }

void MainUI::OpenLoadDataPopup() { OpenDataPopup(*this, /*isSave=*/false); }

}  // namespace cw
