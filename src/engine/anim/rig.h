#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/base/signal.h"
#include "engine/scene/drawable.h"

namespace cw {

class RigData;
using RigDataPtr = std::shared_ptr<const RigData>;

/// Shows a rig file and plays its clips, in scaled time.
///
/// Time and events advance whether or not the rig is drawn; a pose is computed only for drawing or
/// for a bone's position. Disabling the component hides the figure and stops its clock.
class Rig : public Drawable {
 public:
  const RigDataPtr& Data() const { return data; }
  /// Starts afresh in the setup pose and the data's own skin. Listeners and speeds stay.
  void SetData(RigDataPtr value);

  bool HasClip(std::string_view name) const;
  /// From its beginning, also when it is playing already. An unknown clip is reported, and changes
  /// nothing.
  void Play(std::string_view name, bool loop = false);
  /// Plays `delay` seconds after the clips before it have next completed.
  void Queue(std::string_view name, bool loop = false, float delay = 0);
  /// Stops where it stands, without a completion, and drops the queue.
  void Clear() { player.Clear(); }
  /// Drops the pose that `Clear` left standing.
  void SetToSetupPose() { player.DropClearedClip(); }

  /// A clip that has finished stays current until it is cleared. Empty when there is none.
  std::string CurrentClip() const { return player.CurrentName(); }
  bool IsPlaying() const { return player.IsPlaying(); }
  float ClipTime() const { return player.ClipTime(); }

  /// Two factors, which multiply and outlast any change of clip: the player's own, 0 to freeze
  /// the rig, and the pace that the game asks of it.
  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  float TimeScale() const { return timeScale; }
  void SetTimeScale(float value) { timeScale = value; }

  /// Worn unless the clip on show names another. An unknown skin is reported, and changes nothing.
  void SetSkin(std::string_view name);
  const std::string& Skin() const { return skin; }

  /// In design pixels from the rig's origin, as posed now. Nothing for an unknown bone.
  std::optional<Vec2> BonePosition(std::string_view name) const;

  /// Also reads `data`, `skin`, `clip`, `loop` and `speed`.
  void Bind(Binder& bind) override;
  void Draw(Canvas& canvas, const DrawState& state) override;

  /// With the event's name.
  Signal<std::string_view> eventRaised;
  /// With the clip's name, at its end and at the end of every round of a loop.
  Signal<std::string_view> completed;

 private:
  struct PosedNode;

  void OnUpdate() override;
  std::optional<ClipPlayer::Entry> EntryFor(std::string_view name, bool loop, float delay) const;
  void ReportUnknown(std::string_view kind, std::string_view name) const;
  /// Fills `pose` with every node as posed now.
  void Pose(std::vector<PosedNode>& pose) const;

  RigDataPtr data;
  ClipPlayer player;
  std::string skin;
  float speed = 1;
  float timeScale = 1;
};

}  // namespace cw
