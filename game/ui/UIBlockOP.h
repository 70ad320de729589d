#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>

#include "engine/core/Handle.h"
#include "foundation/UIntIDGenerator.h"
#include "ui/UIPageCore.h"

class UISystem;

/// Blocks the player's input for a while (a full-screen system page per block) or just waits, and
/// calls back when the time runs out; a block ended by its caller never calls back.
class UIBlockOP {
public:
    /// Called with the block's user data when its time runs out.
    using OnBlockOPFinish = std::function<void(const std::any& userData)>;

    /// One live block or timer.
    class BlockInfo {
    public:
        BlockInfo(uint32_t id, UIPageCore* page) : mID(id), mPage(page) {}

        uint32_t pID() const { return mID; }
        void pID(uint32_t id) { mID = id; }
        /// The block page; none for a timer without a block.
        UIPageCore* pPage() const { return mPage.Get(); }
        void pPage(UIPageCore* page) { mPage = engine::Handle<UIPageCore>(page); }
        float pElapsedTime() const { return mElapsedTime; }
        void pElapsedTime(float time) { mElapsedTime = time; }
        /// 0 never ends by itself.
        float pBlockTime() const { return mBlockTime; }
        void pBlockTime(float time) { mBlockTime = time; }
        const OnBlockOPFinish& pCallback() const { return mCallback; }
        void pCallback(OnBlockOPFinish callback) { mCallback = std::move(callback); }
        const std::any& pUserData() const { return mUserData; }
        void pUserData(std::any data) { mUserData = std::move(data); }
        /// Whether the entry was made with a page (the page may be gone since).
        bool HasPage() const { return mHasPage; }
        void HasPage(bool has) { mHasPage = has; }

    private:
        uint32_t mID = 0;
        engine::Handle<UIPageCore> mPage;
        float mElapsedTime = 0.0f;
        float mBlockTime = 0.0f;
        OnBlockOPFinish mCallback;
        std::any mUserData;
        bool mHasPage = false;
    };

    static constexpr const char* SYS_BLOCK_DLG_PAGENAME = "UIPSysBlockOP";

    explicit UIBlockOP(UISystem& pageSystem);

    /// Start a block with its page; 0 when the page cannot be created.
    uint32_t Begin(float time, OnBlockOPFinish callback = nullptr, std::any userData = {});
    /// Start a timer without a page; input stays free.
    uint32_t BeginNoBlock(float time, OnBlockOPFinish callback = nullptr, std::any userData = {});
    /// End the entry now without its callback; an id that is not live is ignored.
    void End(uint32_t id);
    /// End every entry with a page, newest first, without callbacks.
    void EndAllBlock();
    /// Whether some live entry has a page.
    bool IsBlock() const;
    /// The per-frame step, with the unscaled frame time.
    void DoUpdate(float deltaTime);
    /// Delete every page and forget every entry, without callbacks.
    void DoDestroy();
    /// The number of live entries.
    size_t pCount() const { return mBlockList.size(); }

private:
    uint32_t GenID();
    bool ContainsID(uint32_t id) const;
    std::shared_ptr<BlockInfo> GetBlockInfo(uint32_t id) const;
    void PushBlock(std::shared_ptr<BlockInfo> info);
    void PopBlock(uint32_t id);
    void CheckFinish(float deltaTime);
    uint32_t Start(float time, UIPageCore* page, bool hasPage, OnBlockOPFinish callback, std::any userData);

    UISystem* mPageSystem;
    KivoUtility::UIntIDGenerator mIDGenerator;
    std::list<std::shared_ptr<BlockInfo>> mBlockList;
};
