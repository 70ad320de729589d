#pragma once

#include <memory>
#include <string>

namespace engine {
class Transform;
}

/// The race's sounds. The audio system lives in the application shell above the race, so the shell
/// installs its own; this base is silent.
class RaceAudio {
public:
    /// A sound a racer keeps (its engine and drift sounds).
    class Sound {
    public:
        virtual ~Sound() = default;
        virtual void Play() = 0;
        virtual void Stop() = 0;
        virtual void SetPitch(float pitch) = 0;
        virtual void SetLoop(bool loop) = 0;
    };

    virtual ~RaceAudio() = default;

    /// The installed audio (this silent base until another is installed).
    static RaceAudio& Current();
    /// Install an audio; none puts the silent base back.
    static void Install(std::unique_ptr<RaceAudio> audio);

    /// Play the game sound of that name once.
    virtual void PlayGameSound(const std::string& name);
    /// A game sound that is not yet playing; loop or once, removed by itself once it has ended.
    virtual std::shared_ptr<Sound> CreateGameSound(const std::string& name, bool loop);
    /// Play the first sound source on the node or below it once, as a game sound.
    virtual void PlaySoundInChildren(engine::Transform* node);
    /// Play every sound source on the node and below it once, as game sounds.
    virtual void PlaySoundsInChildren(engine::Transform* node);
};
