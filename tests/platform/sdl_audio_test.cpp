// SdlAudio on SDL's dummy sound driver (no sound device needed): clips load once, voices play,
// loop and stop; a missing clip is a warning, not a failure.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "core/log.h"
#include "platform/sdl/sdl_audio.h"

namespace Packs {
namespace {

namespace fs = std::filesystem;

// Writes a 44-byte header for 16-bit mono PCM at 22050 samples a second, then zero samples, so
// 22050 samples last one second. The numbers go out in the machine's own byte order, which must be
// little-endian as WAV requires.
void WriteSilentWav(const fs::path& path, int samples) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = static_cast<std::uint32_t>(samples) * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes: 36 of header plus 44100 of data gives 44136 for
    // the clip below.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(22050);
    u32(22050 * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (int i = 0; i < samples; ++i) u16(0);
}

TEST(SdlAudioDummy, PlaysLoopsAndStopsVoicesAndReportsMissingClipsOnce) {
    // Has to come before the audio device is opened, since SDL picks its driver then.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path dir = fs::temp_directory_path() / ("pipework_audio_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    WriteSilentWav(dir / "click.wav", 22050);
    {
        // The inner scope destroys the audio object before the clip is deleted and SDL shuts down.
        SdlAudio audio;
        ASSERT_TRUE(audio.Available());
        const int loop = audio.Play((dir / "click.wav").string(), 0.5f, true);
        const int once = audio.Play((dir / "click.wav").string(), 1.0f, false);
        EXPECT_GT(loop, 0);
        EXPECT_GT(once, loop);
        EXPECT_TRUE(audio.IsPlaying(loop));
        audio.SetVolume(loop, 0.2f);
        audio.Stop(loop);
        EXPECT_FALSE(audio.IsPlaying(loop));
        EXPECT_TRUE(audio.IsPlaying(once));

        // Capturing starts only now, so the single warning counted comes from the two failed
        // plays.
        LogCapture capture;
        EXPECT_EQ(audio.Play((dir / "missing.wav").string(), 1, false), -1);
        EXPECT_EQ(audio.Play((dir / "missing.wav").string(), 1, false), -1);
        EXPECT_EQ(capture.Texts(LogLevel::Warning).size(), 1u);
        EXPECT_FALSE(audio.IsPlaying(12345));
    }
    fs::remove_all(dir);
    SDL_Quit();
}

}  // namespace
}  // namespace Packs
