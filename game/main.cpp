/*
 * Starts the game from the command line and runs it to its end. Options fills one Settings object
 * through callbacks; main then checks the environment and the settings sources, and stops with
 * code 2 on a bad choice before a window opens. The save's folder is set before OpenSave touches
 * the store, and the window, the renderer and the scripted hooks are in place before the first
 * scene loads. During the run the hooks read the scripted lists inside Settings by reference and
 * mark what is done, so Settings must outlive the runtime.
 */
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/CommandLine.h"
#include "engine/core/FrameTimeLog.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/device/DeviceInfo.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/RenderLoaders.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRenderer.h"
#include "engine/resources/ResourcePath.h"
#include "engine/ui/Canvas.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/settings/SettingsSource.h"
#include "ads/AdsSettings.h"
#include "app/GameSettings.h"
#include "app/MainObj.h"
#include "app/ScriptedRace.h"
#include "app/state/GSBase.h"
#include "app/state/GameStateMgr.h"

namespace {

// The first scene: its main object brings the game up.
constexpr const char* kFirstScene = "Boot";
// The object that takes the host's calls.
constexpr const char* kHostReceiver = "[LogicRpcCollector]";
// The store's key for the player's last choice of full screen (F11, Alt+Enter): 1 on, 0 off.
constexpr const char* kFullscreenKey = "Desktop.Fullscreen";
// The window's icon, of the three sizes the install puts in the icon theme.
constexpr const char* kWindowIcon = "Icons/kivoracer-256";

/// A scripted tap: pressed at a time (seconds since start) and let go one frame later.
struct ScriptedTap {
    float x = 0.0f, y = 0.0f, at = 0.0f;
    // The hook in main moves this on by one step per frame, so press and release fall in different
    // frames and a finished tap stays finished.
    int state = 0;  // 0 waiting, 1 pressed, 2 done
};

/// "X,Y@T" with finite numbers and T at least 0; none otherwise.
std::optional<ScriptedTap> ParseTap(std::string_view text) {
    auto comma = text.find(',');
    auto at = text.find('@');
    if (comma == std::string_view::npos || at == std::string_view::npos || at < comma) return std::nullopt;
    auto x = engine::CommandLine::ReadFiniteNumber(text.substr(0, comma));
    auto y = engine::CommandLine::ReadFiniteNumber(text.substr(comma + 1, at - comma - 1));
    auto t = engine::CommandLine::ReadFiniteNumber(text.substr(at + 1));
    if (!x || !y || !t || *t < 0.0f) return std::nullopt;
    return ScriptedTap{*x, *y, *t};
}

/// A scripted press of the Back key: down at a time (seconds since start) and up one frame later.
struct ScriptedBack {
    float at = 0.0f;
    int state = 0;  // 0 waiting, 1 pressed, 2 done
};

/// Scripted typing: the text goes to the focused input field at a time (seconds since start).
struct ScriptedText {
    std::string text;
    float at = 0.0f;
    // One flag is enough here: typed text goes in at once and has no release to follow, unlike a
    // tap or a key.
    bool done = false;
};

/// "TEXT@T", split at the last "@", with a non-empty text and T at least 0; none otherwise.
std::optional<ScriptedText> ParseText(std::string_view arg) {
    // The last "@" splits, so the text may hold one itself: "a@b@2" types "a@b" at 2 seconds. An
    // "@" in first place means an empty text and is refused.
    auto at = arg.rfind('@');
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    auto t = engine::CommandLine::ReadFiniteNumber(arg.substr(at + 1));
    if (!t || *t < 0.0f) return std::nullopt;
    return ScriptedText{std::string(arg.substr(0, at)), *t};
}

/// A scripted screenshot: the frame drawn at a time (seconds since start) saved as NAME.png.
struct ScriptedShot {
    std::string name;
    float at = 0.0f;
    bool taken = false;
};

/// "NAME@T" with a plain file name and T at least 0; none otherwise.
std::optional<ScriptedShot> ParseShot(std::string_view text) {
    auto at = text.rfind('@');
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    std::string_view name = text.substr(0, at);
    if (name.find('/') != std::string_view::npos || name == "." || name == "..") return std::nullopt;
    auto t = engine::CommandLine::ReadFiniteNumber(text.substr(at + 1));
    if (!t || *t < 0.0f) return std::nullopt;
    return ScriptedShot{std::string(name), *t};
}

/// "WxH" with two whole numbers from 1 to 16384; none otherwise.
std::optional<std::pair<int32_t, int32_t>> ParseWindowSize(std::string_view text) {
    // The separator is a small "x" and the first one counts: "1280x592" splits at 4 into 1280 and
    // 592, while "1280X592" is refused.
    auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto w = engine::CommandLine::ReadInteger(text.substr(0, x));
    auto h = engine::CommandLine::ReadInteger(text.substr(x + 1));
    // The range is tested before the casts below, so narrowing to int32_t loses nothing.
    if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384)
        return std::nullopt;
    return std::pair{static_cast<int32_t>(*w), static_cast<int32_t>(*h)};
}

