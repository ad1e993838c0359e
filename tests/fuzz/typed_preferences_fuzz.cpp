// The typed preference file, as found on the disk, with or without a sound header: it loads or
// gives way to its backup, and whatever loads is saved and read back the same.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/data/codec.h"
#include "engine/data/files.h"
#include "fuzz/fuzz_game.h"
#include "platform/prefs/x_player_prefs_save_model.h"

namespace cw {
namespace {

constexpr char kFile[] = "typed.sav";
constexpr std::string_view kKeys[] = {"qz_ad_remove", "inst_interval", "APPSTART_TIMES", "a", ""};

void AppendWord(std::string& image, std::uint32_t word) {
  for (int i = 0; i < 4; ++i) image += static_cast<char>(word >> (8 * i));
}

/// The payload with the header that the file has when it was written whole.
std::string Framed(std::string_view payload) {
  std::string image = "SAVEDATA";
  AppendWord(image, Crc32(payload));
  AppendWord(image, static_cast<std::uint32_t>(payload.size()));
  return image.append(payload);
}

std::string Everything(const XPlayerPrefsSaveModel& model) {
  std::string seen;
  for (const std::string_view key : kKeys) {
    const Vec2 plane = model.GetVector2(key, {});
    const Vec3 space = model.GetVector3(key, {});
    seen += fmt::format("{}|{}|{}|{}|{}|{},{}|{},{},{}\n", model.HasKey(key),
                        model.GetString(key, "-"), model.GetInt(key, -1), model.GetFloat(key, -1),
                        model.GetBool(key, false), plane.x, plane.y, space.x, space.y, space.z);
  }
  return seen;
}

}  // namespace
}  // namespace cw

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace cw;
  Host& host = FuzzHost();
  if (size == 0) return 0;
  const bool framed = data[0] % 2 == 0;
  const std::string_view text = AsText(data + 1, size - 1);
  const std::string folder = host.FilesDirectory();
  const std::string image = framed ? Framed(text) : std::string(text);
  FUZZ_CHECK(WriteFile(std::filesystem::path(folder) / kFile, image));
  host.preferences.SetString(std::string(kFile) + XPlayerPrefsSaveModel::BK_SUFFIX,
                             EncodeBase64(Framed(text)));

  XPlayerPrefsSaveModel model;
  model.LoadFromData(folder, kFile);
  model.SetInt("APPSTART_TIMES", model.GetInt("APPSTART_TIMES", 0) + 1);
  model.Save(folder, kFile);

  XPlayerPrefsSaveModel reread;
  reread.LoadFromData(folder, kFile);
  FUZZ_CHECK(!reread.IsLoaded());
  FUZZ_CHECK(Everything(reread) == Everything(model));
  return 0;
}
