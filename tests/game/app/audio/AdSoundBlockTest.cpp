#include <gtest/gtest.h>

#include <memory>

#include "app/audio/AudioSystem.h"
#include "app/audio/SoundContent.h"
#include "app/audio/SoundParam.h"
#include "data/archive/LocalStorgeConst.h"
#include "engine/audio/AudioDevice.h"
#include "foundation/TextSystem.h"
#include "game/data/archive/ArchiveTestEnv.h"

namespace {

// What the pages and the race do after an ad, over the player's stored switches, with a UI sound, a game
// sound and the music playing, the mask fully set as an ad may leave it: music on lifts the block and puts
// the sound switch back; music off lifts nothing.
TEST(AdSoundBlockTest, AfterAnAdTheStoredSwitchesDecideWhatIsHeard) {
    struct Case {
        bool music;
        bool sound;
        bool uiMuted;
        bool gameMuted;
        bool musicMuted;
    };
    for (const Case& c : {Case{true, false, true, true, false}, Case{true, true, false, false, false},
                          Case{false, true, true, true, true}, Case{false, false, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << "music " << c.music << " sound " << c.sound);
        ArchiveTestEnv env(true);
        engine::AudioDevice::Open(engine::AudioOutput::Null);
        AudioSystem audio;
        audio.DoInit();
        ArchiveHooks& hooks = ArchiveHooks::Current();
        hooks.mSetMusicOn = [&](bool on) { audio.SetMusicOn(on); };
        hooks.mSetSoundOn = [&](bool on) { audio.SetSoundOn(on); };
        hooks.mLiftSoundBlock = [&] { audio.SetBlock(ESoundBlockType::None); };
        env.store.SetBoolean(LocalStorgeConst::IS_OPEN_AUDIO, c.music);
        env.store.SetBoolean(LocalStorgeConst::IS_OPEN_SOUND, c.sound);
        PlayerArchiveMgr& archive = env.Restart();
        auto ui = audio.pSound().PlaySound(SoundParam(std::make_shared<SoundContent>("Click", ESoundType::UI)));
        auto game = audio.pSound().PlayGameSound("getcoin");
        auto music = audio.pBGMusic().pMusicPlayer();
        ASSERT_TRUE(ui && game && music);
        audio.SetBlock(ESoundBlockType::All);

        archive.LiftSoundBlockAfterAd();
        EXPECT_EQ(ui->pMute(), c.uiMuted);
        EXPECT_EQ(game->pMute(), c.gameMuted);
        EXPECT_EQ(music->pMute(), c.musicMuted);
    }
    // The archive's environment empties the text tables; the tests after this one load them again.
    TextSystem::instance().DoTerminate();
}

}  // namespace
