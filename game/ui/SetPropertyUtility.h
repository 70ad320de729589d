#pragma once

/// Stores a setting only when it changes.
class SetPropertyUtility {
public:
    /// False and nothing stored when the values are equal; otherwise stores and gives true.
    template <typename T>
    static bool SetStruct(T& currentValue, const T& newValue) {
        if (currentValue == newValue) return false;
        currentValue = newValue;
        return true;
    }
};
