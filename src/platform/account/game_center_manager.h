#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/base/signal.h"

namespace cw {

/// A games service that a player can sign in to.
class GameServices {
 public:
  virtual ~GameServices() = default;

  virtual bool IsLoggedIn() const = 0;
  virtual std::string UserId() const = 0;
  virtual void LogIn(Action /*signedIn*/) {}
  virtual void LogOut() {}
};

/// The player's account. The desktop has no games service, so nobody is ever signed in there.
class GameCenterManager {
 public:
  static GameCenterManager& Instance();

  void SetServices(std::unique_ptr<GameServices> value) { services = std::move(value); }

  bool IsLoggedIn() const { return services && services->IsLoggedIn(); }
  /// "-" while signed out.
  std::string UserId() const;
  bool IsValidateID() const;

  static std::string editorKey();
  const std::string& ManualKey() const { return manualKey; }
  void SetManualKey(std::string value) { manualKey = std::move(value); }

  /// Signs in quietly at start-up, where there is a service.
  void Activate() { LogIn(nullptr); }
  /// `cb` runs only once the player is signed in.
  void LogIn(Action cb);
  void LogOut();

 private:
  std::unique_ptr<GameServices> services;
  std::string manualKey;
};

}  // namespace cw
