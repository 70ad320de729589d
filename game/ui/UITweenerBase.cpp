/*
 * Runs a tween as a factor between 0 and 1 that moves by a signed speed each frame; a negative
 * speed plays backwards. Update and FirstUpdate both go through Atom_Update, which waits out the
 * delay, moves the factor, applies the style and calls Sample. Sample eases the factor, passes it
 * through the curve and hands it to the derived OnUpdate. A derived Begin relies on an order:
 * Prepare resets the run, then from and to are set, then EndBegin.
 */
#include "ui/UITweenerBase.h"

#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace {
// Single-precision constants of the easings.
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kPi = 3.1415927f;

// Four parabolas that meet near 1 at the seams, with low points of 0.75, 0.9375 and 0.984375 after
// the first; 0.5 gives 0.765625.
float BounceLogic(float v) {
    if (v < 0.363636f) return 7.5625f * v * v;
    if (v < 0.727272f) {
        v -= 0.545454f;
        return 7.5625f * v * v + 0.75f;
    }
    if (v < 0.90909f) {
        v -= 0.818181f;
        return 7.5625f * v * v + 0.9375f;
    }
    v -= 0.9545454f;
    return 7.5625f * v * v + 0.984375f;
}

// Dips below 0 before it rises: 0.5 gives about -0.088.
float EaseBackInLogic(float a) { return a * a * (2.70158f * a - 1.70158f); }

float EaseBackOutLogic(float a) {
    float b = a - 1.0f;
    return b * b * (2.70158f * b + 1.70158f) + 1.0f;
}

float EaseElasticInLogic(float a) {
    // The ends are returned as they are, because the formula gives about 0.38 at 1.
    if (a == 0.0f || a == 1.0f) return a;
    return std::pow(2.0f, 10.0f * (a - 1.0f)) * std::sin((a - 1.0f - 0.025f) * (-kHalfPi) / 0.1f);
}

float EaseElasticOutLogic(float a) {
    if (a == 0.0f || a == 1.0f) return a;
    return std::pow(2.0f, -10.0f * a) * std::sin((a - 0.025f) * kHalfPi / 0.1f) + 1.0f;
}
}  // namespace

UITweenerBase* UITweenerBase::current = nullptr;

engine::AnimationCurve UITweenerBase::DefaultCurve() {
    return engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}});
}

float UITweenerBase::amountPerDelta() {
    // A changed duration replaces the size of the speed but keeps its sign: 0.5 seconds gives 2 or
    // -2, and 0 or less gives 1000 or -1000.
    if (mDuration != duration) {
        mDuration = duration;
        float speed = std::fabs(duration > 0.0f ? 1.0f / duration : 1000.0f);
        mAmountPerDelta = speed * (mAmountPerDelta >= 0.0f ? 1.0f : -1.0f);
    }
    return mAmountPerDelta;
}

void UITweenerBase::tweenFactor(float factor) { mFactor = engine::Mathf::Clamp01(factor); }

Tween::Direction UITweenerBase::direction() {
    return amountPerDelta() < 0.0f ? Tween::Direction::Reverse : Tween::Direction::Forward;
}

void UITweenerBase::Play(bool forward) {
    float speed = std::fabs(amountPerDelta());
    mAmountPerDelta = forward ? speed : -speed;
    SetEnabled(true);
    // Comes after enabling, because a run without length can end in this very step and switch the
    // tween off again.
    FirstUpdate();
}

void UITweenerBase::Toggle() {
    // At factor 0 the speed is made positive, since going backwards there would leave 0..1 at
    // once.
    mAmountPerDelta = mFactor > 0.0f ? -amountPerDelta() : std::fabs(amountPerDelta());
    SetEnabled(true);
}

void UITweenerBase::ResetToBeginning() {
    mStarted = false;
    mFactor = amountPerDelta() < 0.0f ? 1.0f : 0.0f;
    Sample(mFactor, false);
}

void UITweenerBase::ResetToBeginning(bool forward) {
    mStarted = false;
    mFactor = forward ? 0.0f : 1.0f;
    Sample(mFactor, false);
}

void UITweenerBase::FirstUpdate() { Atom_Update(Clock(), 0.0f); }

float UITweenerBase::Clock() const {
    return ignoreTimeScale ? engine::Time::UnscaledTime() : engine::Time::ScaledTime();
}

void UITweenerBase::Start() {
    ChildInit();
    FirstUpdate();
}

void UITweenerBase::Update() {
    float delta = ignoreTimeScale ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    Atom_Update(Clock(), delta);
}

// The next step then takes a new start time, so the delay is waited out again.
void UITweenerBase::OnDisable() { mStarted = false; }

void UITweenerBase::Atom_Update(float time, float delta) {
    if (!mStarted) {
        mStarted = true;
        mStartTime = time + delay;
    }
    if (time < mStartTime) return;

    mFactor += amountPerDelta() * delta;

    switch (style) {
        case Style::Loop:
            // 1.03 continues at 0.03, so the overshoot of a frame is not lost.
            if (mFactor > 1.0f) mFactor -= std::floor(mFactor);
            break;
        case Style::PingPong:
            if (mFactor > 1.0f) {
                // Reflects the overshoot: 1.03 becomes 0.97 and the speed turns negative.
                mFactor = 1.0f - (mFactor - std::floor(mFactor));
                mAmountPerDelta = -mAmountPerDelta;
            } else if (mFactor < 0.0f) {
                mFactor = -mFactor;
                mFactor -= std::floor(mFactor);
                mAmountPerDelta = -mAmountPerDelta;
            }
            break;
        case Style::Once:
        default:
            // A run without length ends at once on the end of its direction, so it never hangs half-way.
            if (duration <= 0.0f) mFactor = mAmountPerDelta > 0.0f ? 1.0f : 0.0f;
            // With a positive duration, exactly 0 or 1 is not yet the end, so a step without frame
            // time there only samples.
            if (duration <= 0.0f || mFactor > 1.0f || mFactor < 0.0f) {
                mFactor = engine::Mathf::Clamp01(mFactor);
                Sample(mFactor, true);
                // Switched off before the event is sent, so a listener can start the tween again
                // with Play.
                if ((mFactor == 1.0f && mAmountPerDelta > 0.0f) || (mFactor == 0.0f && mAmountPerDelta < 0.0f))
                    SetEnabled(false);
                // One finish event is delivered at a time; a tween that ends inside a listener
                // sends none of its own.
                if (current == nullptr) {
                    current = this;
                    mOnFinish.Invoke(this);
                    current = nullptr;
                }
                return;
            }
            break;
    }
    Sample(mFactor, false);
}

