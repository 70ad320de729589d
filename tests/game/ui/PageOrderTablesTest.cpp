/*
 * Fixes the tables that turn a page's stage and layer into a sort index, and the settings a new
 * page starts with. Stage order differs from the enum's numeric order, so the tests check values
 * and indexes separately.
 */
#include <gtest/gtest.h>

#include "ui/PageLayerHelper.h"
#include "ui/PageStageHelper.h"
#include "ui/UIPageInterface.h"

TEST(PageOrderTablesTest, StageOrderPutsUrgencyBetweenNormalAndBlock) {
    struct Row {
        EPageStage stage;
        int value;
        int index;
    };
    // Urgency has the value 6 but sorts third, which moves Block from value 2 to index 4. Sorting
    // by the raw value would put Urgency above OutFocus.
    const Row rows[] = {{EPageStage::Scene, 0, 1},   {EPageStage::Normal, 1, 2},    {EPageStage::Urgency, 6, 3},
                        {EPageStage::Block, 2, 4},   {EPageStage::Loading, 3, 5},   {EPageStage::FloatTips, 4, 6},
                        {EPageStage::OutFocus, 5, 7}};
    for (const Row& row : rows) {
        // The numbers themselves are part of the contract, so renumbering the enum fails here even
        // if the order still holds.
        EXPECT_EQ(static_cast<int>(row.stage), row.value);
        EXPECT_EQ(PageStageHelper::PageStage2SortIndex(row.stage), row.index) << row.value;
    }
}

TEST(PageOrderTablesTest, LayerOrderFollowsTheValues) {
    // Layers need no reordering: the index is the value plus one, so 0 to 4 become 1 to 5.
    for (int v = 0; v <= 4; ++v) EXPECT_EQ(PageLayerHelper::PageLayer2SortIndex(static_cast<EPageLayer>(v)), v + 1);
}

TEST(PageOrderTablesTest, NewSettingsHoldTheDefaults) {
    UIPageInterface settings;
    EXPECT_EQ(settings.pPageStage(), EPageStage::Normal);
    EXPECT_EQ(settings.pPageLayer(), EPageLayer::Normal);
    EXPECT_FALSE(settings.pModal());
    EXPECT_FALSE(settings.pAlwaysOnTop());
    EXPECT_EQ(settings.pShowBring(), EShowBring::Top);
    EXPECT_EQ(settings.pPenetrate(), EPenetrateType::No);
    EXPECT_FLOAT_EQ(settings.pBackDark().pAlpha(), 0.6f);
    EXPECT_FLOAT_EQ(settings.pBackDark().pTime(), 0.3f);
    EXPECT_EQ(settings.pPageMode(), EPageMode::Camera2D);
}
