#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/DataPair.h"

/// Typed key-value lists on a scene object. Keys compare exactly; the first pair with a key counts.
class DataBehaviour : public engine::Component {
public:
    /// When a pair has the key, write its value and return true; otherwise leave value and return false.
    bool GetValue(const std::string& key, bool& value) const;
    bool GetValue(const std::string& key, int32_t& value) const;
    bool GetValue(const std::string& key, uint32_t& value) const;
    bool GetValue(const std::string& key, float& value) const;
    bool GetValue(const std::string& key, std::string& value) const;
    /// Replace the value of the pair with the key, or append a new pair.
    void SetValue(const std::string& key, bool value);
    void SetValue(const std::string& key, int32_t value);
    void SetValue(const std::string& key, uint32_t value);
    void SetValue(const std::string& key, float value);
    void SetValue(const std::string& key, const std::string& value);
    void SetValue(const std::string& key, const char* value) { SetValue(key, std::string(value ? value : "")); }
    /// Like GetValue, and remove the pair.
    bool PopValue(const std::string& key, bool& value);
    bool PopValue(const std::string& key, int32_t& value);
    bool PopValue(const std::string& key, uint32_t& value);
    bool PopValue(const std::string& key, float& value);
    bool PopValue(const std::string& key, std::string& value);
    /// Empty all five lists.
    void ClearValue();

    std::vector<PairBool> mBools;
    std::vector<PairInt> mInts;
    std::vector<PairUInt> mUInts;
    std::vector<PairFloat> mFloats;
    std::vector<PairString> mStrings;

protected:
    bool WantsFrameCallbacks() const override { return false; }
};
