// Every page class registered by name must find in its template each child its OnCreateChild binds:
// page code treats its controls as present, and a page missing one would never open.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "ui/UIPageChildCheck.h"

namespace {

TEST(PageChildLint, EveryRegisteredPageFindsTheChildrenItBinds) {
    engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    engine::Resources::ClearCache();
    engine::Runtime runtime;
    for (const std::string& problem : UIPageChildCheck::CheckAll()) ADD_FAILURE() << problem;
}

}  // namespace
