/*
 * Shows, hides and deletes menu pages by class name through UISystem. Showing creates a page when
 * needed, while hiding and deleting work only on a page that GetUIPage finds.
 */
#include "app/state/MenuStatePages.h"

#include "ui/UIPageCore.h"
#include "ui/UISystem.h"

namespace {

// A path the page does not have is skipped.
void SetShown(UIPageCore* page, const char* path, bool shown) {
    if (engine::RectTransform* node = page->GetChildCtrl(path)) node->gameObject()->SetActive(shown);
}

}  // namespace

UIPageCore* MenuStatePages::ShowPage(const std::string& className) {
    UIPageCore* page = UISystem::instance().CreateAndGetUIPage(PAGE_FOLDER, className);
    if (page) page->AnimationShow();
    return page;
}

void MenuStatePages::ShowTopBar() {
    UIPageCore* bar = ShowPage(TOP_BAR);
    if (!bar) return;
    SetShown(bar, "BtnReturn", false);
    SetShown(bar, "ImgBear", true);
}

void MenuStatePages::DeletePage(const std::string& className) {
    if (UIPageCore* page = UISystem::instance().GetUIPage(className)) UISystem::instance().DeleteUIPage(page);
}

void MenuStatePages::ShowTouchPage() {
    UIPageCore* page = UISystem::instance().CreateAndGetUIPage(PAGE_FOLDER, TOUCH_LAYER);
    // A page already visible is left as it is, so repeated calls do not run Show again.
    if (page && !page->pVisible()) page->Show();
}

void MenuStatePages::HideTouchPage() {
    UIPageCore* page = UISystem::instance().GetUIPage(std::string(TOUCH_LAYER));
    if (page && page->pVisible()) page->Hide();
}
