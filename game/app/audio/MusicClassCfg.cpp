/*
 * Takes over the given class name; the track list starts empty.
 */
#include "app/audio/MusicClassCfg.h"

MusicClassCfg::MusicClassCfg(std::string className) : mClassName(std::move(className)) {}
