/*
 * Drives a tuning page whose sliders write straight into live race values. Sliders are numbered
 * from 1, and that number picks the range row, the handle slots and the target in Apply, so these
 * must stay in step. Each show reads the current values and places the knobs. A drag or click goes
 * the other way: SliderValue turns the knob position into a value, which is written into the text
 * and handed to its target. The buttons share one click handler that tells them apart by comparing
 * objects.
 */
#include "ui_race/UIPTest.h"

#include <algorithm>
#include <limits>
#include <string>

#include "data/StaticDef.h"
#include "foundation/NumberFormat.h"
#include "foundation/TextSystem.h"
#include "race/CameraMgr.h"
#include "race/LogicGame.h"
#include "race/NPC.h"
#include "ui/EventClickListener.h"
#include "ui/EventDragListener.h"
#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPTest);

namespace {

/// A slider's range and text format.
struct SliderRange {
    // The value at position 0. The top of the range is low + span, so {0.1, 1.9} runs from 0.1 to
    // 2.0.
    float low;
    // The width of the range, not its upper end. It must not be 0, because SliderPosition divides
    // by it.
    float span;
    const char* format;
};

// Row n - 1 belongs to slider n. A row left out would still compile but be zero-filled, with span
// 0 and a null format.
constexpr std::array<SliderRange, UIPTest::SLIDER_CNT> kRanges{{
    {0.1f, 1.9f, "F2"},   // camera smooth time
    {50.0f, 150.0f, "F2"},  // camera highest yaw speed
    {1.0f, 9.0f, "F2"},   // camera height
    {1.0f, 19.0f, "F2"},  // camera distance
    {-2.0f, 4.0f, "F2"},  // camera look-offset factor
    {-60.0f, 260.0f, "F2"},  // camera field of view
    {10.0f, 190.0f, "F2"},  // player's highest steering rotation speed
    {10.0f, 490.0f, "F2"},  // player's steering rotation acceleration
    {10.0f, 190.0f, "F2"},  // highest turn-around angle
    {2.0f, 48.0f, "F2"},  // gravity multiplier
    {0.0f, 2.0f, "F2"},   // camera shake time
    {0.0f, 2.0f, "F2"},   // camera shake range
    {50.0f, 450.0f, "F0"},  // player's highest speed as shown
    {20.0f, 180.0f, "F0"},  // player's walking speed as shown
}};

// n is not checked: 0 or a number above SLIDER_CNT would index outside the array.
const SliderRange& Range(int32_t n) { return kRanges[static_cast<size_t>(n - 1)]; }

/// Shown speeds are five times the world's.
constexpr float kShownSpeedMul = 5.0f;
/// The player's steering and speeds the sliders show when there is no player racer.
constexpr float kNoPlayerSteerMax = 50.0f, kNoPlayerSteerAcc = 70.0f, kNoPlayerMaxSpeed = 280.0f,
                kNoPlayerWalkSpeed = 50.0f;

}  // namespace

// For example, slider 7 at position 0.25 gives 10 + 0.25 * 190 = 57.5.
float UIPTest::SliderValue(int32_t n, float v) {
    const SliderRange& range = Range(n);
    return range.low + std::clamp(v, 0.0f, 1.0f) * range.span;
}

// The inverse of SliderValue inside the range: 280 on slider 13 gives (280 - 50) / 450, about
// 0.51. A value outside the range puts the knob at the nearer end.
float UIPTest::SliderPosition(int32_t n, float value) {
    const SliderRange& range = Range(n);
    return std::clamp((value - range.low) / range.span, 0.0f, 1.0f);
}

void UIPTest::OnCreateChild() {
    auto object = [this](const char* path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    mBtnClose = object("BtnClose");
    mBtnStop = object("BtnStop");
    mBtnMove = object("BtnMove");
    mBtnNoChange = object("BtnNoC");
    mBtnAddPmc = object("BtnAddPmc");
    mBtnReducePmc = object("BtnReducePmc");
    mBtnBeAttacked = object("BtnBeAttacked");
    // The handlers capture this page, so they may only run while it lives.
    for (engine::GameObject* go : {mBtnClose.Get(), mBtnStop.Get(), mBtnMove.Get(), mBtnNoChange.Get(), mBtnAddPmc.Get(),
                                   mBtnReducePmc.Get(), mBtnBeAttacked.Get()})
        if (auto* listener = EventClickListener::Get(go))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
    // The paths run from "Slider1" to "Slider14", each with its value text directly below it.
    for (int32_t n = 1; n <= SLIDER_CNT; ++n) {
        std::string path = "Slider" + std::to_string(n);
        engine::Slider* slider = GetChildCtrl<engine::Slider>(path);
        mSliders[static_cast<size_t>(n - 1)] = engine::Handle<engine::Slider>(slider);
        mTxtSliderVals[static_cast<size_t>(n - 1)] = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(path + "/Text"));
        // The text handle is already stored, so a text that was found can still show its value
        // without a slider.
        if (!slider) continue;
        auto drag = [this](engine::PointerEventData& data, engine::GameObject* go) { UIPointerDrag(data, go); };
        if (auto* listener = EventDragListener::Get(slider->gameObject())) listener->onDrag = drag;
        // A click moves the knob without a drag, so it has to apply the value too; hence the same
        // handler for both events.
        if (auto* listener = EventClickListener::Get(slider->gameObject())) listener->onPointerClick = drag;
    }
}