/// A call as the host would send it: "NAME" or "NAME=ARG".
struct HostCall {
    std::string method;
    // None and empty differ: "NAME" carries no argument, while "NAME=" carries an empty one.
    std::optional<std::string> argument;
};

// Splits at the first "=", so the argument may hold more of them: "Open=a=b" calls Open with
// "a=b". An empty text or one that starts with "=" has no method name and gives none.
std::optional<HostCall> ParseHostCall(std::string_view text) {
    if (text.empty() || text.front() == '=') return std::nullopt;
    auto eq = text.find('=');
    if (eq == std::string_view::npos) return HostCall{std::string(text), std::nullopt};
    return HostCall{std::string(text.substr(0, eq)), std::string(text.substr(eq + 1))};
}

/// Everything the command line sets.
struct Settings {
    bool help = false;
    bool version = false;
    bool verbose = false;
    bool headless = false;
    bool fullscreen = false;
    // None means --window was not given. main uses that both for the size and to decide whether
    // the stored full screen choice applies.
    std::optional<std::pair<int32_t, int32_t>> windowSize;
    // -1 stands for "not given" and goes to the application's options unchanged.
    int64_t frames = -1;
    // 0 stands for "not given", which works because --dt takes only values above 0.
    float dt = 0.0f;
    std::string lang;
    std::string dataDir;
    std::string screenshot;
    std::string frameTimes;
    std::vector<ScriptedTap> taps;
    std::vector<ScriptedBack> backs;
    std::vector<ScriptedText> texts;
    std::vector<ScriptedShot> shots;
    std::vector<HostCall> hostCalls;
    std::string settingsFile;
    bool printSettings = false;
    // -1 stands for no scripted race; main tests for a value above 0 before it looks the mission
    // up.
    int64_t mission = -1;
    int64_t seed = ScriptedRace::RACE_SEED;
    bool autopilot = false;
    /// Where the game's settings come from (--settings, --set).
    engine::SettingsSource settingsSource;
};

