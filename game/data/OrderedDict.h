#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

/// A hash map that iterates in insertion order: the tables list their rows in file order and
/// look them up by id; the save archive keeps its records in the order they were filed.
template <typename K, typename V>
class OrderedDict {
public:
    using Entry = std::pair<K, V>;

    /// The value of the key, or a default value (null for pointers) when missing.
    V Find(const K& key) const {
        auto it = mIndex.find(key);
        return it == mIndex.end() ? V{} : mEntries[it->second].second;
    }
    bool Contains(const K& key) const { return mIndex.count(key) > 0; }
    /// Adds the entry at the end; false, nothing changed, when the key is present.
    bool Add(const K& key, V value) {
        if (!mIndex.emplace(key, mEntries.size()).second) return false;
        mEntries.emplace_back(key, std::move(value));
        return true;
    }
    /// Replaces the value of a present key where it stands, else adds the entry at the end.
    void Set(const K& key, V value) {
        auto it = mIndex.find(key);
        if (it != mIndex.end()) mEntries[it->second].second = std::move(value);
        else Add(key, std::move(value));
    }
    /// Removes the key's entry, keeping the order of the others; false when it is missing.
    bool Remove(const K& key) {
        auto it = mIndex.find(key);
        if (it == mIndex.end()) return false;
        size_t at = it->second;
        mIndex.erase(it);
        mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, index] : mIndex)
            if (index > at) --index;
        return true;
    }
    void Clear() {
        mIndex.clear();
        mEntries.clear();
    }
    size_t Count() const { return mEntries.size(); }
    /// A new list of the values in insertion order.
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(mEntries.size());
        for (const Entry& e : mEntries) values.push_back(e.second);
        return values;
    }
    typename std::vector<Entry>::const_iterator begin() const { return mEntries.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return mEntries.end(); }

private:
    std::vector<Entry> mEntries;
    std::unordered_map<K, size_t> mIndex;
};
