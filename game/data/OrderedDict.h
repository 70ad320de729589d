#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

/// A hash map that iterates in insertion order: the tables list their rows in file order and
/// look them up by id. Entries are only added or all cleared, never removed one by one.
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
