// The UI effect player over fixture effects: the delayed show and the timed removal, a play without end,
// missing and broken templates, several parents with one missing, and what a shown copy starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "ui/PlayTween.h"
#include "ui/UITweenerBase.h"
#include "ui_shop/ShopPageServices.h"
#include "ui_shop/UIEffectPlayer.h"

namespace {

namespace fs = std::filesystem;

/// The sounds the effects ask for, by the node they were found under.
class RecordingServices : public ShopPageServices {
public:
    // Keeps a reference to the caller's list rather than a list of its own. The object is handed
    // over as a unique_ptr to Install, so the fixture reads the recorded names from its own vector
    // instead.
    explicit RecordingServices(std::vector<std::string>& played) : mPlayed(played) {}
    // Nothing is played. Each call adds one entry with the name of the node the search starts
    // from, so the size of the list counts the calls.
    void PlayUISoundsInChildren(engine::Transform* node) override { mPlayed.push_back(node->gameObject()->Name()); }

private:
    std::vector<std::string>& mPlayed;
};

// A sparkle with its sound, a tween group on its root and one on a child that starts hidden.
const char* kSparkle = R"(<Template>
  <Node name="Sparkle" layer="5">
    <RectTransform sizeDelta="10 10"/>
    <AudioSource clip="Audio/UI/Shine" playOnAwake="false"/>
    <UITweenAlpha from="0" to="1" duration="0.5" tweenGroup="1" enabled="false"/>
    <PlayTween mTweenTarget="." mTweenName="Play" mTweenGroup="1" mTrigger="NoEvent"/>
    <Node name="Late" layer="5" active="false">
      <RectTransform sizeDelta="10 10"/>
      <UITweenScale from="0 0 1" to="1 1 1" duration="0.5" tweenGroup="2" enabled="false"/>
      <PlayTween mTweenTarget="Late" mTweenName="Play" mTweenGroup="2" mTrigger="NoEvent" mIfDisabledOnPlay="EnableThenPlay"/>
    </Node>
  </Node>
</Template>
)";

// Lends the tests a private directory with two small templates, three parents and a recording
// service, and puts the process-wide resource settings back afterwards.
class UIEffectPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be read before SetGeneratedRoot below replaces it, because TearDown restores this
        // value.
        savedGenerated = engine::ResourcePath::GeneratedRoot();
        // The process id keeps test processes running at the same time out of each other's
        // directory. Tests within one process reuse the name in turn, which works because TearDown
        // removes the directory.
        dir = fs::temp_directory_path() / ("kivo_effects_" + std::to_string(getpid()));
        fs::create_directories(dir / "Effect/Fixture");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test can load it.
        std::ofstream(dir / "Effect/Fixture/Sparkle.xml") << kSparkle;
        // A file that is no template at all: found, but nothing can be copied from it.
        std::ofstream(dir / "Effect/Fixture/Broken.xml") << "<Scene></Scene>\n";
        engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
        // The tests name an effect by its path below this root without the extension:
        // Effect/Fixture/Sparkle is the file Sparkle.xml written above.
        engine::ResourcePath::SetGeneratedRoot(dir);
        // Templates cached under the earlier roots must not answer for the fixture's paths.
        // TearDown clears the cache again for the same reason in the other direction.
        engine::Resources::ClearCache();
        ShopPageServices::Install(std::make_unique<RecordingServices>(played));
        for (const char* name : {"A", "B", "C"}) parents.push_back(engine::RectTransform::Create(name));
    }
    void TearDown() override {
        // The recorder refers to the played list of this fixture, so it is taken out before the
        // fixture's members are destroyed.
        ShopPageServices::Install(nullptr);
        for (engine::RectTransform* parent : parents) engine::GameObject::DestroyImmediate(parent->gameObject());
        runtime.Step(0.016f);
        engine::ResourcePath::SetGeneratedRoot(savedGenerated);
        engine::Resources::ClearCache();
        fs::remove_all(dir);
    }

    /// Update the player in steps of dt up to t seconds after the previous call.
    static void Run(UIEffectPlayer& player, float seconds, float dt = 0.05f) {
        // Only the player's Update is called; the runtime is not stepped. The small tolerance
        // stops rounding in the summed t from adding a step: 0.25 seconds at 0.05 gives five
        // updates, not six.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) player.Update(dt);
    }
    /// The copies under a parent that are not on their way out.
    static std::vector<engine::GameObject*> Copies(engine::RectTransform* parent) {
        std::vector<engine::GameObject*> out;
        for (size_t i = 0; i < parent->ChildCount(); ++i) {
            engine::GameObject* go = parent->GetChild(i)->gameObject();
            // A removed copy can still hang under its parent while its destruction is pending, and
            // Run steps no frame that would finish it. Without this check the tests would count
            // copies the player has already given up.
            if (!go->IsDestroyPending()) out.push_back(go);
        }
        return out;
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    engine::Runtime runtime;
    fs::path savedGenerated;
    fs::path dir;
    std::vector<std::string> played;
    // Plain pointers to scene objects: clearing the vector would not delete them, so TearDown
    // destroys each one's game object.
    std::vector<engine::RectTransform*> parents;
};

