#include "data/DataHooks.h"

namespace {
DataHooks::ShowItemInfoFn& ShowItemInfoHook() {
    static DataHooks::ShowItemInfoFn fn;
    return fn;
}
}  // namespace

void DataHooks::SetShowItemInfo(ShowItemInfoFn fn) { ShowItemInfoHook() = std::move(fn); }

void DataHooks::ShowItemInfo(const ItemInfoPtr& item, const std::string& tips) {
    if (ShowItemInfoHook()) ShowItemInfoHook()(item, tips);
}
