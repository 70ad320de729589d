/*
 * Forwards each call to the current runtime, which holds the clock values; nothing is stored here.
 * The getters fall back to a fixed value when there is no runtime, and the setters then do
 * nothing, so a setting made before a runtime exists is lost.
 */
#include "engine/core/Time.h"

#include <chrono>

#include "engine/core/Runtime.h"

namespace engine {

float Time::DeltaTime() { return Runtime::Current() ? Runtime::Current()->DeltaTime() : 0.0f; }
float Time::UnscaledDeltaTime() { return Runtime::Current() ? Runtime::Current()->UnscaledDeltaTime() : 0.0f; }
// The cast to float keeps 24 significant bits: from 65536 s on (about 18 hours) neighbouring
// values lie 1/128 s apart.
float Time::ScaledTime() { return Runtime::Current() ? static_cast<float>(Runtime::Current()->ScaledTime()) : 0.0f; }
float Time::UnscaledTime() { return Runtime::Current() ? static_cast<float>(Runtime::Current()->UnscaledTime()) : 0.0f; }
float Time::RealtimeSinceStartup() { return Runtime::Current() ? static_cast<float>(Runtime::Current()->RealTime()) : 0.0f; }
uint64_t Time::FrameCount() { return Runtime::Current() ? Runtime::Current()->FrameCount() : 0; }
float Time::TimeScale() { return Runtime::Current() ? Runtime::Current()->TimeScale() : 1.0f; }
void Time::SetTimeScale(float scale) {
    if (Runtime::Current()) Runtime::Current()->SetTimeScale(scale);
}
int Time::TargetFrameRate() { return Runtime::Current() ? Runtime::Current()->TargetFrameRate() : -1; }
void Time::SetTargetFrameRate(int fps) {
    if (Runtime::Current()) Runtime::Current()->SetTargetFrameRate(fps);
}
bool Time::RunInBackground() { return Runtime::Current() && Runtime::Current()->RunInBackground(); }
void Time::SetRunInBackground(bool run) {
    if (Runtime::Current()) Runtime::Current()->SetRunInBackground(run);
}
// Without a runtime the system clock stands in, so this getter still gives a real time.
double Time::WallClock() {
    if (Runtime::Current()) return Runtime::Current()->WallClock();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
