#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Texture;

/// Plays a local video file into a texture. The desktop has no video decoder: any readable file plays as a
/// placeholder card in a colour of its own with a bar moving along the playback. A file whose first line is
/// "KVID1 length=<s> title=<text>" gives the length and the title; any other file plays for the default
/// length. Preparing a readable, non-empty file completes one frame later; any other source never
/// prepares (logged once per source).
class VideoPlayer : public Component {
public:
    /// Card size in pixels (16:9).
    static constexpr int32_t WIDTH = 320;
    static constexpr int32_t HEIGHT = 180;

    /// The length of a file that names none, in seconds (10 until set).
    static float DefaultLength();
    static void SetDefaultLength(float seconds);

    /// The source: a file path or a "file://" address.
    const std::string& Url() const { return mUrl; }
    void SetUrl(std::string url);
    bool IsLooping() const { return mLooping; }
    void SetLooping(bool looping) { mLooping = looping; }
    /// Turn an audio track on or off; the card has no sound, so nothing changes.
    void EnableAudioTrack(uint16_t track, bool enabled);

    /// Read the source; IsPrepared turns true a frame later when it could be read.
    void Prepare();
    bool IsPrepared() const { return mPrepared; }
    /// Start playing (preparing first when needed).
    void Play();
    /// Stop and go back to the start; a new Play prepares again.
    void Stop();
    bool IsPlaying() const { return mPlaying; }
    /// The video's length in seconds (0 before it is prepared).
    double Length() const { return mPrepared ? mLength : 0.0; }
    /// Seconds played since the start (or the last loop).
    double Time() const { return mTime; }
    /// The title its first line names (empty for none).
    const std::string& Title() const { return mTitle; }
    /// The picture; exists once prepared.
    const std::shared_ptr<Texture>& GetTexture() const { return mTexture; }

protected:
    void Update() override;

private:
    /// The file path of the source; empty for an address that is not a local file.
    std::string FilePath() const;
    bool ReadSource();
    void Draw();

    std::string mUrl;
    bool mLooping = false;
    bool mPreparing = false;
    uint64_t mPrepareFrame = 0;
    bool mPrepared = false;
    bool mPlayOnPrepared = false;
    bool mPlaying = false;
    bool mLoggedFailure = false;
    double mLength = 0.0;
    double mTime = 0.0;
    std::string mTitle;
    std::shared_ptr<Texture> mTexture;
    int32_t mDrawnBar = -1;
};

}  // namespace engine