// The play time counts from the show, not from BeginPlay. With a delay of 0.3 and a play time of
// 3.0 the end falls near 3.3 seconds, and the steps below check either side of both moments.
TEST_F(UIEffectPlayerTest, ADelayedPlayStaysHiddenForTheDelayAndEndsAfterThePlayTime) {
    UIEffectPlayer player(3.0f, "Effect/Fixture/Sparkle");
    player.pDelayTime(0.3f);
    EXPECT_TRUE(player.IsFinish());
    player.BeginPlay(parents[0]);
    // The copy is made within BeginPlay even when there is a delay; it merely stays inactive until
    // the delay is over.
    engine::GameObject* copy = player.pEffectObject();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->Parent(), parents[0]);
    EXPECT_FALSE(player.IsFinish());
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(played.empty());

    Run(player, 0.25f);
    EXPECT_FALSE(copy->ActiveSelf());
    Run(player, 0.1f);
    // Shown: its sound as a UI sound, its own group and the hidden child's group both started.
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(played, std::vector<std::string>{"Sparkle"});
    EXPECT_TRUE(copy->GetComponent<PlayTween>()->IsPlaying());
    // Late is inactive in the template, and its tween group is started by a PlayTween on that same
    // hidden node. The player therefore has to reach inactive children too, and EnableThenPlay
    // switches the node on.
    engine::GameObject* late = copy->transform()->Find("Late")->gameObject();
    EXPECT_TRUE(late->ActiveSelf());
    EXPECT_TRUE(late->GetComponent<PlayTween>()->IsPlaying());

    // Time so far is 0.25 + 0.1 + 2.9 = 3.25 seconds, still short of 3.3. A play time counted from
    // BeginPlay would have ended at 3.0 and failed here.
    Run(player, 2.9f);
    EXPECT_EQ(player.pEffectObject(), copy);
    EXPECT_FALSE(player.IsFinish());
    // At 3.35 seconds the play is over: the copy is gone and the player can report itself
    // finished.
    Run(player, 0.1f);
    EXPECT_TRUE(player.IsFinish());
    EXPECT_FALSE(player.pBeginPlay());
    EXPECT_EQ(player.pEffectObject(), nullptr);
    EXPECT_TRUE(Copies(parents[0]).empty());
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(UIEffectPlayerTest, PlayTimeZeroLastsUntilDestroyOrTheNextPlay) {
    UIEffectPlayer player(0.0f, "Effect/Fixture/Sparkle");
    player.BeginPlay(parents[0]);
    ASSERT_NE(player.pEffectObject(), nullptr);
    // Without a delay the copy shows at once.
    EXPECT_TRUE(player.pEffectObject()->ActiveSelf());
    // 120 updates of half a second: a play time of zero means no end, not an immediate one.
    Run(player, 60.0f, 0.5f);
    EXPECT_FALSE(player.IsFinish());
    EXPECT_EQ(Copies(parents[0]).size(), 1u);

    // A new play replaces the copy; Destroy removes it and ends the play.
    player.BeginPlay(parents[1]);
    EXPECT_TRUE(Copies(parents[0]).empty());
    EXPECT_EQ(Copies(parents[1]).size(), 1u);
    player.Destroy();
    EXPECT_TRUE(player.IsFinish());
    EXPECT_TRUE(Copies(parents[1]).empty());
}

