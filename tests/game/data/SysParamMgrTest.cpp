/*
 * Covers the system parameters: loading them from XML, the version kept as bytes and shown as
 * text, the cached device id, and the plain values set by the host. Tests of odd input first point
 * the resource root at a case folder and then load, so one manager goes through several files in
 * turn and shows what a new load resets.
 */
#include <gtest/gtest.h>

#include "DataTestEnv.h"
#include "data/config/SysParamMgr.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceInfo.h"

namespace {

class SysParamMgrTest : public ::testing::Test {
protected:
    // The source is static and so outlives the fixture. The lambda set below captures a local by
    // reference, which would dangle after its test if it stayed installed.
    void TearDown() override { SysParamMgr::SetDeviceIdSource(nullptr); }
    void Root(const char* folder) {
        engine::ResourcePath::SetRoot(std::filesystem::path(KIVO_TEST_DATA_DIR) / "game" / "data" / "SysParamCases" / folder);
    }
    DataTestEnv env;
    SysParamMgr params;
};

TEST_F(SysParamMgrTest, ValuesInAnyOrder) {
    EXPECT_EQ(params.GetVersionString(), "");
    EXPECT_FALSE(params.mVersion.has_value());
    params.DoInitialize();
    EXPECT_EQ(params.mQuitGameBranch, 1);
    EXPECT_EQ(*params.mVersion, (std::vector<uint8_t>{2, 10, 3}));
    EXPECT_EQ(params.GetVersionString(), "2.10.3");
    EXPECT_EQ(params.mSpid, 16u);
    EXPECT_EQ(params.mCsPhone, "400-000-0000");
    EXPECT_EQ(params.mDirHost, "dir.example");
    EXPECT_EQ(params.mDirPort, 35110);
    EXPECT_EQ(params.mSwitchId, 7);
    EXPECT_EQ(params.mShowVersion, "2.10");
    // Missing values keep their start values.
    EXPECT_EQ(params.mPauseGameBranch, 0);
    EXPECT_EQ(params.mDirDomain, "");
    EXPECT_EQ(params.mPackageSign, "");
}

TEST_F(SysParamMgrTest, VersionPartsOutsideAByteAndEmptyValues) {
    Root("OddVersion");
    {
        engine::LogCapture log;
        EXPECT_TRUE(params.LoadVersion());
        // 300 does not fit a byte and becomes 0 in its place, so the parts after it keep their
        // positions; the log still carries the text as it was written.
        EXPECT_EQ(*params.mVersion, (std::vector<uint8_t>{1, 0, 2}));
        EXPECT_EQ(params.GetVersionString(), "1.0.2");
        EXPECT_TRUE(log.Contains("1.300.2"));
        EXPECT_EQ(params.mPauseGameBranch, 0);  // "x" does not convert
        // Without the element the game quits directly.
        EXPECT_EQ(params.mQuitGameBranch, 0);
    }
    Root("EmptyVersion");
    // Set to 5 beforehand so that the 0 below can only come from the load, which resets a missing
    // value instead of keeping the earlier one. The version read from the previous folder is
    // dropped in the same way.
    params.mQuitGameBranch = 5;
    EXPECT_TRUE(params.LoadVersion());
    EXPECT_FALSE(params.mVersion.has_value());
    EXPECT_EQ(params.GetVersionString(), "");
    EXPECT_EQ(params.mQuitGameBranch, 0);

    Root("NoRoot");
    engine::LogCapture log;
    EXPECT_FALSE(params.LoadVersion());
    EXPECT_TRUE(log.Has("can not find node: SysParam"));
    EXPECT_EQ(params.mQuitGameBranch, 0);
}

TEST_F(SysParamMgrTest, TheDeviceIdIsAskedOnceUntilClearedAndTheModelEachTime) {
    int asked = 0;
    SysParamMgr::SetDeviceIdSource([&] {
        ++asked;
        return "device-" + std::to_string(asked);
    });
    EXPECT_EQ(params.GetDeviceId(), "device-1");
    EXPECT_EQ(params.GetDeviceId(), "device-1");
    EXPECT_EQ(asked, 1);
    // An empty id counts as not yet known, so the next call asks the source again and gets
    // device-2. A non-empty id is returned without asking, which is why the count stays at 2
    // below.
    params.SetDeviceId("");
    EXPECT_EQ(params.GetDeviceId(), "device-2");
    params.SetDeviceId("fixed");
    EXPECT_EQ(params.GetDeviceId(), "fixed");
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(params.GetDeviceModelName(), engine::DeviceInfo::Model());
}

TEST_F(SysParamMgrTest, HostFactsAndTheNetworksPackageSign) {
    // Called with an argument these store the value, called without one they return it; a value
    // not set reads as empty text.
    params.pIMSICode("460001");
    params.pSimCardProvince("Guangdong");
    params.pPackageSign("0A1B");
    EXPECT_EQ(params.mIMSICode, "460001");
    EXPECT_EQ(params.mSimCardProvince, "Guangdong");
    EXPECT_EQ(params.pPackageSign(), "0A1B");
    EXPECT_EQ(params.pSimCardType(), "");
    EXPECT_EQ(params.pSPChannel(), "");
}

}  // namespace
