/*
 * Supplies a lazily made device id, a digit count and spline points. The id is taken from the
 * static cache, then from the loader, and is generated and handed to the saver when both are
 * empty. Replacing the loader and saver clears the cache, so the next request goes through the new
 * pair.
 */
#include "foundation/Common.h"

#include <array>
#include <random>

#include "foundation/SimpleLSManager.h"
#include "foundation/StringEx.h"

namespace KivoUtility {

namespace {

constexpr const char* kDeviceIdKey = "DeviceId";

struct DeviceIdStore {
    Common::DeviceIdLoader loader = [] { return SimpleLSManager::instance().GetString(kDeviceIdKey, ""); };
    Common::DeviceIdSaver saver = [](const std::string& id) {
        SimpleLSManager::instance().SetString(kDeviceIdKey, id);
        SimpleLSManager::instance().Save();
    };
};

// Built on first use, so the default loader and saver exist whenever they are first asked for.
DeviceIdStore& Store()
{
    static DeviceIdStore store;
    return store;
}

}  // namespace

std::string Common::IMEICode;

const std::string& Common::GetIMEICode()
{
    if (!IMEICode.empty()) return IMEICode;
    std::string id = Store().loader ? Store().loader() : std::string();
    if (id.empty()) {
        id = MakeDeviceId();
        // The saver receives the id before it is cut to the field; a loaded id goes through the
        // same cut.
        if (Store().saver) Store().saver(id);
    }
    // The id travels in a 21-unit field whose last unit stays 0, so at most 20 units are kept.
    std::array<uint8_t, 42> field{};
    StringEx::ToUnicodeByte(id, field);
    // A unit takes two bytes, so bytes 40 and 41 are the 21st unit.
    field[40] = 0;
    field[41] = 0;
    IMEICode = StringEx::FromUnicodeByte(field);
    return IMEICode;
}

void Common::SetDeviceIdStore(DeviceIdLoader loader, DeviceIdSaver saver)
{
    Store().loader = std::move(loader);
    Store().saver = std::move(saver);
    IMEICode.clear();
}

std::string Common::MakeDeviceId()
{
    // 20 hexadecimal digits (80 random bits): unique enough for a leaderboard, and never a machine id.
    std::random_device device;
    std::uniform_int_distribution<int32_t> digit(0, 15);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string id;
    for (int32_t i = 0; i < 20; ++i) id.push_back(kDigits[digit(device)]);
    return id;
}

int32_t Common::GetNumberDigitCnt(int32_t value)
{
    // Negating in unsigned arithmetic also covers the lowest int32 value, whose magnitude
    // 2147483648 has 10 digits.
    uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    int32_t digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

engine::Vector3 Common::CatmullRomPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3, float t)
{
    // At t = 0 only b remains; at t = 1 the terms add up to c, so neighbouring segments meet.
    auto component = [t](float a, float b, float c, float d) {
        return b + 0.5f * (c - a) * t + 0.5f * (2.0f * a - 5.0f * b + 4.0f * c - d) * t * t +
               0.5f * (-a + 3.0f * b - 3.0f * c + d) * t * t * t;
    };
    return {component(p0.x, p1.x, p2.x, p3.x), component(p0.y, p1.y, p2.y, p3.y), component(p0.z, p1.z, p2.z, p3.z)};
}

}  // namespace KivoUtility
