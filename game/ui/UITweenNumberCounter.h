#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "ui/UITweenerBase.h"

class PlaySound;

/// Counts the unsigned number shown in the object's text from one value to another, ticking the
/// object's counting sound as it goes.
class UITweenNumberCounter : public UITweenerBase {
public:
    uint32_t from = 0;
    uint32_t to = 0;
    /// Tick the PlaySound on the same object while counting.
    bool playSound = false;

    engine::Text* cachedText();
    PlaySound* cachedPlaySound();
    /// The number in the text (0, logged, when it is none).
    uint32_t value();
    void value(uint32_t number);

    /// The number of a text; a text that is no unsigned decimal logs its error and gives 0.
    static uint32_t TextToUInt(const std::string& text);
    /// Write the decimal digits of the number into the text.
    static void SetUIntToText(engine::Text* text, uint32_t number);
    /// The count at progress between from and to, rounded half away from zero then to even.
    static uint32_t InterpolateUInt32(uint32_t from, uint32_t to, float progress);

    /// Count from the number shown now to the target.
    static UITweenNumberCounter* Begin(engine::GameObject* go, float duration, uint32_t to);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Handle<engine::Text> mText;
    engine::Handle<engine::Component> mPlaySound;
};
