#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The local store as the save archive uses it: the typed values of SimpleLSManager and its flush. The
/// archive reaches it through Current(); tests install a store that counts writes and flushes.
class ArchiveStore {
public:
    virtual ~ArchiveStore() = default;

    /// The installed store, else one over SimpleLSManager.
    static ArchiveStore& Current();
    /// Use that store from now on; none goes back to SimpleLSManager. The store must outlive its installation.
    static void Install(ArchiveStore* store);

    /// The decimal text under the key; the default for a missing key, and for a text that is no such
    /// number (logged).
    virtual uint32_t GetUInt(std::string_view key, uint32_t defaultValue);
    virtual void SetUInt(std::string_view key, uint32_t value);
    virtual int32_t GetInt(std::string_view key, int32_t defaultValue);
    virtual void SetInt(std::string_view key, int32_t value);
    /// True when the stored integer (the default's for a missing key) is 1.
    virtual bool GetBoolean(std::string_view key, bool defaultValue);
    virtual void SetBoolean(std::string_view key, bool value);
    /// The empty text for a missing key.
    virtual std::string GetString(std::string_view key);
    virtual void SetString(std::string_view key, std::string_view value);
    /// Write everything set so far to disk now.
    virtual void Save();
};
