#include "app/AppShopPageServices.h"

#include "app/audio/AudioSystem.h"

void AppShopPageServices::PlayUISoundsInChildren(engine::Transform* node) {
    AudioSystem::instance().pSound().PlaySoundsInChildren(node, ESoundType::UI);
}
