/*
 * Runs one timed effect at a time from a template path. Both BeginPlay forms first drop the
 * previous copies and return to the finished state, then create and place new copies and call
 * Start, which shows them at once or hides them for the delay. Update counts the time from there,
 * shows delayed copies through PlayAll and removes everything at the end. The copies sit either in
 * mEffectObject or in mEffectObjectList, and mHasList tells which one the checks must look at.
 */
#include "ui_shop/UIEffectPlayer.h"

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "ui/PlayTween.h"
#include "ui_shop/ShopPageServices.h"

UIEffectPlayer::UIEffectPlayer(float playTime, std::string resPath)
    : mPlayTime(playTime), mResPath(std::move(resPath)) {}

UIEffectPlayer::~UIEffectPlayer() { RemoveCopies(); }

std::vector<engine::GameObject*> UIEffectPlayer::pEffectObjectList() const {
    std::vector<engine::GameObject*> copies;
    // A copy that no longer exists stays in the result as null, so callers must test each entry.
    for (const auto& copy : mEffectObjectList) copies.push_back(copy.Get());
    return copies;
}

engine::GameObject* UIEffectPlayer::LoadAndInstantiate(const std::string& path) {
    // An effect a page names but the build does not ship is not worth a message.
    if (!engine::ResourcePath::Resolve(path, {".xml"})) return nullptr;
    // A failed load and a failed instantiation both end in a null copy and share the one error
    // message below.
    auto effect = engine::Resources::Load<engine::Template>(path);
    engine::GameObject* copy = effect ? effect->Instantiate() : nullptr;
    if (!copy) engine::Log::Error("UIEffectPlayer: can not instantiate the effect " + path);
    return copy;
}

void UIEffectPlayer::BeginPlay(engine::Transform* parent) {
    // The old play ends before the parent is checked, so a call with a null parent still stops and
    // removes a running effect.
    RemoveCopies();
    mElapsedTime = 0.0f;
    mBeginPlay = false;
    mIsFinish = true;
    if (!parent) return;
    engine::GameObject* copy = LoadAndInstantiate(mResPath);
    if (!copy) return;
    PlaceUnder(copy, parent, engine::Vector3::Zero());
    mEffectObject = engine::Handle<engine::GameObject>(copy);
    Start();
}

void UIEffectPlayer::BeginPlay(const std::vector<engine::Transform*>& parents) {
    BeginPlay(parents, engine::Vector3::Zero());
}

void UIEffectPlayer::BeginPlay(const std::vector<engine::Transform*>& parents, engine::Vector3 offset) {
    RemoveCopies();
    mElapsedTime = 0.0f;
    mBeginPlay = false;
    mIsFinish = true;
    // Copies gather in a local list and reach the member only when all were made. If the third of
    // three fails, the first two are destroyed and the player stays finished with no copies.
    std::vector<engine::Handle<engine::GameObject>> copies;
    for (engine::Transform* parent : parents) {
        // Null parents are skipped, so the list can be shorter than parents and its positions need
        // not match.
        if (!parent) continue;
        engine::GameObject* copy = LoadAndInstantiate(mResPath);
        if (!copy) {
            for (const auto& made : copies)
                if (engine::GameObject* go = made.Get()) engine::GameObject::Destroy(go);
            return;
        }
        PlaceUnder(copy, parent, offset);
        copies.emplace_back(copy);
    }
    if (copies.empty()) return;
    mEffectObjectList = std::move(copies);
    mHasList = true;
    Start();
}

// The clock runs from BeginPlay and is not reset when the delay ends. With a delay of 0.5 and a
// play time of 2, the copies appear on the first tick at or past 0.5 and go on the first tick at
// or past 2.5.
void UIEffectPlayer::Update(float deltaTime) {
    if (!mBeginPlay || mIsFinish) return;
    mElapsedTime += deltaTime;
    // CopiesExist comes first because it guarantees that FirstCopy is not null. The inactive first
    // copy marks the delay as still pending; once PlayAll activates it, this test fails and the
    // sounds and tweens are not started again on later ticks.
    if (CopiesExist() && mDelayTime > 0.0f && !FirstCopy()->ActiveSelf() && mElapsedTime >= mDelayTime) PlayAll();
    // This is checked after the delay, so one very long frame can show the copies and remove them
    // in the same tick.
    if (mPlayTime > 0.0f && mElapsedTime >= mPlayTime + mDelayTime) {
        RemoveCopies();
        mElapsedTime = 0.0f;
        mBeginPlay = false;
        mIsFinish = true;
    }
}

// The elapsed time keeps its last value here; the next BeginPlay sets it back to zero.
void UIEffectPlayer::Destroy() {
    RemoveCopies();
    mBeginPlay = false;
    mIsFinish = true;
}

// Handles whose object is already gone are skipped, and all holders are emptied afterwards, so
// calling this repeatedly does no harm.
void UIEffectPlayer::RemoveCopies() {
    if (engine::GameObject* go = mEffectObject.Get()) engine::GameObject::Destroy(go);
    for (const auto& copy : mEffectObjectList)
        if (engine::GameObject* go = copy.Get()) engine::GameObject::Destroy(go);
    mEffectObject.Reset();
    mEffectObjectList.clear();
    mHasList = false;
}

// The copies must already be placed and stored, since only stored ones are played or hidden. Set
// the delay before BeginPlay: Update reads the current value each tick, so a change during a play
// also moves its end.
void UIEffectPlayer::Start() {
    if (mDelayTime <= 0.0f) {
        PlayAll();
    } else {
        if (engine::GameObject* go = mEffectObject.Get()) go->SetActive(false);
        for (const auto& copy : mEffectObjectList)
            if (engine::GameObject* go = copy.Get()) go->SetActive(false);
    }
    mElapsedTime = 0.0f;
    mBeginPlay = true;
    mIsFinish = false;
}

// One lost copy in the list makes the whole answer false, and a delayed play then stays hidden
// until its time runs out.
bool UIEffectPlayer::CopiesExist() const {
    if (!mHasList) return mEffectObject.Get() != nullptr;
    for (const auto& copy : mEffectObjectList)
        if (!copy.Get()) return false;
    return !mEffectObjectList.empty();
}

engine::GameObject* UIEffectPlayer::FirstCopy() const {
    if (!mHasList) return mEffectObject.Get();
    return mEffectObjectList.empty() ? nullptr : mEffectObjectList.front().Get();
}

// Only one of the two holders is filled during a play, so going through both covers either form
// without asking mHasList.
void UIEffectPlayer::PlayAll() {
    if (engine::GameObject* go = mEffectObject.Get()) PlayCopy(go);
    for (const auto& copy : mEffectObjectList)
        if (engine::GameObject* go = copy.Get()) PlayCopy(go);
}

void UIEffectPlayer::PlayCopy(engine::GameObject* copy) {
    // The copy is made active before its sounds and tweens are started, since a delayed copy is
    // still hidden at this point.
    copy->SetActive(true);
    ShopPageServices::Current().PlayUISoundsInChildren(copy->transform());
    for (PlayTween* tween : copy->GetComponentsInChildren<PlayTween>(true)) tween->Play(true);
}

// The position and rotation set in the template's root are overwritten, while its scale is left as
// it is.
void UIEffectPlayer::PlaceUnder(engine::GameObject* copy, engine::Transform* parent, engine::Vector3 localPosition) {
    copy->transform()->SetParent(parent, false);
    copy->transform()->SetLocalPosition(localPosition);
    copy->transform()->SetLocalRotation(engine::Quaternion::Identity());
}
