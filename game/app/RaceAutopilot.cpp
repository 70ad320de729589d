#include "app/RaceAutopilot.h"

#include <algorithm>
#include <cmath>

#include "data/StaticDef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "race/CheckPoint.h"
#include "race/LogicGame.h"
#include "race/NPC.h"

using engine::Mathf;
using engine::Vector3;

namespace {

/// How far a rail is looked for beside a checkpoint.
constexpr float kRailProbe = 40.0f;
/// Room kept from a rail and from a slow zone: half the car and a margin.
constexpr float kRailMargin = 3.0f;
constexpr float kSlowMargin = 1.8f;
constexpr float kNoSlowZone = 1e9f;
/// Room assumed where no rail is found.
constexpr float kOpenRoom = 12.0f;
/// Passes of the smoothing that lays the racing line.
constexpr int kLinePasses = 400;
/// Sideways distance between two car centres that keeps them apart: a car's width and a margin.
constexpr float kPassWidth = 4.8f;
constexpr float kCarLength = 4.6f;
constexpr float kCarWidth = 2.3f;
/// Seconds before reaching a car in its lane when a pass comes too late.
constexpr float kTooLate = 0.8f;
/// A car sliding sideways faster than this, and reaching a slow zone within the seconds, slides into it.
constexpr float kSlideSpeed = 1.5f;
constexpr float kSlideSeconds = 0.6f;
constexpr float kSlideLook = 20.0f;
/// Cars ahead within this distance of the nearest one are passed in one go.
constexpr float kGroupGap = 25.0f;
/// The nearest point ahead that a pass aims at, so the car holds its new lane rather than swerving.
constexpr float kPassAim = 15.0f;
/// How far ahead the cars that might be in the way are looked at.
constexpr float kSightAhead = 110.0f;
/// Seconds to a car ahead within which it is passed.
constexpr float kPassHorizon = 3.2f;
/// Degrees off the aim point before the stick turns the car.
constexpr float kAimSlack = 1.5f;
constexpr float kMissileRange = 350.0f;
constexpr float kMissileLane = 1.2f;
/// How fast a missile flies, and how fast it gains on the rival it flies at.
constexpr float kMissileSpeed = 150.0f;
constexpr float kMissileClosing = 100.0f;
constexpr float kPressSeconds = 0.4f;
/// A pick-up is driven over when it lies this close to the line, within this far ahead, and not nearer than
/// the point where the car could still reach it.
constexpr float kPickDetour = 9.0f;
constexpr float kPickSight = 70.0f;
constexpr float kPickNear = 6.0f;

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

float Wrap(float value, float length) {
    if (length <= 0.0f) return value;
    value = std::fmod(value, length);
    return value < 0.0f ? value + length : value;
}

}  // namespace

void RaceAutopilot::Reset() {
    mStation.clear();
    mPoint.clear();
    mRight.clear();
    mRoomLeft.clear();
    mRoomRight.clear();
    mSlowLeft.clear();
    mSlowRight.clear();
    mLine.clear();
    mPicks.clear();
    mLapLength = 0.0f;
    mSurveyed = nullptr;
    mPassed = nullptr;
    mPassSide = 0.0f;
    mPressCooldown = 0.0f;
    mMissileFlight = 0.0f;
    mAimedGap = 0.0f;
    mLastSteer = 0.0f;
}

