#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AnimationClip.h"

namespace engine {

/// Plays key-framed clips on the object's transforms; CrossFade blends from the playing clips to
/// another over a time. Runs on scaled time, after Update.
class Animation : public Component {
public:
    /// Add (or replace by name) a clip; the first one added is the default clip.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    std::shared_ptr<const AnimationClip> GetClip(std::string_view name) const;
    /// Play a clip from its start at full weight, stopping the others; false when there is no such clip.
    bool Play(std::string_view name);
    /// Play the default clip.
    bool Play();
    /// Fade the clip in (from its start) and every other playing clip out over fadeLength seconds.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    /// Stop every clip (the transforms keep their pose).
    void Stop();
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    /// Elapsed time of a playing clip (0 when it is not playing).
    float Time(std::string_view name) const;

    /// Play the default clip when the component starts.
    bool playAutomatically = true;
    /// Multiplies the clip time of every clip.
    float speed = 1.0f;

    /// Advance by dt seconds and pose the transforms (the frame calls this from LateUpdate).
    void Advance(float dt);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    struct State {
        std::shared_ptr<const AnimationClip> clip;
        float time = 0.0f;
        float weight = 1.0f;
        float target = 1.0f;
        float fadeSpeed = 0.0f;  // weight per second
    };
    void Sample();

    std::vector<std::shared_ptr<const AnimationClip>> mClips;
    std::vector<State> mStates;
};

}  // namespace engine
