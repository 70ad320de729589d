#include "race/CarBehaviour.h"

#include "engine/resources/ComponentRegistry.h"

KIVO_REGISTER_COMPONENT(CarBehaviour, "CarBehaviour") {}
