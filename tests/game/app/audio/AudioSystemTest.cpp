/*
 * Checks AudioSystem as a whole: the listener object and its parents, the block mask, the per-type
 * lists of managed sounds, and the music player. The mask decides muting by type, for sounds
 * already listed and for those made later. Finished or orphaned sounds leave their list while
 * frames run, so those tests play something, step with Frame or Frames, and then look at List. One
 * test builds its own AudioSystem without the fixture, to see what happens when there is no
 * listener.
 */
#include "AudioTestFixture.h"

#include "app/audio/SoundDefine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "foundation/EnumHelper.h"

namespace {

// Auto-destroy is switched on so that a click leaves the UI list once its clip has ended, which
// the last test relies on.
std::shared_ptr<ObjSound> PlayUi(Sound& sound, const std::string& name) {
    SoundParam param(std::make_shared<SoundContent>(name, ESoundType::UI));
    param.pAutoDestroy(true);
    return sound.PlaySound(param);
}

// UI, Game and Music are single bits, 1, 2 and 4, and the wider masks are sums of them:
// ExceptMusic is 1 + 2 = 3, All is 1 + 2 + 4 = 7. ExceptSound leaves just the music bit, so it
// equals Music. The bracketed text matters because the error for a missing clip repeats it.
TEST(AudioTypesTest, MaskAndTypeValues) {
    EXPECT_EQ(static_cast<int>(ESoundBlockType::None), 0);
    EXPECT_EQ(static_cast<int>(ESoundBlockType::UI), 1);
    EXPECT_EQ(static_cast<int>(ESoundBlockType::Game), 2);
    EXPECT_EQ(static_cast<int>(ESoundBlockType::Music), 4);
    EXPECT_EQ(static_cast<int>(ESoundBlockType::ExceptSound), 4);
    EXPECT_EQ(static_cast<int>(ESoundBlockType::ExceptMusic), 3);
    EXPECT_EQ(static_cast<int>(ESoundBlockType::All), 7);
    EXPECT_EQ(KivoUtility::EnumHelper::GetMenberCount<ESoundType>(), 3);
    EXPECT_EQ(SoundDefine::GetSoundResPath("Click", ESoundType::UI), "Audio/UI/Click");
    EXPECT_EQ(SoundDefine::GetSoundResPath("getcoin", ESoundType::Game), "Audio/Game/getcoin");
    EXPECT_EQ(SoundDefine::GetSoundResPath("bgm1", ESoundType::Music), "Audio/Music/bgm1");
    EXPECT_EQ(SoundContent("bgm1", ESoundType::Music).ToString(), "[name:bgm1 type:Music]");
    EXPECT_TRUE(SoundContent("a", ESoundType::UI).IsEqual(SoundContent("a", ESoundType::UI)));
    EXPECT_FALSE(SoundContent("a", ESoundType::UI).IsEqual(SoundContent("a", ESoundType::Game)));
}

using AudioSystemTest = AudioTestFixture;

// The music player counts as a managed sound before any track is played: it is the one entry in
// the Music list.
TEST_F(AudioSystemTest, BuildsTheKeptListenerWithItsParents) {
    engine::GameObject* listener = system.pListenerObject();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->Name(), "Sys_AudioListener");
    EXPECT_EQ(listener->GetScene(), runtime.KeptScene());
    EXPECT_NE(system.pAudioListener(), nullptr);
    EXPECT_NE(listener->FindChild("Sys_GameSoundParent"), nullptr);
    EXPECT_NE(listener->FindChild("Sys_GUISoundParent"), nullptr);
    EXPECT_NE(listener->FindChild("Sys_BackgroundMusicPlayer"), nullptr);
    ASSERT_EQ(List(ESoundType::Music).size(), 1u);
    EXPECT_EQ(List(ESoundType::Music)[0], system.pBGMusic().pMusicPlayer());
    EXPECT_TRUE(system.pBGMusic().pMusicPlayer()->pLoop());
    EXPECT_FLOAT_EQ(system.pMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(system.pSoundVolume(), 1.0f);

    // A managed sound goes on a new "ObjSound" under the parent of its type.
    auto click = PlayUi(system.pSound(), "Click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->pClip()->Name(), "Click");
    EXPECT_NE(listener->FindChild("Sys_GUISoundParent/ObjSound"), nullptr);
    EXPECT_TRUE(click->pIsPlaying());
}

TEST_F(AudioSystemTest, SoundSwitchMutesUiAndGameListsAndLaterSounds) {
    auto ui = PlayUi(system.pSound(), "Click");
    auto game = system.pSound().PlayGameSound("getcoin");
    system.SetSoundOn(false);
    // A second switch-off must change nothing: the mask stays at 3 (UI 1 + Game 2), with no bit
    // added or flipped back.
    system.SetSoundOn(false);
    EXPECT_EQ(system.pBlockType(), ESoundBlockType::ExceptMusic);
    EXPECT_TRUE(ui->pMute());
    EXPECT_TRUE(game->pMute());
    EXPECT_TRUE(game->pIsPlaying());  // muted sounds play on silently
    EXPECT_FALSE(system.pBGMusic().pMusicPlayer()->pMute());

    // A sound made while the block is on is still created, but begins muted; switching sound on
    // again has to reach it too.
    auto later = system.pSound().PlayGameSound("hit");
    ASSERT_TRUE(later);
    EXPECT_TRUE(later->pMute());

    system.SetSoundOn(true);
    EXPECT_EQ(system.pBlockType(), ESoundBlockType::None);
    for (const auto& s : {ui, game, later}) EXPECT_FALSE(s->pMute());
}

// SetBlock replaces the whole mask, while SetMusicOn changes the music bit alone. Traced: 3 mutes
// the game sound, music off adds 4 and gives 7, None gives 0 and unmutes both, ExceptSound gives
// 4, and music on takes that bit away, back to 0.
TEST_F(AudioSystemTest, BlockMaskMutesByBitAndNoneLiftsTheMusicToo) {
    auto game = system.pSound().PlayGameSound("getcoin");
    auto music = system.pBGMusic().pMusicPlayer();
    system.SetBlock(ESoundBlockType::ExceptMusic);
    EXPECT_TRUE(game->pMute());
    EXPECT_FALSE(music->pMute());
    EXPECT_TRUE(system.IsBlockType(ESoundType::UI));
    EXPECT_FALSE(system.IsBlockType(ESoundType::Music));

    system.SetMusicOn(false);
    EXPECT_TRUE(music->pMute());
    EXPECT_EQ(system.pBlockType(), ESoundBlockType::All);
    system.SetBlock(ESoundBlockType::None);
    EXPECT_FALSE(music->pMute());
    EXPECT_FALSE(game->pMute());
    EXPECT_FALSE(system.IsBlockType(static_cast<ESoundType>(3)));

    system.SetBlock(ESoundBlockType::ExceptSound);
    EXPECT_TRUE(music->pMute());
    EXPECT_FALSE(game->pMute());
    system.SetMusicOn(true);
    EXPECT_FALSE(music->pMute());
    EXPECT_EQ(system.pBlockType(), ESoundBlockType::None);
}

// A missing clip is reported once with its resource path and once with the sound's name and type.
// The caller gets null, and no empty entry is left in the list.
TEST_F(AudioSystemTest, MissingClipsLogTheirTwoErrors) {
    engine::LogCapture cap;
    EXPECT_EQ(system.pSound().PlayGameSound("NoSuchSound"), nullptr);
    EXPECT_TRUE(cap.Has("Can not find sound clip : Audio/Game/NoSuchSound"));
    EXPECT_TRUE(cap.Has("Can't not find Game sound: [name:NoSuchSound type:Game]"));
    EXPECT_TRUE(List(ESoundType::Game).empty());

    // Music has no parent for managed sounds: none, and no message.
    cap.Clear();
    EXPECT_EQ(system.pSound().CreateSound(SoundParam(std::make_shared<SoundContent>("bgm1", ESoundType::Music))), nullptr);
    EXPECT_EQ(cap.Count(), 0u);
    EXPECT_EQ(system.pSound().CreateSound(SoundParam()), nullptr);
}

// DoInit is not called here, so the system has no listener when its two parts are initialised
// directly. Both log an error, and later calls still return: no sound object, and no current track
// after Play.
TEST(AudioSystemNoListenerTest, WithoutTheListenerNothingIsMade) {
    engine::AudioDevice::Open(engine::AudioOutput::Null);
    engine::Runtime runtime;
    AudioSystem system;
    engine::LogCapture cap;
    system.pSound().DoInitialize();
    system.pBGMusic().DoInitialize();
    EXPECT_TRUE(cap.Has("Sound: Can't create sound parent!!"));
    EXPECT_TRUE(cap.Has("BGMusic: Can't create music parent!!"));
    EXPECT_EQ(system.pSound().PlayGameSound("getcoin"), nullptr);
    system.pBGMusic().Play("bgm1");
    EXPECT_EQ(system.pBGMusic().pCurMusicData(), nullptr);
}

TEST_F(AudioSystemTest, FinishedAutoDestroySoundsAreCleanedUp) {
    auto coin = system.pSound().PlayGameSound("getcoin");  // 0.6 s
    SoundParam loopParam(std::make_shared<SoundContent>("EngineCar", ESoundType::Game));
    loopParam.pLoop(true);
    loopParam.pAutoDestroy(true);
    auto engineLoop = system.pSound().PlaySound(loopParam);
    // The coin was played first, so child 0 is its object. The handle turns false once that object
    // is destroyed, which a plain pointer could not show.
    engine::GameObject* coinObject = system.pListenerObject()->FindChild("Sys_GameSoundParent")->Child(0);
    ASSERT_NE(coinObject, nullptr);
    engine::Handle<engine::GameObject> coinHandle(coinObject);

    // Five frames make 0.5 s, short of the coin's 0.6 s, so both sounds are still listed.
    Frames(5, 0.1f);
    EXPECT_EQ(List(ESoundType::Game).size(), 2u);
    Frame(0.1f);  // the clip ends inside this frame's audio step
    ASSERT_EQ(List(ESoundType::Game).size(), 1u);
    EXPECT_EQ(List(ESoundType::Game)[0], engineLoop);
    EXPECT_FALSE(coin->IsValid());
    // The object is required to be gone one frame after the list drops the sound, which leaves
    // room for a deferred destroy.
    Frame(0.1f);
    EXPECT_FALSE(coinHandle);

    Frames(30, 0.1f);  // a looping sound never finishes
    EXPECT_EQ(List(ESoundType::Game).size(), 1u);
    system.pSound().StopSoundNatural(engineLoop);
    Frames(11, 0.1f);
    EXPECT_TRUE(List(ESoundType::Game).empty());
}

// PlaySoundInChildren wraps an AudioSource that already exists, so the sound depends on an object
// made outside the audio system. The source sits on Body, one level below Car, and is found from
// Car.
TEST_F(AudioSystemTest, SoundsOfDestroyedObjectsLeaveTheirList) {
    engine::GameObject* car = engine::GameObject::Create("Car");
    engine::GameObject* body = engine::GameObject::Create("Body", car);
    auto* source = body->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::LoadResource("Audio/Game/EngineCar"));
    source->SetLoop(true);

    EXPECT_EQ(system.pSound().PlaySoundInChildren(engine::GameObject::Create("Empty")->transform(), ESoundType::Game),
              nullptr);
    auto sound = system.pSound().PlaySoundInChildren(car->transform(), ESoundType::Game, 0.5f);
    ASSERT_TRUE(sound);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(sound->pLoop());  // read from the wrapped source
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_EQ(List(ESoundType::Game).size(), 1u);

    // Destroying Car takes Body and its source along. The clip loops and would not end by itself,
    // so the list can empty just through the lost object.
    engine::GameObject::Destroy(car);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_TRUE(List(ESoundType::Game).empty());
}

TEST_F(AudioSystemTest, PlaysEverySourceBelowANodeAndSetsTheirVolume) {
    engine::GameObject* effect = engine::GameObject::Create("Effect/321GO");
    auto clip = engine::AudioClip::LoadResource("Audio/UI/Click");
    for (const char* name : {"Three", "Two"}) {
        auto* s = engine::GameObject::Create(name, effect)->AddComponent<engine::AudioSource>();
        s->SetClip(clip);
    }
    // The source is added before its object is switched off; it cannot start, yet it takes a place
    // in the list and gets the new volume.
    engine::GameObject* hidden = engine::GameObject::Create("Go", effect);
    hidden->AddComponent<engine::AudioSource>()->SetClip(clip);
    hidden->SetActive(false);

    system.pSound().PlaySoundsInChildren(effect->transform(), ESoundType::Game);
    EXPECT_EQ(List(ESoundType::Game).size(), 3u);  // inactive ones included (that one cannot start)
    system.pSound().SetSoundVolumeInChildren(effect->transform(), 0.25f);
    for (auto* s : effect->GetComponentsInChildren<engine::AudioSource>(true)) EXPECT_FLOAT_EQ(s->Volume(), 0.25f);
}

// The step is added to the pitch of a sound already in the same group: 1.2 + 0.1 = 1.3. No frame
// runs in between, so the first coin is still listed. The third has the same clip but no group, so
// it stays at 1.0.
TEST_F(AudioSystemTest, PitchStepsOverTheSameGroup) {
    SoundParam first(std::make_shared<SoundContent>("getcoin", ESoundType::Game));
    first.pGroup("coins");
    first.pPitch(1.2f);
    system.pSound().PlaySound(first);
    SoundParam second(std::make_shared<SoundContent>("getcoin", ESoundType::Game));
    second.pGroup("coins");
    second.pModPitchBySame(0.1f);
    EXPECT_FLOAT_EQ(system.pSound().PlaySound(second)->pPitch(), 1.3f);
    SoundParam other(std::make_shared<SoundContent>("getcoin", ESoundType::Game));
    other.pModPitchBySame(0.1f);
    EXPECT_FLOAT_EQ(system.pSound().PlaySound(other)->pPitch(), 1.0f);  // alone in its group
}

// Attaching moves the listener at once, following a moved object takes a frame, and detaching puts
// the listener back at the origin without one.
TEST_F(AudioSystemTest, ListenerFollowsAnObjectAndTearsDown) {
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->transform()->SetPosition({3.0f, 4.0f, 5.0f});
    system.AttachListener(camera);
    EXPECT_EQ(system.pListenerObject()->transform()->Position(), (engine::Vector3{3.0f, 4.0f, 5.0f}));
    camera->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    Frame(0.1f);
    EXPECT_EQ(system.pListenerObject()->transform()->Position(), (engine::Vector3{1.0f, 0.0f, 0.0f}));
    system.DetachListener();
    EXPECT_EQ(system.pListenerObject()->transform()->Position(), engine::Vector3());

    system.DoFocusChanged(false);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 0.0f);
    system.DoFocusChanged(true);
    EXPECT_FLOAT_EQ(engine::AudioListener::Volume(), 1.0f);

