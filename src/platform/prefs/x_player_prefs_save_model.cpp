/*
 * Keeps typed preferences in six Json pools, one for each value type, and moves them to and from a
 * file image with a tag, a checksum and a length. Loading accepts an image only if it passes all
 * checks, and turns to a Base64 copy in the host's preferences when the file is damaged. Setters
 * change memory and raise `isChanged`; `Save` does the writing, and skips it when the payload's
 * checksum equals the last one written.
 */
#include "platform/prefs/x_player_prefs_save_model.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/debug.h"
#include "core/framework_utils.h"
#include "engine/data/codec.h"
#include "engine/data/files.h"
#include "engine/data/text.h"
#include "engine/host/host.h"

namespace cw {
namespace {

namespace fs = std::filesystem;

// The position ties a stored name to an entry of `pools`, both on loading and on saving.
// Reordering the names would load existing files into the wrong pools.
constexpr std::array kPoolNames{"strPool",  "floatPool",   "intPool",
                                "boolPool", "vector2Pool", "vector3Pool"};

constexpr std::string_view kTags = "SAVEDATA";
constexpr std::size_t kWordSize = 4;
constexpr std::size_t kCrcOffset = kTags.size();
constexpr std::size_t kLengthOffset = kCrcOffset + kWordSize;
// The tag takes bytes 0 to 7, the checksum starts at 8 and the length at 12, so the payload begins
// at 16.
constexpr std::size_t kHeaderSize = kLengthOffset + kWordSize;

// Reads the lowest byte first: 2C 01 00 00 gives 0x2C + 0x100 = 300. The cast to unsigned char
// keeps bytes from 0x80 up from turning negative. The caller makes sure that four bytes follow
// `offset`.
std::uint32_t ReadWord(std::string_view image, std::size_t offset) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < kWordSize; ++i) {
    word |= std::uint32_t{static_cast<unsigned char>(image[offset + i])} << (8 * i);
  }
  return word;
}

// The counterpart of `ReadWord`. Only the low 32 bits of `word` are kept, which bounds the length
// a payload may have.
void AppendWord(std::string& image, std::size_t word) {
  for (std::size_t i = 0; i < kWordSize; ++i) image += static_cast<char>(word >> (8 * i));
}

std::string ImageOf(std::string_view payload) {
  std::string image(kTags);
  AppendWord(image, Crc32(payload));
  AppendWord(image, payload.size());
  return image.append(payload);
}

// The result is a view into `image`, so it must not outlive it.
std::optional<std::string_view> PayloadOf(std::string_view image) {
  // The size is checked first, so both words can be read without leaving the image.
  if (image.size() < kHeaderSize || !image.starts_with(kTags)) return std::nullopt;
  const std::size_t length = ReadWord(image, kLengthOffset);
  const auto payload = image.substr(kHeaderSize, length);
  // `substr` stops at the end of the image, so a cut file shows up as a short payload: 20 bytes
  // that claim a length of 10 yield only 4. Bytes after the payload are ignored.
  if (payload.size() != length || Crc32(payload) != ReadWord(image, kCrcOffset))
    return std::nullopt;
  return payload;
}

bool WriteImage(const std::string& path, const std::string& fileName, std::string_view image) {
  std::error_code ignored;
  fs::create_directories(path, ignored);
  Preferences& preferences = Host::Current().preferences;
  // The image holds raw bytes, so it is stored here as Base64 text. The backup is committed before
  // the file is touched, yet the result reports on the file alone.
  preferences.SetString(fileName + XPlayerPrefsSaveModel::BK_SUFFIX, EncodeBase64(image));
  preferences.Commit();
  if (WriteFileSoon(fs::path(path) / fileName, image)) return true;
  CW_DEBUG(LogErrorFormat("cannot write {0} in {1}", fileName, path));
  return false;
}

}  // namespace

void XPlayerPrefsSaveModel::LoadFromData(const std::string& path, const std::string& fileName) {
  // Raised whatever the outcome, so the first save after loading is not turned away as unchanged.
  isChanged = true;
  const fs::path file = fs::path(path) / fileName;
  std::error_code ignored;
  // A file that does not exist ends the load without a look at the backup. One that exists but
  // cannot be read counts as an empty image, which fails the check and leads to the backup.
  if (!fs::exists(file, ignored) || LoadImage(ReadFile(file).value_or(""))) return;
  CW_DEBUG(LogWarningFormat("{0} is damaged; reading its backup", file.string()));
  isLoaded = true;
  LoadFromBackup(fileName);
}

void XPlayerPrefsSaveModel::LoadFromBackup(const std::string& fileName) {
  const auto image = DecodeBase64(Host::Current().preferences.GetString(fileName + BK_SUFFIX));
  // A backup that fails the checks leaves the pools as they were.
  if (image) LoadImage(*image);
}

// All or nothing: the pools are assigned only after the image, the Json and the type of each pool
// have passed. A pool missing from the file is accepted and becomes empty.
bool XPlayerPrefsSaveModel::LoadImage(std::string_view image) {
  const auto payload = PayloadOf(image);
  const auto model = payload ? FrameworkUtils::JsonDeserialize(*payload) : std::nullopt;
  const auto isPool = [&model](const char* name) {
    return !model->Has(name) || (*model)[name].IsObject();
  };
  // `!model` has to come first, since `isPool` dereferences the model.
  if (!model || !std::ranges::all_of(kPoolNames, isPool)) return false;
  for (std::size_t pool = 0; pool < pools.size(); ++pool) {
    const Json* stored = model->Find(kPoolNames[pool]);
    pools[pool] = stored != nullptr ? *stored : Json::Object();
  }
  return true;
}

