/*
 * Answers who the player is by asking the connected games service, with a placeholder id when
 * there is none or nobody is signed in.
 */
#include "platform/account/game_center_manager.h"

#include "engine/base/per_run.h"
#include "engine/host/host.h"

namespace cw {
namespace {

constexpr char kSignedOutId[] = "-";
constexpr char kUnknownId[] = "UnknownID";

}  // namespace

GameCenterManager& GameCenterManager::Instance() { return PerRun<GameCenterManager>(); }

std::string GameCenterManager::UserId() const {
  return IsLoggedIn() ? services->UserId() : kSignedOutId;
}

bool GameCenterManager::IsValidateID() const {
  const std::string id = UserId();
  // Both placeholders and an empty id count as no account.
  return !id.empty() && id != kSignedOutId && id != kUnknownId;
}

std::string GameCenterManager::editorKey() {
  return Host::Current().settings.GetString("editor_key");
}

void GameCenterManager::LogIn(Action cb) {
  // Without a service the callback is dropped, so callers must not wait for it.
  if (services) services->LogIn(std::move(cb));
}

void GameCenterManager::LogOut() {
  if (services) services->LogOut();
}

}  // namespace cw