    system.pSound().PlayGameSound("getcoin");
    // The system lets go of its listener, sounds and music player at once; the scene object is
    // looked for after a further frame.
    system.DoTerminate();
    EXPECT_EQ(system.pListenerObject(), nullptr);
    EXPECT_TRUE(List(ESoundType::Game).empty());
    EXPECT_EQ(system.pBGMusic().pMusicPlayer(), nullptr);
    Frame(0.1f);
    EXPECT_EQ(engine::GameObject::Find("Sys_AudioListener"), nullptr);
}

}  // namespace

namespace {

TEST_F(AudioSystemTest, MenuMusicAndAClickReachTheDevice) {
    system.pBGMusic().Play("MainBGM1");
    PlayUi(system.pSound(), "Click");
    Frames(13, 0.1f);  // the music has faded in; the click (35 ms) has played and gone
    auto* music = system.pListenerObject()->FindChild("Sys_BackgroundMusicPlayer")->GetComponent<engine::AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->HasVoice());
    EXPECT_FLOAT_EQ(music->AudibleGain(), 1.0f);
    EXPECT_EQ(music->Clip()->Name(), "MainBGM1");
    EXPECT_TRUE(List(ESoundType::UI).empty());

    // A 35 ms click would be over after a 0.1 s frame, so 10 ms is stepped to catch it playing.
    // The first click has ended by now, so the path below leads to the new ObjSound.
    PlayUi(system.pSound(), "Click");
    Frame(0.01f);
    auto* source = system.pListenerObject()->FindChild("Sys_GUISoundParent/ObjSound")->GetComponent<engine::AudioSource>();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->HasVoice());
    EXPECT_GT(source->AudibleGain(), 0.0f);
    EXPECT_EQ(engine::AudioDevice::HasOutput(), true);
}

}  // namespace
