/*
 * Checks that the activity list request carries the platform, the language found at start-up and
 * the version code, once for each of three languages.
 */
#include <gtest/gtest.h>

#include "app/MainObj.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "net/messages/C2G_GetActivityListNew.h"

TEST(ActivityRequest, CarriesThePlatformTheStartUpLanguageAndTheVersionCode)
{
    using L = engine::DeviceInfo::Language;
    struct Case {
        L language;
        uint8_t sent;
    };
    for (const Case& c : {Case{L::ChineseSimplified, 1}, Case{L::ChineseTraditional, 2}, Case{L::English, 3}}) {
        engine::Runtime runtime;
        MainObj::SetServices(MainObj::Services{});
        // Has to come before MainObj is added, since the language is taken at start-up. The
        // override outlives the runtime, which is why it is reset after the loop.
        engine::DeviceInfo::SetLanguageOverride(c.language);
        engine::GameObject::Create("Main")->AddComponent<MainObj>();
        std::vector<uint8_t> bytes = C2G_GetActivityListNew().GetBytes();
        // 20010001, the language, version code 1.
        EXPECT_EQ(bytes, (std::vector<uint8_t>{0x11, 0x54, 0x31, 0x01, c.sent, 0x01, 0x00, 0x00, 0x00})) << int(c.sent);
        runtime.Clear();
    }
    engine::DeviceInfo::SetLanguageOverride(std::nullopt);
    MainObj::SetServices(std::nullopt);
}