// Builds the parser whose callbacks write into s. They hold s by reference, so s must outlive the
// returned object; main declares its Settings first for that. Nothing is written here: the fields
// change when Parse runs. A custom reader comes with the text of what it expects and returns
// whether it took the value.
engine::CommandLine Options(Settings& s) {
    using engine::CommandLine;
    CommandLine cli;
    cli.Flag("--headless", "run without a window (no display or GPU needed)", [&s] { s.headless = true; })
        .Flag("--fullscreen", "start in full screen (F11 or Alt+Enter switches; the last switch is kept for the next start)",
              [&s] { s.fullscreen = true; })
        .Option("--window", "WxH", "start in a window of W x H pixels (default: 1600 x 740, smaller to fit the screen)",
                {"WxH (two whole numbers from 1 to 16384, such as 1280x592)",
                 [&s](std::string_view text) {
                     s.windowSize = ParseWindowSize(text);
                     return s.windowSize.has_value();
                 }})
        .Option("--frames", "N", "stop after N frames", CommandLine::PositiveInteger(s.frames))
        .Option("--dt", "S", "fixed frame time in seconds, unpaced (scripted runs)",
                CommandLine::NumberAboveUpTo(s.dt, 0.0f, 1.0f, "seconds"))
        .Option("--lang", "CHS|ZHT|ENG", "language instead of the system's", CommandLine::OneOf(s.lang, {"CHS", "ZHT", "ENG"}))
        .Option("--data-dir", "DIR", "folder of the save (default: the user's data folder)",
                CommandLine::NonEmpty(s.dataDir, "a folder"))
        .Option("--screenshot", "FILE", "save a PNG of the last frame", CommandLine::NonEmpty(s.screenshot, "a file name"))
        .Option("--frame-times", "FILE", "write every frame's number, start time and wall milliseconds to FILE (benchmarks)",
                CommandLine::NonEmpty(s.frameTimes, "a file name"))
        .Option("--tap", "X,Y@T", "tap at pixel X,Y (from the bottom left) T seconds after start (repeatable)",
                {"X,Y@T (pixels from the bottom left, seconds of at least 0)",
                 [&s](std::string_view text) {
                     auto tap = ParseTap(text);
                     // A tap is stored only when it parsed, so the list holds no half-read
                     // entries. Repeated options add up in the order given.
                     if (tap) s.taps.push_back(*tap);
                     return tap.has_value();
                 }})
        .Option("--back", "T", "press the Back key (Escape) T seconds after start (repeatable)",
                {"seconds of at least 0",
                 [&s](std::string_view text) {
                     auto t = engine::CommandLine::ReadFiniteNumber(text);
                     // The time must be a number and not negative: "0" presses Back at the first
                     // chance, "-1" is refused.
                     if (t && *t >= 0.0f) s.backs.push_back(ScriptedBack{*t});
                     return t && *t >= 0.0f;
                 }})
        .Option("--type", "TEXT@T", "type the text into the focused input field T seconds after start (repeatable)",
                {"TEXT@T (a text, seconds of at least 0)",
                 [&s](std::string_view text) {
                     auto typed = ParseText(text);
                     if (typed) s.texts.push_back(*typed);
                     return typed.has_value();
                 }})
        .Option("--shot", "NAME@T", "save a PNG of the frame drawn T seconds after start as NAME.png in the current folder (repeatable)",
                {"NAME@T (a file name without folders, seconds of at least 0)",
                 [&s](std::string_view text) {
                     auto shot = ParseShot(text);
                     if (shot) s.shots.push_back(*shot);
                     return shot.has_value();
                 }})
        .Option("--host-call", "NAME[=ARG]", "deliver a call of the Android host to the game (repeatable)",
                {"NAME or NAME=ARG",
                 [&s](std::string_view text) {
                     auto call = ParseHostCall(text);
                     if (call) s.hostCalls.push_back(*call);
                     return call.has_value();
                 }})
        .Option("--settings", "FILE", "settings file (default: $XDG_CONFIG_HOME/kivoracer/settings.ini when present)",
                CommandLine::NonEmpty(s.settingsFile, "a file"))
        .Option("--set", "KEY=VALUE", "one setting, over the file (repeatable)",
                // Checked with the settings, whose messages never show a secret.
                {"KEY=VALUE",
                 [&s](std::string_view text) {
                     s.settingsSource.mPairs.emplace_back(text);
                     return true;
                 }})
        .Option("--mission", "N", "after the boot page, race mission N at once, on the track and in the mode its page would start",
                CommandLine::PositiveInteger(s.mission))
        .Option("--seed", "N", "start the random source of a --mission race from N (default 1), for another race of the same mission",
                CommandLine::PositiveInteger(s.seed))
        .Flag("--autopilot", "drive the player's car as a good player would, with the stick (tilt steering) and the HUD's power-up buttons (scripted runs)",
              [&s] { s.autopilot = true; })
        .Flag("--print-settings", "list every setting with its value and where it came from, then stop",
              [&s] { s.printSettings = true; })
        .Flag("--verbose", "log the developers' notes too (as KIVO_LOG=debug does)", [&s] { s.verbose = true; })
        .Flag("--version", "print the version, then stop", [&s] { s.version = true; })
        .Flag("--help", "this text", [&s] { s.help = true; })
        .Alias("-h");
    return cli;
}