void RaceAutopilot::Survey(const LogicGame& game) {
    Reset();
    const auto& ring = game.mCheckPointList;
    mSurveyed = ring.front().get();
    mLapLength = CheckPoint::mDistanceOneLap;
    const float half = 0.5f * kRailProbe;
    for (const auto& cp : ring) {
        Vector3 p = cp->GetPoint();
        Vector3 right = Flat(cp->GetRightDir()).Normalized();
        mStation.push_back(cp->mDistanceToZero);
        mPoint.push_back(p);
        mRight.push_back(right);
        float room[2] = {kOpenRoom, kOpenRoom};
        for (int side = 0; side < 2; ++side) {
            // Across the road as it lies, banked in the bends, at the height of the rails.
            Vector3 dir = side == 0 ? cp->GetLeftDir() : cp->GetRightDir();
            engine::RaycastHit hit;
            if (engine::Physics::Raycast(p + cp->GetUpDir() * 0.7f, dir, hit, kRailProbe, StaticDef::COMMON_PICK_HULAN_LAYER_MASK))
                room[side] = hit.distance - kRailMargin;
            else
                room[side] = std::min(half, kOpenRoom);
            room[side] = std::max(room[side], 0.0f);
        }
        mRoomLeft.push_back(room[0]);
        mRoomRight.push_back(room[1]);
    }

    // The slow zones along some edges: the line keeps off them.
    const size_t count = mPoint.size();
    auto Nearest = [this, count](Vector3 at) {
        size_t nearest = 0;
        for (size_t i = 1; i < count; ++i)
            if (Vector3::Distance(at, mPoint[i]) < Vector3::Distance(at, mPoint[nearest])) nearest = i;
        return nearest;
    };
    mSlowLeft.assign(count, kNoSlowZone);
    mSlowRight.assign(count, kNoSlowZone);
    for (engine::GameObject* zone : engine::GameObject::FindGameObjectsWithTag("JianSu")) {
        auto* collider = zone->GetComponent<engine::MeshCollider>();
        if (!collider || !collider->SharedMesh()) continue;
        for (Vector3 corner : collider->SharedMesh()->vertices) {
            Vector3 at = zone->transform()->TransformPoint(corner);
            size_t i = Nearest(at);
            float lateral = Vector3::Dot(at - mPoint[i], mRight[i]);
            float& edge = lateral > 0.0f ? mSlowRight[i] : mSlowLeft[i];
            edge = std::min(edge, std::fabs(lateral));
        }
    }
    for (size_t i = 0; i < count; ++i) {
        mRoomLeft[i] = std::max(0.0f, std::min(mRoomLeft[i], mSlowLeft[i] - kSlowMargin));
        mRoomRight[i] = std::max(0.0f, std::min(mRoomRight[i], mSlowRight[i] - kSlowMargin));
    }

    // The line of least bending within the room: each point is drawn toward where its neighbours would
    // have it, which rounds the bends out to the full width of the road. Long bends settle only slowly
    // point by point, so the line is first laid over every 16th checkpoint, then refined.
    const size_t n = mPoint.size();
    mLine.assign(n, 0.0f);
    if (n < 5) return;
    auto at = [this, n](size_t i) { return Flat(mPoint[i % n] + mRight[i % n] * mLine[i % n]); };
    for (size_t stride : {16u, 8u, 4u, 2u, 1u}) {
        if (n < stride * 5) continue;
        for (int pass = 0; pass < kLinePasses; ++pass) {
            for (size_t i = 0; i < n; i += stride) {
                Vector3 wished = (at(i + n - stride) * 4.0f + at(i + stride) * 4.0f - at(i + n - 2 * stride) - at(i + 2 * stride)) / 6.0f;
                float offset = Vector3::Dot(wished - Flat(mPoint[i]), mRight[i]);
                mLine[i] = Mathf::Clamp(offset, -mRoomLeft[i], mRoomRight[i]);
            }
        }
        // The points between take the straight line between their laid neighbours.
        for (size_t i = 0; i < n; ++i) {
            size_t a = i - i % stride;
            size_t b = a + stride;
            if (a == i) continue;
            float t = static_cast<float>(i - a) / static_cast<float>(stride);
            float offset = Mathf::Lerp(mLine[a], mLine[b % n], t);
            mLine[i] = Mathf::Clamp(offset, -mRoomLeft[i], mRoomRight[i]);
        }
    }

    // Coins, crystals, fragments, chests and prop boxes, as they lie along the ring.
    for (const char* tag : {"Coin", "ShuiJing", "SuiPian", "Chest", "PropBox"})
        for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag)) {
            Vector3 at = object->transform()->Position();
            size_t nearest = Nearest(at);
            Vector3 offset = at - mPoint[nearest];
            Vector3 forward = Flat(game.mCheckPointList[nearest]->GetDirection()).Normalized();
            mPicks.push_back({Wrap(mStation[nearest] + Vector3::Dot(offset, forward), mLapLength),
                              Vector3::Dot(offset, mRight[nearest]), engine::Handle<engine::GameObject>(object)});
        }
}

