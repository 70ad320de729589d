#pragma once

#include <string>

/// Base of every game state: a screen that builds its pages and scenery when entered and tears them
/// down when left. Its name equals its class name.
class GSBase {
public:
    explicit GSBase(std::string name) : mName(std::move(name)) {}
    virtual ~GSBase() = default;
    GSBase(const GSBase&) = delete;
    GSBase& operator=(const GSBase&) = delete;

    const std::string& name() const { return mName; }
    /// The state that was current before this one was entered ("" for the first).
    const std::string& prevName() const { return mPrevName; }
    void prevName(std::string value) { mPrevName = std::move(value); }

    void Activate(const std::string& statePrev) { OnActivate(statePrev); }
    void Deactivate(const std::string& stateNext) { OnDeactivate(stateNext); }

    /// Entered, told the state that was current before.
    virtual void OnActivate(const std::string& /*statePrev*/) {}
    /// Left, told the real destination (never "GSBlank").
    virtual void OnDeactivate(const std::string& /*stateNext*/) {}

private:
    std::string mName;
    std::string mPrevName;
};
