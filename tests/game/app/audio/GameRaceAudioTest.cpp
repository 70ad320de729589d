/*
 * Checks the race's sound interface against the audio system behind it: what the race plays or
 * creates must turn up in the Game sound list, and calls on the returned handle must reach the
 * listed sound.
 */
#include "AudioTestFixture.h"

#include "app/audio/GameRaceAudio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace {

using GameRaceAudioTest = AudioTestFixture;

TEST_F(GameRaceAudioTest, TheRacesSoundsAreGameSoundsOfTheAudioSystem) {
    GameRaceAudio audio(&system);
    audio.PlayGameSound("lapfinish");
    ASSERT_EQ(List(ESoundType::Game).size(), 1u);
    EXPECT_EQ(List(ESoundType::Game)[0]->pClip()->Name(), "lapfinish");
    EXPECT_TRUE(List(ESoundType::Game)[0]->pIsPlaying());

    // A kept sound waits for Play, loops, and follows pitch and stop.
    std::shared_ptr<RaceAudio::Sound> motor = audio.CreateGameSound("EngineCar", true);
    ASSERT_TRUE(motor);
    // A new sound is appended, so the last entry is the one behind motor.
    std::shared_ptr<ObjSound> obj = List(ESoundType::Game).back();
    EXPECT_FALSE(obj->pIsPlaying());
    EXPECT_TRUE(obj->pLoop());
    motor->Play();
    motor->SetPitch(0.5f);
    EXPECT_TRUE(obj->pIsPlaying());
    EXPECT_FLOAT_EQ(obj->pPitch(), 0.5f);
    motor->SetLoop(false);
    motor->Stop();
    EXPECT_FALSE(obj->pLoop());
    EXPECT_FALSE(obj->pIsPlaying());

    // A missing clip gives null, so callers have to test the result before using it.
    EXPECT_EQ(audio.CreateGameSound("NoSuchSound", true), nullptr);

    // A source under a node plays as a game sound.
    engine::GameObject* effect = engine::GameObject::Create("Effect");
    engine::GameObject* child = engine::GameObject::Create("Sound", effect);
    auto* source = child->AddComponent<engine::AudioSource>();
    source->SetClip(List(ESoundType::Game)[0]->pClip());
    size_t before = List(ESoundType::Game).size();
    // The source sits on the child, yet the call gets the parent: the search goes down the
    // hierarchy and adds one list entry.
    audio.PlaySoundInChildren(effect->transform());
    EXPECT_EQ(List(ESoundType::Game).size(), before + 1);
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
