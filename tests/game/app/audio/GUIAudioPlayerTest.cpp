/*
 * Checks that a UI sound sits on the listener's object, is listed while it lives, and takes its
 * source with it when it ends.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/audio/GUIAudioPlayer.h"
#include "AudioTestFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

using GUIAudioPlayerTest = AudioTestFixture;

TEST_F(GUIAudioPlayerTest, PlaysAnAutoDestroyedUISoundOnTheListenerAndRemovesItsSource) {
    auto clip = engine::AudioClip::Create("tap", std::vector<int16_t>(2205, 0), 1, 22050);  // 0.1 s
    GUIAudioPlayer player(&system);
    engine::AudioSource* source = player.PlaySound(clip, 0.5f, 1.0f);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->gameObject(), system.pListenerObject());
    EXPECT_EQ(source->Clip(), clip);
    ASSERT_EQ(List(ESoundType::UI).size(), 1u);
    // The handle tests false once the source is destroyed, which the raw pointer cannot tell.
    engine::Handle<engine::AudioSource> handle(source);
    // 1.5 s in all, far beyond the 0.1 s clip.
    Frames(30, 0.05f);
    EXPECT_TRUE(List(ESoundType::UI).empty());
    EXPECT_FALSE(handle);
    EXPECT_EQ(player.PlaySound(nullptr, 1.0f, 1.0f), nullptr);
}