bool RaceAutopilot::PickAhead(float station, float& lateral) const {
    float nearest = kPickSight;
    bool found = false;
    for (const Pick& pick : mPicks) {
        const engine::GameObject* object = pick.object.Get();
        if (!object || !object->ActiveSelf()) continue;
        float gap = Wrap(pick.station - station, mLapLength);
        if (gap < kPickNear || gap > nearest || std::fabs(pick.lateral - LineAt(pick.station)) > kPickDetour) continue;
        nearest = gap;
        lateral = pick.lateral;
        found = true;
    }
    return found;
}

RaceAutopilot::Place RaceAutopilot::PlaceOf(const LogicGame& game, const NPC& racer) const {
    Place place;
    const auto& ring = game.mCheckPointList;
    engine::Transform* body = racer.mRigidbodyTransform.Get();
    if (!body || racer.mCurCPId < 0 || static_cast<size_t>(racer.mCurCPId) >= ring.size()) return place;
    const CheckPoint& cp = *ring[static_cast<size_t>(racer.mCurCPId)];
    Vector3 offset = body->Position() - cp.GetPoint();
    place.station = Wrap(cp.mDistanceToZero + Vector3::Dot(offset, Flat(cp.GetDirection()).Normalized()), mLapLength);
    place.lateral = Vector3::Dot(offset, mRight[static_cast<size_t>(racer.mCurCPId)]);
    return place;
}

size_t RaceAutopilot::IndexAt(float station) const {
    station = Wrap(station, mLapLength);
    auto it = std::upper_bound(mStation.begin(), mStation.end(), station);
    return it == mStation.begin() ? 0 : static_cast<size_t>(it - mStation.begin() - 1);
}

float RaceAutopilot::Span(float station, size_t& i, size_t& j) const {
    station = Wrap(station, mLapLength);
    i = IndexAt(station);
    j = (i + 1) % mStation.size();
    float length = (j == 0 ? mLapLength : mStation[j]) - mStation[i];
    return length > 0.0f ? Mathf::Clamp01((station - mStation[i]) / length) : 0.0f;
}

float RaceAutopilot::LineAt(float station) const {
    size_t i = 0;
    size_t j = 0;
    float t = Span(station, i, j);
    return Mathf::Lerp(mLine[i], mLine[j], t);
}

void RaceAutopilot::RoomAt(float station, float& left, float& right) const {
    size_t i = IndexAt(station);
    size_t j = (i + 1) % mStation.size();
    left = std::min(mRoomLeft[i], mRoomLeft[j]);
    right = std::min(mRoomRight[i], mRoomRight[j]);
}

float RaceAutopilot::SlowEdgeAt(float station, float side) const {
    size_t i = IndexAt(station);
    size_t j = (i + 1) % mStation.size();
    const std::vector<float>& edge = side > 0.0f ? mSlowRight : mSlowLeft;
    return std::min(edge[i], edge[j]);
}

bool RaceAutopilot::SlidingIntoSlowZone(const Place& at, float lateralSpeed) const {
    float side = lateralSpeed > 0.0f ? 1.0f : -1.0f;
    if (std::fabs(lateralSpeed) < kSlideSpeed || at.lateral * side <= 0.0f) return false;
    // Where the car will be in a moment, against where the zone begins.
    float edge = std::min(SlowEdgeAt(at.station, side), SlowEdgeAt(at.station + kSlideLook, side));
    return std::fabs(at.lateral) + std::fabs(lateralSpeed) * kSlideSeconds > edge - kCarWidth * 0.5f;
}

Vector3 RaceAutopilot::PointAt(float station, float lateral) const {
    size_t i = 0;
    size_t j = 0;
    float t = Span(station, i, j);
    Vector3 centre = Vector3::Lerp(mPoint[i], mPoint[j], t);
    Vector3 right = Vector3::Lerp(mRight[i], mRight[j], t).Normalized();
    return centre + right * lateral;
}

float RaceAutopilot::TurnAhead(float station, float length) const {
    const size_t n = mPoint.size();
    size_t i = IndexAt(station);
    size_t last = IndexAt(station + length);
    float degrees = 0.0f;
    for (size_t k = i; k != last; k = (k + 1) % n) {
        Vector3 a = Flat(mPoint[(k + 1) % n] - mPoint[k]);
        Vector3 b = Flat(mPoint[(k + 2) % n] - mPoint[(k + 1) % n]);
        degrees += Vector3::Angle(a, b);
    }
    return degrees;
}

