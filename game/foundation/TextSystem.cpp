/*
 * Keeps one text table for the process and fills it from a language-specific resource. DoInit
 * loads once, guarded by a flag; DoReload clears and loads whatever the flag says, and leaves it
 * unchanged. DoTerminate clears the flag, so the next DoInit loads again.
 */
#include "foundation/TextSystem.h"

#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"
#include "foundation/ConvertHelper.h"
#include "foundation/Singleton.h"
#include "foundation/SimpleXml.h"

TextSystem& TextSystem::instance() { return Singleton<TextSystem>::Instance(); }

bool TextSystem::isInstanceExist() { return Singleton<TextSystem>::IsLoadInstance(); }

TextSystem::TextSystem() : GAME_TEXT_CONFIG_PATH("Config/Language/strings_CHS") {}

void TextSystem::DoInit(ELangType langType) {
    if (mIsInitialzied) return;
    LoadAll(langType);
    mIsInitialzied = true;
}

void TextSystem::LoadAll(ELangType langType) {
    LoadGameTextFromConfig(KivoUtility::ConvertHelper::EnumToString(langType));
}

void TextSystem::LoadGameTextFromConfig(std::string_view lang) {
    // The public path is overwritten before parsing, so after a failure it names the resource that
    // was tried.
    GAME_TEXT_CONFIG_PATH = "Config/Language/strings_" + std::string(lang);
    SimpleXml reader;
    if (!reader.Parse(GAME_TEXT_CONFIG_PATH))
        engine::Log::Error("Load GameText fail: " + (engine::ResourcePath::Root() / (GAME_TEXT_CONFIG_PATH + ".xml")).string());
    mGameTextCollector.LoadConfig_Merge(reader, lang);
}

void TextSystem::DoReload(ELangType langType) {
    ClearAll();
    LoadAll(langType);
}

void TextSystem::DoBeforeReload() { ClearAll(); }

void TextSystem::ClearAll() { mGameTextCollector.ClearData(); }

void TextSystem::DoTerminate() {
    ClearAll();
    mIsInitialzied = false;
}

// Does not set the initialized flag, so a later DoInit still loads the language resource.
void TextSystem::DoInitBuildIn() { mGameTextCollector.LoadTextInner("CHS"); }
