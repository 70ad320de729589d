// Every page template the game ships, opened headless at 1600 x 740 and filled as the game fills it, on a new
// player's save and on a save that owns everything with long numbers, in each of the three languages: the
// layout check must find no fault that is not in the table of known exceptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "PageLayoutCheck.h"
#include "PageLayoutWorld.h"

namespace {

/// Known faults that stay, each with the reason it stays. A row names the page, the control's path ("*": any),
/// the kind, and a part of the report's detail ("": any).
struct KnownFault {
    const char* page;
    const char* path;
    const char* kind;
    const char* detail;
    const char* reason;
};
const std::vector<KnownFault> kKnownFaults = {
    {"UIPSysFloatTips", "Text", "text-over-text", "over \"99999/300\" (UIPSignIn:Image_a2/Slider/Txt_Progress)",
     "a float tip stands for a moment in its band along the bottom edge, in front of everything; the sign-in calendar "
     "fills the screen's height, so no band is clear of its fragment bar (the rich save's achievement tip)"},
    {"UIPGetReward", "Text_Title/LingQuJiangLi/Rays", "off-canvas", "",
     "the celebration's rays turn round the popup's title and shine past the screen's top edge on purpose: light, no control"},
};

bool Matches(const char* pattern, const std::string& value) { return std::string(pattern) == "*" || value == pattern; }

bool Known(const LayoutFault& fault) {
    return std::any_of(kKnownFaults.begin(), kKnownFaults.end(), [&](const KnownFault& k) {
        return Matches(k.page, fault.page) && Matches(k.path, fault.path) && fault.kind == k.kind &&
               fault.detail.find(k.detail) != std::string::npos;
    });
}

struct Case {
    const char* lang;
    PageLayoutWorld::Save save;
};
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.lang << (c.save == PageLayoutWorld::Save::Fresh ? " on a new save" : " owning everything");
}
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.lang) + (info.param.save == PageLayoutWorld::Save::Fresh ? "_FreshSave" : "_EverythingOwned");
}

bool IsTableKey(const std::string& text) { return TextSystem::instance().pGameText().GetTextDict().count(text) > 0; }

class PageLayoutCheckTest : public PageLayoutWorld, public ::testing::WithParamInterface<Case> {};

TEST_P(PageLayoutCheckTest, EveryShippedPageLaysOutWithoutAFault) {
    const std::string lang = GetParam().lang;
    UseLanguage(lang);
    const std::vector<std::string> pages = ShippedPages();
    ASSERT_GT(pages.size(), 80u);
    std::set<std::string> reported;
    for (const std::string& page : pages)
        for (const PageFill& fill : FillsOf(page)) {
            SCOPED_TRACE(page + " (" + fill.name + ")");
            UseSave(GetParam().save);
            const std::vector<engine::GameObject*> shown = Open(fill);
            if (std::none_of(shown.begin(), shown.end(), [&](engine::GameObject* go) { return go->Name() == page; }))
                ADD_FAILURE() << lang << " " << page << " (" << fill.name << "): the page did not open";
            for (const LayoutFault& fault : PageLayoutCheck::Check(shown, lang == "ENG", IsTableKey))
                if (!Known(fault) && reported.insert(fault.page + "|" + fault.path + "|" + fault.kind).second)
                    ADD_FAILURE() << lang << " " << fault.page << " " << fault.path << " [" << fault.kind << "] "
                                  << fault.detail << "   (" << page << ", " << fill.name << ")";
            Close();
        }
}

INSTANTIATE_TEST_SUITE_P(AllLanguagesAndSaves, PageLayoutCheckTest,
                         ::testing::Values(Case{"CHS", PageLayoutWorld::Save::Fresh}, Case{"ZHT", PageLayoutWorld::Save::Fresh},
                                           Case{"ENG", PageLayoutWorld::Save::Fresh},
                                           Case{"CHS", PageLayoutWorld::Save::EverythingOwned},
                                           Case{"ZHT", PageLayoutWorld::Save::EverythingOwned},
                                           Case{"ENG", PageLayoutWorld::Save::EverythingOwned}),
                         CaseName);

}  // namespace