TEST_F(UIEffectPlayerTest, MissingTemplateIsSilentABrokenOneIsLoggedAndNoParentPlaysNothing) {
    {
        // Each capture lives in its own block, so the count of zero below covers the missing
        // template alone.
        engine::LogCapture log;
        UIEffectPlayer player(3.0f, "Effect/Fixture/Missing");
        player.BeginPlay(parents[0]);
        // Both forms of BeginPlay, for one parent and for a list, have to stay silent about a
        // missing template.
        player.BeginPlay(std::vector<engine::Transform*>{parents[0], parents[1]});
        EXPECT_TRUE(player.IsFinish());
        EXPECT_FALSE(player.pBeginPlay());
        EXPECT_TRUE(Copies(parents[0]).empty());
        EXPECT_EQ(log.Count(), 0u);
    }
    {
        engine::LogCapture log;
        UIEffectPlayer player(3.0f, "Effect/Fixture/Broken");
        player.BeginPlay(parents[0]);
        EXPECT_TRUE(player.IsFinish());
        EXPECT_TRUE(log.Contains("can not instantiate the effect Effect/Fixture/Broken"));
    }
    UIEffectPlayer player(3.0f, "Effect/Fixture/Sparkle");
    // The cast selects the form that takes a single parent. This call, the list of nulls and the
    // empty list must each leave the player finished, with no sound asked for.
    player.BeginPlay(static_cast<engine::Transform*>(nullptr));
    player.BeginPlay(std::vector<engine::Transform*>{nullptr, nullptr});
    player.BeginPlay(std::vector<engine::Transform*>{});
    EXPECT_TRUE(player.IsFinish());
    EXPECT_TRUE(played.empty());
}

TEST_F(UIEffectPlayerTest, SeveralParentsWithOneMissingGetACopyEachAtTheOffset) {
    UIEffectPlayer player(1.0f, "Effect/Fixture/Sparkle");
    player.pDelayTime(0.2f);
    player.BeginPlay(std::vector<engine::Transform*>{parents[0], nullptr, parents[2]}, engine::Vector3(30, -10, 0));
    // Taken by value, so the loops below walk their own list. Null parents are skipped and the
    // order is kept: index 1 here is the copy under parents[2], so the two lists do not share
    // indexes.
    std::vector<engine::GameObject*> copies = player.pEffectObjectList();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->transform()->Parent(), parents[0]);
    EXPECT_EQ(copies[1]->transform()->Parent(), parents[2]);
    for (engine::GameObject* copy : copies) {
        // The offset is a local position, applied anew under each parent.
        EXPECT_EQ(copy->transform()->LocalPosition(), engine::Vector3(30, -10, 0));
        EXPECT_FALSE(copy->ActiveSelf());
    }
    EXPECT_TRUE(Copies(parents[1]).empty());
    Run(player, 0.25f);
    for (engine::GameObject* copy : copies) EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(played.size(), 2u);
    // 1.25 seconds in total, past the delay of 0.2 plus the play time of 1.0. From here on the
    // pointers in copies are no longer followed.
    Run(player, 1.0f);
    EXPECT_TRUE(player.IsFinish());
    EXPECT_TRUE(Copies(parents[0]).empty());
    EXPECT_TRUE(Copies(parents[2]).empty());
}

// No delay is set and Update is not called, so the tweens must already run when BeginPlay returns.
TEST_F(UIEffectPlayerTest, EveryShippedEffectBuildsAndStartsItsTweens) {
    for (const char* path : {"Effect/UIEffect/LingQuJiangLi/LingQuJiangLi", "Effect/UIEffect/UpgradeCharacter/UpgradeCharacter",
                             "Effect/UIEffect/UpgradeCharacter/UpgradeCar", "Effect/UIEffect/XuanCheShou/XuanCheShou"}) {
        UIEffectPlayer player(2.0f, path);
        player.BeginPlay(parents[0]);
        ASSERT_NE(player.pEffectObject(), nullptr) << path;
        PlayTween* group = player.pEffectObject()->GetComponent<PlayTween>();
        ASSERT_NE(group, nullptr) << path;
        EXPECT_TRUE(group->IsPlaying()) << path;
        // Removes the copy before the next effect is played under the same parent.
        player.Destroy();
    }
    // One sound request for each of the four paths, made as its copy was shown.
    EXPECT_EQ(played.size(), 4u);
}

}  // namespace
