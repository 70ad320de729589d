#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HostLookup.h"

/// Scripted lookups while alive: each name answers from the table, or hangs until FinishHanging; no name
/// query leaves the machine.
class ScriptedLookups {
public:
    ScriptedLookups()
    {
        engine::HostLookup::SetFunction([this](const std::string& host, engine::HostLookup::Done done) {
            if (onBegin) onBegin(host);
            std::lock_guard lock(mMutex);
            ++mCalls[host];
            auto it = mAnswers.find(host);
            if (it == mAnswers.end()) {
                mHanging.emplace_back(host, std::move(done));
                return;
            }
            done(it->second);
        });
    }
    ~ScriptedLookups() { engine::HostLookup::SetFunction(nullptr); }
    void Answer(const std::string& host, engine::HostLookup::Result result)
    {
        std::lock_guard lock(mMutex);
        mAnswers[host] = std::move(result);
    }
    /// Lookups of the host hang from now on.
    void Hang(const std::string& host)
    {
        std::lock_guard lock(mMutex);
        mAnswers.erase(host);
    }
    /// Lookups of the host begun so far.
    int Calls(const std::string& host)
    {
        std::lock_guard lock(mMutex);
        return mCalls[host];
    }
    void FinishHanging(engine::HostLookup::Result result)
    {
        for (auto& [host, done] : mHanging) done(result);
        mHanging.clear();
    }

    /// Called as each lookup begins (on the thread that begins it).
    std::function<void(const std::string&)> onBegin;

private:
    std::mutex mMutex;
    std::map<std::string, engine::HostLookup::Result> mAnswers;
    std::vector<std::pair<std::string, engine::HostLookup::Done>> mHanging;
    std::map<std::string, int> mCalls;
};
