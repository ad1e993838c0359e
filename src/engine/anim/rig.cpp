/*
 * Plays the clips of a rig and draws its nodes. The player only keeps the time; Pose builds all
 * nodes anew whenever they are needed, laying the skin over the setup pose, then the clip's
 * tracks, and last the parents' transforms. Nothing of a pose is carried from one frame to the
 * next, so drawing and asking for a bone's position both depend only on the data, the skin and the
 * player. Without data, nothing is drawn or played.
 */
#include "engine/anim/rig.h"

#include <fmt/core.h>

#include <utility>

#include "engine/anim/rig_data.h"
#include "engine/data/assets.h"
#include "engine/render/canvas.h"
#include "engine/scene/binder.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/registry.h"

namespace cw {

CW_COMPONENT(Rig);
CW_ELEMENT(rig, "Rig");

struct Rig::PosedNode {
  void Wear(const RigData::Dress& dress) {
    // What the dress leaves unset stays as the node has it, while its offset and scale add to the
    // node's own.
    picture = dress.picture.value_or(picture);
    color = dress.color.value_or(color);
    local.position += dress.offset;
    local.scale = local.scale * dress.scale;
  }

  void Follow(const Track& track, float time) {
    if (track.kind != Track::Kind::Swap) return local.Apply(track, time);
    // Until the first key, the picture of the skin or the setup stays.
    if (time >= track.keys.front().time) picture = static_cast<int>(track.ValueAt(time).x);
  }

  void HangFrom(const PosedNode* parent) {
    toRig = Affine::Pose(local.position, local.rotation, local.scale);
    alpha = local.alpha;
    if (parent == nullptr) return;
    // The parent's transform stands on the left, so a point goes through the node's own pose
    // first.
    toRig = parent->toRig * toRig;
    alpha *= parent->alpha;
  }

  LocalPose local;
  int picture;
  Color color;
  Affine toRig;
  float alpha = 1;
};

void Rig::SetData(RigDataPtr value) {
  data = std::move(value);
  // Skin names belong to the data, so the choice starts over with the new default.
  skin = data ? data->DefaultSkin() : "";
  Clear();
  SetToSetupPose();
}

bool Rig::HasClip(std::string_view name) const { return data && data->FindClip(name); }

void Rig::Play(std::string_view name, bool loop) {
  // An unknown name leaves the present clip and the queue alone.
  if (auto entry = EntryFor(name, loop, 0)) player.Play(std::move(*entry));
}

void Rig::Queue(std::string_view name, bool loop, float delay) {
  if (auto entry = EntryFor(name, loop, delay)) player.Queue(std::move(*entry));
}

void Rig::SetSkin(std::string_view name) {
  if (!data) return;
  if (data->FindSkin(name) == nullptr) return ReportUnknown("skin", name);
  skin = name;
}

std::optional<Vec2> Rig::BonePosition(std::string_view name) const {
  const int node = data ? data->FindNode(name) : RigData::kNone;
  if (node == RigData::kNone) return std::nullopt;
  // A node's place depends on the parents above it, so one query poses the whole rig. The result
  // is in the rig's space, without the owner's transform.
  std::vector<PosedNode> pose;
  Pose(pose);
  return pose[node].toRig.origin;
}

void Rig::Bind(Binder& bind) {
  Drawable::Bind(bind);
  bool loop = false;
  bind.Value("loop", loop);
  bind.Value("speed", timeScale);
  // The data must come first: the skin and the clip are looked up in it, and SetData resets the
  // skin.
  if (std::string path; bind.Value("data", path)) SetData(RigData::Load(path));
  if (std::string name; bind.Value("skin", name)) SetSkin(name);
  if (std::string name; bind.Value("clip", name)) Play(name, loop);
}

void Rig::Draw(Canvas& canvas, const DrawState& state) {
  if (!data) return;
  // Every rig of every frame is posed in the same room.
  thread_local std::vector<PosedNode> pose;
  Pose(pose);
  Paint rigPaint = PaintFor(state);
  rigPaint.subpixel = true;
  for (const int index : data->DrawOrder()) {
    const PosedNode& node = pose[index];
    const Picture* picture = node.alpha > 0 ? data->PictureAt(node.picture) : nullptr;
    if (picture == nullptr) continue;
    Paint paint = rigPaint;
    paint.tint = paint.tint * node.color * kWhite.WithAlpha(node.alpha);
    // The pivot is a fraction of the picture's size and lands on the node's origin: 100 by 40 with
    // a pivot of (0.5, 0.5) gives a corner at (-50, -20).
    const Vec2 corner = -picture->Size() * data->Nodes()[index].pivot;
    canvas.DrawPicture(*picture, state.toScreen * node.toRig, {corner, corner + picture->Size()},
                       paint);
  }
}

// The player ignores a step that is not positive, so a product of zero or less holds the clip
// still.
void Rig::OnUpdate() { player.Advance(Time::Delta() * speed * timeScale, eventRaised, completed); }

std::optional<ClipPlayer::Entry> Rig::EntryFor(std::string_view name, bool loop,
                                               float delay) const {
  if (!data) return std::nullopt;
  if (auto clip = data->FindClip(name)) {
    return ClipPlayer::Entry{std::string(name), std::move(clip), loop, delay};
  }
  ReportUnknown("clip", name);
  return std::nullopt;
}

void Rig::ReportUnknown(std::string_view kind, std::string_view name) const {
  // Needs data, which both callers have checked.
  Assets::Current().ReportMissing(kind, fmt::format("{} of {}", name, data->Path()));
}

void Rig::Pose(std::vector<PosedNode>& pose) const {
  const auto& nodes = data->Nodes();
  pose.clear();
  for (const RigData::Node& node : nodes) pose.push_back({node.pose, node.picture, node.color});

  // The cast holds because the player's entries are made in EntryFor, from the clips of the rig
  // data.
  const auto* clip = static_cast<const RigData::Clip*>(player.ShownClip());
  const bool clipHasSkin = clip != nullptr && !clip->skin.empty();
  // A clip that names a skin overrides the chosen one for as long as it is on show.
  if (const RigData::Skin* worn = data->FindSkin(clipHasSkin ? clip->skin : skin)) {
    for (const RigData::Dress& dress : *worn) pose[dress.node].Wear(dress);
  }
  if (clip != nullptr) {
    // Follows the dressing, so a swapped picture wins over the skin's.
    for (const Track& track : clip->tracks) pose[track.target].Follow(track, player.ClipTime());
  }
  // Parents must stand before their children in the node list, because a child reads its parent's
  // finished transform and alpha.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    pose[i].HangFrom(nodes[i].parent != RigData::kNone ? &pose[nodes[i].parent] : nullptr);
  }
}

}  // namespace cw
