/*
 * Checks playback first without a sound device, then with one that records to a file. The fixture
 * supplies a generated tone and a source on the root object. Without a device, stepping frames
 * moves the playback time; with one, the test waits in real time and looks for sound in the
 * recording. The library's settings come from the environment and must be in place before the
 * device opens.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/audio/audio_source.h"
#include "support/ui_fixture.h"

namespace cw {
namespace {

class AudioTest : public UIFixture {
 protected:
  /// One second of a square wave.
  static SoundPtr Tone() {
    std::vector<std::int16_t> samples(8000);
    // The sign changes every 10 samples, a wave of 400 Hz. No sample is zero, which lets the
    // recording test tell the tone from silence.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = i / 10 % 2 == 0 ? 9000 : -9000;
    return std::make_shared<Sound>("tone", 1, 8000, std::move(samples));
  }

  AudioSource& source = root.Add<AudioSource>();
};

TEST_F(AudioTest, TimeFollowsTheFramesAndThePitchWithoutADevice) {
  source.Play(Tone());
  source.SetPitch(0);
  // At pitch 0 even two seconds of frames do not bring the sound of one second to its end.
  Step(60);
  EXPECT_TRUE(source.IsPlaying());
  source.SetPitch(2);
  Step(9);
  // 9 frames are 0.3 s, doubled by the pitch. After 7 more the time would be 1.07, past the end.
  EXPECT_NEAR(source.PlaybackTime(), 0.6f, 1e-3);
  Step(7);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AMissingOrDamagedFileIsOneError) {
  // The data breaks off within the format header. The loads below find the file by its bare name.
  Assets::Current().Overlay("Test/damaged.wav", "RIFF1234WAVEfmt ");
  for (const char* name : {"damaged", "absent", "damaged", "absent"})
    EXPECT_FALSE(Sound::Load(name));
  // Four loads give two errors, one for each name.
  EXPECT_EQ(std::exchange(log.errors, {}).size(), 2);
}

// The library reads its configuration once in a process, so no other test may open a device.
TEST_F(AudioTest, ASoundReachesTheDevice) {
  const TempFolder folder;
  const std::string recording = folder.Path() + "/out.wav";
  const std::string configuration = folder.Path() + "/al.conf";
  // The stream is a temporary, so the file is closed and complete at the end of this statement.
  // Without dither, silence is written as zero bytes.
  std::ofstream(configuration) << "drivers=wave\nsample-type=int16\ndither=false\n[wave]\nfile="
                               << recording << '\n';
  setenv("ALSOFT_CONF", configuration.c_str(), /*overwrite=*/1);
  // This variable would override the drivers line of the configuration.
  unsetenv("ALSOFT_DRIVERS");
  ASSERT_TRUE(Audio::Current().OpenDevice());
  source.SetLooping(true);
  source.Play(Tone());

  const auto isAudible = [&recording] {
    constexpr int kHeaderBytes = 100;
    std::ifstream file(recording, std::ios::binary);
    // The header has bytes other than zero itself, so it must be skipped.
    file.ignore(kHeaderBytes);
    return std::any_of(std::istreambuf_iterator<char>(file), {},
                       [](char byte) { return byte != 0; });
  };
  // The device writes in its own time, so the file is polled for up to 200 * 25 ms = 5 seconds.
  for (int tries = 0; tries < 200 && !isAudible(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  EXPECT_TRUE(isAudible());
}

}  // namespace
}  // namespace cw
