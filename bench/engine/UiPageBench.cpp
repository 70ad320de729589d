/*
 * Measures a pointer hit test and a full layout pass over the same kind of large UI page. Each
 * benchmark builds its own page before the timed loop, and the page is already laid out by then,
 * so construction is not counted. The hit test goes through the raycaster on the root, the layout
 * pass through the list that holds the rows.
 */
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

// A page of 1,000 nodes: a vertical list of 100 rows, each a horizontal group of 9 images.
struct Page {
    Runtime runtime;
    Canvas* canvas = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    RectTransform* list = nullptr;

    Page() {
        Canvas::SetScreenSize({1600, 740});
        RectTransform* root = RectTransform::Create("UIRoot");
        canvas = root->gameObject()->AddComponent<Canvas>();
        raycaster = root->gameObject()->AddComponent<GraphicRaycaster>();
        list = RectTransform::Create("list", root);
        // Anchors at opposite corners with a zero size delta make the list fill its parent.
        list->SetAnchors({0, 0}, {1, 1});
        list->SetSizeDelta({0, 0});
        list->gameObject()->AddComponent<VerticalLayoutGroup>();
        for (int r = 0; r < 100; ++r) {
            RectTransform* row = RectTransform::Create("row", list);
            row->gameObject()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(2);
            for (int c = 0; c < 9; ++c) {
                RectTransform* cell = RectTransform::Create("cell", row);
                cell->gameObject()->AddComponent<Image>();
                cell->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(40);
            }
        }
        // The nodes need their final rectangles before a hit test can meet them where the layout
        // puts them.
        LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    }
};

void BM_UiHitTestPage(benchmark::State& state) {
    Page page;
    float x = 0;
    for (auto _ : state) {
        // The pointer sweeps across the page instead of repeating one spot: 37, 74 and so on up to
        // 1517, which is past 1500 and so is followed by 0.
        x = x > 1500 ? 0 : x + 37;
        benchmark::DoNotOptimize(page.raycaster->RaycastTop({x, 370}));
    }
}
BENCHMARK(BM_UiHitTestPage)->Unit(benchmark::kMicrosecond);

void BM_UiLayoutPassPage(benchmark::State& state) {
    Page page;
    for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(page.list);
}
BENCHMARK(BM_UiLayoutPassPage)->Unit(benchmark::kMicrosecond);

}  // namespace
