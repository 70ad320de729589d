/*
 * Sums sound time in one process-wide variable; steps not above zero are ignored.
 */
#include "engine/audio/AudioClock.h"

namespace engine {
namespace {
double gAudioTime = 0.0;
}  // namespace

double AudioClock::Now() { return gAudioTime; }

void AudioClock::Advance(double seconds) {
    if (seconds > 0.0) gAudioTime += seconds;
}

}  // namespace engine
