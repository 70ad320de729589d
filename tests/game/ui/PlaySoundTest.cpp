/*
 * Tests UI sounds on two levels: the static audio front, which holds back quick repeats of a clip,
 * and the component that turns UI events into requests to it. A recording player stands behind the
 * front, so the tests count the requests that got through. The front's state is static and
 * compares times on the runtime clock, so tests step the clock when they want the next request for
 * the same clip to pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "ui/PlaySound.h"
#include "ui/UIAudioPlayer.h"

namespace {
// Records the clips it is asked to play; answers with a source unless told to refuse.
class RecordingPlayer : public IUIAudioPlayer {
public:
    // The request is recorded before the refusal is decided, so a refused sound still raises the
    // count. The tests use this to see that an attempt was made.
    engine::AudioSource* PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume, float) override {
        played.push_back(clip);
        volumes.push_back(volume);
        return refuse ? nullptr : source;
    }
    std::vector<std::shared_ptr<engine::AudioClip>> played;
    std::vector<float> volumes;
    engine::AudioSource* source = nullptr;
    bool refuse = false;
};

std::shared_ptr<engine::AudioClip> MakeClip(const char* name) {
    return engine::AudioClip::Create(name, std::vector<int16_t>(100, 0), 1, 22050);
}

class PlaySoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        player->source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
        UIAudioPlayer::SetInterface(player);
        runtime.Step(1.0f);  // away from any stamp of an earlier test
    }
    // The player is held in static state, so it is taken out again before the next test installs
    // its own.
    void TearDown() override { UIAudioPlayer::DestroyInterface(); }
    // Adds one more sound component to the shared button object, with the common clip. The trigger
    // is set by its text name through the registry, and a name that is not accepted fails the test
    // with the registry's message.
    PlaySound* AddSound(const char* trigger) {
        auto* sound = go->AddComponent<PlaySound>();
        sound->SetClip(clip);
        std::string error;
        EXPECT_TRUE(engine::ComponentRegistry::Instance().TypeOf(sound)->SetFieldText(sound, "mTrigger", trigger, &error))
            << error;
        return sound;
    }
    // Members are built in the order they are declared, so the runtime exists before `go` creates
    // its object and is destroyed after the members below it.
    engine::Runtime runtime;
    std::shared_ptr<RecordingPlayer> player = std::make_shared<RecordingPlayer>();
    std::shared_ptr<engine::AudioClip> clip = MakeClip("click");
    engine::GameObject* go = engine::RectTransform::Create("button")->gameObject();
    engine::PointerEventData pointer;
    engine::BaseEventData base;
};
}  // namespace

TEST_F(PlaySoundTest, TheSameClipWithinATenthOfASecondPlaysOnce) {
    auto other = MakeClip("other");
    EXPECT_NE(UIAudioPlayer::PlaySound(clip), nullptr);
    runtime.Step(0.05f);
    EXPECT_EQ(UIAudioPlayer::PlaySound(clip), nullptr);
    EXPECT_NE(UIAudioPlayer::PlaySound(other), nullptr);  // a different clip is not held back
    EXPECT_NE(UIAudioPlayer::PlaySound(clip), nullptr);   // and it frees the first at once
    runtime.Step(0.1f);
    EXPECT_NE(UIAudioPlayer::PlaySound(clip), nullptr);
    // Of the five requests the one at 0.05 s was held back before it reached the player, which
    // leaves four.
    EXPECT_EQ(player->played.size(), 4u);
}

TEST_F(PlaySoundTest, AQuietRequestPlaysNothingButStillCounts) {
    EXPECT_EQ(UIAudioPlayer::PlaySound(clip, 0.01f), nullptr);
    // The quiet request returned null yet still stamped the clip, so this full-volume one falls
    // within its tenth of a second and is held back as well.
    EXPECT_EQ(UIAudioPlayer::PlaySound(clip, 1.0f), nullptr);
    EXPECT_TRUE(player->played.empty());
    runtime.Step(0.1f);
    // The wait before this ends the hold on the clip, so the null that follows comes from having
    // no player. TearDown calls this again, so it has to work with none installed.
    UIAudioPlayer::DestroyInterface();
    EXPECT_EQ(UIAudioPlayer::PlaySound(clip), nullptr);
}

TEST_F(PlaySoundTest, ANonInteractableButtonIsSilentOnClickButNotOnSelectOrEnable) {
    auto* button = go->AddComponent<engine::Button>();
    button->SetInteractable(false);
    PlaySound* click = AddSound("OnPointerClick");
    click->OnPointerClick(pointer);
    EXPECT_TRUE(player->played.empty());
    std::string error;
    engine::ComponentRegistry::Instance().TypeOf(click)->SetFieldText(click, "mIgnoreInteractable", "true", &error);
    click->OnPointerClick(pointer);
    EXPECT_EQ(player->played.size(), 1u);

    // All the sounds here share one clip, so each step needs more than a tenth of a second before
    // it or the repeat rule would swallow the sound.
    runtime.Step(0.2f);
    AddSound("OnSelect")->OnSelect(base);
    EXPECT_EQ(player->played.size(), 2u);
    runtime.Step(0.2f);
    PlaySound* onEnable = AddSound("OnEnable");
    // Off and on again raises the enable event once the clip and trigger are in place.
    onEnable->SetEnabled(false);
    onEnable->SetEnabled(true);
    EXPECT_EQ(player->played.size(), 3u);
}

TEST_F(PlaySoundTest, EnterPlaysOnceUntilThePointerHasLeft) {
    PlaySound* enter = AddSound("OnPointerEnter");
    enter->OnPointerEnter(pointer);
    runtime.Step(0.2f);
    // With 0.2 s gone the repeat rule no longer applies, so the silence comes from the remembered
    // enter. The exit below clears it.
    enter->OnPointerEnter(pointer);
    EXPECT_EQ(player->played.size(), 1u);
    enter->OnPointerExit(pointer);
    enter->OnPointerEnter(pointer);
    EXPECT_EQ(player->played.size(), 2u);
}

TEST_F(PlaySoundTest, CountNumberTicksAtOnceThenEveryTenthThatPlayed) {
    PlaySound* tick = AddSound("OnCountNumber");
    // Moves the runtime clock and the counter's own time together: the repeat rule reads the
    // first, the tick interval is summed from the second.
    auto next = [&](float dt) {
        runtime.Step(dt);
        tick->OnCountNumber(dt);
    };
    tick->OnCountNumber(0.0625f);
    EXPECT_EQ(player->played.size(), 1u);
    next(0.0625f);
    EXPECT_EQ(player->played.size(), 1u);
    // The time since the first tick is now 0.125 s and passes a tenth; after one step it was only
    // 0.0625 s.
    next(0.0625f);
    EXPECT_EQ(player->played.size(), 2u);
    player->refuse = true;
    next(0.125f);
    EXPECT_EQ(player->played.size(), 3u);
    runtime.Step(0.125f);
    tick->OnCountNumber(0.0f);  // a refused tick is tried again at the next call
    EXPECT_EQ(player->played.size(), 4u);
    player->refuse = false;
    runtime.Step(0.125f);
    // The refused ticks did not use up the interval, so a call that adds no time still plays. Once
    // it has played, the interval starts over and the next call with zero time makes no request.
    tick->OnCountNumber(0.0f);
    EXPECT_EQ(player->played.size(), 5u);
    runtime.Step(0.125f);
    tick->OnCountNumber(0.0f);
    EXPECT_EQ(player->played.size(), 5u);
}

TEST_F(PlaySoundTest, SwitchAndLookupById) {
    PlaySound* open = AddSound("Custom");
    PlaySound* close = AddSound("Custom");
    std::string error;
    auto* type = engine::ComponentRegistry::Instance().TypeOf(open);
    type->SetFieldText(open, "mID", "Open", &error);
    type->SetFieldText(close, "mID", "Close", &error);
    PlaySound::SwitchPlaySound(go, "Close");
    EXPECT_FALSE(open->IsEnabled());
    EXPECT_TRUE(close->IsEnabled());
    // Switching leaves just the component with the given ID enabled, and a disabled one cannot
    // play. The lookup by ID still finds it.
    EXPECT_FALSE(open->pCanPlay());
    EXPECT_EQ(PlaySound::GetPlaySound(go, "Open"), open);
    EXPECT_EQ(PlaySound::GetPlaySound(go, "Win"), nullptr);
    EXPECT_EQ(PlaySound::GetPlaySound(nullptr, "Open"), nullptr);
}