std::vector<RaceAutopilot::Obstacle> RaceAutopilot::ObstaclesAhead(const LogicGame& game, const NPC& player,
                                                                   const Place& at) const {
    std::vector<Obstacle> ahead;
    for (const auto& other : game.mPlayersList) {
        if (!other || other.get() == &player || !other->mRigidbodyTransform) continue;
        // A car thrown by a hit is off the road; an invisible one cannot be touched.
        if (other->mFangunTimeToDestroyPingminChe > 0.0f || other->mFangunTimeToDestroyAiChe > 0.0f) continue;
        if (other->mIsInvisible) continue;
        Place place = PlaceOf(game, *other);
        float gap = Wrap(place.station - at.station + 0.5f * mLapLength, mLapLength) - 0.5f * mLapLength;
        if (gap < -3.0f || gap > kSightAhead) continue;
        float closing = player.mNowSpeed - other->mNowSpeed;
        if (gap > 6.0f && (closing <= 0.5f || (gap - 5.0f) / closing > kPassHorizon)) continue;
        ahead.push_back({other.get(), gap, place.lateral, closing, other->pIsPingminChe()});
    }
    std::sort(ahead.begin(), ahead.end(), [](const Obstacle& a, const Obstacle& b) { return a.gap < b.gap; });
    return ahead;
}

bool RaceAutopilot::PassingOffset(const std::vector<Obstacle>& obstacles, const Place& at, float wished, float& offset) {
    const Obstacle& first = obstacles.front();
    float left = 0.0f;
    float right = 0.0f;
    RoomAt(at.station + first.gap, left, right);
    // The cars reached at about the same time as the nearest one are passed together.
    std::vector<const Obstacle*> group;
    for (const Obstacle& o : obstacles)
        if (o.gap < first.gap + kGroupGap) group.push_back(&o);
    auto free = [&](float x) {
        if (x < -left - 0.01f || x > right + 0.01f) return false;
        for (const Obstacle* o : group)
            if (std::fabs(x - o->lateral) < kPassWidth - 0.01f) return false;
        return true;
    };
    std::vector<float> candidates{Mathf::Clamp(wished, -left, right)};
    for (const Obstacle* o : group) {
        candidates.push_back(Mathf::Clamp(o->lateral - kPassWidth, -left, right));
        candidates.push_back(Mathf::Clamp(o->lateral + kPassWidth, -left, right));
    }
    if (mPassed != first.racer) {
        mPassed = first.racer;
        mPassSide = 0.0f;
    }
    bool found = false;
    float best = 0.0f;
    for (float x : candidates) {
        if (!free(x)) continue;
        float side = x > first.lateral ? 1.0f : -1.0f;
        // Swapping sides in the middle of a pass is what puts a car into the one it passes.
        float cost = std::fabs(x - wished) + 0.5f * std::fabs(x - at.lateral) + (mPassSide != 0.0f && side != mPassSide ? 8.0f : 0.0f);
        if (!found || cost < best) {
            found = true;
            best = cost;
            offset = x;
        }
    }
    if (found) mPassSide = offset > first.lateral ? 1.0f : -1.0f;
    return found;
}

bool RaceAutopilot::RivalAhead(const LogicGame& game, const NPC& player, const Place& at, Place& rival) const {
    float nearest = kMissileRange;
    bool found = false;
    for (const auto& other : game.mPlayersList) {
        if (!other || other.get() == &player || !other->pIsAi() || !other->mRigidbodyTransform) continue;
        if (other->mIsLoseControl || other->mHp <= 0 || other->mStopRace) continue;
        Place place = PlaceOf(game, *other);
        float gap = Wrap(place.station - at.station, mLapLength);
        if (gap <= 8.0f || gap >= nearest) continue;
        // Where it will be across the road when a missile fired now reaches it: it drifts sideways as it
        // heads off the line.
        const CheckPoint& cp = *game.mCheckPointList[static_cast<size_t>(other->mCurCPId)];
        float heading = Vector3::SignedAngle(Flat(cp.GetDirection()), Flat(other->mRigidbodyTransform->Forward()), Vector3::Up());
        float flight = gap / std::max(kMissileSpeed - other->mNowSpeed, 10.0f);
        place.lateral += other->mNowSpeed * std::sin(heading * Mathf::Deg2Rad) * flight;
        nearest = gap;
        rival = place;
        found = true;
    }
    return found;
}