/// The folder --data-dir names, made when missing; the message naming it when it cannot hold the save.
std::optional<std::string> CheckDataDir(const std::filesystem::path& folder) {
    // The start of each message below, with the folder's name passed through Excerpt first.
    const std::string named = "kivoracer: --data-dir " + engine::Log::Excerpt(folder.string()) + ": ";
    std::error_code ec;
    // A plain file under that name is told apart here; without this test it would go on to the
    // access check and give a less clear message.
    if (std::filesystem::exists(folder, ec) && !std::filesystem::is_directory(folder, ec)) return named + "not a folder";
    // create_directories also returns false when there was nothing to make, without setting an
    // error. So false counts as a failure only together with ec.
    if (!std::filesystem::exists(folder, ec) && !std::filesystem::create_directories(folder, ec) && ec)
        return named + "the folder cannot be made (" + ec.message() + ")";
    // Existing is not enough: the store keeps a file in the folder, and on a Unix system that
    // takes write permission to create it and execute permission to reach it. A folder just made
    // above goes through the same test.
    if (access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
        return named + "the folder cannot be written (" + std::strerror(errno) + ")";
    return std::nullopt;
}

/// Open the save before anything else; false (with the message) when another copy of the game holds it.
bool OpenSave() {
    // What the store logs while it is asked is held back in a capture. If another copy holds the
    // save, those lines are dropped and one message that says what to do takes their place;
    // otherwise they are written out afterwards, so other troubles with the save still show.
    bool inUse = false;
    std::vector<engine::LogCapture::Entry> lines;
    {
        engine::LogCapture capture;
        inUse = engine::PreferenceStore::Shared().InUseElsewhere();
        // The entries are copied out before the capture goes out of scope, because the capture
        // ends with the block.
        lines = capture.Entries();
    }
    if (inUse) {
        engine::Log::Error("kivoracer: another copy of the game is using the save in " +
                           engine::PreferenceStore::Location().parent_path().string() +
                           "; close it first, or give this one a folder of its own with --data-dir DIR");
        return false;
    }
    // This runs after the capture has ended, so the lines reach the log instead of being captured
    // again.
    for (const auto& line : lines) engine::Log::Write(line.level, line.text);
    return true;
}

// Prints the options, the settings and the folders in use now. main calls it after the settings
// are declared, so they can be listed, but before the settings file and --set are applied. The
// strings made for the call live until printf returns, which keeps their c_str pointers valid.
void PrintHelp(const engine::CommandLine& cli) {
    std::printf(
        "kivoracer [options]\n%s\n"
        "Settings (in a settings file as key = value, where the keys under a [net] line are net.<key>, or\n"
        "--set key=value; settings.example.ini lists them):\n%s\n"
        "Environment:\n"
        "  KIVO_RESOURCE_DIR            folder of the game's resources (now: %s)\n"
        "  KIVO_GENERATED_RESOURCE_DIR  folder of the generated tracks and vehicles, searched after it (now: %s)\n"
        "  KIVO_AUDIO                   default, null or none: the sound device, silent mixing, or no sound at all\n"
        "                               (default: the sound device with a display, silent mixing without)\n"
        "  KIVO_LOG                     debug: the developers' notes too (as --verbose); info (the default): not\n"
        "  XDG_DATA_HOME                the user's data folder; the save is kivoracer/preferences.db in it\n"
        "  XDG_CONFIG_HOME              the user's config folder; settings come from kivoracer/settings.ini in it\n"
        "\n"
        "Keys:\n"
        "  mouse or touch    tap\n"
        "  Escape            Back: steps back through the menus; on the boot page and the main menu, asks to\n"
        "                    quit (not for a new player before the first race: the Back key is off until then)\n"
        "  F11, Alt+Enter    full screen on or off (kept for the next start)\n"
        "  F12               save a screenshot as screenshot-FRAME.png in the current folder\n"
        "  arrows, A and D   tilt the car in a race\n"
        "  game controller   the left stick tilts the car; B is Back\n",
        cli.Help().c_str(), engine::Settings::Current().Help().c_str(), engine::ResourcePath::Root().c_str(),
        engine::ResourcePath::GeneratedRoot().empty() ? "none" : engine::ResourcePath::GeneratedRoot().c_str());
}

}  // namespace

