#pragma once

// The game's menu world for looking at its pages: the menu scene with its scenery, the game's states, hooks and
// page services, a save of a new player or of one who owns everything, the texts of one language, and a way
// to open each shipped page as the game opens it.

#include <set>
#include <string>
#include <vector>

#include "PageFills.h"
#include "game/meta/MetaTestEnv.h"

namespace engine {
class GameObject;
}
class UIComponent;

class PageLayoutWorld : public MetaTest {
public:
    enum class Save { Fresh, EverythingOwned };

    /// The name of every page template under QyxUI/Page/ and SystemPage/, sorted.
    static std::vector<std::string> ShippedPages();

    /// A new player's save, or one that owns every vehicle, driver, pet and skill at its top level, every
    /// mission with three stars, the top VIP grade and 9,999,999 of every currency.
    void UseSave(Save save);
    /// The texts and pictures of "CHS", "ZHT" or "ENG".
    void UseLanguage(const std::string& lang);
    /// The ways the game fills the page: its fillings, or its plain show animation when it has none.
    static std::vector<PageFill> FillsOf(const std::string& page);
    /// Open the page as the filling does, let it settle, and give every page then shown, back to front.
    std::vector<engine::GameObject*> Open(const PageFill& fill);
    /// Close every page and put the screens back as they were before Open.
    void Close();

    /// Show a page of the class by its plain show animation.
    static void ShowPage(const std::string& className);
    /// Enter a game state of the menu scene, as the menus do.
    static void EnterState(const std::string& state);
    /// Frames for that many seconds, then until the blocking waits have ended (12 seconds at most).
    void Settle(float seconds);
    /// A tap on the control at the path, as its click listener takes it.
    static void Tap(UIComponent* page, const std::string& path);

protected:
    void SetUp() override;
    void TearDown() override;

private:
    ELangType mLanguage = ELangType::CHS;
    /// What the UI root holds before any page opens.
    std::set<engine::GameObject*> mBaseline;
};
