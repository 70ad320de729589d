/*
 * Keeps the sign-in rewards in two tables, for even and odd months, and answers queries for the
 * month of the archive's reference date. Loading reads the even element and then the odd one,
 * filing rows through AddCfg. Lookups and the sign-in counter both take the month's length from
 * that same date, so the answers change when the archive's date moves to another month.
 */
#include "data/config/SignInCfgMgr.h"

#include <string>

#include "data/archive/IPlayerArchive.h"
#include "data/config/CfgResource.h"
#include "data/config/ItemRowReader.h"
#include "engine/core/Log.h"
#include "foundation/ConfigXml.h"

namespace {

// Takes year and month from a single snapshot, so February gives 28 or 29 according to that year.
int32_t DaysOfReferenceMonth() {
    KivoUtility::DateTime snap = IPlayerArchive::Current().GetTiDateSnap();
    return KivoUtility::DateTime::DaysInMonth(snap.Year(), snap.Month());
}

}  // namespace

bool SignInCfgMgr::LoadConfig(std::string_view configFilePath) {
    ConfigXml doc;
    if (!CfgResource::Open(doc, configFilePath)) return false;
    // The numbers 2 and 3 only carry the parity by which AddCfg picks a table; the even rows serve
    // every even month, not just February.
    const std::pair<std::string_view, int32_t> months[] = {{Tag::MonthEven, 2}, {Tag::MonthOdd, 3}};
    for (const auto& [element, month] : months) {
        // Each month element is searched from the document start, below the root without entering it.
        doc.ResetPos();
        if (!doc.FindNode(element)) {
            engine::Log::Error("can not find node: " + std::string(element));
            doc.Close();
            return false;
        }
        doc.IntoNode();
        while (doc.FindNode(Tag::Day)) {
            uint32_t day = doc.GetAttrib_UInt(Tag::DayId);
            // Skipped before the row is entered, so no OutNode is owed and the search goes on at
            // the same level.
            if (day == 0) continue;
            auto row = std::make_shared<SignInCfg>();
            row->mDay = day;
            doc.IntoNode();
            ItemRowReader reader(doc, false);
            reader.UInt(Tag::RewardItemID, row->mRewardItemID);
            reader.UInt(Tag::RewardCount, row->mRewardCount);
            reader.Bool(Tag::IsVipEffect, row->mIsVipEffect);
            // The result is ignored on purpose of the load: a repeated day is logged and dropped,
            // and the remaining rows are still read.
            AddCfg(row, month);
            // Returns to the level of the day elements, where the loop looks for the next one.
            doc.OutNode();
        }
        doc.OutNode();
    }
    doc.Close();
    return true;
}

bool SignInCfgMgr::AddCfg(Row unitCfg, int32_t iMonth) {
    if (!unitCfg || iMonth < 1 || iMonth > 12) return false;
    bool odd = iMonth % 2 == 1;
    auto& table = odd ? mSignInCfgOddDict : mSignInCfgEvenDict;
    // emplace leaves an existing entry untouched, so the first row of a day wins.
    if (!table.emplace(unitCfg->mDay, unitCfg).second) {
        engine::Log::Error(std::string(odd ? "SignIn OddMonth Reward repeat: " : "SignIn EvenMonth Reward repeat: ") +
                           std::to_string(unitCfg->mDay));
        return false;
    }
    return true;
}

const std::map<uint32_t, SignInCfgMgr::Row>& SignInCfgMgr::CurrentTable() const {
    return IPlayerArchive::Current().GetTiDateSnap().Month() % 2 == 1 ? mSignInCfgOddDict : mSignInCfgEvenDict;
}

std::vector<SignInCfgMgr::Row> SignInCfgMgr::GetAllList() const {
    std::vector<Row> list;
    for (const auto& [day, row] : CurrentTable()) list.push_back(row);
    return list;
}

SignInCfgMgr::Row SignInCfgMgr::GetData(uint32_t iDay) const {
    // The table is shared by months of different length, so a row for day 31 may exist while the
    // reference month has 30 days; it is then withheld.
    if (iDay > static_cast<uint32_t>(DaysOfReferenceMonth())) return nullptr;
    const auto& table = CurrentTable();
    auto it = table.find(iDay);
    return it == table.end() ? nullptr : it->second;
}

bool SignInCfgMgr::IncSignInDays() {
    IPlayerArchive& archive = IPlayerArchive::Current();
    uint32_t days = archive.GetSignInDays();
    // In a 30-day month a count of 29 rises to 30, and at 30 the call logs an error and changes
    // nothing.
    if (days < static_cast<uint32_t>(DaysOfReferenceMonth())) {
        archive.SetSignInDays(days + 1);
        return true;
    }
    engine::Log::Error("SignIn Days Inc Error,Days=" + std::to_string(days));
    return false;
}

void SignInCfgMgr::Clear() { ClearCfg(); }

void SignInCfgMgr::ClearCfg() {
    mSignInCfgOddDict.clear();
    mSignInCfgEvenDict.clear();
}
