/*
 * Builds small WAV images in memory byte by byte, decodes them and compares the samples, channel
 * count and frequency with values worked out by hand. The helpers append to one growing buffer, so
 * the order of their calls is the layout of the file. Damaged and truncated input is built the
 * same way, while Ogg Vorbis comes from a file on disk through AudioClip. The last test runs with
 * a live Runtime: it loads a clip by resource path, then fills an audio source from text fields.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"

namespace {

using engine::AudioDecoder;

// Low byte first, as RIFF demands, whatever the host's byte order: 1000 (0x3E8) becomes E8 03 00
// 00.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
// Reads exactly four characters, so shorter tags need padding, as in "fmt " with its trailing
// space.
void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

std::vector<uint8_t> Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                         const std::vector<uint8_t>& data, bool extraChunk = false) {
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    // The RIFF size stays 0 and the tests still expect these images to decode, so the decoder must
    // not depend on it.
    Put32(b, 0);
    PutTag(b, "WAVE");
    if (extraChunk) {
        PutTag(b, "LIST");
        // The size counts three payload bytes; the fourth is padding. A reader that skipped only
        // three would look for "fmt " one byte too early.
        Put32(b, 3);
        b.insert(b.end(), {1, 2, 3, 0});  // odd size, padded
    }
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, format);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * channels * bits / 8);
    Put16(b, static_cast<uint16_t>(channels * bits / 8));
    Put16(b, bits);
    PutTag(b, "data");
    Put32(b, static_cast<uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

TEST(AudioDecoderTest, ReadsEveryWavSampleFormat) {
    // 16-bit mono 1000, -1000 behind an unknown chunk of odd size.
    auto pcm = AudioDecoder::DecodeWav(Wav(1, 1, 22050, 16, {0xE8, 0x03, 0x18, 0xFC}, true));
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->frequency, 22050);
    EXPECT_EQ(pcm->channels, 1);
    EXPECT_EQ(pcm->samples, (std::vector<int16_t>{1000, -1000}));

    // 8-bit WAV samples are unsigned around 128, so each becomes (v - 128) * 256: 0 gives -32768
    // and 255 gives 127 * 256 = 32512.
    auto u8 = AudioDecoder::DecodeWav(Wav(1, 1, 8000, 8, {0, 128, 255}));
    ASSERT_TRUE(u8);
    EXPECT_EQ(u8->samples, (std::vector<int16_t>{-32768, 0, 32512}));

    // The three bytes are 0x400000, low byte first; keeping the top 16 bits leaves 0x4000.
    auto s24 = AudioDecoder::DecodeWav(Wav(1, 1, 8000, 24, {0x00, 0x00, 0x40}));
    ASSERT_TRUE(s24);
    EXPECT_EQ(s24->samples, (std::vector<int16_t>{0x4000}));

    std::vector<uint8_t> floats(8);
    float half = 0.5f, over = 2.0f;
    std::memcpy(floats.data(), &half, 4);
    std::memcpy(floats.data() + 4, &over, 4);
    auto f32 = AudioDecoder::DecodeWav(Wav(3, 2, 44100, 32, floats));
    ASSERT_TRUE(f32);
    EXPECT_EQ(f32->channels, 2);
    EXPECT_EQ(f32->samples, (std::vector<int16_t>{16384, 32767}));  // clipped, not wrapped
}

TEST(AudioDecoderTest, RefusesWhatItCannotRead) {
    EXPECT_FALSE(AudioDecoder::DecodeWav({}));
    // A well-formed RIFF header is not enough: the form type has to be WAVE.
    EXPECT_FALSE(AudioDecoder::DecodeWav({'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}));
    EXPECT_FALSE(AudioDecoder::DecodeWav(Wav(2, 1, 22050, 4, {1, 2})));  // ADPCM
    EXPECT_FALSE(AudioDecoder::DecodeWav(Wav(1, 0, 22050, 16, {1, 2})));
    EXPECT_FALSE(AudioDecoder::DecodeOgg({'O', 'g', 'g', 'S', 1, 2, 3}));

    // A data chunk that claims more than the file holds keeps the whole samples that are there.
    auto bytes = Wav(1, 1, 22050, 16, {1, 0, 2, 0, 3});
    // The five data bytes come last and the four-byte size sits before them, so size() - 9 is the
    // low byte of that size. It turns 5 into 255; the odd fifth byte is half a sample and is
    // dropped.
    bytes[bytes.size() - 9] = 0xFF;
    auto pcm = AudioDecoder::DecodeWav(bytes);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->samples, (std::vector<int16_t>{1, 2}));
}

TEST(AudioDecoderTest, FoldsManyChannelsToMono) {
    // One frame of four channels: (4 + 8 + 12 + 16) / 4 = 10.
    auto pcm = AudioDecoder::DecodeWav(Wav(1, 4, 8000, 16, {4, 0, 8, 0, 12, 0, 16, 0}));
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->channels, 1);
    EXPECT_EQ(pcm->samples, (std::vector<int16_t>{10}));
}

TEST(AudioDecoderTest, DecodesOggVorbisFile) {
    auto clip = engine::AudioClip::LoadFile(KIVO_TEST_DATA_DIR "/engine/audio/tone.ogg");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "tone");
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_NEAR(clip->Length(), 0.25f, 0.01f);
    int16_t peak = 0;
    for (int16_t s : clip->Data()) peak = std::max<int16_t>(peak, s);
    // Half of full scale is about 16384; the lower bound leaves room for lossy coding.
    EXPECT_GT(peak, 12000);  // a half-volume sine
}

TEST(AudioDecoderTest, LoadsClipsByResourcePath) {
    EXPECT_FALSE(engine::AudioClip::LoadResource("Audio/NoSuchClip"));
    EXPECT_FALSE(engine::AudioClip::LoadResource("../outside"));
}

}  // namespace

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"

namespace {

TEST(AudioResourcesTest, ClipsLoadOnceAndSourcesComeFromText) {
    engine::Runtime runtime;
    auto click = engine::AudioClip::LoadResource("Audio/UI/Click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click, engine::Resources::Load<engine::AudioClip>("Audio/UI/Click"));  // cached
    EXPECT_EQ(click->ResourcePath(), "Audio/UI/Click");

    const engine::ComponentType* type = engine::ComponentRegistry::Instance().Find("AudioSource");
    ASSERT_NE(type, nullptr);
    // The cast is unchecked and holds only because the type was looked up as "AudioSource".
    auto* source = static_cast<engine::AudioSource*>(type->AddTo(engine::GameObject::Create("Sfx")));
    // SetFieldText converts the text to the field's own type, here a resource path to a loaded
    // clip, and returns whether it was accepted.
    EXPECT_TRUE(type->SetFieldText(source, "clip", "Audio/UI/Click"));
    EXPECT_TRUE(type->SetFieldText(source, "loop", "true"));
    EXPECT_TRUE(type->SetFieldText(source, "rolloffMode", "Linear"));
    EXPECT_TRUE(type->SetFieldText(source, "volume", "0.5"));
    EXPECT_EQ(source->Clip(), click);
    EXPECT_EQ(source->ClipResource(), "Audio/UI/Click");
    EXPECT_TRUE(source->Loop());
    EXPECT_EQ(source->RolloffMode(), engine::AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_NE(engine::ComponentRegistry::Instance().Find("AudioListener"), nullptr);
}

}  // namespace
