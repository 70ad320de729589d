/*
 * Writes small files to a temp folder and checks what a video player makes of them: the length and
 * title it reads, when it counts as prepared, and how playback ends or loops. A test hands the
 * player a path, calls Prepare or Play, and steps the runtime in frames of 0.1 s, because the
 * outcome shows only after a step. The default length is static, so it outlives the fixture that
 * changed it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Texture.h"

namespace {

namespace fs = std::filesystem;

struct VideoPlayerTest : ::testing::Test {
    engine::Runtime runtime;
    engine::VideoPlayer* player = engine::GameObject::Create("Player")->AddComponent<engine::VideoPlayer>();
    // The process id and test name keep the folders apart when tests run at the same time.
    fs::path dir = fs::temp_directory_path() / ("kivo_video_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());

    VideoPlayerTest() { fs::create_directories(dir); }
    ~VideoPlayerTest() override { fs::remove_all(dir); }

    std::string File(const std::string& name, const std::string& content) {
        fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime.Step(0.1f);
    }
};

TEST_F(VideoPlayerTest, TheFirstLineGivesLengthAndTitleElseTheDefaultLength) {
    struct Case {
        std::string content;
        double length;
        std::string title;
    };
    // A length that does not parse costs the title as well: title=x comes back empty. The last
    // string has an explicit size because a plain literal would end at its leading zero byte.
    const Case cases[] = {
        {"KVID1 length=3.5 title=Moto Rush\nrest of the file", 3.5, "Moto Rush"},
        {"KVID1 length=7\n", 7.0, ""},
        {"KVID1 length=oops title=x\n", 10.0, ""},
        {std::string("\0\x01 a real video's bytes", 22), 10.0, ""},
    };
    int i = 0;
    for (const Case& c : cases) {
        player->SetUrl("file://" + File("v" + std::to_string(i++) + ".mp4", c.content));
        // From the second case on, the player comes here prepared from the case before, so this
        // shows that SetUrl clears the old length.
        EXPECT_EQ(player->Length(), 0.0);
        player->Prepare();
        Step();
        ASSERT_TRUE(player->IsPrepared()) << c.content;
        EXPECT_DOUBLE_EQ(player->Length(), c.length) << c.content;
        EXPECT_EQ(player->Title(), c.title);
    }
    engine::VideoPlayer::SetDefaultLength(4.0f);
    player->SetUrl(File("plain.mp4", "just bytes"));
    player->Prepare();
    Step();
    EXPECT_DOUBLE_EQ(player->Length(), 4.0);
    // Puts back the 10 s that the cases above rely on, since the setting is shared.
    engine::VideoPlayer::SetDefaultLength(10.0f);
}

TEST_F(VideoPlayerTest, PreparedOneFrameAfterAReadableFileAndNeverOtherwiseLoggedOnce) {
    player->SetUrl(File("ok.mp4", "KVID1 length=2\n"));
    player->Prepare();
    EXPECT_FALSE(player->IsPrepared());
    Step();
    EXPECT_TRUE(player->IsPrepared());
    ASSERT_NE(player->GetTexture(), nullptr);
    EXPECT_EQ(player->GetTexture()->Width(), engine::VideoPlayer::WIDTH);

    for (const std::string& source : {File("empty.mp4", ""), (dir / "missing.mp4").string(), dir.string(),
                                      std::string("http://127.0.0.1/a.mp4")}) {
        engine::LogCapture log;
        player->SetUrl(source);
        for (int i = 0; i < 3; ++i) {
            player->Prepare();
            Step(2);
        }
        EXPECT_FALSE(player->IsPrepared()) << source;
        EXPECT_EQ(log.Count(), 1u) << source;
    }
}

TEST_F(VideoPlayerTest, PlaysToItsEndOrLoopsWithTheBarMoving) {
    player->SetUrl(File("a.mp4", "KVID1 length=1 title=A\n"));
    player->Play();
    Step();
    EXPECT_TRUE(player->IsPlaying());
    auto bar = [this](int32_t x) { return player->GetTexture()->GetPixel(x, 20).r; };
    const float unplayed = bar(200);
    // Brings the one-second clip past its middle: the bar has passed x = 150 but not x = 250.
    Step(6);
    EXPECT_GT(bar(150), unplayed + 0.2f);
    EXPECT_NEAR(bar(250), unplayed, 0.01f);
    Step(5);
    EXPECT_FALSE(player->IsPlaying());

    player->SetLooping(true);
    player->Play();
    player->EnableAudioTrack(0, false);
    // 15 frames of 0.1 s make 1.5 s, which wraps to 0.5 in a clip of 1 s.
    Step(15);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NEAR(player->Time(), 0.5, 1e-6);
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->IsPrepared());
}

}  // namespace
