/*
 * Keeps one key-to-text map for the whole process and answers lookups from it. Each loader first
 * puts in the built-in texts of the language, then adds the entries of the reader it is given.
 * Insertion uses emplace throughout, so a key already present keeps its text and a later load can
 * only fill gaps. Lookups either resolve backslash sequences, also fill in arguments, or return
 * the stored text untouched.
 */
#include "foundation/GameTextCollector.h"

#include <vector>

#include "engine/core/Log.h"
#include "foundation/ConfigXml.h"
#include "foundation/SimpleXml.h"
#include "foundation/StringFormat.h"
#include "foundation/TextEscape.h"

// Static, so all collectors read and fill the same table.
GameTextCollector::TextDict GameTextCollector::mTextDict;

namespace {

struct BuiltInText {
    const char* key;
    const char* chs;
    const char* zht;
    // Used for every language code other than CHS and ZHT.
    const char* other;
};

// The texts of the update and maintenance screens, which must show before any table is read.
const BuiltInText kBuiltIns[] = {
    {"UIPCheckUpdate.T1", "检查更新", "檢查更新", "CHECK FOR DATA"},
    {"UIPCheckUpdate.T2", "重试", "重試", "RETRY"},
    {"UIPCheckUpdate.T3", "更新失败，请重试", "更新失敗，請重試", "UPDATE FAILED,PLEASE RETRY"},
    {"UIPCheckUpdate.T4", "更新中 ", "更新中 ", "CHECKING... "},
    {"UIPCheckUpdate.T5", "完成 ", "完成 ", "COMPLETE "},
    {"UIPCheckUpdate.T6", "加载中 ", "加載中 ", "LOADING "},
    {"UIPUpgrade.tip", "请更新到最新版本", "請更新到最新版本", "PLEASE UPDATE THE NEW VERSION"},
    {"UIPUpgrade.btn", "更新", "更新", "UPGRADE"},
    {"UIPClosedNotice.tip", "服务器维护中，请稍后再试\n给您带来的不便，敬请谅解！",
     "服務器維護中，請稍後再試\n給您帶來的不便，敬請諒解！", "THE SERVER IS UNDER MAINTENANCE.PLEASE TRY AGAIN LATER."},
};

}  // namespace

// The table is shared, so constructing another collector also drops the texts loaded through an
// earlier one.
GameTextCollector::GameTextCollector() { mTextDict = TextDict(); }

std::string GameTextCollector::GetData(std::string_view key) const {
    // The map's std::less<> comparator lets the string_view be looked up without building a
    // std::string.
    auto it = mTextDict.find(key);
    return it == mTextDict.end() ? std::string() : TextEscape::Resolve(it->second);
}

std::string GameTextCollector::GetData(std::string_view key, std::span<const Arg> args) const {
    auto it = mTextDict.find(key);
    if (it == mTextDict.end()) return {};
    // The template is resolved twice, so a doubled backslash still makes its sequence; the arguments
    // (player and server names) are never unescaped.
    std::string format = TextEscape::Resolve(TextEscape::Resolve(it->second));
    return KivoUtility::StringFormat::Format(format, args);
}

// Wraps the single argument in a span without copying it; the span lives only for this call.
std::string GameTextCollector::GetData(std::string_view key, const Arg& arg0) const {
    return GetData(key, std::span<const Arg>(&arg0, 1));
}

std::string GameTextCollector::GetData(std::string_view key, const Arg& arg0, const Arg& arg1) const {
    const std::vector<Arg> args{arg0, arg1};
    return GetData(key, std::span<const Arg>(args));
}

std::string GameTextCollector::GetData(std::string_view key, const Arg& arg0, const Arg& arg1, const Arg& arg2) const {
    const std::vector<Arg> args{arg0, arg1, arg2};
    return GetData(key, std::span<const Arg>(args));
}

bool GameTextCollector::LoadConfig_Merge(const SimpleXml& config, std::string_view lang) {
    return LoadConfig_Text(config, lang, mTextDict);
}

bool GameTextCollector::LoadConfig_Text(const SimpleXml& config, std::string_view lang, TextDict& textDict) {
    // Built-ins go in first, so an entry of the reader with the same id cannot replace them.
    LoadTextInner(lang, &textDict);
    for (int32_t i = 0; i < config.GetNodeCount(); ++i) {
        std::string id = config.GetAttrib_String(i, Cfg::Key, "");
        if (id.empty()) continue;
        textDict.emplace(id, config.GetAttrib_String(i, Cfg::Value, ""));
    }
    return true;
}

bool GameTextCollector::LoadConfig_Merge(ConfigXml* config, std::string_view lang) {
    return LoadConfig_Text(config, lang, mTextDict);
}

bool GameTextCollector::LoadConfig_Text(ConfigXml* config, std::string_view lang, TextDict& textDict) {
    // Runs before the reader is checked, so the built-in texts are present even when this returns
    // false.
    LoadTextInner(lang, &textDict);
    if (!config || !config->IsValid()) return false;
    if (!config->FindNode(Cfg::Root)) {
        engine::Log::Error("can not find node: " + std::string(Cfg::Root));
        return false;
    }
    config->IntoNode();
    while (config->FindNode(Cfg::Text)) {
        std::string id = config->GetAttrib_String(Cfg::Key);
        // Entries without an id are skipped, as no lookup should reach them.
        if (id.empty()) continue;
        textDict.emplace(id, config->GetAttrib_String(Cfg::Value));
    }
    // Balances the IntoNode above.
    config->OutNode();
    return true;
}

void GameTextCollector::LoadTextInner(std::string_view lang, TextDict* textDict) {
    TextDict& dict = textDict ? *textDict : mTextDict;
    for (const auto& text : kBuiltIns) {
        // The comparison is exact and case-sensitive: "chs" or an empty code selects the third
        // text.
        const char* value = lang == "CHS" ? text.chs : lang == "ZHT" ? text.zht : text.other;
        dict.emplace(text.key, value);
    }
}

void GameTextCollector::ClearData() { mTextDict.clear(); }

std::string GameTextCollector::GetTextStringById(std::string_view stringId) const {
    auto it = mTextDict.find(stringId);
    // Unlike GetData, this leaves backslash sequences as they were stored.
    return it == mTextDict.end() ? std::string() : it->second;
}
