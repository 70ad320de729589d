/*
 * Blends the playing clips into one pose, a weighted average over states that each hold a clip's
 * clock and fade weight. Play replaces the states and poses at once, while a fade only adds a
 * state and leaves posing to the next Advance. LateUpdate drives Advance, which moves clocks and
 * weights, poses through Sample and then drops ended states.
 */
#include "engine/render/Animation.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    for (auto& c : mClips)
        if (c->name == clip->name) {
            // The new clip takes the old one's slot, so a replaced first clip stays the default. A
            // state already playing shares ownership of the old clip and keeps using it.
            c = std::move(clip);
            return;
        }
    mClips.push_back(std::move(clip));
}

std::shared_ptr<const AnimationClip> Animation::GetClip(std::string_view name) const {
    for (const auto& c : mClips)
        if (c->name == name) return c;
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    auto clip = GetClip(name);
    if (!clip) return false;
    mStates.clear();
    mStates.push_back({clip, 0.0f, 1.0f, 1.0f, 0.0f});
    Sample();
    return true;
}

bool Animation::Play() { return !mClips.empty() && Play(mClips.front()->name); }

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    auto clip = GetClip(name);
    if (!clip) return false;
    if (fadeLength <= 0.0f || mStates.empty()) return Play(name);
    // Weight per second over the full range: a fadeLength of 0.5 gives 2, so a clip at weight 0.4
    // is gone after 0.2 seconds.
    float rate = 1.0f / fadeLength;
    for (auto& s : mStates) {
        s.target = 0.0f;
        s.fadeSpeed = rate;
    }
    // A clip that is already playing starts again from time 0 and weight 0 instead of running in
    // two states.
    std::erase_if(mStates, [&](const State& s) { return s.clip == clip; });
    mStates.push_back({clip, 0.0f, 0.0f, 1.0f, rate});
    return true;
}

void Animation::Stop() { mStates.clear(); }

bool Animation::IsPlaying() const { return !mStates.empty(); }

bool Animation::IsPlaying(std::string_view name) const {
    // A clip fading out has target 0 and does not count as playing, though Time still reports its
    // clock.
    return std::any_of(mStates.begin(), mStates.end(), [&](const State& s) { return s.clip->name == name && s.target > 0.0f; });
}

float Animation::Time(std::string_view name) const {
    for (const auto& s : mStates)
        if (s.clip->name == name) return s.time;
    return 0.0f;
}

void Animation::Start() {
    if (playAutomatically && mStates.empty()) Play();
}

void Animation::LateUpdate() {
    Runtime* rt = Runtime::Current();
    Advance(rt ? rt->DeltaTime() : 0.0f);
}

void Animation::Advance(float dt) {
    if (mStates.empty()) return;
    for (auto& s : mStates) {
        s.time += dt * speed;
        // Fades use the unscaled dt, so speed changes the clip clocks but not the fade length; min
        // and max stop the weight at its target.
        if (s.weight < s.target) s.weight = std::min(s.target, s.weight + s.fadeSpeed * dt);
        else if (s.weight > s.target) s.weight = std::max(s.target, s.weight - s.fadeSpeed * dt);
    }
    // Posing comes before the removal so that a finished one-shot clip still leaves its end pose
    // on the transforms.
    Sample();
    // Faded-out clips and finished one-shot clips leave.
    std::erase_if(mStates, [](const State& s) {
        bool fadedOut = s.target <= 0.0f && s.weight <= 0.0f;
        bool done = s.clip->wrapMode == AnimationClip::WrapMode::Once && s.time >= s.clip->length;
        return fadedOut || done;
    });
}

void Animation::Sample() {
    struct Blend {
        Vector3 sum;
        // Starts at zero rather than identity because it is a running sum; the first rotation then
        // has dot product 0 and is added unflipped.
        Quaternion rot{0, 0, 0, 0};
        float weight = 0.0f;
    };
    std::map<std::pair<Transform*, AnimationClip::Property>, Blend> blends;
    float total = 0.0f;
    for (const auto& s : mStates) total += s.weight;
    if (total <= 0.0f) return;
    for (const auto& s : mStates) {
        if (s.weight <= 0.0f) continue;
        // Shares add up to 1 even when the raw weights do not: weights 0.5 and 1.0 become 1/3 and
        // 2/3.
        float w = s.weight / total;
        float t = s.clip->WrapTime(s.time);
        for (const auto& curve : s.clip->curves) {
            Transform* target = curve.path.empty() ? transform() : transform()->Find(curve.path);
            if (!target) continue;
            Blend& b = blends[{target, curve.property}];
            if (curve.property == AnimationClip::Property::Rotation) {
                Quaternion q = AnimationClip::SampleRotation(curve, t);
                // Keep every rotation in one hemisphere so the weighted sum turns the short way.
                if (Quaternion::Dot(q, b.rot) < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
                b.rot = {b.rot.x + q.x * w, b.rot.y + q.y * w, b.rot.z + q.z * w, b.rot.w + q.w * w};
            } else {
                b.sum += AnimationClip::SampleVector(curve, t) * w;
            }
            b.weight += w;
        }
    }
    for (auto& [key, b] : blends) {
        auto [target, property] = key;
        // A curve that only some clips have is blended towards the current pose for the rest.
        float rest = 1.0f - b.weight;
        // With one clip at share 0.25 moving x to 4 and a current x of 2, the result is 0.25 * 4 +
        // 2 * 0.75 = 2.5.
        switch (property) {
            case AnimationClip::Property::Position:
                target->SetLocalPosition(b.sum + target->LocalPosition() * rest);
                break;
            case AnimationClip::Property::Scale:
                target->SetLocalScale(b.sum + target->LocalScale() * rest);
                break;
            case AnimationClip::Property::Rotation: {
                Quaternion cur = target->LocalRotation();
                if (Quaternion::Dot(cur, b.rot) < 0.0f) cur = {-cur.x, -cur.y, -cur.z, -cur.w};
                Quaternion q{b.rot.x + cur.x * rest, b.rot.y + cur.y * rest, b.rot.z + cur.z * rest, b.rot.w + cur.w * rest};
                // A weighted sum of unit quaternions is usually shorter than 1, so it is
                // normalized; one too short to give a direction leaves the rotation as it was.
                float n = std::sqrt(Quaternion::Dot(q, q));
                if (n > 1e-6f) target->SetLocalRotation({q.x / n, q.y / n, q.z / n, q.w / n});
                break;
            }
        }
    }
}

}  // namespace engine
