#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// The engine's debug log. The game's exact texts are part of its behaviour, so tests capture them.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    /// Write a note for the game's developers: kept out of the default output unless debug lines are shown.
    static void Debug(std::string_view text);
    /// Write a plain note.
    static void Info(std::string_view text);
    /// Write a warning.
    static void Warning(std::string_view text);
    /// Write an error.
    static void Error(std::string_view text);
    /// Write at a given level.
    static void Write(LogLevel level, std::string_view text);
    /// Replace the sink; an empty sink restores the default (stderr). Returns the previous sink. Every sink gets
    /// every line; only the default one leaves debug lines out.
    static Sink SetSink(Sink sink);
    /// A value for a message: the text as it is up to 80 bytes, else its first 80 (cut on a whole UTF-8
    /// character) followed by "...", so a huge or hostile value never floods a message.
    static std::string Excerpt(std::string_view text);
    /// Whether the default sink writes debug lines too (prefixed "[debug] "); off at start.
    static void ShowDebug(bool on);
    static bool DebugShown();
};

/// Collects every log line while alive (tests assert on the game's texts), from any thread. Restores the
/// previous sink on exit.
class LogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string text;
    };

    /// Start capturing; when echo is set the lines still reach the previous sink.
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Every captured line in order.
    std::vector<Entry> Entries() const;
    /// Captured texts only.
    std::vector<std::string> Texts() const;
    /// Whether some captured line equals the text exactly.
    bool Has(std::string_view text) const;
    /// Whether some captured line contains the fragment.
    bool Contains(std::string_view fragment) const;
    /// Number of captured lines.
    size_t Count() const;
    /// Forget what was captured so far.
    void Clear();

private:
    // Worker threads (the network's) log too.
    mutable std::mutex mMutex;
    std::vector<Entry> mEntries;
    Log::Sink mPrevious;
};

}  // namespace engine
