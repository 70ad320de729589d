#pragma once

#include <string>

/// An object the local store keeps as text: it writes ToString and restores itself with UnSerialize.
class ILocalStorge {
public:
    virtual ~ILocalStorge() = default;
    /// Restore from the stored text; false when the text does not fit.
    virtual bool UnSerialize(const std::string& serData) = 0;
    /// The text the store keeps for the object.
    virtual std::string ToString() const = 0;
};
