/*
 * Turns the stored row strings of a mission into a race mode and display texts. Texts are looked
 * up on each call, so the fields keep the keys.
 */
#include "data/config/MissionCfg.h"

#include "data/config/CfgText.h"

ERaceMode MissionCfg::pRealRaceMode() const {
    if (mRaceMode == "JingSuSai") return ERaceMode::JingSuSaiMode;
    if (mRaceMode == "TaoTaiSai") return ERaceMode::TaoTaiSaiMode;
    if (mRaceMode == "DuiKangSai") return ERaceMode::DuiKangSaiMode;
    if (mRaceMode == "XianShiSai") return ERaceMode::XianShiSaiMode;
    if (mRaceMode == "TiaoZhanSai") return ERaceMode::TiaoZhanSaiMode;
    // An empty or differently cased name ends here too, for example "jingsusai".
    return ERaceMode::None;
}

std::string MissionCfg::pStarCond1Desc() const { return CfgText::TextOrKey(mStarCond1Desc); }

std::string MissionCfg::pStarCond2Desc() const { return CfgText::TextOrKey(mStarCond2Desc); }

std::string MissionCfg::pStarCond3Desc() const {
    // The seconds fill the text's placeholder; the fallback key is returned without them.
    std::string text = CfgText::Get(mStarCond3Desc, mStarCond3Seconds);
    return text.empty() ? mStarCond3Desc : text;
}

std::string MissionCfg::pRealChapterTitle() const { return CfgText::TextOrKey(mChapterTitle); }

std::string MissionCfg::pRealChapterDesc() const { return CfgText::TextOrKey(mChapterDesc); }
