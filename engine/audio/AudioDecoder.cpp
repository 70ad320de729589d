/*
 * Recognises a sound file by its first bytes and turns it into interleaved 16-bit samples. WAV is
 * parsed here chunk by chunk and converted sample by sample, while Ogg Vorbis goes to stb_vorbis.
 * Both paths end in FoldChannels, so callers get one or two channels. Input that cannot be used
 * gives an empty optional, and nothing is logged.
 */
#include "engine/audio/AudioDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

// The decoder itself comes with the stb library the engine links.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {
namespace {

// The top byte is widened to unsigned first, because shifting a value of 128 or more by 24 would
// not fit a signed int.
uint32_t ReadU32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Full scale is 32767 on both sides: 1.0 gives 32767, -1.0 gives -32767 and 0.5 rounds to 16384.
// Clamping comes first, so louder input clips instead of wrapping round.
int16_t FromFloat(double v) {
    v = std::clamp(v, -1.0, 1.0);
    return static_cast<int16_t>(std::lround(v * 32767.0));
}

// More than two channels are folded to mono: the game plays mono and stereo only.
void FoldChannels(AudioDecoder::Pcm& pcm) {
    if (pcm.channels <= 2) return;
    const size_t frames = pcm.samples.size() / pcm.channels;
    std::vector<int16_t> mono(frames);
    for (size_t f = 0; f < frames; ++f) {
        int32_t sum = 0;
        for (int c = 0; c < pcm.channels; ++c) sum += pcm.samples[f * pcm.channels + c];
        // The average cannot leave the 16-bit range, and the 32-bit sum has ample room for the
        // channel counts met here.
        mono[f] = static_cast<int16_t>(sum / pcm.channels);
    }
    pcm.samples = std::move(mono);
    pcm.channels = 1;
}

}  // namespace

std::optional<AudioDecoder::Pcm> AudioDecoder::DecodeWav(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t pos = 12;
    // Walks the chunks in whatever order they come; the format is checked only after the loop, so
    // "data" may precede "fmt ". Unknown chunks are skipped.
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        size_t size = ReadU32(chunk + 4);
        size_t body = pos + 8;
        size_t avail = bytes.size() - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || avail < 16) return std::nullopt;
            format = ReadU16(chunk + 8);
            channels = ReadU16(chunk + 10);
            rate = ReadU32(chunk + 12);
            bits = ReadU16(chunk + 22);
            // 0xFFFE marks the extensible header, whose real format code is in the first two bytes
            // of the subformat field, 24 bytes into the chunk body.
            if (format == 0xFFFE && size >= 40 && avail >= 40) format = ReadU16(chunk + 32);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = std::min(size, avail);  // a truncated file keeps what it has
        }
        if (size > avail) break;
        // RIFF pads chunks to an even length, so a body of 5 bytes is followed by one filler byte
        // and the next chunk starts 6 bytes on.
        pos = body + size + (size & 1);
    }
    if (!data || channels == 0 || channels > 8 || rate == 0 || rate > 384000) return std::nullopt;
    const bool isFloat = format == 3;
    if (!(format == 1 || isFloat)) return std::nullopt;
    if (isFloat ? (bits != 32 && bits != 64) : (bits != 8 && bits != 16 && bits != 24 && bits != 32)) return std::nullopt;

    const size_t width = bits / 8;
    // Rounds down to whole frames: 11 bytes of 16-bit stereo hold 5 samples, of which 4 are kept.
    const size_t count = dataSize / width / channels * channels;
    Pcm pcm;
    pcm.channels = channels;
    pcm.frequency = static_cast<int>(rate);
    pcm.samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = data + i * width;
        int16_t v = 0;
        if (isFloat && bits == 32) {
            float f;
            std::memcpy(&f, s, 4);
            v = FromFloat(std::isfinite(f) ? f : 0.0);
        } else if (isFloat) {
            double d;
            std::memcpy(&d, s, 8);
            v = FromFloat(std::isfinite(d) ? d : 0.0);
        } else if (bits == 8) {
            // 8-bit WAV is unsigned with silence at 128: 128 becomes 0, 0 becomes -32768 and 255
            // becomes 32512.
            v = static_cast<int16_t>((static_cast<int>(s[0]) - 128) << 8);
        } else {
            // Little-endian signed: the two most significant bytes are the 16-bit sample.
            v = static_cast<int16_t>(ReadU16(s + width - 2));
        }
        pcm.samples[i] = v;
    }
    FoldChannels(pcm);
    return pcm;
}

std::optional<AudioDecoder::Pcm> AudioDecoder::DecodeOgg(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 4 || std::memcmp(bytes.data(), "OggS", 4) != 0) return std::nullopt;
    int channels = 0, rate = 0;
    short* out = nullptr;
    int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &out);
    if (frames < 0 || !out || channels <= 0 || rate <= 0) {
        std::free(out);
        return std::nullopt;
    }
    Pcm pcm;
    pcm.channels = channels;
    pcm.frequency = rate;
    // The decoder counts frames per channel, so the number of samples is frames times channels.
    // Its buffer comes from malloc and is copied before being freed.
    pcm.samples.assign(out, out + static_cast<size_t>(frames) * channels);
    std::free(out);
    FoldChannels(pcm);
    return pcm;
}

std::optional<AudioDecoder::Pcm> AudioDecoder::Decode(const std::vector<uint8_t>& bytes) {
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return DecodeOgg(bytes);
    return DecodeWav(bytes);
}

}  // namespace engine
