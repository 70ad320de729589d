#pragma once

#include <gtest/gtest.h>

#include "app/audio/AudioSystem.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Runtime.h"

/// A runtime with an initialised audio system on OpenAL Soft's null output; Frame steps both the way the
/// main object does (engine frame, then the audio system's update with the unscaled frame time).
class AudioTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioDevice::Open(engine::AudioOutput::Null);
        engine::AudioListener::SetVolume(1.0f);
        engine::AudioListener::SetPaused(false);
        system.DoInit();
    }

    void Frame(float dt) {
        runtime.Step(dt);
        system.DoUpdate(dt);
    }
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
    const std::vector<std::shared_ptr<ObjSound>>& List(ESoundType type) { return system.pSound().GetSoundList(type); }

    engine::Runtime runtime;
    AudioSystem system;
};
