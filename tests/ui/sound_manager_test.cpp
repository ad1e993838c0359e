/*
 * Plays effects and music through `SoundManager` and reads the state of its voices after a number
 * of frames. `Playing` lists the effect voices in order, with an empty name for an idle one, so a
 * test sees both which sounds are heard and which voice has each.
 */
#include "ui/sound/sound_manager.h"

#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "support/ui_fixture.h"

namespace cw {
namespace {

using testing::ElementsAre;

class SoundManagerTest : public UIFixture {
 protected:
  std::vector<std::string> Playing() const {
    std::vector<std::string> names;
    for (const auto& voice : sounds.EffectVoices()) {
      names.push_back(voice->IsPlaying() ? voice->CurrentSound()->Name() : "");
    }
    return names;
  }

  SoundManager& sounds = *Instantiate<SoundManager>(SoundManager::kTemplate);
};

TEST_F(SoundManagerTest, AFourthEffectCutsOffTheOneNearestItsEnd) {
  sounds.PlaySFX("clear_01", /*loop=*/true, /*pitch=*/3);
  sounds.PlaySFX("clear_01");
  sounds.PlaySFX("clear_01", /*loop=*/false, /*pitch=*/2);
  Step(2);
  // All three voices are taken. The looped one never ends, and of the others the one at pitch 2
  // has about half as long to go as the one at pitch 1, so it is cut off.
  sounds.PlaySFX("levelup_01");
  sounds.PlaySFX("no_such_sound");
  EXPECT_THAT(Playing(), ElementsAre("clear_01", "clear_01", "levelup_01"));
  Step(300);
  EXPECT_THAT(Playing(), ElementsAre("clear_01", "", ""));
}

TEST_F(SoundManagerTest, AnUnknownNameDuringAFadeDoesNotSilenceTheMusic) {
  sounds.ChangeBGM("bgm_01");
  Step(30);
  sounds.ChangeBGM("bgm_01", /*isSmooth=*/true);
  Step(9);
  EXPECT_NEAR(sounds.MusicVoice().Volume(), 0.4f, 0.01);
  sounds.ChangeBGM("no_such_music", /*isSmooth=*/true);
  // The first 9 frames took 0.6 off the volume, a rate that reaches zero after 15; by frame 18
  // `bgm_01` has started again at full volume.
  Step(9);
  EXPECT_TRUE(sounds.MusicVoice().IsPlaying());
  EXPECT_EQ(sounds.MusicVoice().Volume(), 1);
  EXPECT_LT(sounds.MusicVoice().PlaybackTime(), 0.2f);
}

TEST_F(SoundManagerTest, SoundSwitchedOffStaysOffAfterARestart) {
  sounds.OnClickVolume(false);
  EXPECT_EQ(Audio::Current().MasterVolume(), 0);
  // The world is cleared before the host restarts, and `sounds` must not be used from here on.
  World::Current().Clear();
  host.Restart();
  const auto* restarted = Instantiate<SoundManager>(SoundManager::kTemplate);
  EXPECT_EQ(restarted->MusicVoice().Volume(), 0);
  EXPECT_EQ(restarted->EffectVoices().back()->Volume(), 0);
}

TEST_F(SoundManagerTest, TemplatesSoundAsTheyAppearAndWhenPressed) {
  Build(
      R"(<button><sound/><sound names="reward_01"/><sound names="spin_01" on-press="true"/></button>)");
  EXPECT_THAT(Playing(), ElementsAre("reward_01", "", ""));
  Press({});
  EXPECT_THAT(Playing(), ElementsAre("reward_01", "tap_01", "spin_01"));
}

}  // namespace
}  // namespace cw
