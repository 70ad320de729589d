#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Decodes sound files into interleaved 16-bit samples of one or two channels.
class AudioDecoder {
public:
    struct Pcm {
        std::vector<int16_t> samples;
        int channels = 1;
        int frequency = 0;
    };

    /// RIFF WAVE with integer PCM (8, 16, 24, 32 bits) or float (32, 64 bits); none when malformed.
    static std::optional<Pcm> DecodeWav(const std::vector<uint8_t>& bytes);
    /// Ogg Vorbis; none when malformed.
    static std::optional<Pcm> DecodeOgg(const std::vector<uint8_t>& bytes);
    /// WAV or Ogg by the file's magic bytes.
    static std::optional<Pcm> Decode(const std::vector<uint8_t>& bytes);
};

}  // namespace engine
