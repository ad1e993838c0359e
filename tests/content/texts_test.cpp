/*
 * Checks the texts of all languages against one another, against the default font and against the
 * keys that the tables name. Four of the tests use the loaded Localization, while the search for
 * repeated keys reads the text files themselves. Placeholders is shared by the comparison of
 * languages and by the check of quest texts.
 */
#include <gmock/gmock.h>

#include "content/content_test.h"
#include "engine/data/assets.h"
#include "engine/data/localization.h"
#include "engine/data/utf8.h"
#include "engine/render/font.h"

namespace cw {
namespace {

using ContentTexts = ContentTest;

const std::vector<std::string>& Languages() { return Localization::Current().KnownLanguages(); }

/// The argument numbers only: how an argument is formatted may differ between languages.
std::set<std::string> Placeholders(const std::string& text) {
  // A set, so the order and repetition of arguments do not count: "{1} of {0:N0}, {0}" gives 0 and
  // 1.
  std::set<std::string> found;
  for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    // The number ends at a colon or at the closing brace, whichever comes first, so a format after
    // the colon is dropped.
    found.insert(text.substr(open + 1, text.find_first_of(":}", open) - open - 1));
  }
  return found;
}

TEST_F(ContentTexts, AllLanguagesHaveTheSameKeysAndPlaceholders) {
  const Localization& texts = Localization::Current();
  ASSERT_GE(Languages().size(), 3);
  for (const std::string& from : Languages()) {
    for (const auto& [key, text] : texts.TextsOf(from)) {
      // Each pair of languages is compared in both directions; otherwise a key found just in the
      // second language would go unnoticed.
      for (const std::string& to : Languages()) {
        const auto other = texts.TextsOf(to).find(key);
        if (other == texts.TextsOf(to).end()) {
          // Reported without stopping, so one run lists all the missing keys.
          ADD_FAILURE() << to << " lacks " << key;
        } else {
          EXPECT_EQ(Placeholders(text), Placeholders(other->second)) << key << " in " << to;
        }
      }
    }
  }
}

/// A character that the typeface lacks would silently vanish from the screen.
TEST_F(ContentTexts, EveryCharacterHasAGlyph) {
  for (const std::string& language : Languages()) {
    std::set<char32_t> lacking;
    for (const auto& [key, text] : Localization::Current().TextsOf(language)) {
      // TakeCharacter shortens the view by the character it returns, which is what ends the loop.
      for (std::string_view rest = text; !rest.empty();) {
        const char32_t character = TakeCharacter(rest);
        // Control characters such as a line break lie below the space and need no glyph.
        if (character >= U' ' && !Font::Default().HasGlyph(character)) lacking.insert(character);
      }
    }
    EXPECT_THAT(lacking, testing::IsEmpty()) << language;
  }
}

TEST_F(ContentTexts, NoKeyIsGivenTwice) {
  for (const std::string& language : Languages()) {
    // The file is read anew because a map of texts holds each key once and could not show a
    // repetition.
    const std::string file = Assets::Current().ReadText("Text/" + language, ".txt").value();
    // The views point into the text of the file, which therefore has to outlive the set.
    std::set<std::string_view> keys;
    for (std::string_view line : Split(file, '\n')) {
      if (Trim(line).empty() || line.starts_with('#')) continue;
      // The key is what stands before the first equals sign, trimmed, so "a = 1" and "a=2"
      // collide. The insertion then reports false.
      EXPECT_TRUE(keys.insert(Trim(Split(line, '=').at(0))).second) << language << ": " << line;
    }
  }
}

TEST_F(ContentTexts, EveryKeyThatARowNamesExists) {
  const std::map<std::string, std::vector<std::string>> columns = {
      {"Chest", {"name_key"}},          {"Event_Invest", {"text_key"}},
      {"Event_Point_Maker", {"name"}},  {"Item", {"name_key"}},
      {"LocalPush", {"title", "desc"}}, {"Machine", {"machine_name_key", "machine_des"}},
      {"Package", {"package_name"}},    {"Quest", {"quest_text1", "quest_text2", "quest_text3"}},
      {"Related", {"title"}},           {"Shop", {"stickers_text"}},
  };
  // Besides those of the rows, the keys that the game names itself for what the tables decide.
  std::set<std::string> keys = {"toast_money_lack",
                                "dont_possible_clear_stage",
                                "dont_exist_next_stage",
                                "toast_data_save_fail",
                                "toast_data_load_fail",
                                "toast_data_save_success",
                                "popup_setting_data_save_time"};
  keys.merge(PerEvent("event_title_{0}"));
  keys.merge(PerEvent("event_{0}_point_name"));
  for (const auto& [table, names] : columns) keys.merge(Names(table, names));
  for (const char* table : {"Card", "Product"}) {
    // These names are built from the id: row 50001 needs the key "50001_name".
    for (const ShippedRow& row : Rows(table)) keys.insert(row["idx"] + "_name");
  }
  // Shop rows on this tab take their texts from the item they sell: 90001 needs
  // "str_chest_name_90001" and "str_chest_desc_90001".
  for (const ShippedRow& row : Where("Shop", "tap", 201)) {
    keys.insert({"str_chest_name_" + row["item_idx"], "str_chest_desc_" + row["item_idx"]});
  }
  for (const std::string& key : keys) EXPECT_TRUE(Localization::Current().Exists(key)) << key;
}

TEST_F(ContentTexts, OnlyQuestTextsThatGetANameAskForOne) {
  for (const ShippedRow& quest : Rows("Quest")) {
    // Quests about one line and those whose type ends in ITEM_10200 may have placeholders and are
    // passed over. For the others a "{0}" in a text is a failure.
    if (quest.Int("quest_idx") != -1 || quest["quest_type"].ends_with("ITEM_10200")) continue;
    for (const char* column : {"quest_text1", "quest_text2", "quest_text3"}) {
      EXPECT_THAT(Placeholders(Localize(quest[column])), testing::IsEmpty()) << quest[column];
    }
  }
}

}  // namespace
}  // namespace cw
