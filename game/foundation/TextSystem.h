#pragma once

#include <string>
#include <string_view>

#include "foundation/ELangType.h"
#include "foundation/GameTextCollector.h"

/// Owner of the run's text table: loads it once at start-up for the chosen language.
class TextSystem {
public:
    /// The one instance, created on first use.
    static TextSystem& instance();
    /// Whether the instance exists, without creating it.
    static bool isInstanceExist();

    TextSystem();

    /// The text table.
    GameTextCollector& pGameText() { return mGameTextCollector; }
    bool pIsInitialzied() const { return mIsInitialzied; }

    /// Load the table of the language once; later calls do nothing.
    void DoInit(ELangType langType);
    /// Load the built-ins and the resource of the language into the table.
    void LoadAll(ELangType langType);
    /// Load "Config/Language/strings_" + lang into the table.
    void LoadGameTextFromConfig(std::string_view lang);
    /// Clear the table and load another language.
    void DoReload(ELangType langType);
    void DoBeforeReload();
    void ClearAll();
    /// Clear the table and allow DoInit again.
    void DoTerminate();
    /// Add the built-in texts in their Simplified Chinese form.
    void DoInitBuildIn();

    /// The path of the loaded text resource.
    std::string GAME_TEXT_CONFIG_PATH;

private:
    GameTextCollector mGameTextCollector;
    bool mIsInitialzied = false;
};
