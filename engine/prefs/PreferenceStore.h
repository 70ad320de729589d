#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Persistent int, float and string values by case-sensitive UTF-8 key, kept in an SQLite file.
/// Writes are visible at once in the process; Save makes every write since the last Save durable in one transaction.
/// One store at a time owns a file: it holds an exclusive lock on the file itself while open.
class PreferenceStore {
public:
    /// Seconds between two commits of CommitIfDue.
    static constexpr double kAutoCommitInterval = 2.0;

    /// Open (or create) the store at the file. A damaged file is moved aside and a fresh store is started.
    /// A file whose lock another store holds (in this process or another) is not opened: the store then
    /// works from memory and keeps nothing.
    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// The process-wide store at Location(), opened on first use.
    static PreferenceStore& Shared();
    /// Use another file for the shared store (a setting or the --data-dir option); an empty path restores the default.
    /// Closes the shared store if it is open, dropping writes not yet saved.
    static void SetLocation(const std::filesystem::path& file);
    /// Name of the folder under the user's data folder that holds the default file.
    static void SetApplicationFolder(std::string_view folder);
    /// The file of the shared store: the one set, else $XDG_DATA_HOME (or ~/.local/share)/<folder>/preferences.db.
    static std::filesystem::path Location();
    /// CommitIfDue on the shared store when it is open (the frame loop calls it with its real clock).
    static void CommitSharedIfDue(double realSeconds);

    /// The int under the key; the default when missing, or when of another kind (logged once per key).
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    /// The float under the key; the default when missing, or when of another kind (logged once per key).
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    /// The string under the key; the default when missing, or when of another kind (logged once per key).
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    /// Store an int, replacing any value of any kind.
    void SetInt(std::string_view key, int32_t value);
    /// Store a float, replacing any value of any kind.
    void SetFloat(std::string_view key, float value);
    /// Store a string, replacing any value of any kind.
    void SetString(std::string_view key, std::string_view value);
    /// Whether a value of any kind is stored under the key.
    bool HasKey(std::string_view key) const;
    /// Remove the key; a missing key is left alone.
    void DeleteKey(std::string_view key);
    /// Remove every key.
    void DeleteAll();
    /// Write every change since the last Save in one transaction. False (logged) when the file could not be written;
    /// the changes are then kept for the next Save.
    bool Save();
    /// Save when something changed and at least kAutoCommitInterval seconds have passed since the last commit
    /// made here (the first call only starts the count). True when it saved.
    bool CommitIfDue(double realSeconds);
    /// Whether something changed since the last commit.
    bool HasUnsavedChanges() const { return !mPending.empty() || mPendingClear; }
    /// Whether another store held the file's lock when this one was opened.
    bool InUseElsewhere() const { return mInUseElsewhere; }
    /// Whether the file is open, so changes can be kept.
    bool IsOpen() const { return mDb != nullptr; }

    /// The file behind this store.
    const std::filesystem::path& File() const { return mFile; }

private:
    using Value = std::variant<int32_t, float, std::string>;

    void OpenDatabase();
    bool Lock();
    void Unlock();
    bool TryOpen(std::string& error, bool& damaged);
    bool LoadAll(std::string& error, bool& damaged);
    /// The row's value as its kind says; a value that does not fit the kind is logged with what was kept:
    /// the nearest 32-bit integer, or nothing (the reader's default).
    static std::optional<Value> ReadValue(sqlite3_stmt* row, const std::string& key);
    /// Logs, once per key, that a value of another kind than asked for was passed over for the default.
    void ReportKind(std::string_view key, const Value& stored, const char* wanted, const std::string& kept) const;
    void MoveAside();
    void CloseDatabase();
    void Put(std::string_view key, Value value);
    const Value* Find(std::string_view key) const;

    std::filesystem::path mFile;
    sqlite3* mDb = nullptr;
    /// What the process sees: the saved values with every later write applied.
    std::map<std::string, Value, std::less<>> mValues;
    /// Changes since the last Save: a value to write, or none for a deletion.
    std::map<std::string, std::optional<Value>, std::less<>> mPending;
    /// DeleteAll was called since the last Save.
    bool mPendingClear = false;
    /// The descriptor holding the lock, or -1.
    int mLockFd = -1;
    bool mInUseElsewhere = false;
    /// When CommitIfDue last committed (or was first called).
    std::optional<double> mLastAutoCommit;
    /// Keys whose value of another kind was reported.
    mutable std::set<std::string, std::less<>> mReportedKinds;
};

}  // namespace engine
