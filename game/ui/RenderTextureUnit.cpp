/*
 * Tears a preview down: model and camera objects first, then its texture reference, then its list
 * entry.
 */
#include "ui/RenderTextureUnit.h"

#include "ui/RenderTextureCtrl.h"

void RenderTextureUnit::Destroy() {
    if (engine::Transform* model = m_GOTransform.Get()) engine::GameObject::Destroy(model->gameObject());
    if (engine::GameObject* go = goCamera.Get()) engine::GameObject::Destroy(go);
    rt.reset();
    RenderTextureCtrl::Forget(this);
}