void UIPTest::OnShow() {
    UIPageCore::OnShow();
    // In slider order: camera[0] belongs to slider 1 and camera[5] to slider 6. Apply hands its
    // six parameters to SetParam in the same order.
    float camera[6];
    CameraMgr::instance().GetParam(camera[0], camera[1], camera[2], camera[3], camera[4], camera[5]);
    for (int32_t n = 1; n <= 6; ++n) ShowSlider(n, camera[n - 1]);
    RefreshKeepText();
    const NPC* player = LogicGame::instance().mPlayerHost.get();
    // Without a player the fixed numbers are only for show, as Apply then drops changes to sliders
    // 7, 8, 13 and 14.
    ShowSlider(7, player ? player->mSteerMaxRotaSpeed : kNoPlayerSteerMax);
    ShowSlider(8, player ? player->mSteerRotaAcc : kNoPlayerSteerAcc);
    ShowSlider(9, StaticDef::COMMON_TURNAROUND_MAX_ANGLE);
    ShowSlider(10, StaticDef::GravitySpeedMul);
    ShowSlider(11, StaticDef::CameraShakeTime);
    ShowSlider(12, StaticDef::CameraShakeRange);
    // A stored speed of 56 shows as 280; Apply divides by the same factor on the way back.
    ShowSlider(13, player ? player->mMaxSpeed * kShownSpeedMul : kNoPlayerMaxSpeed);
    ShowSlider(14, player ? player->mWalkSpeed * kShownSpeedMul : kNoPlayerWalkSpeed);
}

void UIPTest::ShowSlider(int32_t n, float value) {
    // Set without notifying, so that placing the knob does not count as a change by the user. The
    // text below gets the unclamped value: 600 on slider 13 puts the knob at its end, which stands
    // for 500, while the text reads 600.
    if (engine::Slider* slider = pSlider(n)) slider->SetValueWithoutNotify(SliderPosition(n, value));
    WriteSliderText(n, value);
}

void UIPTest::WriteSliderText(int32_t n, float value) {
    engine::Text* text = pSliderText(n);
    if (!text) return;
    std::string shown;
    KivoUtility::NumberFormat::TryFormat(value, Range(n).format, shown);
    text->SetText(shown);
}

// The label follows the switch, so this has to run on each show and after each toggle.
void UIPTest::RefreshKeepText() {
    engine::GameObject* button = mBtnNoChange.Get();
    engine::Text* text = button ? button->GetComponentInChildren<engine::Text>() : nullptr;
    if (text) text->SetText(TextSystem::instance().pGameText().GetData(mNotChangeParam ? TEXT_KEEP : TEXT_CHANGE));
}

void UIPTest::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // An empty handle also yields null, so without this test a null click would match the first
    // button that was not found.
    if (!clicked) return;
    LogicGame& game = LogicGame::instance();
    if (clicked == mBtnClose.Get()) {
        Hide();
    } else if (clicked == mBtnStop.Get()) {
        game.StopEngineNow();
    } else if (clicked == mBtnMove.Get()) {
        game.StartEngineNow();
    } else if (clicked == mBtnNoChange.Get()) {
        mNotChangeParam = !mNotChangeParam;
        RefreshKeepText();
    } else if (clicked == mBtnAddPmc.Get()) {
        game.ChangePmcMaxCnt(true);
    } else if (clicked == mBtnReducePmc.Get()) {
        game.ChangePmcMaxCnt(false);
    } else if (clicked == mBtnBeAttacked.Get()) {
        game.TriggerLoseControl(false);
    }
}

// The event only brings the object, so the slider's number is found by comparing it with each
// bound slider. An object that matches none changes nothing.
void UIPTest::UIPointerDrag(engine::PointerEventData&, engine::GameObject* dragged) {
    if (!dragged) return;
    for (int32_t n = 1; n <= SLIDER_CNT; ++n) {
        engine::Slider* slider = pSlider(n);
        if (!slider || slider->gameObject() != dragged) continue;
        // ShowSlider stores the position as the plain slider value and this reads the normalized
        // one, so the two agree only if the control's own range is 0 to 1.
        float value = SliderValue(n, slider->NormalizedValue());
        WriteSliderText(n, value);
        Apply(n, value);
        return;
    }
}

void UIPTest::Apply(int32_t n, float value) {
    if (n <= 6) {
        // The largest float keeps a parameter as it is.
        float params[6];
        std::fill(std::begin(params), std::end(params), std::numeric_limits<float>::max());
        // Slider 3 at 5.0 passes 5.0 as the third parameter and the largest float for the other
        // five, so only the camera height changes.
        params[n - 1] = value;
        CameraMgr::instance().SetParam(params[0], params[1], params[2], params[3], params[4], params[5]);
        return;
    }
    NPC* player = LogicGame::instance().mPlayerHost.get();
    switch (n) {
        case 7: if (player) player->mSteerMaxRotaSpeed = value; break;
        case 8: if (player) player->mSteerRotaAcc = value; break;
        // These targets are shared statics: a change reaches whatever reads them and stays after
        // the page hides, until something writes them again.
        case 9: StaticDef::COMMON_TURNAROUND_MAX_ANGLE = value; break;
        case 10: StaticDef::GravitySpeedMul = value; break;
        case 11: StaticDef::CameraShakeTime = value; break;
        case 12: StaticDef::CameraShakeRange = value; break;
        // Back from the shown speed to the world's: 300 becomes 60.
        case 13: if (player) player->mMaxSpeed = value / kShownSpeedMul; break;
        case 14: if (player) player->mWalkSpeed = value / kShownSpeedMul; break;
        default: break;
    }
}
