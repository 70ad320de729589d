// Every tween group a template plays must take time: a group whose finish event starts the next step
// (page show and hide, chained banners) must not end inside its own Play.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "ui/PlayTween.h"
#include "ui/UITweenerBase.h"

namespace {

namespace fs = std::filesystem;

bool IsTemplate(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str().find("<Template") != std::string::npos;
}

TEST(TweenGroupLint, NoPlayedGroupHoldsAZeroDurationTween) {
    engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    engine::Resources::ClearCache();
    engine::Runtime runtime;
    const fs::path root = KIVO_TEST_RESOURCE_DIR;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml" || !IsTemplate(entry.path())) continue;
        std::string path = fs::relative(entry.path(), root).replace_extension().generic_string();
        engine::LogCapture quiet;
        engine::GameObject* instance = engine::Instantiate(path);
        if (!instance) continue;  // the resource lint reports templates that do not load
        for (PlayTween* play : instance->GetComponentsInChildren<PlayTween>(true)) {
            engine::GameObject* target = play->pTweenTarget() ? play->pTweenTarget() : play->gameObject();
            auto tweens = play->pIncludeChildren() ? UITweenerBase::GetTweensInChildren(target, play->pTweenGroup())
                                                   : UITweenerBase::GetTweens(target, play->pTweenGroup());
            for (UITweenerBase* tween : tweens)
                EXPECT_GT(tween->duration, 0.0f) << path << ": group " << play->pTweenGroup() << " of '"
                                                 << play->gameObject()->Name() << "' holds a tween without duration";
        }
        engine::GameObject::DestroyImmediate(instance);
    }
}

}  // namespace
