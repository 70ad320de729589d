#include "engine/platform/Window.h"

#include <gtest/gtest.h>

namespace {

using engine::Window;

TEST(WindowFit, ASizeTooLargeForTheAreaShrinksToFitKeepingItsAspect) {
    struct Case {
        int w, h, areaW, areaH, wantW, wantH;
    };
    for (const Case& c : {
             Case{1600, 740, 1920, 1080, 1600, 740},  // fits: as asked, never larger
             Case{1600, 740, 1600, 740, 1600, 740},   // exactly
             Case{1600, 740, 1366, 768, 1366, 631},   // too wide
             Case{1600, 740, 1366, 705, 1366, 631},   // too wide, the height left after a panel
             Case{1600, 740, 1600, 600, 1297, 600},   // too tall
             Case{1600, 740, 1024, 300, 648, 300},    // both, the height the tighter
             Case{1600, 740, 1, 1, 1, 1},             // never below one pixel
             Case{1600, 740, 0, 768, 1600, 740},      // no area known: as asked
         }) {
        auto [w, h] = Window::FitSize(c.w, c.h, c.areaW, c.areaH);
        EXPECT_EQ(w, c.wantW) << c.areaW << " x " << c.areaH;
        EXPECT_EQ(h, c.wantH) << c.areaW << " x " << c.areaH;
        EXPECT_LE(w, c.areaW > 0 ? c.areaW : w);
    }
}

}  // namespace
