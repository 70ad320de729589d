#include <csignal>
#include <cstdio>

#include "engine/core/Log.h"

int main() {
    engine::Log::Info("kivoracer: nothing to run yet");
    return 0;
}