float RaceAutopilot::Remaining(const LogicGame& game, const NPC& player, const Place& at) const {
    if (game.mTotalLap < 1 || game.mRaceMode == ERaceMode::TaoTaiSaiMode) return 1e9f;
    return (mLapLength - at.station) + static_cast<float>(game.mTotalLap - player.mCurLap) * mLapLength;
}

RaceAutopilot::Button RaceAutopilot::ChoosePowerUp(const LogicGame& game, const NPC& player, const Offers& offers,
                                                   const Place& at, bool blocked, float nearestTraffic, bool aimed,
                                                   bool sliding) {
    const EPropBoxItem box = offers.propBox;
    auto pick = [box](EPropBoxItem item, Button button) { return box == item ? Button::PropBox : button; };
    const int32_t shields = offers.shield + (box == EPropBoxItem::HuDun ? 1 : 0);
    engine::Transform* body = player.mBodyTransform.Get();
    engine::GameObject* warning = body ? body->gameObject()->FindChild(LogicGame::AIM_MARKER_NAME) : nullptr;
    if (!player.mIsInvincible && shields > 0 && warning && warning->ActiveSelf()) return pick(EPropBoxItem::HuDun, Button::Shield);
    // A slow zone gives an invisible car a boost instead: the way through a bend too tight to keep off it.
    if (sliding && !player.mIsInvisible && offers.invisibility > 0) return Button::Invisibility;
    // Traffic that cannot be passed would cost hit points: go through it unseen, or shielded.
    if (blocked && nearestTraffic < 30.0f && !player.mIsInvisible && !player.mIsInvincible) {
        if (offers.invisibility > 0) return Button::Invisibility;
        if (shields > 0) return pick(EPropBoxItem::HuDun, Button::Shield);
    }

    // The race is decided at its end: the rivals behind a leader are sped up until they catch it, so the
    // power-ups that gain ground are kept for the last stretch, as many for it as are left.
    int32_t rank = 0;
    int32_t ranked = 0;
    game.CalculateRanking(rank, ranked, &player);
    float remaining = Remaining(game, player, at);
    bool elimination = game.mRaceMode == ERaceMode::TaoTaiSaiMode;
    // In an elimination the last car at each interval's end is out: the power-ups go to staying ahead of it.
    bool endangered = elimination && (ranked <= 3 || (rank >= ranked - 1 && game.mDeadline < 20.0f));
    const int32_t missiles = offers.missile + (box == EPropBoxItem::MaFendWo ? 1 : 0);
    if (missiles > 0 && aimed && mMissileFlight <= 0.0f &&
        (endangered || (!elimination && remaining < 350.0f * static_cast<float>(missiles) + 700.0f))) {
        // One missile at a time: the next waits until this one has reached the rival.
        mMissileFlight = mAimedGap / kMissileClosing + 0.5f;
        return pick(EPropBoxItem::MaFendWo, Button::Missile);
    }
    const int32_t nitros = offers.nitro + (box == EPropBoxItem::DanQi ? 1 : 0);
    bool timeTrial = game.mRaceMode == ERaceMode::XianShiSaiMode;
    bool wanted = timeTrial || endangered || remaining < 170.0f * static_cast<float>(nitros) + 250.0f;
    // On a straight, where the speed is kept; an endangered car takes a gentle bend too.
    float straight = endangered ? 45.0f : 25.0f;
    if (nitros > 0 && wanted && !player.mSpeedUp && !player.mIsJump && nearestTraffic > (endangered ? 35.0f : 60.0f) &&
        TurnAhead(at.station, std::max(60.0f, 2.5f * player.mNowSpeed)) < straight)
        return pick(EPropBoxItem::DanQi, Button::Nitro);
    return Button::None;
}

