/*
 * Checks how a layer is put on an object tree and how layer numbers turn into bit masks. The first
 * test builds a small hierarchy inside a live Runtime, while the second works on plain integers.
 */
#include "foundation/LayerManager.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Layer.h"

namespace {

using engine::GameObject;

TEST(LayerManager, RootAlwaysMovesAndBelowItOnlyRenderers) {
    engine::Runtime runtime;
    auto* root = GameObject::Create("model");
    auto* group = GameObject::Create("group", root);
    auto* mesh = GameObject::Create("mesh", group);
    mesh->AddComponent<engine::MeshRenderer>();
    auto* collider = GameObject::Create("collider", root);
    collider->SetLayer(Layer::LAYER_PHS_DYN_COLLIDER);

    LayerManager::PutObj(root, Layer::LAYER_UI);
    EXPECT_EQ(root->Layer(), Layer::LAYER_UI);
    // The group has no renderer and keeps its layer, yet the mesh under it is still reached, so
    // the walk must not stop at a skipped object.
    EXPECT_EQ(group->Layer(), Layer::LAYER_DEFAULT);
    EXPECT_EQ(mesh->Layer(), Layer::LAYER_UI);
    EXPECT_EQ(collider->Layer(), Layer::LAYER_PHS_DYN_COLLIDER);
}

TEST(LayerManager, Masks) {
    EXPECT_EQ(LayerManager::CreateInclusiveMask({}), 0);
    EXPECT_EQ(LayerManager::CreateExclusiveMask({}), -1);
    EXPECT_EQ(LayerManager::CreateInclusiveMask({Layer::LAYER_UI_RENDER_TEX}), 4096);
    // The layer number wraps at 32: 33 becomes 1, and 1 << 1 is 2.
    EXPECT_EQ(LayerManager::CreateInclusiveMask({33}), 2) << "layer 33 is layer 1";
    EXPECT_EQ(LayerManager::CreateInclusiveMask({31}), std::numeric_limits<int32_t>::min());
    // Layers 0 and 1 give the bits 1 | 2 = 3, and the complement of 3 is -4.
    EXPECT_EQ(LayerManager::CreateExclusiveMask({0, 1}), -4);
    EXPECT_TRUE(LayerManager::IsIncludeLayer(Layer::LAYER_PHS_STA_GROUND, 1 << 15));
    EXPECT_TRUE(LayerManager::IsIncludeLayer(33, 2));
    EXPECT_FALSE(LayerManager::IsIncludeLayer(Layer::LAYER_UI, 4096));
}

}  // namespace
