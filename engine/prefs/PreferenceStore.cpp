/*
 * Keeps all preferences in memory and writes changes back to a SQLite file in batches. Opening
 * tries to lock the file, checks the database and loads each usable row into mValues, from which
 * the getters answer. Setters and deletes change mValues at once and note the change in mPending
 * or mPendingClear; Save writes these in one transaction and clears them only after the commit. A
 * damaged file is renamed and a fresh one started, and without a database the store lives in
 * memory while Save returns false.
 */
#include "engine/prefs/PreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "engine/core/Log.h"

namespace engine {
namespace {

// These numbers are stored in the kind column, so changing one would misread the rows already
// saved.
enum Kind : int { KindInt = 0, KindFloat = 1, KindString = 2 };

/// One prepared statement, finalised on scope exit.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { mRc = sqlite3_prepare_v2(db, sql, -1, &mStmt, nullptr); }
    ~Statement() { sqlite3_finalize(mStmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return mRc == SQLITE_OK; }
    int PrepareCode() const { return mRc; }
    sqlite3_stmt* Get() const { return mStmt; }
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view may go before the
    // statement runs. Indices start at 1.
    void BindText(int index, std::string_view text) {
        sqlite3_bind_text(mStmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }

private:
    sqlite3_stmt* mStmt = nullptr;
    int mRc = SQLITE_OK;
};

/// The whole text as a decimal integer (an optional sign, then digits), or none.
std::optional<int64_t> ReadWhole(std::string_view text) {
    // from_chars takes a minus but not a plus, so a plus is dropped first. The number must also
    // reach the end of the text: "+12" gives 12, while "12a" or a number too large for 64 bits
    // gives none.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Quoted(std::string_view text) { return "\"" + Log::Excerpt(text) + "\""; }

bool IsDamageCode(int rc) {
    // The low byte of an extended result code is its primary code: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xff is 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::filesystem::path& LocationOverride() {
    static std::filesystem::path path;
    return path;
}

std::string& ApplicationFolder() {
    static std::string folder = "kivoracer";
    return folder;
}

std::unique_ptr<PreferenceStore>& SharedStore() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

std::filesystem::path DataHome() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && xdg[0] == '/') return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local" / "share";
    return std::filesystem::current_path();
}

std::string TimeSuffix() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : mFile(std::move(file)) { OpenDatabase(); }

// Changes still pending are not written here, so Save has to come first.
PreferenceStore::~PreferenceStore() {
    // SQLite's locks go with the last descriptor of the file the process closes: the database first.
    CloseDatabase();
    Unlock();
}

PreferenceStore& PreferenceStore::Shared() {
    auto& store = SharedStore();
    if (!store) store = std::make_unique<PreferenceStore>(Location());
    return *store;
}

// Ends the open shared store, with its unsaved changes and the references Shared has given out;
// the next Shared call opens the new file.
void PreferenceStore::SetLocation(const std::filesystem::path& file) {
    LocationOverride() = file;
    SharedStore().reset();
}

// A shared store that is already open keeps its file; the folder counts the next time Location is
// asked without an override.
void PreferenceStore::SetApplicationFolder(std::string_view folder) { ApplicationFolder() = std::string(folder); }

std::filesystem::path PreferenceStore::Location() {
    if (!LocationOverride().empty()) return LocationOverride();
    return DataHome() / ApplicationFolder() / "preferences.db";
}

void PreferenceStore::CommitSharedIfDue(double realSeconds) {
    if (auto& store = SharedStore()) store->CommitIfDue(realSeconds);
}

// Returns false only when the lock is already held elsewhere. If the file can not be opened or
// locked for another reason, it warns and returns true, and opening goes on without the lock.
bool PreferenceStore::Lock() {
    // The lock is on the store's own file, so no side file can be lost and let a second copy in. It is an
    // flock, which SQLite's own record locks on the file never meet.
    mLockFd = open(mFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (mLockFd < 0) {
        // The open below reports what fails.
        Log::Warning("Preference store " + mFile.string() + " can not be locked: " + std::strerror(errno));
        return true;
    }
    if (flock(mLockFd, LOCK_EX | LOCK_NB) == 0) return true;
    // Kept first, because the close in Unlock may change errno.
    int why = errno;
    Unlock();
    if (why != EWOULDBLOCK) {
        Log::Warning("Preference store " + mFile.string() + " can not be locked: " + std::strerror(why));
        return true;
    }
    mInUseElsewhere = true;
    Log::Error("Preference store " + mFile.string() + " is in use by another process; changes will not be kept");
    return false;
}

void PreferenceStore::Unlock() {
    // Closing the descriptor releases the lock.
    if (mLockFd >= 0) close(mLockFd);
    mLockFd = -1;
}

// Ends with mDb open and mValues loaded, or with mDb null and mValues empty, in which case the
// store still works from memory. Only a damaged file is moved aside; after other failures, such as
// missing rights, it stays where it is.
void PreferenceStore::OpenDatabase() {
    std::error_code ec;
    if (mFile.has_parent_path()) std::filesystem::create_directories(mFile.parent_path(), ec);
    if (!Lock()) return;
    std::string error;
    bool damaged = false;
    if (TryOpen(error, damaged)) return;
    CloseDatabase();
    mValues.clear();
    if (damaged) {
        Log::Error("Preference store " + mFile.string() + " is damaged (" + error + ")");
        MoveAside();
        // If the rename failed, the damaged file is still here and must not be opened again as if
        // it were the fresh one.
        if (!std::filesystem::exists(mFile, ec)) {
            // The lock went aside with the damaged file; the fresh file takes it.
            Unlock();
            if (!Lock()) return;
            if (TryOpen(error, damaged)) return;
            CloseDatabase();
            mValues.clear();
        }
    }
    // Keep working from memory; nothing on disk is touched.
    Log::Error("Preference store " + mFile.string() + " can not be opened (" + error + "); changes will not be kept");
}

bool PreferenceStore::TryOpen(std::string& error, bool& damaged) {
    int rc = sqlite3_open_v2(mFile.c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        error = mDb ? sqlite3_errmsg(mDb) : sqlite3_errstr(rc);
        damaged = IsDamageCode(rc);
        return false;
    }
    // A lock held by another connection is waited for up to 2000 ms before a call fails as busy.
    sqlite3_busy_timeout(mDb, 2000);
    sqlite3_extended_result_codes(mDb, 1);
    return LoadAll(error, damaged);
}

bool PreferenceStore::LoadAll(std::string& error, bool& damaged) {
    {
        // quick_check gives one row "ok" or rows naming what is wrong; the first is enough to
        // decide. The block finalises the statement before the table is set up.
        Statement check(mDb, "PRAGMA quick_check");
        int rc = check.Ok() ? sqlite3_step(check.Get()) : check.PrepareCode();
        if (rc != SQLITE_ROW) {
            error = sqlite3_errmsg(mDb);
            damaged = IsDamageCode(rc);
            return false;
        }
        std::string result = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
        if (result != "ok") {
            error = result;
            damaged = true;
            return false;
        }
    }
    // The value column has no declared type, so SQLite keeps each value as it was bound, and
    // ReadValue can go by the stored type.
    const char* setup =
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
    int rc = sqlite3_exec(mDb, setup, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(mDb);
        damaged = IsDamageCode(rc);
        return false;
    }
    Statement select(mDb, "SELECT key, kind, value FROM prefs");
    if (!select.Ok()) {
        error = sqlite3_errmsg(mDb);
        // A "prefs" table of another shape is not ours to change.
        damaged = true;
        return false;
    }
    while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) {
        const unsigned char* keyText = sqlite3_column_text(select.Get(), 0);
        std::string key(reinterpret_cast<const char*>(keyText), sqlite3_column_bytes(select.Get(), 0));
        // A row that ReadValue turns down is missing from mValues but stays in the file.
        if (std::optional<Value> value = ReadValue(select.Get(), key)) mValues[key] = std::move(*value);
    }
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(mDb);
        damaged = IsDamageCode(rc);
        mValues.clear();
        return false;
    }
    return true;
}

std::optional<PreferenceStore::Value> PreferenceStore::ReadValue(sqlite3_stmt* row, const std::string& key) {
    // The type is read first, because sqlite3_column_text may convert the value, after which its
    // type is undefined.
    const int type = sqlite3_column_type(row, 2);
    const unsigned char* raw = sqlite3_column_text(row, 2);
    const std::string text = raw ? std::string(reinterpret_cast<const char*>(raw), sqlite3_column_bytes(row, 2)) : std::string();
    auto dropped = [&key, &text](const char* what) {
        Log::Warning("Preference store: the value under " + key + " is not " + what + " (" + Quoted(text) +
                     "); nothing kept, its default is used");
        return std::nullopt;
    };
    switch (sqlite3_column_int(row, 1)) {
        case KindInt: {
            // A file written elsewhere can hold anything; the game's own writes are always 32-bit integers.
            int64_t whole = 0;
            // The text "42" is taken as 42 and the integer 3000000000 is cut to 2147483647, both
            // with a warning. The text "4x" or a real 3.0 is dropped, as neither reads as whole
            // digits to the end.
            if (type == SQLITE_INTEGER)
                whole = sqlite3_column_int64(row, 2);
            else if (auto parsed = ReadWhole(text))
                whole = *parsed;
            else
                return dropped("a whole number");
            const int64_t kept = std::clamp<int64_t>(whole, INT32_MIN, INT32_MAX);
            if (kept != whole || type != SQLITE_INTEGER)
                Log::Warning("Preference store: the value under " + key + " is " +
                             (kept != whole ? "out of range" : "a whole number stored as text") + " (" + Quoted(text) +
                             "); kept " + std::to_string(kept));
            return Value(static_cast<int32_t>(kept));
        }
        case KindFloat: {
            if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
                const double number = sqlite3_column_double(row, 2);
                const auto kept = static_cast<float>(number);
                // 1e300 is finite as a double but not as a float, so it is dropped; a stored
                // infinity passes as it is.
                if (std::isfinite(number) && !std::isfinite(kept)) {
                    Log::Warning("Preference store: the value under " + key + " is out of range (" + Quoted(text) +
                                 "); nothing kept, its default is used");
                    return std::nullopt;
                }
                return Value(kept);
            }
            return dropped("a number");
        }
        case KindString:
            // Numbers in a text row are kept in their text form, 5 as "5"; only a blob or a null
            // is dropped.
            if (type == SQLITE_BLOB || type == SQLITE_NULL) return dropped("a text");
            return Value(text);
        default:
            Log::Warning("Preference store: unknown kind of value under key " + key + " skipped");
            return std::nullopt;
    }
}

