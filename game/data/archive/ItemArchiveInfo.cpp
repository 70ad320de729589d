/*
 * Turns an item record into its stored text and back. Both directions walk the same field list,
 * picked by the record's kind, so they agree on the order and number of fields. The kind is not
 * part of the text and must be set before reading.
 */
#include "data/archive/ItemArchiveInfo.h"

#include <optional>
#include <vector>

#include "data/archive/ArchiveText.h"

namespace {

/// The kinds whose records keep nothing across a restart.
bool StoresNothing(EItemType type) {
    switch (type) {
        case EItemType::Skill:
        case EItemType::GoodsCurrencyCoin:
        case EItemType::GoodsCurrencyDiamond:
        case EItemType::Mission:
        case EItemType::RealItem:
        case EItemType::Unknow:
        case EItemType::SpecialItem: return true;
        default: return false;
    }
}

/// The record's stored fields in order (R is the record, const or not).
template <typename R>
auto StoredFields(R& r) {
    using Fields = std::vector<decltype(&r.mItemId)>;
    // The pointers lead into the record itself and are const for a const record, which lets one
    // list serve both writing and reading.
    switch (r.mItemType) {
        case EItemType::Character:
        case EItemType::Pet: return Fields{&r.mItemId, &r.mCharacterLevel};
        case EItemType::Gun:
            return Fields{&r.mItemId, &r.mCount, &r.mLv_GunParam_1, &r.mLv_GunParam_2, &r.mLv_GunParam_3, &r.mLv_GunParam_4};
        default: return StoresNothing(r.mItemType) ? Fields{} : Fields{&r.mItemId, &r.mCount, &r.mAccCount};
    }
}

}  // namespace

std::string ItemArchiveInfo::ToString() const {
    std::vector<std::string> texts;
    for (const uint32_t* field : StoredFields(*this)) texts.push_back(std::to_string(*field));
    return ArchiveText::JoinFields(texts);
}

bool ItemArchiveInfo::UnSerialize(const std::string& serData) {
    if (serData.empty() || mItemType == EItemType::Unknow) return false;
    std::vector<uint32_t*> fields = StoredFields(*this);
    // A kind that stores nothing accepts any non-empty text and leaves the record as it was.
    if (fields.empty()) return true;
    std::vector<std::string> pieces = ArchiveText::Split(serData, ArchiveText::FIELD_SEP);
    // A short piece would make a record of id 0 that is written back and counted.
    if (pieces.size() < fields.size()) return false;
    std::vector<uint32_t> values;
    // Pieces beyond the kind's fields are ignored: a pet text of three pieces is read by its first
    // two.
    for (size_t i = 0; i < fields.size(); ++i) {
        std::optional<uint32_t> value = ArchiveText::ParseUInt(pieces[i]);
        if (!value) {
            ArchiveText::LogBadPiece("item", serData);
            return false;
        }
        values.push_back(*value);
    }
    // Assigned only once every number has parsed, so a refused text leaves the record unchanged.
    for (size_t i = 0; i < fields.size(); ++i) *fields[i] = values[i];
    // The text of these kinds has no count, and a count of 0 would mean not owned.
    if (mItemType == EItemType::Character || mItemType == EItemType::Pet) {
        mCount = 1;
        mAccCount = 0;
    }
    return true;
}
