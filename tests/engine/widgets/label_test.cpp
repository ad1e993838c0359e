/*
 * Checks how a label turns text into glyphs, and that its drawing shortcuts do not show. The first
 * tests read the layout: colour codes, line breaks, shrinking and language. The later ones draw a
 * label into a bitmap and compare the pixels with those of a fresh drawing, because a label may
 * reuse work from earlier draws of its own.
 */
#include "engine/widgets/label.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/base/screen.h"
#include "engine/data/localization.h"
#include "engine/render/bitmap.h"
#include "engine/render/canvas.h"
#include "engine/widgets/typewriter.h"
#include "support/drawn_alone.h"
#include "support/ui_fixture.h"

namespace cw {
namespace {

class LabelTest : public UIFixture {
 protected:
  Label& MakeLabel(const std::string& attributes) {
    return *Build("<label " + attributes + "/>").Get<Label>();
  }
};

// Takes a glyph as the first of its line when its baseline differs from that of the glyph before.
// The comparison starts at 0, so the first line is found as long as its own baseline is not 0.
std::u32string LineBeginnings(const TextLayout& layout) {
  std::u32string firsts;
  float baseline = 0;
  for (const Glyph& glyph : layout.glyphs) {
    if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y) firsts += glyph.character;
  }
  return firsts;
}

TEST_F(LabelTest, ColourCodesNestAndOtherBracketsAreText) {
  Label& label = MakeLabel(R"(raw="[FF0000]a[00FF00]b[-]c[-][-]d[icon=Ui_Lock][x][")");
  const auto& glyphs = label.Layout().glyphs;
  // Four letters, one icon and the four characters of "[x][" make nine; codes that are understood
  // leave no glyph.
  ASSERT_EQ(glyphs.size(), 9u);
  EXPECT_EQ(glyphs[0].color, Color::FromRgb(0xFF0000));
  EXPECT_EQ(glyphs[1].color, Color::FromRgb(0x00FF00));
  // The first [-] takes off the green and uncovers the red beneath it.
  EXPECT_EQ(glyphs[2].color, Color::FromRgb(0xFF0000));
  // Of the two codes before d, one ends the red and the other finds nothing left to end, which
  // must do no harm.
  EXPECT_FALSE(glyphs[3].color);
  EXPECT_TRUE(glyphs[4].picture);
  EXPECT_EQ(label.PlainText(), "abcd[x][");
}

TEST_F(LabelTest, BreaksBetweenWordsAndIdeographsButNotBeforePunctuation) {
  // A height of 0 sets no limit, so the font keeps its size and the width alone decides the
  // breaks.
  Label& label = MakeLabel(R"(size="100 0" font-size="30")");
  const std::pair<const char*, std::u32string> cases[] = {{"Bake more cakes", U"Bmc"},
                                                          {"a\nb", U"ab"},
                                                          {"蛋糕工厂开业", U"蛋厂"},
                                                          {"蛋糕好。吃", U"蛋好"}};
  // Three ideographs of size 30 fit into 100. In the last case the full stop would begin the
  // second line, so 好 moves down with it.
  for (const auto& [text, beginnings] : cases) {
    label.SetText(text);
    EXPECT_EQ(LineBeginnings(label.Layout()), beginnings) << text;
    EXPECT_EQ(label.Layout().fontSize, 30) << text;
  }
}

TEST_F(LabelTest, ShrinksRatherThanSpillsAndGrowsBack) {
  Label& label = MakeLabel(R"(size="120 40" outline="3")");
  // The second text has no place to break, and the third ends in bytes that are not valid UTF-8;
  // both still have to fit.
  for (const std::string& text : {std::string("123,456,789,012"), std::string(300, 'W'),
                                  std::string("one two three four five six\n\xFF\xE8")}) {
    label.SetText(text);
    EXPECT_LE(label.PrintedSize().x, 120) << text;
    EXPECT_LE(label.Layout().size.y, 40) << text;
    EXPECT_LT(label.Layout().fontSize, 28) << text;
  }
  label.SetText("OK");
  // 28 is the size of a label that names none. It must come back once a short text follows the
  // long ones.
  EXPECT_EQ(label.Layout().fontSize, 28);
}

TEST_F(LabelTest, KeyFollowsTheLanguageUntilATextReplacesIt) {
  Localization::Current().SetLanguage("en");
  Label& label = MakeLabel(R"(text="monday")");
  Localization::Current().SetLanguage("zh");
  EXPECT_EQ(label.Text(), Localize("monday"));
  EXPECT_NE(label.Text(), "Monday");
  label.SetText("12");
  Localization::Current().SetLanguage("en");
  // SetText drops the key, so another language no longer touches the label.
  EXPECT_EQ(label.Text(), "12");
}

TEST_F(LabelTest, TypewriterCountsCharactersAndFinishesOnce) {
  Label& label = MakeLabel("");
  auto& typewriter = label.Owner().Add<Typewriter>();
  int finishes = 0;
  typewriter.onFinished.Connect([&] { ++finishes; });
  typewriter.Start("[FF0000]一二三四五六七八九十");
  Step(8);
  // Half of the ten characters show after half of the steps. The colour code in front is not
  // counted, or fewer would be visible.
  EXPECT_EQ(label.VisibleGlyphs(), 5);
  Step(8);
  EXPECT_FALSE(typewriter.IsRunning());
  // The text has already run out, so finishing it by hand must not send the signal again.
  typewriter.Finish();
  EXPECT_EQ(finishes, 1);
}

/// The label drawn alone, scaled about the middle of the screen.
Bitmap Drawn(Label& label, float scale, bool isLimited) {
  // The bitmap has to match the screen's size, since the label is placed at the middle of the
  // screen.
  Bitmap frame(750, 1334);
  Canvas canvas(frame);
  canvas.Clear(kBlack);
  // With a limit set, a label whose scale is changing may be drawn from glyphs of a nearby size.
  if (isLimited) canvas.LimitDrawing(1, 1);
  label.Draw(canvas,
             {Affine::Translation(Screen::Current().Size() / 2) * Affine::Scaling({scale, scale})});
  return frame;
}

// Looks at the lowest eight bits of a pixel, so it counts those where that one channel is above
// half. The black background adds nothing.
int InkedPixels(const Bitmap& frame) {
  int count = 0;
  for (int y = 0; y < frame.Height(); ++y) {
    count += static_cast<int>(std::count_if(frame.Row(y), frame.Row(y) + frame.Width(),
                                            [](Pixel pixel) { return (pixel & 0xFF) > 0x80; }));
  }
  return count;
}

TEST_F(LabelTest, ATextWhoseScaleMovesIsScaledFromANearbySizeAndIsCrispOnceSettled) {
  const std::string attributes = R"(raw="Bake 1,234 cakes" font-size="40" outline="3")";
  Label& settled = MakeLabel(attributes);
  const Bitmap crisp = Drawn(settled, 1.1f, false);

  // A drawing that sets no limit, such as a shot, is crisp even in the middle of a tween.
  Label& shot = MakeLabel(attributes);
  Drawn(shot, 0.8f, false);
  EXPECT_EQ(Drawn(shot, 1.1f, false), crisp);

  Label& growing = MakeLabel(attributes);
  // A different scale at each draw makes the label count as moving when it reaches 1.1.
  for (const float scale : {0.5f, 0.7f, 0.9f, 1.05f}) Drawn(growing, scale, true);
  const Bitmap moving = Drawn(growing, 1.1f, true);
  EXPECT_NE(moving, crisp);
  // Scaled from a size a little larger, it covers about as much.
  EXPECT_NEAR(InkedPixels(moving), InkedPixels(crisp), InkedPixels(crisp) / 10);
  // The second draw at the same scale counts as settled, and then matches the crisp one pixel for
  // pixel.
  EXPECT_EQ(Drawn(growing, 1.1f, true), crisp);
}

TEST_F(LabelTest, ATextDrawnAgainShowsWhateverChangedSinceTheFrameBefore) {
  struct Change {
    const char* what;
    std::function<void(Label&, float& alpha)> make;
  };
  const std::vector<Change> changes{
      {"alpha", [](Label&, float& alpha) { alpha = 0.5f; }},
      {"tint", [](Label& label, float&) { label.SetTint(Color::FromRgb(0x00FF00)); }},
      {"outline colour", [](Label& label, float&) { label.SetOutlineColor(kWhite); }},
      {"glyphs shown", [](Label& label, float&) { label.SetVisibleGlyphs(4); }},
      {"text", [](Label& label, float&) { label.SetText("Bake 9,999 cakes"); }},
      {"font size", [](Label& label, float&) { label.SetFontSize(30); }},
  };
  for (const auto& [what, make] : changes) {
    Label& label = MakeLabel(R"(raw="[FF0000]Bake[-] 1,234 cakes" font-size="40" outline="3")");
    FrameHistory history;
    float alpha = 1;
    // In the middle of the screen.
    const auto state = [&alpha] {
      return DrawState{Affine::Translation(Screen::Current().Size() / 2), alpha};
    };
    DrawnAlone(label, state(), &history);
    // The repeated frame lets the history take the label as unchanged, which is when a missed
    // change would leave old pixels behind.
    DrawnAlone(label, state(), &history);
    make(label, alpha);
    const Bitmap changed = DrawnAlone(label, state(), &history);
    // Drawn without a history, the label cannot reuse anything, which makes this the picture to
    // match.
    EXPECT_EQ(changed, DrawnAlone(label, state())) << what;
  }
}

}  // namespace
}  // namespace cw
