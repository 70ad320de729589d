/*
 * Loads the system parameters into one shared object and answers questions about the device and
 * version. LoadVersion opens the resource, enters its root element and copies the values into the
 * fields; ParseVersion turns the dotted version into bytes, which GetVersionString joins again.
 * The device id does not come from the resource: it is fetched on demand and then held.
 */
#include "data/config/SysParamMgr.h"

#include "data/config/CfgPieces.h"
#include "data/config/CfgResource.h"
#include "data/config/ItemRowReader.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceInfo.h"
#include "foundation/Common.h"
#include "foundation/ConfigXml.h"
#include "foundation/Singleton.h"

#ifndef KIVO_PACKAGE_SIGN
#define KIVO_PACKAGE_SIGN ""
#endif

namespace {
// A function-local static is built on first call, so a source can be set during another file's
// static initialization. An empty function means the platform is asked.
SysParamMgr::DeviceIdSource& IdSource() {
    static SysParamMgr::DeviceIdSource source;
    return source;
}
}  // namespace

SysParamMgr& SysParamMgr::instance() { return Singleton<SysParamMgr>::Instance(); }

bool SysParamMgr::isInstanceExist() { return Singleton<SysParamMgr>::IsLoadInstance(); }

SysParamMgr::SysParamMgr() : mPackageSign(KIVO_PACKAGE_SIGN) {}

// Both failing returns come before any field is written, so a failed load leaves earlier values as
// they were.
bool SysParamMgr::LoadVersion() {
    ConfigXml doc;
    if (!CfgResource::Open(doc, SYSPARAM_CONFIG)) return false;
    if (!doc.FindNode(Node_SysParamRoot)) {
        engine::Log::Error("can not find node: " + std::string(Node_SysParamRoot));
        doc.Close();
        return false;
    }
    // Paired with OutNode below; the reads in between look at the children of the root element.
    doc.IntoNode();
    ItemRowReader r(doc, true);
    r.UInt(Node_Spid, mSpid);
    // The result is assigned as a whole, so an empty text passed to this callback resets the
    // version to none.
    r.Read(Node_GameVersion, [this](ConfigXml& x) { mVersion = ParseVersion(x.GetData_String()); });
    r.Text(Node_ShowVersion, mShowVersion);
    r.Text(Node_VersionCode, mVersionCode);
    r.Text(Node_DirDomain, mDirDomain);
    r.Text(Node_DirHost, mDirHost);
    r.Int(Node_DirPort, mDirPort);
    r.Int(Node_QuitGame, mQuitGameBranch);
    r.Int(Node_PauseGame, mPauseGameBranch);
    r.Text(Node_CsPhone, mCsPhone);
    r.Int(Node_SwitchId, mSwitchId);
    doc.OutNode();
    doc.Close();
    return true;
}

std::optional<std::vector<uint8_t>> SysParamMgr::ParseVersion(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::vector<uint8_t> bytes;
    for (const std::string& part : CfgPieces::Split(text, '.')) {
        uint32_t value = 0;
        if (!CfgPieces::Parse(part, value) || value > 255) {
            engine::Log::Error("GameVersion part is no number from 0 to 255: \"" + part + "\" in " + text);
            // Needed because a number that parsed but is too large is still in value. The part is
            // kept as 0 so later parts hold their positions: "1.300.2" gives 1, 0, 2.
            value = 0;
        }
        bytes.push_back(static_cast<uint8_t>(value));
    }
    return bytes;
}

const std::string& SysParamMgr::GetDeviceId() {
    // A held id wins, whether fetched or set by SetDeviceId, so replacing the source afterwards
    // has no effect on it. An empty answer is not remembered as final, and the next call asks
    // again.
    if (mDeviceId.empty()) mDeviceId = IdSource() ? IdSource()() : KivoUtility::Common::GetIMEICode();
    return mDeviceId;
}

std::string SysParamMgr::GetDeviceModelName() const { return engine::DeviceInfo::Model(); }

std::string SysParamMgr::GetVersionString() const {
    std::string text;
    if (!mVersion) return text;
    for (size_t i = 0; i < mVersion->size(); ++i) {
        // The separator goes before each part but the first, so the bytes 1, 0, 1 give "1.0.1"
        // with no dot at either end.
        if (i > 0) text += ".";
        text += std::to_string((*mVersion)[i]);
    }
    return text;
}

void SysParamMgr::SetDeviceIdSource(DeviceIdSource source) { IdSource() = std::move(source); }
