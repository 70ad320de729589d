#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/OrderedDict.h"
#include "data/archive/ArchiveStore.h"
#include "data/archive/ArchiveText.h"
#include "foundation/ConvertHelper.h"
#include "foundation/EnumReflection.h"

/// The records kept per kind (items by EItemType, achievements by EAchievementType): a map per kind in the
/// order the kinds came, each stored under the prefix followed by the kind's member name as a list of the
/// records' ToString. Record has the field kindField of type Kind and the field idField.
template <typename Kind, typename Record, Kind Record::*kindField, uint32_t Record::*idField>
class KindLists {
public:
    using Map = OrderedDict<uint32_t, std::shared_ptr<Record>>;
    using Dict = OrderedDict<Kind, std::shared_ptr<Map>>;

    /// Files the record under its kind (making the kind's map) and id, replacing one of that id.
    static void File(Dict& dict, std::shared_ptr<Record> record) {
        const Kind type = (*record).*kindField;
        const uint32_t id = (*record).*idField;
        std::shared_ptr<Map> kind = dict.Find(type);
        if (!kind) {
            kind = std::make_shared<Map>();
            dict.Add(type, kind);
        }
        kind->Set(id, std::move(record));
    }
    /// Writes the list of every kind present; kinds without a map are not written.
    static void Write(const Dict& dict, std::string_view prefix) {
        for (const auto& [kind, records] : dict) {
            std::vector<std::string> texts;
            for (const auto& [id, record] : *records) texts.push_back(record->ToString());
            ArchiveStore::Current().SetString(Key(prefix, kind), ArchiveText::JoinList(texts));
        }
    }
    /// Reads the list of every member of Kind but Unknow, in declared order: each piece that a record of the
    /// kind accepts is filed.
    static void Read(Dict& dict, std::string_view prefix) {
        for (const KivoUtility::EnumMember& member : KivoUtility::EnumDeclarationOf<Kind>().members) {
            auto kind = static_cast<Kind>(member.value);
            if (kind == Kind::Unknow) continue;
            std::string text = ArchiveStore::Current().GetString(Key(prefix, kind));
            for (const std::string& piece : ArchiveText::Split(text, ArchiveText::RECORD_SEP)) {
                auto record = std::make_shared<Record>();
                (*record).*kindField = kind;
                if (record->UnSerialize(piece)) File(dict, record);
            }
        }
    }

private:
    static std::string Key(std::string_view prefix, Kind kind) {
        return std::string(prefix) + KivoUtility::ConvertHelper::EnumToString(kind);
    }
};
