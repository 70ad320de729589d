#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The build's system parameters ("Config/SysParam/SysParam") and a few device and SIM facts: the
/// device id and model from the platform, the IMSI code and SIM province from the Android host.
class SysParamMgr {
public:
    static constexpr std::string_view Node_SysParamRoot = "SysParam";
    static constexpr std::string_view Node_Spid = "Spid";
    static constexpr std::string_view Node_GameVersion = "GameVersion";
    static constexpr std::string_view Node_ShowVersion = "ShowVersion";
    static constexpr std::string_view Node_VersionCode = "VersionCode";
    static constexpr std::string_view Node_DirDomain = "DirDomain";
    static constexpr std::string_view Node_DirHost = "DirHost";
    static constexpr std::string_view Node_DirPort = "DirPort";
    static constexpr std::string_view Node_QuitGame = "QuitGame";
    static constexpr std::string_view Node_PauseGame = "PauseGame";
    static constexpr std::string_view Node_CsPhone = "CsPhone";
    static constexpr std::string_view Node_SwitchId = "SwitchId";
    static constexpr std::string_view SYSPARAM_CONFIG = "Config/SysParam/SysParam";

    /// Where the device's unique identifier comes from (tests replace it).
    using DeviceIdSource = std::function<std::string()>;

    /// The one instance, created on first use.
    static SysParamMgr& instance();
    /// Whether the instance exists, without creating it.
    static bool isInstanceExist();

    /// Every text empty, every number 0; the package signature from the build setting.
    SysParamMgr();

    /// Load the system parameters.
    void DoInitialize() { LoadVersion(); }
    /// Read the resource; true when its "SysParam" element was read. A missing value keeps its field.
    bool LoadVersion();
    /// The device's unique identifier, asked of the platform when none is held yet.
    const std::string& GetDeviceId();
    void SetDeviceId(std::string value) { mDeviceId = std::move(value); }
    /// The device model, asked each time.
    std::string GetDeviceModelName() const;
    /// The version numbers joined by "."; empty before a version was loaded.
    std::string GetVersionString() const;
    /// Replace the device-id source; none restores the platform's.
    static void SetDeviceIdSource(DeviceIdSource source);

    const std::string& pIMSICode() const { return mIMSICode; }
    void pIMSICode(std::string v) { mIMSICode = std::move(v); }
    uint32_t pSpid() const { return mSpid; }
    void pSpid(uint32_t v) { mSpid = v; }
    /// None until loaded.
    const std::optional<std::vector<uint8_t>>& pVersion() const { return mVersion; }
    void pVersion(std::optional<std::vector<uint8_t>> v) { mVersion = std::move(v); }
    const std::string& pShowVersion() const { return mShowVersion; }
    void pShowVersion(std::string v) { mShowVersion = std::move(v); }
    const std::string& pVersionCode() const { return mVersionCode; }
    void pVersionCode(std::string v) { mVersionCode = std::move(v); }
    const std::string& pPackageName() const { return mPackageName; }
    void pPackageName(std::string v) { mPackageName = std::move(v); }
    /// Hexadecimal text put into the package-signature field of some requests.
    const std::string& pPackageSign() const { return mPackageSign; }
    void pPackageSign(std::string v) { mPackageSign = std::move(v); }
    const std::string& pSimCardType() const { return mSimCardType; }
    void pSimCardType(std::string v) { mSimCardType = std::move(v); }
    const std::string& pSPChannel() const { return mSPChannel; }
    void pSPChannel(std::string v) { mSPChannel = std::move(v); }
    const std::string& pSimCardProvince() const { return mSimCardProvince; }
    void pSimCardProvince(std::string v) { mSimCardProvince = std::move(v); }
    const std::string& pDirDomain() const { return mDirDomain; }
    void pDirDomain(std::string v) { mDirDomain = std::move(v); }
    const std::string& pDirHost() const { return mDirHost; }
    void pDirHost(std::string v) { mDirHost = std::move(v); }
    int32_t pDirPort() const { return mDirPort; }
    void pDirPort(int32_t v) { mDirPort = v; }
    /// Not 0: the exit asks the Android host to close the application; 0 quits directly.
    int32_t pQuitGameBranch() const { return mQuitGameBranch; }
    void pQuitGameBranch(int32_t v) { mQuitGameBranch = v; }
    int32_t pPauseGameBranch() const { return mPauseGameBranch; }
    void pPauseGameBranch(int32_t v) { mPauseGameBranch = v; }
    /// The customer-service phone number.
    const std::string& pCsPhone() const { return mCsPhone; }
    void pCsPhone(std::string v) { mCsPhone = std::move(v); }
    int32_t pSwitchId() const { return mSwitchId; }
    void pSwitchId(int32_t v) { mSwitchId = v; }

    std::string mDeviceId;
    std::string mIMSICode;
    uint32_t mSpid = 0;
    std::optional<std::vector<uint8_t>> mVersion;
    std::string mShowVersion;
    std::string mVersionCode;
    std::string mPackageName;
    std::string mPackageSign;
    std::string mSimCardType;
    std::string mSPChannel;
    std::string mSimCardProvince;
    std::string mDirDomain;
    std::string mDirHost;
    int32_t mDirPort = 0;
    int32_t mQuitGameBranch = 0;
    int32_t mPauseGameBranch = 0;
    std::string mCsPhone;
    int32_t mSwitchId = 0;

private:
    /// "1.0.1" as the bytes 1, 0, 1; a part that is no number from 0 to 255 reads 0, logged.
    static std::optional<std::vector<uint8_t>> ParseVersion(const std::string& text);
};
