/*
 * Checks the mixer and the audio layer above it, using SDL's own drivers in place of a sound card.
 * The fixture writes one short sound; each test picks its driver through the environment before it
 * opens the audio, since SDL reads the variable at that moment. Playback runs on its own time, so
 * results that depend on it are awaited.
 */
#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/audio/mixer_audio.h"
#include "engine/engine_fixture.h"
#include "engine/files/whole_file.h"
#include "support/eventually.h"

namespace engine {
namespace {

using support::eventually;
using testing::ElementsAre;
using testing::HasSubstr;

class Sound : public EngineFixture {
protected:
    Sound() {
        // A WAV file of 1024 loud samples: 16 bits, mono, 44100 a second.
        constexpr char kHeader[] =
            "RIFF\x24\x08\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0data\0\x08\0\0";
        // The header contains zero bytes, so its length is given, less the closing zero of the
        // literal. 1024 samples of two bytes make the 2048 bytes after it.
        writeAsset("beep.wav", std::string(kHeader, sizeof kHeader - 1) + std::string(2048, '\x40'));
    }

    static void useDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    static std::unique_ptr<Mixer> openMixer() {
        useDriver("dummy");
        return Mixer::open();
    }

    const std::string beep_ = folder() / "beep.wav";
};

TEST_F(Sound, NoEffectIsDroppedAndAnOldIdNeverStopsANewEffect) {
    constexpr EffectId kCount = 100;
    const auto mixer = openMixer();
    mixer->playEffect(1, beep_, false);
    // Effect 1 must have ended by itself, so that its id is an old one when it is stopped below.
    ASSERT_TRUE(eventually([&] { return !mixer->isPlaying(1); }));

    // These loop, so none of them can end by itself before the check.
    for (EffectId id = 2; id <= kCount; ++id) mixer->playEffect(id, beep_, true);
    // 1 has ended and 0 was never played; only 3 belongs to a running effect.
    mixer->stopEffect(1);
    mixer->stopEffect(0);
    mixer->stopEffect(3);
    mixer->purge();
    for (EffectId id = 2; id <= kCount; ++id) EXPECT_EQ(mixer->isPlaying(id), id != 3) << id;

    mixer->stopAllEffects();
    EXPECT_FALSE(mixer->isPlaying(kCount));
}

TEST_F(Sound, AMalformedFileWarnsOnce) {
    writeAsset("bad.mp3", "no sound at all");
    const auto mixer = openMixer();
    for (int round = 0; round < 2; ++round) {
        mixer->playEffect(1, folder() / "bad.mp3", false);
        // Purging between the rounds must not bring the warning back.
        mixer->purge();
    }
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("bad.mp3")));
    // Music gives its own warning for the same file, again only once.
    for (int round = 0; round < 2; ++round) mixer->playMusic(folder() / "bad.mp3");
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("bad.mp3")));
}

TEST_F(Sound, MusicReachesTheDeviceAtTheVolumeSetBeforeIt) {
    const std::string output = folder() / "device.raw";
    useDriver("disk");
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    // The added zero gives max something to look at while the file is missing or empty.
    const auto loudestByte = [&] { return std::ranges::max(readWholeFile(output).value_or("") + '\0'); };

    MixerAudio audio;
    audio.setMusicVolume(0.5f);
    audio.playMusic("beep.wav");
    ASSERT_TRUE(eventually([&] { return loudestByte() > 0; }));
    // A sample is 0x4040, and half of that is 0x2020, so no byte may exceed 0x20.
    EXPECT_EQ(loudestByte(), '\x20');
}

TEST_F(Sound, WithoutADeviceOnlyAMissingFileIsReportedAndOnlyOnce) {
    useDriver("absent");
    {
        MixerAudio audio;
        audio.playMusic("beep.wav");
        // Without a device, effects still get ids that differ.
        EXPECT_NE(audio.playEffect("beep.wav", false), audio.playEffect("beep.wav", true));
        EXPECT_EQ(audio.playEffect("gone.mp3", false), 0u);
        audio.playMusic("gone.mp3");
    }
    // Checked after the audio is gone, so a warning from closing it would show too.
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("gone.mp3")));
}

}  // namespace
}  // namespace engine
