#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/picture.h"

namespace cw {

class RigData;
using RigDataPtr = std::shared_ptr<const RigData>;

/// The bones, skins and clips of one rig file, shared by every `Rig` that shows it.
/// The format is in docs/animation.md.
class RigData {
 public:
  static constexpr int kNone = -1;

  /// A bone, or with a picture a part.
  struct Node {
    std::string name;
    /// Always earlier in the list.
    int parent = kNone;
    LocalPose pose;
    int picture = kNone;
    Vec2 pivot{0.5f, 0.5f};
    Color color;
    float z = 0;
  };

  /// What a skin changes about one part.
  struct Dress {
    int node = 0;
    std::optional<int> picture;
    std::optional<Color> color;
    Vec2 offset;
    Vec2 scale{1, 1};
  };
  using Skin = std::vector<Dress>;

  struct Clip : AnimationClip {
    /// Worn while the clip shows; empty for the rig's own.
    std::string skin;
  };

  /// By resource path or bare name. A missing or malformed file is reported once and gives null.
  static RigDataPtr Load(std::string_view path);
  /// Asks without reporting.
  static bool Exists(std::string_view path);
  /// Lets the next `Load` read the file again. Rigs that show the data keep it.
  static void Unload(std::string_view path);

  /// The resource path.
  const std::string& Path() const { return path; }
  const std::vector<Node>& Nodes() const { return nodes; }
  /// Indices into `Nodes`, back to front.
  const std::vector<int>& DrawOrder() const { return drawOrder; }
  const std::string& DefaultSkin() const { return defaultSkin; }

  /// `kNone` or null for an unknown name.
  int FindNode(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  std::shared_ptr<const Clip> FindClip(std::string_view name) const;

  /// Loaded on first use, since a rig may hold the skins of a whole cast. Null for `kNone`.
  const Picture* PictureAt(int index) const;

 private:
  friend class RigReader;

  struct LazyPicture {
    std::string name;
    mutable PicturePtr loaded;
  };

  std::string path;
  std::string defaultSkin;
  std::vector<Node> nodes;
  std::vector<int> drawOrder;
  std::vector<LazyPicture> pictures;
  std::map<std::string, Skin, std::less<>> skins;
  std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips;
};

}  // namespace cw
