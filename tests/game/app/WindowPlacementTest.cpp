#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/support/Screenshot.h"
#include "engine/support/XvfbSession.h"
#include "game/app/support/GameProcess.h"

// The game's window on a laptop's 1366 x 768 screen: its size, full screen, the icon and the kept choice.
namespace {

using kivo::testing::GameExit;
using kivo::testing::GameProcess;
using kivo::testing::ScratchFolder;
using Args = std::vector<std::string>;

constexpr int kScreenW = 1366, kScreenH = 768;
// 1600 x 740 scaled down to the screen's width.
constexpr int kFitW = 1366, kFitH = 631;

class WindowPlacement : public ::testing::Test {
protected:
    void SetUp() override {
        mXvfb = std::make_unique<engine::testing::XvfbSession>(kScreenW, kScreenH);
        if (!mXvfb->Ok()) GTEST_SKIP() << mXvfb->Error();
    }

    /// Args for a windowed run on the scratch save that ends with a picture of its last frame as NAME.png.
    Args Run(const std::string& name, int frames, Args extra = {}) const {
        Args args{"--data-dir", (mFolder.Path() / "save").string(), "--frames", std::to_string(frames), "--screenshot",
                  (mFolder.Path() / (name + ".png")).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }

    /// The size of the picture NAME.png.
    std::pair<int, int> Size(const std::string& name) const {
        engine::testing::Png png = engine::testing::ReadPng(mFolder.Path() / (name + ".png"));
        return {png.w, png.h};
    }

    std::unique_ptr<engine::testing::XvfbSession> mXvfb;
    ScratchFolder mFolder;
};

/// The display the test's Xvfb serves, for finding the game's window and typing into it.
class Display {
public:
    Display() : mDisplay(XOpenDisplay(nullptr)) {}
    ~Display() {
        if (mDisplay) XCloseDisplay(mDisplay);
    }
    explicit operator bool() const { return mDisplay != nullptr; }

    /// The top-level window with the title, waiting for it a while.
    std::optional<::Window> Find(const std::string& title) {
        for (int tries = 0; tries < 100; ++tries) {
            ::Window root = DefaultRootWindow(mDisplay), parent = 0, *children = nullptr;
            unsigned int count = 0;
            std::optional<::Window> found;
            if (XQueryTree(mDisplay, root, &root, &parent, &children, &count)) {
                for (unsigned int i = 0; i < count && !found; ++i) {
                    char* name = nullptr;
                    if (XFetchName(mDisplay, children[i], &name) && name) {
                        if (title == name) found = children[i];
                        XFree(name);
                    }
                }
                if (children) XFree(children);
            }
            if (found) return found;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return std::nullopt;
    }

    /// The width and height at the head of the window's _NET_WM_ICON; zeros without one.
    std::pair<long, long> IconSize(::Window window) {
        Atom icon = XInternAtom(mDisplay, "_NET_WM_ICON", False), type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        std::pair<long, long> size{0, 0};
        if (XGetWindowProperty(mDisplay, window, icon, 0, 2, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
                Success &&
            data && items == 2) {
            const long* values = reinterpret_cast<const long*>(data);
            size = {values[0], values[1]};
        }
        if (data) XFree(data);
        return size;
    }

    /// Point at the window's middle and press the keys together, as a player would.
    void Press(::Window window, const std::vector<KeySym>& keys) {
        XWindowAttributes at{};
        XGetWindowAttributes(mDisplay, window, &at);
        int x = 0, y = 0;
        ::Window child = 0;
        XTranslateCoordinates(mDisplay, window, DefaultRootWindow(mDisplay), at.width / 2, at.height / 2, &x, &y, &child);
        XTestFakeMotionEvent(mDisplay, -1, x, y, CurrentTime);
        for (KeySym key : keys) XTestFakeKeyEvent(mDisplay, XKeysymToKeycode(mDisplay, key), True, CurrentTime);
        for (auto key = keys.rbegin(); key != keys.rend(); ++key)
            XTestFakeKeyEvent(mDisplay, XKeysymToKeycode(mDisplay, *key), False, CurrentTime);
        XFlush(mDisplay);
    }

private:
    ::Display* mDisplay;
};

TEST_F(WindowPlacement, TheWindowFitsASmallScreenAndTheOptionsChooseItsSizeOrFullScreen) {
    struct Case {
        const char* name;
        Args args;
        std::pair<int, int> size;
    };
    const std::vector<Case> cases = {
        {"fitted", {}, {kFitW, kFitH}},
        {"fullscreen", {"--fullscreen"}, {kScreenW, kScreenH}},
        {"sized", {"--window", "800x370"}, {800, 370}},
    };
    for (const Case& c : cases) {
        GameExit run = kivo::testing::RunGame(Run(c.name, 20, c.args), mFolder.Path());
        ASSERT_EQ(run.code, 0) << c.name << "\n" << run.output;
        EXPECT_EQ(Size(c.name), c.size) << c.name << "\n" << run.output;
    }
}

TEST_F(WindowPlacement, TheWindowShowsTheIconAndTheFullScreenSwitchIsKeptForTheNextStart) {
    Display display;
    ASSERT_TRUE(display);
    {
        // F11 in a fitted window: full screen, and the store keeps it.
        GameProcess game(Run("switched", 240), mFolder.Path());
        ASSERT_TRUE(game.WaitForOutput("boot page shown")) << game.Output();
        auto window = display.Find("Kivo Racer");
        ASSERT_TRUE(window) << game.Output();
        EXPECT_EQ(display.IconSize(*window), (std::pair<long, long>{256, 256}));
        display.Press(*window, {XK_F11});
        GameExit run = game.Wait();
        ASSERT_EQ(run.code, 0) << run.output;
        EXPECT_EQ(Size("switched"), (std::pair{kScreenW, kScreenH})) << run.output;
    }
    EXPECT_EQ(kivo::testing::ReadSavedInt(mFolder.Path() / "save", "Desktop.Fullscreen", -1), 1);
    {
        // The next start is in full screen; a given size is a window all the same, and is not kept.
        GameExit sized = kivo::testing::RunGame(Run("sized", 20, {"--window", "800x370"}), mFolder.Path());
        ASSERT_EQ(sized.code, 0) << sized.output;
        EXPECT_EQ(Size("sized"), (std::pair{800, 370}));
        GameProcess game(Run("back", 240, {"--shot", "kept@0.2"}), mFolder.Path());
        ASSERT_TRUE(game.WaitForOutput("screenshot: kept.png")) << game.Output();
        auto window = display.Find("Kivo Racer");
        ASSERT_TRUE(window) << game.Output();
        // Alt+Enter switches back to the window.
        display.Press(*window, {XK_Alt_L, XK_Return});
        GameExit run = game.Wait();
        ASSERT_EQ(run.code, 0) << run.output;
        EXPECT_EQ(Size("kept"), (std::pair{kScreenW, kScreenH})) << run.output;
        EXPECT_EQ(Size("back"), (std::pair{kFitW, kFitH})) << run.output;
    }
    EXPECT_EQ(kivo::testing::ReadSavedInt(mFolder.Path() / "save", "Desktop.Fullscreen", -1), 0);
}

}  // namespace
