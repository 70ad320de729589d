#include "ui/UIShowHideGroup.h"

namespace {
UIShowHideGroup::Finder& CurrentFinder() {
    static UIShowHideGroup::Finder finder;
    return finder;
}
}  // namespace

UIShowHideGroup* UIShowHideGroup::Find(engine::Transform* node, std::string_view name) {
    auto& finder = CurrentFinder();
    return node && finder ? finder(node, name) : nullptr;
}

void UIShowHideGroup::SetFinder(Finder finder) { CurrentFinder() = std::move(finder); }
