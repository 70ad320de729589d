#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "data/config/SignInCfg.h"

/// The monthly sign-in rewards: one table for odd and one for even months, each sorted by day. Which
/// month is current is the save archive's date of reference, not the clock.
class SignInCfgMgr {
public:
    using Row = std::shared_ptr<const SignInCfg>;

    /// The XML names of the sign-in resource.
    struct Tag {
        static constexpr std::string_view Root = "SignInCfg";
        static constexpr std::string_view MonthEven = "MonthEven";
        static constexpr std::string_view MonthOdd = "MonthOdd";
        static constexpr std::string_view Day = "Day";
        static constexpr std::string_view DayId = "id";
        static constexpr std::string_view RewardItemID = "RewardItemId";
        static constexpr std::string_view RewardCount = "RewardCount";
        static constexpr std::string_view IsVipEffect = "IsVipEffect";
    };

    /// Load "MonthEven", then "MonthOdd"; true when both were read. A missing even table leaves both
    /// empty, a missing odd table keeps the even one.
    bool LoadConfig(std::string_view configFilePath);
    /// File a row under a month 1 to 12 (odd or even table); false for null, another month or a day the
    /// table already has (logged; the first row stays).
    bool AddCfg(Row unitCfg, int32_t iMonth);
    /// A new list of the reference month's table in ascending day order.
    std::vector<Row> GetAllList() const;
    /// The reference month's row of that day; none past the month's days or for a day without a row.
    Row GetData(uint32_t iDay) const;
    /// One more sign-in this month, below the month's number of days (in memory; the caller saves).
    bool IncSignInDays();
    void Clear();
    void ClearCfg();

    std::map<uint32_t, Row> mSignInCfgOddDict;
    std::map<uint32_t, Row> mSignInCfgEvenDict;

private:
    /// The table of the archive's reference month.
    const std::map<uint32_t, Row>& CurrentTable() const;
};
