#pragma once

// The collision of a compound shape with another shape, as Bullet's own algorithm computes it, contact for
// contact and in the same order, but walking only the children that touch the other shape's bounds. Bullet's
// walks every child twice each frame, whether it touches or not, which for a car beside rails of almost two
// thousand parts costs more than the rails' contacts themselves. Only the physics sources include it.

#include <vector>

#include <btBulletCollisionCommon.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>

namespace engine {

class CompoundPairAlgorithm : public btCompoundCollisionAlgorithm {
public:
    CompoundPairAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0Wrap,
                          const btCollisionObjectWrapper* body1Wrap, bool isSwapped);

    void processCollision(const btCollisionObjectWrapper* body0Wrap, const btCollisionObjectWrapper* body1Wrap,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* resultOut) override;
    void getAllContactManifolds(btManifoldArray& manifolds) override;
    /// For a pair that is not to touch: the children's algorithms come and go as processCollision would
    /// have them, and a child's first pass still runs (it is when the child's manifold is made), so the
    /// world's list of manifolds, and with it the order of every other pair's contacts, is as if the pair
    /// met; no contact is computed after that. The caller clears what the first passes found.
    void KeepChildren(const btCollisionObjectWrapper* body0Wrap, const btCollisionObjectWrapper* body1Wrap,
                      const btDispatcherInfo& dispatchInfo, btManifoldResult* resultOut);

    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0Wrap,
                                                       const btCollisionObjectWrapper* body1Wrap) override;
    };

private:
    void Process(const btCollisionObjectWrapper* body0Wrap, const btCollisionObjectWrapper* body1Wrap,
                 const btDispatcherInfo& dispatchInfo, btManifoldResult* resultOut, bool contacts);
    /// The indices of the children with an algorithm, in increasing order, after the base class set them up.
    void CollectActive();

    // The children with an algorithm (the non-null entries of m_childCollisionAlgorithms), increasing.
    std::vector<int> mActive;
    // The children given an algorithm during this frame's walk of the tree.
    std::vector<int> mAdded;
    // The children touching the other shape's bounds this frame.
    std::vector<int> mFound;
    btNodeStack mStack;
    btManifoldArray mManifolds;
};

}  // namespace engine
