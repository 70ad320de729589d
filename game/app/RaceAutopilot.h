#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "race/EPropBoxItem.h"

namespace engine {
class GameObject;
}  // namespace engine

class LogicGame;
class NPC;

/// How a good player drives the race's own car, decided each frame from the world the AI racers read too:
/// the checkpoint ring, the rails beside it and the racers on it. It keeps to a racing line that cuts the
/// bends within the rails, steers round the cars ahead it is catching, and picks the power-up a player
/// would tap: a shield when aimed at, invisibility into traffic it cannot pass, the missile at a rival in
/// its lane, nitro on a straight. It only decides; the scripted race turns the decision into the stick
/// and the HUD's buttons, and nothing in the race logic asks it.
class RaceAutopilot {
public:
    /// A HUD button the player would tap.
    enum class Button { None, Nitro, Missile, Invisibility, Shield, PropBox };

    /// What the HUD offers this frame: how many of each power-up are left, and the prop box's item.
    struct Offers {
        int32_t nitro = 0;
        int32_t missile = 0;
        int32_t invisibility = 0;
        int32_t shield = 0;
        EPropBoxItem propBox = EPropBoxItem::None;
    };

    /// The decision of one frame: the steering (-1 full left, 0 straight on, 1 full right) and a button.
    struct Controls {
        float steer = 0.0f;
        Button press = Button::None;
    };

    /// Decide this frame's controls for the player's car of the running race; none outside a race.
    Controls Drive(LogicGame& game, const Offers& offers, float deltaTime);
    /// Forget the track and the timers, for the next race.
    void Reset();

private:
    /// Where a racer is along the ring and across it.
    struct Place {
        float station = 0.0f;
        float lateral = 0.0f;
    };
    /// A car ahead that the line has to pass.
    struct Obstacle {
        const NPC* racer = nullptr;
        float gap = 0.0f;
        float lateral = 0.0f;
        float closing = 0.0f;
        bool traffic = false;
    };

    /// A pick-up on the road: where it lies, and its object, hidden for a while once taken.
    struct Pick {
        float station = 0.0f;
        float lateral = 0.0f;
        engine::Handle<engine::GameObject> object;
    };

    /// Measure the road's room at every checkpoint, lay the racing line within it and note the pick-ups.
    void Survey(const LogicGame& game);
    /// The sideways offset of the next pick-up ahead that lies near the line; false when there is none.
    bool PickAhead(float station, float& lateral) const;
    Place PlaceOf(const LogicGame& game, const NPC& racer) const;
    /// The checkpoint index at a distance along the ring from checkpoint 0.
    size_t IndexAt(float station) const;
    /// The checkpoints before and after a distance along the ring, and how far between them it lies (0 to 1).
    float Span(float station, size_t& i, size_t& j) const;
    /// The racing line's sideways offset (right positive) at a distance along the ring.
    float LineAt(float station) const;
    /// The road's usable room to the left and right of the centre line at a distance along the ring.
    void RoomAt(float station, float& left, float& right) const;
    /// How far from the centre line a slow zone begins on that side (1 right, -1 left) at a distance along
    /// the ring; very far where there is none.
    float SlowEdgeAt(float station, float side) const;
    /// Whether the car is sliding into a slow zone beside it.
    bool SlidingIntoSlowZone(const Place& at, float lateralSpeed) const;
    /// The point on the road at a distance along the ring, that far to the right of the centre line.
    engine::Vector3 PointAt(float station, float lateral) const;
    /// How far the road turns, in degrees, over the stretch ahead.
    float TurnAhead(float station, float length) const;
    /// The cars ahead the player is catching, nearest first.
    std::vector<Obstacle> ObstaclesAhead(const LogicGame& game, const NPC& player, const Place& at) const;
    /// The offset nearest the wished one that passes the nearest obstacle and those just beyond it, on the
    /// side already taken; false when there is no room.
    bool PassingOffset(const std::vector<Obstacle>& obstacles, const Place& at, float wished, float& offset);
    /// The nearest AI racer ahead within a missile's reach that is still racing; false when none is.
    bool RivalAhead(const LogicGame& game, const NPC& player, const Place& at, Place& rival) const;
    /// Metres left to the finish line, or a long way in a race without one.
    float Remaining(const LogicGame& game, const NPC& player, const Place& at) const;
    Button ChoosePowerUp(const LogicGame& game, const NPC& player, const Offers& offers, const Place& at, bool blocked,
                         float nearestTraffic, bool aimed, bool sliding);

    /// Per checkpoint: the distance from checkpoint 0, the centre point, the right direction on the ground,
    /// the room to each side and the racing line's offset.
    std::vector<float> mStation;
    std::vector<engine::Vector3> mPoint;
    std::vector<engine::Vector3> mRight;
    std::vector<float> mRoomLeft;
    std::vector<float> mRoomRight;
    std::vector<float> mSlowLeft;
    std::vector<float> mSlowRight;
    std::vector<float> mLine;
    std::vector<Pick> mPicks;
    float mLapLength = 0.0f;
    /// The checkpoint list surveyed (its first entry), so a new race surveys again.
    const void* mSurveyed = nullptr;
    /// The car being passed and on which side (1 right, -1 left), kept so the car does not swap sides.
    const NPC* mPassed = nullptr;
    float mPassSide = 0.0f;
    /// Seconds until the next button may be pressed, so a tap is not repeated before the HUD shows it.
    float mPressCooldown = 0.0f;
    /// Seconds until the missile in flight reaches the rival it was fired at, and how far ahead that rival is.
    float mMissileFlight = 0.0f;
    float mAimedGap = 0.0f;
    /// The car's sideways offset last frame, and the checkpoint it was measured against.
    float mLastLateral = 0.0f;
    int32_t mLastCheckPoint = -1;
    /// Whether the car was steering last frame and to which side, for the steering's hysteresis.
    float mLastSteer = 0.0f;
};
