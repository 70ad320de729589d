/*
 * Sends each log line to one replaceable sink, stderr by default. Write and SetSink share a lock,
 * so lines from several threads reach the sink one at a time and a swap waits for the line in
 * progress. LogCapture installs itself as the sink and guards its entries with a mutex of its own,
 * so they can be read while other threads log.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Held while a sink runs, so a capture that is being removed never takes a line from another thread;
// re-entrant, so a sink may log again.
std::recursive_mutex gLogMutex;
std::atomic<bool> gShowDebug{false};

void DefaultSink(LogLevel level, const std::string& text) {
    if (level == LogLevel::Debug && !gShowDebug.load(std::memory_order_relaxed)) return;
    const char* prefix = level == LogLevel::Error     ? "[error] "
                         : level == LogLevel::Warning ? "[warning] "
                         : level == LogLevel::Debug   ? "[debug] "
                                                      : "";
    std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
}

// Built on first use, so logging works even during static initialisation. Callers hold gLogMutex
// while using the reference.
Log::Sink& CurrentSink() {
    static Log::Sink sink = DefaultSink;
    return sink;
}

}  // namespace

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(gLogMutex);
    // Called through a copy, because a sink may call SetSink and so replace the stored function
    // while it is still running.
    Sink sink = CurrentSink();
    sink(level, std::string(text));
}

std::string Log::Excerpt(std::string_view text) {
    constexpr size_t kShown = 80;
    if (text.size() <= kShown) return std::string(text);
    // Continuation bytes start with the bits 10. If a two-byte character fills bytes 79 and 80,
    // byte 80 is a continuation, so the cut moves back to 79 and drops the character whole.
    size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(gLogMutex);
    Sink previous = CurrentSink();
    CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
    return previous;
}

void Log::ShowDebug(bool on) { gShowDebug.store(on, std::memory_order_relaxed); }

bool Log::DebugShown() { return gShowDebug.load(std::memory_order_relaxed); }

LogCapture::LogCapture(bool echo) {
    mPrevious = Log::SetSink([this, echo](LogLevel level, const std::string& text) {
        {
            // Released before echoing, since this mutex is not re-entrant and the previous sink
            // may read this capture or log again.
            std::lock_guard lock(mMutex);
            mEntries.push_back({level, text});
        }
        if (echo && mPrevious) mPrevious(level, text);
    });
}

// Captures nest, so they must end in reverse order: each puts back the sink it found.
LogCapture::~LogCapture() { Log::SetSink(mPrevious); }

std::vector<LogCapture::Entry> LogCapture::Entries() const {
    std::lock_guard lock(mMutex);
    return mEntries;
}

size_t LogCapture::Count() const {
    std::lock_guard lock(mMutex);
    return mEntries.size();
}

void LogCapture::Clear() {
    std::lock_guard lock(mMutex);
    mEntries.clear();
}

std::vector<std::string> LogCapture::Texts() const {
    std::lock_guard lock(mMutex);
    std::vector<std::string> out;
    for (const auto& e : mEntries) out.push_back(e.text);
    return out;
}

bool LogCapture::Has(std::string_view text) const {
    std::lock_guard lock(mMutex);
    for (const auto& e : mEntries)
        if (e.text == text) return true;
    return false;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mMutex);
    for (const auto& e : mEntries)
        if (e.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
