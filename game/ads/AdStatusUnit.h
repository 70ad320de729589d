#pragma once

#include <cstdint>

/// The show and click counters of one ad in this run; the status upload sends and resets the counts since
/// the last upload, the totals stay for the click limit.
struct AdStatusUnit {
    int32_t m_Id = 0;
    int32_t m_ShowTotalCnt = 0;
    int32_t m_ClickTotalCnt = 0;
    /// Since the last upload.
    int32_t m_ShowCnt = 0;
    int32_t m_ClickCnt = 0;
    /// Something changed since the last upload.
    bool m_NeedUpload = false;
};
