#include "ui_menu/MenuPageServices.h"

#include "engine/core/Log.h"
#include "net/NetCodeMgr.h"

namespace {

std::unique_ptr<MenuPageServices>& Installed() {
    static std::unique_ptr<MenuPageServices> installed;
    return installed;
}

}  // namespace

MenuPageServices& MenuPageServices::Current() {
    static MenuPageServices base;
    return Installed() ? *Installed() : base;
}

void MenuPageServices::Install(std::unique_ptr<MenuPageServices> services) { Installed() = std::move(services); }

bool MenuPageServices::GetSwitchBool(int32_t type) {
    NetCodeMgr* net = NetCodeMgr::instance();
    return net && net->GetSwitchBool(static_cast<ESwitchValueType>(type));
}

const G2C_GetOnlineAwardList* MenuPageServices::OnlineAwardList() { return &BuiltInAwardList(); }

void MenuPageServices::Open(const std::string& what) { engine::Log::Info("MenuPageServices: " + what + " is not built yet"); }

const G2C_GetOnlineAwardList& MenuPageServices::BuiltInAwardList() {
    static const G2C_GetOnlineAwardList list = [] {
        G2C_GetOnlineAwardList l;
        const uint32_t items[] = {10001, 10002, 50005, 50006, 50008, 9000, 9002, 10002};
        const int32_t counts[] = {20000, 20, 10, 10, 10, 40, 60, 40};
        const int32_t waits[] = {60, 180, 2400, 900, 3600, 300, 1800, 7200};
        for (size_t i = 0; i < std::size(items); ++i) {
            l.mItemIdList[i] = items[i];
            l.mItemCntList[i] = counts[i];
            l.mTimeList[i] = waits[i];
        }
        return l;
    }();
    return list;
}
