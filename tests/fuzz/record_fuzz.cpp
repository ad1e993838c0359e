// The stored record, as the game reads it at start: any text must load as a record that can be
// played and stored, and what is stored must read back as it was written.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_type.h"
#include "fuzz/fuzz_game.h"
#include "state/me.h"
#include "state/saved_record.h"
#include "state/storage/record_keys.h"
#include "state/storage/record_repair.h"
#include "state/storage/record_text.h"
#include "state/user_data.h"

namespace cw {
namespace {

constexpr int kEventGameType = 7;

void CheckReadBack(std::string_view text, int gameType) {
  std::vector<std::string> faults;
  auto record = ReadRecordText(text, gameType, faults);
  if (!record) return;
  RecordRepair::Run(*record, faults);
  const std::string written = WriteRecordText(*record);
  std::vector<std::string> again;
  const auto reread = ReadRecordText(written, gameType, again);
  FUZZ_CHECK(reread && again.empty());
  FUZZ_CHECK(WriteRecordText(*reread) == written);
}

void CheckLoad(std::string_view text, int gameType) {
  Preferences& preferences = FuzzHost().preferences;
  preferences.DeleteAll();
  preferences.SetString(RecordKey(gameType), std::string(text));
  SetCurrentGameType(gameType);
  UserData& record = Me::Home();
  record.InitUserData();
  FUZZ_CHECK(record.CurrentStageData != nullptr);
  FUZZ_CHECK(record.GameType == gameType);
  std::vector<std::string> faults;
  FUZZ_CHECK(ReadRecordText(record.ToText(), gameType, faults).has_value());
}

}  // namespace
}  // namespace cw

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  cw::FuzzHost();
  if (size == 0) return 0;
  const int gameType = data[0] % 2 == 0 ? cw::kMainGameType : cw::kEventGameType;
  const std::string_view text = cw::AsText(data + 1, size - 1);
  cw::CheckReadBack(text, gameType);
  cw::CheckLoad(text, gameType);
  return 0;
}