void PreferenceStore::ReportKind(std::string_view key, const Value& stored, const char* wanted, const std::string& kept) const {
    // The emplace fails for a key already reported, so repeated reads warn once per key.
    if (!mReportedKinds.emplace(key).second) return;
    const char* kind = std::holds_alternative<int32_t>(stored) ? "a whole number" : std::holds_alternative<float>(stored) ? "a number" : "a text";
    Log::Warning("Preference store: the value under " + std::string(key) + " is " + kind + ", not " + wanted + "; its default " +
                 kept + " is used");
}

void PreferenceStore::MoveAside() {
    std::error_code ec;
    std::string suffix = ".damaged-" + TimeSuffix();
    std::filesystem::path aside = mFile.string() + suffix;
    // A name already taken gets -1, then -2 and so on until one is free, so an earlier damaged
    // file is not overwritten.
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) aside = mFile.string() + suffix + "-" + std::to_string(n);
    std::filesystem::rename(mFile, aside, ec);
    if (ec) {
        Log::Error("Preference store " + mFile.string() + " could not be moved aside: " + ec.message());
        return;
    }
    // A journal left beside the old file belongs to it, never to the fresh one.
    for (const char* extra : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path companion = mFile.string() + extra;
        if (std::filesystem::exists(companion, ec)) std::filesystem::rename(companion, aside.string() + extra, ec);
    }
    Log::Error("Preference store damaged file moved aside to " + aside.string());
}

