/*
 * Builds each chest from one row, over which a remotely supplied row may be laid first. A chest
 * has an optional range of cards and up to three reward lines; `ReadLines` collects the lines and
 * works out the minimums from them and the card range. `NameArt` then picks the sprites of the
 * opening animation by the chest's own image.
 */
#include "tables/rewards/chest_info.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/data/localization.h"
#include "engine/data/text.h"
#include "tables/source/csv_reader.h"

namespace cw {
namespace {

/// The chests' sprites, in the order of their opening animations.
constexpr std::array<std::string_view, 8> kChestImages = {"Quest_Box", "Stage_Box", "Shop_Box1",
                                                          "Shop_Box2", "Shop_Box3", "Shop_Box6",
                                                          "Shop_Box7", "Shop_Box8"};

// Where one reward line finds its cells. The two labels serve only the messages about unreadable
// bounds.
struct LineColumns {
  const char* idx;
  Column value;
  Column img;
  std::string_view minLabel;
  std::string_view maxLabel;
};

/// A cell "min;max". One with any other number of parts is how a chest goes without the range.
std::optional<std::pair<int, int>> ReadRange(RowReader& row, int key, const Column& column,
                                             std::string_view minLabel, std::string_view maxLabel) {
  const std::string text = row.Text(column);
  const auto parts = Split(text, ';');
  // "2;5" gives 2 and 5, while "5" or an empty cell gives no range and no error.
  if (parts.size() != 2) return std::nullopt;
  const auto readBound = [&](std::string_view part, std::string_view label) {
    const auto bound = ParseNumber<int>(part);
    if (!bound) row.Fail(fmt::format("{} type isnt 'int', key: {}, str: {}", label, key, part));
    // An unreadable bound fails the row and stands as 0, so the other bound is still checked.
    return bound.value_or(0);
  };
  return std::pair{readBound(parts[0], minLabel), readBound(parts[1], maxLabel)};
}

/// Adds the line to the chest unless it is absent, which leaves a minimum of 0.
RandomValue ReadLine(RowReader& row, const LineColumns& columns, ChestRow& chest) {
  const int idx = row.Int(columns.idx);
  const auto [min, max] =
      ReadRange(row, chest.key, columns.value, columns.minLabel, columns.maxLabel)
          .value_or(std::pair{0, 0});
  std::string img = row.Text(columns.img);
  // Tested after all the cells have been read, so an absent line has its range checked too.
  if (idx == RandomValue::NONEIDX) return {.Idx = idx};
  return chest.RandomValues.emplace_back(RandomValue{idx, min, max, std::move(img)});
}

void ReadLines(RowReader& row, ChestRow& chest) {
  const auto optional = Column::Optional;
  // The order of the three calls is the order of `RandomValues`.
  const RandomValue first =
      ReadLine(row, {"v1_idx", "v1_value", "v1_img", "v1_min_value", "v1_max_value"}, chest);
  const RandomValue second = ReadLine(
      row, {"v2_idx", optional("v2_value"), optional("v2_img"), "v2_min_value", "v2_max_value"},
      chest);
  const RandomValue third = ReadLine(
      row, {"v3_idx", optional("v3_value"), optional("v3_img"), "v3_min_value", "v3_max_value"},
      chest);
  chest.FirstRewardIdx = first.Idx;
  // The second entry is what the card minimum leaves after lines two and three: with 10 cards and
  // minimums of 3 and 2, it is 10 - 3 - 2 = 5.
  chest.RewardMinValues = {first.Min, chest.CardFullMinCount - second.Min - third.Min, second.Min,
                           third.Min};
}

void NameArt(ChestRow& chest) {
  const auto found = std::ranges::find(kChestImages, chest.Img);
  // Numbers run from 1 by place in the list, not by the digit in the name: "Shop_Box1" is third
  // and gets "Box_Back03". An unlisted image gets 1.
  const auto number = found == kChestImages.end() ? 1 : found - kChestImages.begin() + 1;
  chest.BackImg = fmt::format("Box_Back{:02}", number);
  chest.FrontImg = fmt::format("Box_Front{:02}", number);
  chest.CoverImg = fmt::format("Box_Cover{:02}", number);
}

}  // namespace

std::string ChestRow::Name() const { return Localize(NameKey); }

void ChestInfo::ReadColumns(RowReader& row, Info& info) {
  const auto remote = CSVReader::ReadRemote(fmt::format("chest_table_{}", info.key));
  // Comes before the reads below, so they see the remote values.
  if (remote) row.OverrideWith(remote->front());

  info.Idx = info.key;
  info.GroupIdx = row.Int("gacha_group_idx");
  if (const auto cards = ReadRange(row, info.key, "card_value", "cardMinValue", "cardMaxValue")) {
    info.CardFullMinCount = cards->first;
    info.CardFullMaxCount = cards->second;
  }
  info.CardImg = row.Text("card_img");
  // Needs `CardFullMinCount`, so the card range is read first. `NameArt` likewise waits for `Img`.
  ReadLines(row, info);
  info.Img = row.Text("img");
  info.NameKey = row.Text("name_key");
  info.Ad_double = row.Int("Ad_double") == 1;
  NameArt(info);
}

}  // namespace cw
