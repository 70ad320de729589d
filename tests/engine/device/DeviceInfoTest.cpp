/*
 * Checks how locale strings and short codes map to a language, and that a language override and a
 * reachability probe decide what the class reports. Both are static state shared by the whole
 * process, so a test that sets one clears it before it ends.
 */
#include "engine/device/DeviceInfo.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using L = DeviceInfo::Language;

TEST(DeviceInfoTest, LanguageFromLocale) {
    struct Case {
        const char* locale;
        L want;
    };
    // A script tag outranks the region: zh-HK is traditional, but zh-Hans-HK is simplified. The
    // language part must match as a whole, so zhx falls back to English, as does an empty locale.
    for (const Case& c : {Case{"zh", L::ChineseSimplified}, Case{"zh_CN.UTF-8", L::ChineseSimplified},
                          Case{"zh-SG", L::ChineseSimplified}, Case{"zh-Hans", L::ChineseSimplified},
                          Case{"zh-Hans-HK", L::ChineseSimplified}, Case{"zh_TW.UTF-8", L::ChineseTraditional},
                          Case{"zh-HK", L::ChineseTraditional}, Case{"zh_MO", L::ChineseTraditional},
                          Case{"zh-Hant", L::ChineseTraditional}, Case{"zh-Hant-CN", L::ChineseTraditional},
                          Case{"en_US.UTF-8", L::English}, Case{"fr", L::English}, Case{"zhx", L::English},
                          Case{"", L::English}})
        EXPECT_EQ(DeviceInfo::LanguageFromLocale(c.locale), c.want) << c.locale;
}

TEST(DeviceInfoTest, LanguageCodesAndOverride) {
    EXPECT_EQ(DeviceInfo::LanguageFromCode("CHS"), L::ChineseSimplified);
    EXPECT_EQ(DeviceInfo::LanguageFromCode("zht"), L::ChineseTraditional);
    EXPECT_EQ(DeviceInfo::LanguageFromCode("ENG"), L::English);
    // An unknown code yields no language, unlike an unknown locale, which yields English.
    EXPECT_FALSE(DeviceInfo::LanguageFromCode("DE"));
    DeviceInfo::SetLanguageOverride(L::ChineseTraditional);
    EXPECT_EQ(DeviceInfo::SystemLanguage(), L::ChineseTraditional);
    DeviceInfo::SetLanguageOverride(std::nullopt);
}

TEST(DeviceInfoTest, ReachabilityProbeIsInjectable) {
    DeviceInfo::SetReachabilityProbe([] { return DeviceInfo::Reachability::NotReachable; });
    EXPECT_EQ(DeviceInfo::InternetReachability(), DeviceInfo::Reachability::NotReachable);
    // Replaces the fake with an empty function, so its fixed answer does not carry over into later
    // tests.
    DeviceInfo::SetReachabilityProbe({});
    EXPECT_FALSE(DeviceInfo::Model().empty());
}

}  // namespace
}  // namespace engine
