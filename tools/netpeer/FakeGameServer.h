#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "netpeer/FakePeer.h"

namespace netpeer {

/// A player-status upload (5003) as the fake game server reads it, with a reader of its own.
struct PlayerStatus {
    int32_t spId = 0;
    uint8_t lang = 0;
    int32_t versionCode = 0;
    /// The two str16z texts without their NUL.
    std::string device;
    std::string pkgSign;
    int16_t rate = 0;
    int32_t coin = 0;
    uint32_t coinAcc = 0;
    int32_t diamond = 0;
    uint32_t diamondAcc = 0;
    /// Revive ads, revives, double coins, game-over ads, AdMob, Vidnet and Audience Network shows, plays, wins
    /// and entries, in wire order.
    std::array<int32_t, 10> counters{};
    std::vector<int16_t> guns;
    int16_t skillTotalLvl = 0;
    int16_t checkInDays = 0;
    int16_t lastUnlockStage = 0;
    int16_t achievementPoints = 0;
    /// Every field was there and nothing was left over.
    bool ok = false;

    static PlayerStatus Read(std::span<const uint8_t> payload);
};

/// A score upload (5014) as the fake game server reads it.
struct ScoreUpload {
    /// The name as sent: 17 UTF-16 units.
    std::array<uint8_t, 34> name{};
    /// The device id, UTF-8 up to its first NUL.
    std::string userId;
    uint32_t spId = 0;
    uint32_t score = 0;
    uint32_t mapId = 0;
    uint32_t battleTime = 0;
    uint32_t heroId = 0;
    uint32_t heroLvl = 0;
    uint32_t gunId = 0;
    uint32_t gunLvl = 0;
    std::array<uint8_t, 16> verify{};
    /// Every field was there and nothing was left over.
    bool ok = false;

    static ScoreUpload Read(std::span<const uint8_t> payload);
    /// Whether the check value is the MD5 of the seven numbers in decimal followed by the salt.
    bool VerifyMatches(const std::string& salt) const;
};

/// A scripted game server on a FakePeer: 5002 is answered under 5002 with the request's player id (the new id
/// for 0), the switch word, the number list and six ad ids; 5003 is recorded and not answered (or answered
/// with garbage); 5005 is answered with the activity list; the endless requests 5012-5015 get their scripted answers (a
/// score upload whose check value does not match the script's salt is refused). Every frame stays recorded by
/// its peer.
class FakeGameServer {
public:
    enum class Mode {
        Answer,
        /// Records and never answers.
        Silent,
        /// Closes the connection on its first frame.
        Close,
    };
    /// The scripted answer to one endless request id.
    struct EndlessAnswer {
        /// The record behind the head (WireWriter bytes; empty for none).
        std::vector<uint8_t> payload;
        int32_t result = 0;
        /// Kept back until SendHeld, so the game's wait runs out first.
        bool hold = false;
        /// Close the connection instead of answering.
        bool close = false;
    };
    /// One row of the activity list: by default a driver to unlock with a plain jump button.
    struct Activity {
        int32_t id = 0;
        std::string title;
        int32_t type = 1003;
        int32_t param = 20002;
        uint8_t btnActionType = 1;
        uint8_t btnAction = 0;
        std::string titleTips;
        std::string content;
        /// A default row with only its id and title.
        static Activity Named(int32_t id, std::string title) {
            Activity a;
            a.id = id;
            a.title = std::move(title);
            return a;
        }
    };
    struct Script {
        Mode mode = Mode::Answer;
        /// The id a request with player id 0 is given.
        uint32_t newPlayerId = 4711;
        uint64_t bools = 0;
        std::vector<int32_t> numbers;
        /// AdMob banner, interstitial, rewarded and native, the Vidnet id, the Audience Network id.
        std::array<std::string, 6> adIds;
        /// The 5005 answer.
        std::vector<Activity> activities;
        /// Answer 5003 with bytes the client cannot read, instead of silence.
        bool garbageAfterStatus = false;
        /// The answers to 5012-5015 by message id; an id without one is not answered.
        std::map<uint32_t, EndlessAnswer> endless;
        /// The salt of the uploads' check value; an upload that does not match it is answered
        /// UPLOAD_SCORE_FAIL (4) without a record. Empty: not checked.
        std::string scoreSalt;
    };

    explicit FakeGameServer(FakePeer::Options options = {});

    uint16_t Port() const { return mPeer.Port(); }
    FakePeer& Peer() { return mPeer; }
    void SetScript(Script script);
    /// Answers one frame as the game server would, on any connection (the directory hands over the frames of
    /// a connection it turned into a game-server connection).
    void Serve(FakePeer::Connection& connection, const Frame& frame);
    /// Sends the answers kept back for requests of that id, in the order the requests came; how many.
    size_t SendHeld(uint32_t msgId);

private:
    Script CurrentScript() const;

    mutable std::mutex mMutex;
    Script mScript;
    /// Answers kept back, with their connection.
    std::vector<std::pair<FakePeer::Connection*, Frame>> mHeld;
    /// Last, so its threads end before the script they read goes.
    FakePeer mPeer;
};

}  // namespace netpeer