void PreferenceStore::CloseDatabase() {
    if (mDb) sqlite3_close_v2(mDb);
    mDb = nullptr;
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    auto it = mValues.find(key);
    return it == mValues.end() ? nullptr : &it->second;
}

// Kinds are not converted: after SetFloat("a", 2), GetInt("a", 5) warns and returns 5. GetFloat
// and GetString hold to the same rule.
int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const Value* v = Find(key);
    if (!v) return defaultValue;
    if (auto* i = std::get_if<int32_t>(v)) return *i;
    ReportKind(key, *v, "a whole number", std::to_string(defaultValue));
    return defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = Find(key);
    if (!v) return defaultValue;
    if (auto* f = std::get_if<float>(v)) return *f;
    ReportKind(key, *v, "a number", std::to_string(defaultValue));
    return defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = Find(key);
    if (!v) return std::string(defaultValue);
    if (auto* text = std::get_if<std::string>(v)) return *text;
    ReportKind(key, *v, "a text", Quoted(defaultValue));
    return std::string(defaultValue);
}

// A later change to a key replaces the earlier one in mPending, a pending deletion included, so
// Save writes one change per key.
void PreferenceStore::Put(std::string_view key, Value value) {
    std::string k(key);
    mValues[k] = value;
    mPending[k] = std::move(value);
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) { Put(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool PreferenceStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

// An empty optional in mPending means that the row is to be deleted. A key not in mValues queues
// nothing.
void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = mValues.find(key);
    if (it == mValues.end()) return;
    mValues.erase(it);
    mPending[std::string(key)] = std::nullopt;
}

// Pending changes can go, since Save will empty the whole table; changes made after this call are
// queued anew and written after the emptying.
void PreferenceStore::DeleteAll() {
    mValues.clear();
    mPending.clear();
    mPendingClear = true;
}

// Writes all pending changes or none: a failed step rolls back and leaves mPending and
// mPendingClear as they were, so the next Save tries them again.
bool PreferenceStore::Save() {
    if (!mDb) {
        Log::Error("Preference store " + mFile.string() + " is not open; changes not saved");
        return false;
    }
    if (mPending.empty() && !mPendingClear) return true;
    auto fail = [this](const char* step) {
        // The message is read before the rollback, which would replace it.
        Log::Error(std::string("Preference store save failed at ") + step + ": " + sqlite3_errmsg(mDb));
        sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    // IMMEDIATE takes the write lock now, so a busy database shows here and not halfway through
    // the writes.
    if (sqlite3_exec(mDb, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("begin");
    // The emptying comes before the writes, or it would remove the rows set after DeleteAll.
    if (mPendingClear && sqlite3_exec(mDb, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("delete all");
    {
        Statement upsert(mDb, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
        Statement remove(mDb, "DELETE FROM prefs WHERE key = ?1");
        if (!upsert.Ok() || !remove.Ok()) return fail("prepare");
        for (const auto& [key, value] : mPending) {
            Statement& stmt = value ? upsert : remove;
            sqlite3_reset(stmt.Get());
            sqlite3_clear_bindings(stmt.Get());
            stmt.BindText(1, key);
            if (value) {
                if (auto* i = std::get_if<int32_t>(&*value)) {
                    sqlite3_bind_int(stmt.Get(), 2, KindInt);
                    sqlite3_bind_int(stmt.Get(), 3, *i);
                } else if (auto* f = std::get_if<float>(&*value)) {
                    sqlite3_bind_int(stmt.Get(), 2, KindFloat);
                    sqlite3_bind_double(stmt.Get(), 3, *f);
                } else {
                    sqlite3_bind_int(stmt.Get(), 2, KindString);
                    stmt.BindText(3, std::get<std::string>(*value));
                }
            }
            if (sqlite3_step(stmt.Get()) != SQLITE_DONE) return fail("write");
        }
    }
    if (sqlite3_exec(mDb, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("commit");
    mPending.clear();
    mPendingClear = false;
    return true;
}

bool PreferenceStore::CommitIfDue(double realSeconds) {
    // The first call starts the clock, so the first write from here comes at least
    // kAutoCommitInterval seconds later.
    if (!mLastAutoCommit) mLastAutoCommit = realSeconds;
    if (!HasUnsavedChanges()) return false;
    if (realSeconds - *mLastAutoCommit < kAutoCommitInterval || !mDb) return false;
    // Set before Save, so a failed write is tried again after another full interval and not on the
    // next call. While nothing is unsaved the clock stays put, so a change made after a long quiet
    // spell is written at the next call.
    mLastAutoCommit = realSeconds;
    return Save();
}

}  // namespace engine
