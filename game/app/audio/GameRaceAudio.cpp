/*
 * Passes the race's sound requests to the audio system under the type Game. One-off sounds and
 * those on scene nodes are forwarded directly, while CreateGameSound returns a handle through
 * which a racer starts, stops and tunes its own sound.
 */
#include "app/audio/GameRaceAudio.h"

#include "app/audio/AudioSystem.h"
#include "app/audio/ObjSound.h"
#include "app/audio/SoundContent.h"
#include "app/audio/SoundParam.h"

namespace {

/// A racer's sound over one ObjSound.
class ObjRaceSound : public RaceAudio::Sound {
public:
    // The sound must not be null, since the methods call it unchecked; CreateGameSound wraps only
    // sounds that were really created.
    explicit ObjRaceSound(std::shared_ptr<ObjSound> sound) : mSound(std::move(sound)) {}
    void Play() override { mSound->Play(); }
    void Stop() override { mSound->Stop(); }
    void SetPitch(float pitch) override { mSound->pPitch(pitch); }
    void SetLoop(bool loop) override { mSound->pLoop(loop); }

private:
    std::shared_ptr<ObjSound> mSound;
};

}  // namespace

// Resolved on each call, so the shared instance is first asked for when a sound is needed, not
// when this object is built.
AudioSystem& GameRaceAudio::System() const { return mAudioSystem ? *mAudioSystem : AudioSystem::instance(); }

void GameRaceAudio::PlayGameSound(const std::string& name) { System().pSound().PlayGameSound(name); }

std::shared_ptr<RaceAudio::Sound> GameRaceAudio::CreateGameSound(const std::string& name, bool loop) {
    SoundParam param(std::make_shared<SoundContent>(name, ESoundType::Game));
    param.pLoop(loop);
    param.pAutoDestroy(true);
    std::shared_ptr<ObjSound> sound = System().pSound().CreateSound(param);
    // The caller gets null when no sound could be made and has to check for it.
    if (!sound) return nullptr;
    return std::make_shared<ObjRaceSound>(std::move(sound));
}

void GameRaceAudio::PlaySoundsInChildren(engine::Transform* node) {
    System().pSound().PlaySoundsInChildren(node, ESoundType::Game);
}

void GameRaceAudio::PlaySoundInChildren(engine::Transform* node) {
    System().pSound().PlaySoundInChildren(node, ESoundType::Game);
}