std::string XPlayerPrefsSaveModel::Payload() const {
  Json model;
  for (std::size_t pool = 0; pool < pools.size(); ++pool) model.Set(kPoolNames[pool], pools[pool]);
  model.Set("IsLoaded", isLoaded);
  return FrameworkUtils::JsonSerialize(model);
}

void XPlayerPrefsSaveModel::Save(const std::string& path, const std::string& fileName,
                                 const Action& onComplete) {
  // A call during a running write returns at once, and like a call with nothing to save it does
  // not run `onComplete`.
  if (!isChanged || inFSWrite) return;
  // Lowered before the pools are read, so a value set during the write raises it again and is not
  // lost for the next save.
  isChanged = false;
  const std::string payload = Payload();
  const std::uint32_t crc = Crc32(payload);

  inFSWrite = true;
  // The same checksum as last time counts as saved, without a write: setting 5 to 7 and back to 5
  // between two saves leaves the file alone, but `onComplete` still runs.
  const bool upToDate = crc == lastCrc || WriteImage(path, fileName, ImageOf(payload));
  inFSWrite = false;
  if (!upToDate) {
    // The backup may be ahead of the file now, so the next save writes whatever it holds.
    lastCrc.reset();
    // Lets the next save try again even if no value is set in the meantime.
    isChanged = true;
    return;
  }
  lastCrc = crc;
  if (onComplete) onComplete();
}

std::string XPlayerPrefsSaveModel::GetString(std::string_view key,
                                             std::string_view defaultValue) const {
  return Entry(kStrings, key)["Value"].AsString(defaultValue);
}

float XPlayerPrefsSaveModel::GetFloat(std::string_view key, float defaultValue) const {
  return Entry(kFloats, key)["Value"].AsFloat(defaultValue);
}

int XPlayerPrefsSaveModel::GetInt(std::string_view key, int defaultValue) const {
  return Entry(kInts, key)["Value"].AsInt(defaultValue);
}

bool XPlayerPrefsSaveModel::GetBool(std::string_view key, bool defaultValue) const {
  return Entry(kBools, key)["Value"].AsBool(defaultValue);
}

Vec2 XPlayerPrefsSaveModel::GetVector2(std::string_view key, Vec2 defaultValue) const {
  const Json& entry = Entry(kVectors2, key);
  // A vector has no single "Value" to carry the default, so a missing entry is caught here;
  // otherwise the coordinates would fall back one by one and `defaultValue` would be ignored.
  if (entry.IsNull()) return defaultValue;
  return {entry["ValueX"].AsFloat(), entry["ValueY"].AsFloat()};
}

Vec3 XPlayerPrefsSaveModel::GetVector3(std::string_view key, Vec3 defaultValue) const {
  const Json& entry = Entry(kVectors3, key);
  if (entry.IsNull()) return defaultValue;
  return {entry["ValueX"].AsFloat(), entry["ValueY"].AsFloat(), entry["ValueZ"].AsFloat()};
}

void XPlayerPrefsSaveModel::SetVector2(std::string_view key, Vec2 value) {
  SetEntry(kVectors2, key, Json::Object({{"Key", key}, {"ValueX", value.x}, {"ValueY", value.y}}));
}

void XPlayerPrefsSaveModel::SetVector3(std::string_view key, Vec3 value) {
  SetEntry(
      kVectors3, key,
      Json::Object({{"Key", key}, {"ValueX", value.x}, {"ValueY", value.y}, {"ValueZ", value.z}}));
}

// The pools are independent, so one key may hold an int and a string at once. Any of them counts
// here, and `RemoveKey` clears them all.
bool XPlayerPrefsSaveModel::HasKey(std::string_view key) const {
  for (int pool = 0; pool < kPoolCount; ++pool) {
    if (!Entry(static_cast<Pool>(pool), key).IsNull()) return true;
  }
  return false;
}

void XPlayerPrefsSaveModel::RemoveKey(std::string_view key) {
  for (int pool = 0; pool < kPoolCount; ++pool) {
    // Only a removal that took something out raises the flag; deleting an unknown key causes no
    // write.
    if (pools[pool].Remove(StoredKey(static_cast<Pool>(pool), key))) isChanged = true;
  }
}

void XPlayerPrefsSaveModel::DeleteAll() {
  pools.fill(Json::Object());
  isChanged = true;
}

// Keys match without regard to case, and the first spelling stored wins: after "Volume", a call
// with "volume" gets "Volume". A new key comes back as given. The search walks the whole pool, so
// its cost grows with the number of entries.
std::string XPlayerPrefsSaveModel::StoredKey(Pool pool, std::string_view key) const {
  for (const auto& [stored, entry] : pools[pool].Members()) {
    if (EqualsIgnoringCase(stored, key)) return stored;
  }
  return std::string(key);
}

// Null for an unknown key, which `HasKey` and the vector getters test for. Do not hold the
// reference across a change to the pool.
const Json& XPlayerPrefsSaveModel::Entry(Pool pool, std::string_view key) const {
  return pools[pool][StoredKey(pool, key)];
}

void XPlayerPrefsSaveModel::SetEntry(Pool pool, std::string_view key, Json entry) {
  pools[pool].Set(StoredKey(pool, key), std::move(entry));
  isChanged = true;
}

void XPlayerPrefsSaveModel::SetValue(Pool pool, std::string_view key, Json value) {
  // "Key" repeats the stored spelling, so it agrees with the member name under which `SetEntry`
  // files the entry.
  SetEntry(pool, key, Json::Object({{"Key", StoredKey(pool, key)}, {"Value", std::move(value)}}));
}

}  // namespace cw
