#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Vector3.h"

namespace KivoUtility {

/// The device id of the leaderboards, the digit count of an integer and a Catmull-Rom point.
class Common {
public:
    /// Reads the stored device id (empty when none is stored yet).
    using DeviceIdLoader = std::function<std::string()>;
    /// Stores a newly made device id.
    using DeviceIdSaver = std::function<void(const std::string&)>;

    /// The device id, at most 20 UTF-16 units: a random id made once per install and kept in the store.
    static const std::string& GetIMEICode();
    /// Where the device id is kept; by default the local store (SimpleLSManager) under "DeviceId".
    /// Also forgets the id computed so far.
    static void SetDeviceIdStore(DeviceIdLoader loader, DeviceIdSaver saver);
    /// Number of decimal digits of the magnitude of value; 0 has 1.
    static int32_t GetNumberDigitCnt(int32_t value);
    /// The uniform Catmull-Rom point between p1 (t = 0) and p2 (t = 1).
    static engine::Vector3 CatmullRomPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3, float t);

    /// The device id once computed.
    static std::string IMEICode;

private:
    static std::string MakeDeviceId();
};

}  // namespace KivoUtility
