/*
 * Keeps one replaceable audio object, with a silent one standing in while none is installed, so
 * callers can play sounds without checking.
 */
#include "race/RaceAudio.h"

namespace {

std::unique_ptr<RaceAudio>& Installed() {
    static std::unique_ptr<RaceAudio> installed;
    return installed;
}

}  // namespace

RaceAudio& RaceAudio::Current() {
    static RaceAudio silent;
    return Installed() ? *Installed() : silent;
}

// The previous audio is destroyed here, so a reference taken from Current() must not be kept
// across an install.
void RaceAudio::Install(std::unique_ptr<RaceAudio> audio) { Installed() = std::move(audio); }

void RaceAudio::PlayGameSound(const std::string&) {}

// The silent base gives no sound object, so callers must check for null.
std::shared_ptr<RaceAudio::Sound> RaceAudio::CreateGameSound(const std::string&, bool) { return nullptr; }

void RaceAudio::PlaySoundInChildren(engine::Transform*) {}

void RaceAudio::PlaySoundsInChildren(engine::Transform*) {}
