#pragma once

#include <memory>
#include <vector>

namespace engine {

/// A vector on loan from a pool of its type, for a copy that only lives during one call: its storage stays
/// in the pool for the next loan, so a copy made every frame allocates nothing once the pool has grown.
/// Loans nest (a call under a call takes its own); the main thread's only.
template <typename T>
class ScratchList {
public:
    ScratchList() {
        auto& pool = Pool();
        if (pool.empty()) {
            mList = std::make_unique<std::vector<T>>();
        } else {
            mList = std::move(pool.back());
            pool.pop_back();
        }
    }
    ~ScratchList() {
        mList->clear();
        Pool().push_back(std::move(mList));
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    /// The list (empty when lent).
    std::vector<T>& operator*() { return *mList; }
    std::vector<T>* operator->() { return mList.get(); }

private:
    static std::vector<std::unique_ptr<std::vector<T>>>& Pool() {
        static std::vector<std::unique_ptr<std::vector<T>>> pool;
        return pool;
    }
    std::unique_ptr<std::vector<T>> mList;
};

}  // namespace engine
