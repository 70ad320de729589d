// Registrations of the audio components, so templates and scenes can carry sources and listeners.
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/ComponentRegistry.h"

// The quoted names are the keys that data uses for these settings, so they have to stay in step
// with existing templates and scenes even when a C++ method is renamed.
KIVO_REGISTER_COMPONENT(engine::AudioSource, "AudioSource") {
    // Properties are bound to a getter and setter pair, so values from data take the same route as
    // values set in code. The rolloff mode is bound to its field instead, through a table of
    // names: "Linear" stands for 1. The numbers have to agree with the values the field uses.
    type.Property("clip", &engine::AudioSource::ClipResource, &engine::AudioSource::SetClipResource)
        .Property("volume", &engine::AudioSource::Volume, &engine::AudioSource::SetVolume)
        .Property("mute", &engine::AudioSource::Mute, &engine::AudioSource::SetMute)
        .Property("loop", &engine::AudioSource::Loop, &engine::AudioSource::SetLoop)
        .Property("pitch", &engine::AudioSource::Pitch, &engine::AudioSource::SetPitch)
        .Property("priority", &engine::AudioSource::Priority, &engine::AudioSource::SetPriority)
        .Property("spatialBlend", &engine::AudioSource::SpatialBlend, &engine::AudioSource::SetSpatialBlend)
        .Enum("rolloffMode", &engine::AudioSource::mRolloffMode, {{"Logarithmic", 0}, {"Linear", 1}, {"Custom", 2}})
        .Property("minDistance", &engine::AudioSource::MinDistance, &engine::AudioSource::SetMinDistance)
        .Property("maxDistance", &engine::AudioSource::MaxDistance, &engine::AudioSource::SetMaxDistance)
        .Property("dopplerLevel", &engine::AudioSource::DopplerLevel, &engine::AudioSource::SetDopplerLevel)
        .Property("spread", &engine::AudioSource::Spread, &engine::AudioSource::SetSpread)
        .Property("ignoreListenerPause", &engine::AudioSource::IgnoreListenerPause, &engine::AudioSource::SetIgnoreListenerPause)
        .Property("ignoreListenerVolume", &engine::AudioSource::IgnoreListenerVolume, &engine::AudioSource::SetIgnoreListenerVolume)
        .Property("bypassEffects", &engine::AudioSource::BypassEffects, &engine::AudioSource::SetBypassEffects)
        .Property("playOnAwake", &engine::AudioSource::PlayOnAwake, &engine::AudioSource::SetPlayOnAwake);
}

// The body is empty because a listener has no settings of its own: volume and pause are static and
// shared by all listeners.
KIVO_REGISTER_COMPONENT(engine::AudioListener, "AudioListener") {}
