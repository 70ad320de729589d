/*
 * Counts a displayed number up or down, with the text itself as the store of the current value.
 * Begin parses the text to get its start, and each update writes an interpolated whole number
 * back. The text must therefore hold plain digits only, since separators or units make the parse
 * fail and the count start at 0.
 */
#include "ui/UITweenNumberCounter.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "ui/PlaySound.h"
#include "ui/TweenRegistration.h"

engine::Text* UITweenNumberCounter::cachedText() {
    if (!mText.Get()) mText = GetComponent<engine::Text>();
    return mText.Get();
}

PlaySound* UITweenNumberCounter::cachedPlaySound() {
    if (!mPlaySound.Get()) mPlaySound = GetComponent<PlaySound>();
    // The handle holds the base component type, so the cast brings back the real one.
    return dynamic_cast<PlaySound*>(mPlaySound.Get());
}

uint32_t UITweenNumberCounter::TextToUInt(const std::string& text) {
    size_t used = 0;
    unsigned long long parsed = 0;
    // The first character is checked because stoull would skip leading spaces and accept a sign,
    // wrapping "-1" to a huge number.
    bool ok = !text.empty() && text[0] >= '0' && text[0] <= '9';
    if (ok) {
        try {
            parsed = std::stoull(text, &used, 10);
        } catch (const std::exception&) {
            ok = false;
        }
    }
    // A partial parse such as "12a" stops at 2 of 3 characters and is refused, as is a number
    // above 32 bits.
    if (!ok || used != text.size() || parsed > std::numeric_limits<uint32_t>::max()) {
        engine::Log::Error("Input string was not in a correct format: \"" + text + "\"");
        return 0;
    }
    return static_cast<uint32_t>(parsed);
}

void UITweenNumberCounter::SetUIntToText(engine::Text* text, uint32_t number) {
    if (text) text->SetText(std::to_string(number));
}

uint32_t UITweenNumberCounter::InterpolateUInt32(uint32_t from, uint32_t to, float progress) {
    // The exact ends skip the rounding below, so a finished count shows its target.
    if (progress == 0.0f) return from;
    if (progress == 1.0f) return to;
    // Doubles hold every 32-bit value exactly, and the difference may be negative when counting
    // down.
    double d = (static_cast<double>(to) - static_cast<double>(from)) * progress;
    // Nothing to count: the half step away from zero would show the neighbour of the number.
    if (d == 0.0) return from;
    // From 0 to 10 at 0.25, 2.5 becomes 3; from 10 to 0, -2.5 becomes -3 and gives 7.
    d += d > 0.0 ? 0.5 : -0.5;
    d += from;
    // The half step can pass zero: from 1 to 0 at 0.75 gives 1 - 0.75 - 0.5 = -0.25.
    if (d < 0.0) return 0;
    double rounded = std::nearbyint(d);  // ties to even
    if (rounded > static_cast<double>(std::numeric_limits<uint32_t>::max())) {
        engine::Log::Error("Value was either too large or too small for a UInt32: " + std::to_string(d));
        return to;
    }
    return static_cast<uint32_t>(rounded);
}

uint32_t UITweenNumberCounter::value() {
    auto* text = cachedText();
    return TextToUInt(text ? text->GetText() : std::string());
}

void UITweenNumberCounter::value(uint32_t number) { SetUIntToText(cachedText(), number); }

void UITweenNumberCounter::OnUpdate(float factor, bool) {
    value(InterpolateUInt32(from, to, factor));
    if (playSound)
        if (auto* sound = cachedPlaySound()) sound->OnCountNumber(engine::Time::UnscaledDeltaTime());
}

UITweenNumberCounter* UITweenNumberCounter::Begin(engine::GameObject* go, float duration, uint32_t target) {
    auto* comp = UITweenerBase::Begin<UITweenNumberCounter>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = target;
    comp->EndBegin(duration);
    return comp;
}

KIVO_REGISTER_COMPONENT(UITweenNumberCounter, "UITweenNumberCounter") {
    TweenRegistration::DescribeBase(type);
    type.Field("from", &UITweenNumberCounter::from)
        .Field("to", &UITweenNumberCounter::to)
        .Field("playSound", &UITweenNumberCounter::playSound);
}
