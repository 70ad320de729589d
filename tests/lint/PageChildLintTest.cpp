// Every page class registered by name must find in its template each child its OnCreateChild binds, and
// every cell registered with its template each child its Init binds: page code treats its controls as
// present, and a page or cell missing one would never open. A page that acts once its hide animation has
// ended must carry a hide group, or the action is lost.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Text.h"
#include "ui/UICellRegistry.h"
#include "ui/UIComponent.h"
#include "ui/UIPageChildCheck.h"
#include "ui/UIPageCore.h"
#include "ui/UIPageRegistry.h"

// Fixtures of the check itself, without templates of their own in resources/.
class UIPLintFixtureClose : public UIPageCore {
protected:
    void OnCreateChild() override { GetChildCtrl("BtnClose"); }
};
KIVO_REGISTER_PAGE(UIPLintFixtureClose);
KIVO_PAGE_HIDES_WITH_ACTION(UIPLintFixtureClose);

class UILintFixtureCell : public UIComponent {
public:
    void Init() { GetChildCtrl<engine::Text>("Icon/Text_Name"); }
};
KIVO_REGISTER_CELL(UILintFixtureCell, "UICell/LintFixtureCell");

namespace {

class PageChildLint : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
        engine::Resources::ClearCache();
    }
    static std::shared_ptr<engine::Template> Parse(const std::string& body) {
        auto parsed = engine::Template::Parse("<Template>" + body + "</Template>", "fixture.xml");
        EXPECT_TRUE(parsed && parsed->Errors().empty());
        return parsed;
    }
    engine::Runtime runtime;
};

TEST_F(PageChildLint, EveryRegisteredPageAndCellFindsTheChildrenItBindsAndItsHideGroup) {
    for (const std::string& problem : UIPageChildCheck::CheckAll()) ADD_FAILURE() << problem;
}

TEST_F(PageChildLint, ACellMissingARequiredChildFails) {
    auto whole = Parse(R"(<Node name="Cell"><RectTransform/><Node name="Icon"><RectTransform/>
        <Node name="Text_Name"><RectTransform/><Text/></Node></Node></Node>)");
    EXPECT_EQ(UIPageChildCheck::CheckCell("UILintFixtureCell", *whole), std::nullopt);
    auto lacking = Parse(R"(<Node name="Cell"><RectTransform/><Node name="Icon"><RectTransform/></Node></Node>)");
    auto problem = UIPageChildCheck::CheckCell("UILintFixtureCell", *lacking);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("missing child Icon/Text_Name"), std::string::npos) << *problem;
    EXPECT_TRUE(UIPageChildCheck::CheckCell("UINoSuchCell", *whole));
}

TEST_F(PageChildLint, APageThatActsAfterItsHideWithoutAHideGroupFails) {
    const std::string close = R"(<Node name="BtnClose"><RectTransform/></Node>)";
    auto plain = Parse(R"(<Node name="Page"><RectTransform/><UIPageInterface/>)" + close + "</Node>");
    auto problem = UIPageChildCheck::Check("UIPLintFixtureClose", *plain);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("has no AnimationHide or AnimationShowOrHide group"), std::string::npos) << *problem;
    for (const char* group : {"AnimationHide", "AnimationShowOrHide"}) {
        auto animated = Parse(R"(<Node name="Page"><RectTransform/><UIPageInterface/><CanvasGroup/>
            <UITweenAlpha from="0" to="1" duration="0.2" tweenGroup="1" enabled="false"/>
            <PlayTween mTweenTarget="." mTweenName=")" + std::string(group) +
                              R"(" mTweenGroup="1" mTrigger="NoEvent"/>)" + close + "</Node>");
        EXPECT_EQ(UIPageChildCheck::Check("UIPLintFixtureClose", *animated), std::nullopt) << group;
    }
}

}  // namespace