float UITweenerBase::Ease(Method method, bool steeperCurves, float a) {
    switch (method) {
        case Method::Linear:
            return a;
        case Method::EaseIn: {
            float s = 1.0f - std::sin((1.0f - a) * kHalfPi);
            return steeperCurves ? s * s : s;
        }
        case Method::EaseOut: {
            float s = std::sin(a * kHalfPi);
            return steeperCurves ? 1.0f - (1.0f - s) * (1.0f - s) : s;
        }
        case Method::EaseInOut: {
            float s = a - std::sin(a * kTwoPi) / kTwoPi;
            // At a = 0.25 the plain form gives about 0.091 and the steeper one about 0.017.
            if (!steeperCurves) return s;
            float c = 2.0f * s - 1.0f;
            float d = 1.0f - std::fabs(c);
            float sign = c >= 0.0f ? 1.0f : -1.0f;
            return sign * (1.0f - d * d) * 0.5f + 0.5f;
        }
        case Method::BounceIn:
            // BounceLogic bounces near 1, so this one bounces at the end and BounceOut, its
            // mirror, at the start.
            return BounceLogic(a);
        case Method::BounceOut:
            return 1.0f - BounceLogic(1.0f - a);
        case Method::BackIn:
            return EaseBackInLogic(a);
        case Method::BackOut:
            return EaseBackOutLogic(a);
        case Method::ElasticIn:
            return EaseElasticInLogic(a);
        case Method::ElasticOut:
            return EaseElasticOutLogic(a);
        case Method::SineIn:
            return 1.0f - std::cos(a * kPi * 0.5f);
        case Method::SineOut:
            return std::sin(a * kPi * 0.5f);
    }
    return a;
}

void UITweenerBase::Sample(float factor, bool isFinished) {
    // Only the input is clamped; back and elastic results may leave 0..1 before the curve. A curve
    // without keys is skipped.
    float value = Ease(method, steeperCurves, engine::Mathf::Clamp01(factor));
    if (!withoutCurve && animationCurve.Length() > 0) value = animationCurve.Evaluate(value);
    OnUpdate(value, isFinished);
}

void UITweenerBase::AddOnFinished(const FinishCallback& callback) {
    mOnFinish.RemoveListener(callback);
    mOnFinish.AddListener(callback);
}

void UITweenerBase::RemoveOnFinished(const FinishCallback& callback) { mOnFinish.RemoveListener(callback); }

void UITweenerBase::Prepare(float newDuration) {
    mStarted = false;
    duration = newDuration;
    mFactor = 0.0f;
    // Must follow the new duration, from which the speed is derived; the absolute value makes the
    // run go forward.
    mAmountPerDelta = std::fabs(amountPerDelta());
    style = Style::Once;
    withoutCurve = false;
    animationCurve = DefaultCurve();
    SetEnabled(true);
    if (duration <= 0.0f) {
        Sample(1.0f, true);
        SetEnabled(false);
    }
}

void UITweenerBase::EndBegin(float beginDuration) {
    // Belongs after from and to are set, as a run without length writes its end here; no finish
    // event is sent.
    if (beginDuration > 0.0f) return;
    Sample(1.0f, true);
    SetEnabled(false);
}

engine::Vector3 UITweenerBase::KeepAxes(engine::Vector3 current, engine::Vector3 v, int32_t ignoreFlags) {
    if (ignoreFlags & 1) v.x = current.x;
    if (ignoreFlags & 2) v.y = current.y;
    if (ignoreFlags & 4) v.z = current.z;
    return v;
}

std::string UITweenerBase::CurveText() const {
    // The default curve becomes "0 0 0 1;1 1 1 0".
    std::ostringstream out;
    const auto& keys = animationCurve.Keys();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i) out << ';';
        out << keys[i].time << ' ' << keys[i].value << ' ' << keys[i].inTangent << ' ' << keys[i].outTangent;
    }
    return out.str();
}

void UITweenerBase::SetCurveText(const std::string& text) {
    std::vector<engine::Keyframe> keys;
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, ';')) {
        // Blank parts are skipped, so a trailing ';' adds no key.
        if (part.find_first_not_of(" \t") == std::string::npos) continue;
        std::istringstream fields(part);
        engine::Keyframe key;
        std::string rest;
        // A key needs exactly four numbers; on a bad one the keys gathered so far are dropped.
        if (!(fields >> key.time >> key.value >> key.inTangent >> key.outTangent) || (fields >> rest)) {
            engine::Log::Error("animation curve key cannot be read: " + part);
            return;
        }
        keys.push_back(key);
    }
    // Text without keys gives an empty curve, which Sample passes over.
    animationCurve = engine::AnimationCurve(std::move(keys));
}