// Returns 0 after a normal run or a request such as --help, 2 when an option, a setting or the
// environment is refused, and 1 when the save is in use, a window needed for pictures cannot open,
// or the first scene does not load.
int main(int argc, char** argv) {
    // First of all, so a quit asked for during the start-up goes the orderly way too.
    engine::Application::InstallSignalHandlers();
    Settings settings;
    engine::CommandLine cli = Options(settings);
    // Declared before anything reads the settings: the help text, Apply and Print all work on this
    // same shared object.
    GameSettings::Declare(engine::Settings::Current());
    if (auto error = cli.Parse(argc, argv)) {
        engine::Log::Error("kivoracer: " + *error + " (--help lists the options)");
        return 2;
    }
    if (settings.help) {
        PrintHelp(cli);
        return 0;
    }
    if (settings.version) {
        std::printf("kivoracer %s\n", MainObj::kGameVersion);
        return 0;
    }
    // The environment is checked as strictly as the options.
    if (auto error = engine::AudioDevice::CheckEnvironment()) {
        engine::Log::Error("kivoracer: " + *error + " (--help lists the environment)");
        return 2;
    }
    // getenv gives null for an unset variable, and a string_view must not be built from null.
    // Unset and empty both end up as "" and mean the default.
    const char* logLevel = std::getenv("KIVO_LOG");
    const std::string_view logChoice = logLevel ? logLevel : "";
    if (!logChoice.empty() && logChoice != "debug" && logChoice != "info") {
        engine::Log::Error("kivoracer: KIVO_LOG=" + engine::Log::Excerpt(logChoice) +
                           ": expected debug or info (--help lists the environment)");
        return 2;
    }
    engine::Log::ShowDebug(settings.verbose || logChoice == "debug");
    // A headless run draws nothing, so a picture of it could only be blank.
    const bool headless = settings.headless || !engine::Window::DisplayAvailable();
    if (headless && (!settings.shots.empty() || !settings.screenshot.empty())) {
        engine::Log::Error(std::string("kivoracer: ") + (settings.shots.empty() ? "--screenshot" : "--shot") +
                           " needs a window, and this run is headless (" +
                           (settings.headless ? "--headless" : "no display: DISPLAY and WAYLAND_DISPLAY are unset") +
                           "); run it on a display, or under xvfb-run");
        return 2;
    }
    if (!settings.settingsFile.empty()) settings.settingsSource.mFile = settings.settingsFile;
    // Must come before --print-settings, which shows the resulting values, and before
    // GameSettings::Apply, which hands them to the game.
    if (auto error = settings.settingsSource.Apply(engine::Settings::Current(), GameSettings::APP_FOLDER)) {
        engine::Log::Error("kivoracer: " + *error + " (--help lists the settings)");
        return 2;
    }
    if (settings.printSettings) {
        std::fputs(engine::Settings::Current().Print().c_str(), stdout);
        return 0;
    }
    GameSettings::Apply(engine::Settings::Current());
    if (settings.mission > 0) {
        std::vector<uint32_t> ids = ScriptedRace::MissionIds();
        // Compared in 64 bits on purpose: 4294967297 cut down to 32 bits would be 1 and could pass
        // as mission 1. Once an id is found here, the cast for SetMission below cannot change it.
        if (std::find(ids.begin(), ids.end(), static_cast<uint64_t>(settings.mission)) == ids.end()) {
            // The ids as runs: "1-70, 1000-1002".
            std::string known;
            // Each turn of the loop takes one run of ids that follow each other. For 1, 2, 3, 1000
            // the first turn moves j from 0 to 2 and adds "1-3"; the next starts at index 3 and
            // adds ", 1000", with no dash because j equals i. Ids out of order would still be
            // listed, but in shorter runs.
            for (size_t i = 0; i < ids.size();) {
                size_t j = i;
                while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1) ++j;
                known += (known.empty() ? "" : ", ") + std::to_string(ids[i]) + (j > i ? "-" + std::to_string(ids[j]) : "");
                i = j + 1;
            }
            engine::Log::Error("kivoracer: --mission " + std::to_string(settings.mission) + ": no such mission (the missions are " +
                               (known.empty() ? std::string("none, the item table cannot be read") : known) + ")");
            return 2;
        }
        ScriptedRace::SetMission(static_cast<uint32_t>(settings.mission));
        ScriptedRace::SetSeed(static_cast<uint32_t>(settings.seed));
    }
    ScriptedRace::SetAutopilot(settings.autopilot);
    engine::Application::Options options;
    options.frames = settings.frames;
    // A fixed step also turns pacing off, so a scripted run goes as fast as it can while the game
    // sees the same time per frame.
    if (settings.dt > 0.0f) {
        options.fixedDeltaTime = settings.dt;
        options.pace = false;
    }
    // The result is used without a check: OneOf let through just CHS, ZHT or ENG, so
    // LanguageFromCode must know every code listed in Options.
    if (!settings.lang.empty()) engine::DeviceInfo::SetLanguageOverride(*engine::DeviceInfo::LanguageFromCode(settings.lang));
    if (!settings.dataDir.empty()) {
        if (auto error = CheckDataDir(settings.dataDir)) {
            engine::Log::Error(*error);
            return 2;
        }
        // This has to happen before OpenSave, which is the first use of the shared store in main.
        engine::PreferenceStore::SetLocation(std::filesystem::path(settings.dataDir) / "preferences.db");
    }
    if (!OpenSave()) return 1;
    // A folder asked for by name must keep the save; only the default place may fall back on memory.
    if (!settings.dataDir.empty() && !engine::PreferenceStore::Shared().IsOpen()) {
        engine::Log::Error("kivoracer: --data-dir " + engine::Log::Excerpt(settings.dataDir) +
                           ": the save cannot be kept there (see above)");
        return 2;
    }
    // Declared before the runtime, so it is destroyed after the runtime it is attached to. The
    // file is opened this early so that a bad name stops the start before any window appears.
    engine::FrameTimeLog frameTimes;
    if (!settings.frameTimes.empty()) {
        if (auto error = frameTimes.Open(settings.frameTimes)) {
            engine::Log::Error("kivoracer: --frame-times " + *error);
            return 2;
        }
    }
    std::vector<ScriptedTap>& taps = settings.taps;
    std::vector<ScriptedBack>& backs = settings.backs;
    std::vector<ScriptedText>& texts = settings.texts;
    std::vector<ScriptedShot>& shots = settings.shots;
    std::vector<HostCall>& hostCalls = settings.hostCalls;
    engine::Runtime runtime;
    runtime.SetTargetFrameRate(60);
    if (!settings.frameTimes.empty()) frameTimes.Attach(runtime);
    AdsSettings::instance().ApplyToEngine();
    engine::Application app(runtime);
    engine::Input::Attach(runtime);

    // The order of these locals matters, as they are destroyed in reverse: the window goes after
    // the renderer that draws through its device, and before the application that it was opened
    // with.
    std::unique_ptr<engine::Window> window;
    if (!settings.headless) {
        if (!engine::Window::DisplayAvailable()) {
            engine::Log::Info("kivoracer: no display (DISPLAY and WAYLAND_DISPLAY are unset), running headless");
        } else {
            engine::Window::Options look;
            if (settings.windowSize) {
                std::tie(look.width, look.height) = *settings.windowSize;
                // A size asked for by name is not shrunk to the screen; without --window the
                // fitting stays as the options' default has it.
                look.fitToScreen = false;
            }
            // The options choose for this start; without them the player's last switch holds.
            engine::PreferenceStore& store = engine::PreferenceStore::Shared();
            // --fullscreen wins, even together with --window. --window alone starts in a window
            // although the store holds 1. With neither, the stored value decides, and a missing
            // one counts as 0.
            look.fullscreen = settings.fullscreen || (!settings.windowSize && store.GetInt(kFullscreenKey, 0) == 1);
            if (auto icon = engine::ResourcePath::Resolve(kWindowIcon, {".png"})) look.icon = *icon;
            window = engine::Window::Open(look, &app);
            if (window) {
                // The listener outlives this block, which is fine for the captured reference: it
                // names the shared store, not a local object. Saving at each switch keeps the
                // choice even if the game does not end in the normal way.
                window->SetFullscreenListener([&store](bool on) {
                    store.SetInt(kFullscreenKey, on ? 1 : 0);
                    store.Save();
                });
            } else if (!settings.shots.empty() || !settings.screenshot.empty()) {
                engine::Log::Error("kivoracer: no window, so no picture can be saved");
                return 1;
            } else {
                engine::Log::Warning("kivoracer: no window, running headless");
            }
        }
    }
    // The renderer takes a device by reference, so there must be one even without a window.
    // Declared before the renderer so that it outlives it.
    engine::NullGraphicsDevice nullDevice;
    engine::Renderer renderer(window ? window->Device() : static_cast<engine::GraphicsDevice&>(nullDevice));
    // Headless there is nothing to draw to: the frame skips all drawing work.
    renderer.SetDrawing(window != nullptr);
    if (window) {
        renderer.SetScreenSize(window->DrawableWidth(), window->DrawableHeight());
        engine::DeviceInfo::SetScreenSize(window->DrawableWidth(), window->DrawableHeight());
        window->SetResizeListener([](int32_t w, int32_t h) {
            engine::DeviceInfo::SetScreenSize(w, h);
            engine::Canvas::SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
        });
    }
    engine::RenderLoaders::Register();
    renderer.Attach(runtime);
    // How long a screen change takes to reach the screen: from the start of the frame that entered the state
    // to the end of that frame's drawing.
    using Clock = std::chrono::steady_clock;
    Clock::time_point frameBegan;
    const GSBase* stateAtFrameStart = nullptr;
    const GSBase* stateDrawn = nullptr;
    runtime.AddFrameStartHook([&frameBegan, &stateAtFrameStart] {
        frameBegan = Clock::now();
        // The manager is asked for only once it exists, since the first frames can come before the
        // game has made it. Calling instance() blindly here could touch it too early.
        stateAtFrameStart = GameStateMgr::isInstanceExist() ? GameStateMgr::instance().GetTopActiveGameState() : nullptr;
    });
    runtime.AddRenderHook([&frameBegan, &stateAtFrameStart, &stateDrawn] {
        const GSBase* state = GameStateMgr::isInstanceExist() ? GameStateMgr::instance().GetTopActiveGameState() : nullptr;
        // Logs a state that is on top now but was neither drawn last nor on top when the frame
        // began. If A was on top and B is entered during the frame, B is logged once; in the next
        // frame B is already there at the start. Going back to A later logs A again. The two
        // remembered pointers are only compared, so it does not matter if their states are gone.
        if (state && state != stateDrawn && state != stateAtFrameStart) {
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - frameBegan).count();
            char text[32];
            std::snprintf(text, sizeof text, "%.1f", ms);
            engine::Log::Info("game state " + state->name() + " first drawn " + text + " ms into the frame that entered it");
        }
        stateDrawn = state;
    });
    if (!shots.empty()) {
        // The hook asks for the picture at the start of a frame, so it shows what that same frame
        // draws. The break allows one request per frame: of two shots due together, the second is
        // taken from the next frame.
        runtime.AddFrameStartHook([&runtime, &renderer, &shots] {
            double now = runtime.UnscaledTime();
            for (auto& shot : shots) {
                if (shot.taken || now < shot.at) continue;
                renderer.RequestScreenshot(shot.name + ".png");
                shot.taken = true;
                break;
            }
        });
    }
    engine::UiRenderer ui(renderer);
    app.SetDriver(window.get());

    // Scripted taps go in through the input injection, as the platform's own events do.
    if (!taps.empty()) {
        runtime.AddFrameStartHook([&runtime, &taps] {
            double now = runtime.UnscaledTime();
            for (auto& tap : taps) {
                engine::Vector2 at{tap.x, tap.y};
                // The release is handled in a later frame than the press, because the else-if
                // allows each tap one step per call. The game thus sees the button held for a
                // frame.
                if (tap.state == 1) {
                    engine::Input::InjectPointer(engine::Input::kMouseLeft, at, false);
                    tap.state = 2;
                } else if (tap.state == 0 && now >= tap.at) {
                    // The pointer is moved first, so the press comes from a pointer that is
                    // already at that place.
                    engine::Input::InjectMouseMove(at);
                    engine::Input::InjectPointer(engine::Input::kMouseLeft, at, true);
                    tap.state = 1;
                }
            }
        });
    }
    if (!backs.empty()) {
        // The same steps as for a tap, with the Escape key in place of a pointer: down in the
        // first frame at or after the time, up in the next one.
        runtime.AddFrameStartHook([&runtime, &backs] {
            double now = runtime.UnscaledTime();
            for (auto& back : backs) {
                if (back.state == 1) {
                    engine::Input::InjectKey(engine::KeyCode::Escape, false);
                    back.state = 2;
                } else if (back.state == 0 && now >= back.at) {
                    engine::Input::InjectKey(engine::KeyCode::Escape, true);
                    back.state = 1;
                }
            }
        });
    }
    if (!texts.empty()) {
        runtime.AddFrameStartHook([&runtime, &texts] {
            double now = runtime.UnscaledTime();
            for (auto& typed : texts) {
                // Compared with "not yet" and not with an exact time, since a frame seldom starts
                // right on it. Texts that are due in the same frame go in one after the other, in
                // command line order.
                if (typed.done || now < typed.at) continue;
                engine::Input::InjectText(typed.text);
                typed.done = true;
            }
        });
    }
    if (settings.autopilot || settings.mission > 0) runtime.AddFrameStartHook([] { ScriptedRace::OnFrame(); });
    // The host's calls arrive once the game is up, as messages by name on the main thread.
    if (!hostCalls.empty()) {
        runtime.AddFrameStartHook([&runtime, &hostCalls] {
            // Frames before the second are skipped to give the receiving object time to exist. The
            // list is cleared once sent, so the empty test ends the work on later frames.
            if (hostCalls.empty() || runtime.FrameCount() < 2) return;
            for (auto& call : hostCalls) runtime.PostMessage(kHostReceiver, call.method, call.argument);
            hostCalls.clear();
        });
    }
    // Comes after the hooks are added, so they are in place from the first frame of the run.
    if (!engine::SceneManager::LoadScene(kFirstScene)) {
        const std::filesystem::path& root = engine::ResourcePath::Root();
        std::error_code ec;
        // The checks go from the broadest to the narrowest cause, and is_empty is asked only of a
        // real folder. The forms with an error code do not throw, so a folder that cannot be read
        // still ends in a message.
        std::string why = !std::filesystem::is_directory(root, ec)    ? "the folder does not exist"
                          : std::filesystem::is_empty(root, ec)       ? "the folder is empty"
                                                                      : std::string("it holds no scene \"") + kFirstScene + "\"";
        engine::Log::Error("kivoracer: no game resources in " + root.string() + " (" + why +
                           "); set KIVO_RESOURCE_DIR to the folder that holds them");
        return 1;
    }

    int64_t frames = app.Run(options);
    // Closed before the extra drawing for --screenshot, which is not a frame of the run and does
    // not belong in the measurements.
    frameTimes.Close();
    ScriptedRace::LogStandings();
    // A window is certain here: a headless run with --screenshot was refused at the start, and a
    // window that failed to open ended the program with 1. The request must come before
    // RenderFrame, which is the drawing that serves it.
    if (!settings.screenshot.empty()) {
        // Draw the final state once more so the back buffer holds it when it is read.
        renderer.RequestScreenshot(settings.screenshot);
        renderer.RenderFrame();
    }
    engine::Log::Info("kivoracer: quit after " + std::to_string(frames) + " frames");
    return 0;
}
