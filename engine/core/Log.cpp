#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex gLogMutex;

void DefaultSink(LogLevel level, const std::string& text) {
    const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warning] " : "";
    std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = DefaultSink;
    return sink;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    Sink sink;
    {
        std::lock_guard lock(gLogMutex);
        sink = CurrentSink();
    }
    // Called outside the lock so a sink may log again.
    sink(level, std::string(text));
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(gLogMutex);
    Sink previous = CurrentSink();
    CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
    return previous;
}

LogCapture::LogCapture(bool echo) {
    mPrevious = Log::SetSink([this, echo](LogLevel level, const std::string& text) {
        mEntries.push_back({level, text});
        if (echo && mPrevious) mPrevious(level, text);
    });
}

LogCapture::~LogCapture() { Log::SetSink(mPrevious); }

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> out;
    for (const auto& e : mEntries) out.push_back(e.text);
    return out;
}

bool LogCapture::Has(std::string_view text) const {
    for (const auto& e : mEntries)
        if (e.text == text) return true;
    return false;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& e : mEntries)
        if (e.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