RaceAutopilot::Controls RaceAutopilot::Drive(LogicGame& game, const Offers& offers, float deltaTime) {
    Controls controls;
    const std::shared_ptr<NPC>& player = game.mPlayerHost;
    engine::Transform* body = player ? player->mRigidbodyTransform.Get() : nullptr;
    if (!body || game.mCheckPointList.size() < 3 || !game.mStartRace || game.mRaceOver) {
        mLastSteer = 0.0f;
        return controls;
    }
    if (mSurveyed != game.mCheckPointList.front().get()) Survey(game);
    mPressCooldown -= deltaTime;
    mMissileFlight -= deltaTime;

    Place at = PlaceOf(game, *player);
    // Measured against one checkpoint's line: the next one's stands at another angle in a bend.
    float lateralSpeed = deltaTime > 0.0f && player->mCurCPId == mLastCheckPoint ? (at.lateral - mLastLateral) / deltaTime : 0.0f;
    mLastLateral = at.lateral;
    mLastCheckPoint = player->mCurCPId;
    bool sliding = SlidingIntoSlowZone(at, lateralSpeed);
    float speed = player->mNowSpeed;
    float lookahead = Mathf::Clamp(0.55f * speed, 12.0f, 30.0f);
    float aimStation = at.station + lookahead;
    float aimLateral = LineAt(aimStation);

    std::vector<Obstacle> obstacles = ObstaclesAhead(game, *player, at);
    bool blocked = false;
    float nearestTraffic = kSightAhead;
    for (const Obstacle& o : obstacles)
        if (o.traffic) nearestTraffic = std::min(nearestTraffic, o.gap);

    // A pick-up near the line is worth the small detour.
    float pickLateral = 0.0f;
    if (PickAhead(at.station, pickLateral)) {
        aimLateral = pickLateral;
        aimStation = at.station + std::max(kPassAim, lookahead);
    }

    // With a missile in hand, the lane of the rival ahead, so the missile flies into it.
    Place rival;
    bool missile = offers.missile > 0 || offers.propBox == EPropBoxItem::MaFendWo;
    bool aimed = false;
    if (missile && game.mRaceMode != ERaceMode::XianShiSaiMode && RivalAhead(game, *player, at, rival)) {
        aimed = std::fabs(rival.lateral - at.lateral) < kMissileLane;
        mAimedGap = Wrap(rival.station - at.station, mLapLength);
        if (nearestTraffic > 40.0f) {
            float left = 0.0f;
            float right = 0.0f;
            RoomAt(aimStation, left, right);
            aimLateral = Mathf::Clamp(rival.lateral, -left, right);
        }
    }

    if (!obstacles.empty()) {
        float offset = 0.0f;
        const Obstacle& first = obstacles.front();
        if (PassingOffset(obstacles, at, aimLateral, offset)) {
            aimLateral = offset;
            aimStation = at.station + Mathf::Clamp(first.gap, kPassAim, std::max(kPassAim, lookahead));
        } else {
            blocked = true;
        }
        // Still in its lane a moment before reaching it: the pass comes too late.
        float seconds = first.closing > 0.1f ? (first.gap - kCarLength) / first.closing : 1e9f;
        if (seconds < kTooLate && std::fabs(at.lateral - first.lateral) < kCarWidth + 0.6f) blocked = true;
    } else {
        mPassed = nullptr;
    }
    Vector3 aim = PointAt(aimStation, aimLateral) - body->Position();
    float degrees = Vector3::SignedAngle(Flat(body->Forward()), Flat(aim), Vector3::Up());
    // Past the slack the stick goes to full lock, as a thumb on the keys would; a turn already begun is
    // held until the car faces the aim point, so it does not flick on and off.
    float slack = mLastSteer != 0.0f && degrees * mLastSteer > 0.0f ? 0.3f : kAimSlack;
    if (std::fabs(degrees) > slack) controls.steer = degrees > 0.0f ? 1.0f : -1.0f;
    mLastSteer = controls.steer;

    if (!game.mPause && mPressCooldown <= 0.0f) {
        controls.press = ChoosePowerUp(game, *player, offers, at, blocked, nearestTraffic, aimed, sliding);
        if (controls.press != Button::None) mPressCooldown = kPressSeconds;
    }
    return controls;
}
