#include "foundation/LocalZone.h"

#include <ctime>

namespace KivoUtility {

int64_t LocalZone::OffsetAt(int64_t unixSeconds)
{
    tzset();
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

int64_t LocalZone::StandardOffset()
{
    tzset();
    // `timezone` holds the seconds west of UTC of standard time.
    return -static_cast<int64_t>(timezone);
}

}  // namespace KivoUtility
