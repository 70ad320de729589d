/*
 * Computes the contacts between a compound and another shape while visiting only the children near
 * it. Process refreshes the contacts of children that already have an algorithm, finds those now
 * overlapping through the compound's tree, has LeafCallback run them, and last frees the
 * algorithms of children that moved apart. Between calls mActive must list the non-null entries of
 * m_childCollisionAlgorithms in increasing order, so whatever changes one has to update the other.
 * KeepChildren takes the same path as processCollision but leaves out the contacts of children
 * that are not new.
 */
#include "engine/physics/CompoundPairAlgorithm.h"

#include <algorithm>
#include <new>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

namespace engine {
namespace {

// The parts of a compound a shape usually touches at once.
constexpr int kPartsAtOnce = 16;

// Bullet's leaf callback (btCompoundLeafCallback), step for step, telling which children it gave an algorithm.
struct LeafCallback : btDbvt::ICollide {
    const btCollisionObjectWrapper* compoundWrap;
    const btCollisionObjectWrapper* otherWrap;
    btDispatcher* dispatcher;
    const btDispatcherInfo& dispatchInfo;
    btManifoldResult* resultOut;
    // Points into the base class's array, indexed by child, so an algorithm stored here outlives
    // the callback.
    btCollisionAlgorithm** children;
    btPersistentManifold* sharedManifold;
    std::vector<int>& added;
    // Whether children that had an algorithm already compute their contacts.
    bool contacts;
    // The other shape's bounds, the same for every child.
    btVector3 otherMin, otherMax;

    LeafCallback(const btCollisionObjectWrapper* compound, const btCollisionObjectWrapper* other, btDispatcher* d, const btDispatcherInfo& info,
                 btManifoldResult* result, btCollisionAlgorithm** algorithms, btPersistentManifold* manifold, std::vector<int>& addedChildren,
                 bool withContacts)
        : compoundWrap(compound), otherWrap(other), dispatcher(d), dispatchInfo(info), resultOut(result), children(algorithms),
          sharedManifold(manifold), added(addedChildren), contacts(withContacts) {
        otherWrap->getCollisionShape()->getAabb(otherWrap->getWorldTransform(), otherMin, otherMax);
    }

    // Gives a child its algorithm if it has none and runs it against the other shape, after a
    // bounds test in world space. Both the plain tree walk and the sorted list in Process come
    // through here, so the two paths treat a child alike.
    void ProcessChildShape(const btCollisionShape* childShape, int index) {
        const auto* compoundShape = static_cast<const btCompoundShape*>(compoundWrap->getCollisionShape());
        if (gCompoundChildShapePairCallback && !gCompoundChildShapePairCallback(otherWrap->getCollisionShape(), childShape)) return;
        // Without contacts a child that has its algorithm has nothing left to do.
        if (!contacts && children[index]) return;

        btTransform orgTrans = compoundWrap->getWorldTransform();
        const btTransform& childTrans = compoundShape->getChildTransform(index);
        btTransform newChildWorldTrans = orgTrans * childTrans;

        btVector3 aabbMin0, aabbMax0;
        childShape->getAabb(newChildWorldTrans, aabbMin0, aabbMax0);
        btVector3 extendAabb(resultOut->m_closestPointDistanceThreshold, resultOut->m_closestPointDistanceThreshold,
                             resultOut->m_closestPointDistanceThreshold);
        // With a threshold of 0.5 the child's box grows by 0.5 on each side, so shapes that are
        // near but not touching still get through; at 0 the test is for plain overlap.
        aabbMin0 -= extendAabb;
        aabbMax0 += extendAabb;
        if (!TestAabbAgainstAabb2(aabbMin0, aabbMax0, otherMin, otherMax)) return;

        btTransform preTransform = childTrans;
        if (compoundWrap->m_preTransform) preTransform = preTransform * (*compoundWrap->m_preTransform);
        btCollisionObjectWrapper childWrap(compoundWrap, childShape, compoundWrap->getCollisionObject(), newChildWorldTrans, preTransform, -1, index);

        btCollisionAlgorithm* algo = nullptr;
        bool allocated = false;
        // A closest point query gets a throwaway algorithm with no shared manifold, freed at the
        // end, so the stored algorithms are left alone.
        if (resultOut->m_closestPointDistanceThreshold > 0) {
            if (!contacts) return;
            algo = dispatcher->findAlgorithm(&childWrap, otherWrap, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
            allocated = true;
        } else {
            bool fresh = !children[index];
            if (fresh) {
                children[index] = dispatcher->findAlgorithm(&childWrap, otherWrap, sharedManifold, BT_CONTACT_POINT_ALGORITHMS);
                if (children[index]) added.push_back(index);
            }
            algo = children[index];
            // Without an algorithm there is nothing to run, and in the mode without contacts only
            // a new child goes on, for its first pass.
            if (!algo || (!contacts && !fresh)) return;
        }

        const btCollisionObjectWrapper* tmpWrap = nullptr;
        // The result must name the child's wrapper while the algorithm runs, on whichever side the
        // compound is. childWrap is a local, so the old wrapper has to be put back afterwards or
        // the result would point at a dead object.
        if (resultOut->getBody0Internal() == compoundWrap->getCollisionObject()) {
            tmpWrap = resultOut->getBody0Wrap();
            resultOut->setBody0Wrap(&childWrap);
            resultOut->setShapeIdentifiersA(-1, index);
        } else {
            tmpWrap = resultOut->getBody1Wrap();
            resultOut->setBody1Wrap(&childWrap);
            resultOut->setShapeIdentifiersB(-1, index);
        }
        algo->processCollision(&childWrap, otherWrap, dispatchInfo, resultOut);
        if (resultOut->getBody0Internal() == compoundWrap->getCollisionObject())
            resultOut->setBody0Wrap(tmpWrap);
        else
            resultOut->setBody1Wrap(tmpWrap);
        if (allocated) {
            algo->~btCollisionAlgorithm();
            dispatcher->freeCollisionAlgorithm(algo);
        }
    }

    void Process(const btDbvtNode* leaf) override {
        int index = leaf->dataAsInt;
        const auto* compoundShape = static_cast<const btCompoundShape*>(compoundWrap->getCollisionShape());
        ProcessChildShape(compoundShape->getChildShape(index), index);
    }
};

}  // namespace

CompoundPairAlgorithm::CompoundPairAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0Wrap,
                                             const btCollisionObjectWrapper* body1Wrap, bool isSwapped)
    : btCompoundCollisionAlgorithm(ci, body0Wrap, body1Wrap, isSwapped) {
    // Room for the parts a car touches at once, taken with the pair rather than as it drives along.
    mActive.reserve(kPartsAtOnce);
    mAdded.reserve(kPartsAtOnce);
    mFound.reserve(kPartsAtOnce);
    mStack.reserve(kPartsAtOnce * 4);
    // The base constructor has already set up the children's entries: with a tree they start null
    // and mActive stays empty, without one the children have their algorithms now.
    CollectActive();
}

void CompoundPairAlgorithm::CollectActive() {
    mActive.clear();
    for (int i = 0; i < m_childCollisionAlgorithms.size(); ++i)
        if (m_childCollisionAlgorithms[i]) mActive.push_back(i);
}

void CompoundPairAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    for (int i : mActive) m_childCollisionAlgorithms[i]->getAllContactManifolds(manifolds);
}

void CompoundPairAlgorithm::processCollision(const btCollisionObjectWrapper* body0Wrap, const btCollisionObjectWrapper* body1Wrap,
                                             const btDispatcherInfo& dispatchInfo, btManifoldResult* resultOut) {
    Process(body0Wrap, body1Wrap, dispatchInfo, resultOut, true);
}

void CompoundPairAlgorithm::KeepChildren(const btCollisionObjectWrapper* body0Wrap, const btCollisionObjectWrapper* body1Wrap,
                                         const btDispatcherInfo& dispatchInfo, btManifoldResult* resultOut) {
    // For a compound with a tree, false lets only newly given algorithms run, while the search for
    // overlapping children and the removal of the others happen as usual.
    Process(body0Wrap, body1Wrap, dispatchInfo, resultOut, false);
}

// Bullet's processCollision, with its walks over every child made walks over the children with an algorithm.
void CompoundPairAlgorithm::Process(const btCollisionObjectWrapper* body0Wrap, const btCollisionObjectWrapper* body1Wrap,
                                    const btDispatcherInfo& dispatchInfo, btManifoldResult* resultOut, bool contacts) {
    // The compound may be either body; m_isSwapped says it is the second, and from here on the two
    // are told apart by role.
    const btCollisionObjectWrapper* colObjWrap = m_isSwapped ? body1Wrap : body0Wrap;
    const btCollisionObjectWrapper* otherObjWrap = m_isSwapped ? body0Wrap : body1Wrap;
    const auto* compoundShape = static_cast<const btCompoundShape*>(colObjWrap->getCollisionShape());
    const btDbvt* tree = compoundShape->getDynamicAabbTree();
    if (!tree) {
        // Without a tree every child has its algorithm anyway: nothing to spare.
        btCompoundCollisionAlgorithm::processCollision(body0Wrap, body1Wrap, dispatchInfo, resultOut);
        CollectActive();
        return;
    }
    // A new revision means children were added or removed, so a stored index may name another
    // child. The algorithms are dropped and the array set up afresh before mActive is collected
    // again.
    if (compoundShape->getUpdateRevision() != m_compoundShapeRevision) {
        removeChildAlgorithms();
        preallocateChildAlgorithms(body0Wrap, body1Wrap);
        m_compoundShapeRevision = compoundShape->getUpdateRevision();
        CollectActive();
    }
    // This also keeps the address of entry 0, taken below, from being asked of an empty array.
    if (m_childCollisionAlgorithms.size() == 0) return;

    // Refresh the contacts of every child with an algorithm (a pair that does not touch has none).
    mManifolds.resize(0);
    for (size_t k = 0; contacts && k < mActive.size(); ++k) {
        m_childCollisionAlgorithms[mActive[k]]->getAllContactManifolds(mManifolds);
        for (int m = 0; m < mManifolds.size(); ++m) {
            if (mManifolds[m]->getNumContacts()) {
                resultOut->setPersistentManifold(mManifolds[m]);
                resultOut->refreshContactPoints();
                resultOut->setPersistentManifold(nullptr);
            }
        }
        // The children append to the list, so it is emptied after each one, or earlier manifolds
        // would be refreshed again.
        mManifolds.resize(0);
    }

    // The children that overlap the other shape's bounds.
    btTransform otherInCompoundSpace = colObjWrap->getWorldTransform().inverse() * otherObjWrap->getWorldTransform();
    btVector3 localAabbMin, localAabbMax;
    // The tree holds its bounds in the compound's frame, so the other shape's box is computed
    // there too; ProcessChildShape then tests each child found in world space.
    otherObjWrap->getCollisionShape()->getAabb(otherInCompoundSpace, localAabbMin, localAabbMax);
    btVector3 extraExtends(resultOut->m_closestPointDistanceThreshold, resultOut->m_closestPointDistanceThreshold,
                           resultOut->m_closestPointDistanceThreshold);
    localAabbMin -= extraExtends;
    localAabbMax += extraExtends;
    const ATTRIBUTE_ALIGNED16(btDbvtVolume) bounds = btDbvtVolume::FromMM(localAabbMin, localAabbMax);
    mAdded.clear();
    LeafCallback callback(colObjWrap, otherObjWrap, m_dispatcher, dispatchInfo, resultOut, &m_childCollisionAlgorithms[0], m_sharedManifold, mAdded,
                          contacts);
    // ColliderShape::ConvexParts leaves its childOrder in the user pointer. A list whose length
    // differs from the number of children cannot be indexed by child, so the tree's own order is
    // used then.
    if (const auto* order = static_cast<const std::vector<int>*>(compoundShape->getUserPointer());
        order && order->size() == static_cast<size_t>(compoundShape->getNumChildShapes())) {
        // The children touching, in the order the tree as first built gave them.
        struct Gather : btDbvt::ICollide {
            std::vector<int>& found;
            explicit Gather(std::vector<int>& list) : found(list) {}
            void Process(const btDbvtNode* leaf) override { found.push_back(leaf->dataAsInt); }
        };
        mFound.clear();
        Gather gather(mFound);
        tree->collideTVNoStackAlloc(tree->m_root, bounds, mStack, gather);
        // Sorts by each child's place in the list: found children 4, 7 and 2 with places 9, 1 and
        // 5 are handled as 7, 2, 4. Without it the balanced tree's order would decide the order of
        // contacts.
        std::sort(mFound.begin(), mFound.end(), [order](int a, int b) { return (*order)[static_cast<size_t>(a)] < (*order)[static_cast<size_t>(b)]; });
        for (int index : mFound) callback.ProcessChildShape(compoundShape->getChildShape(index), index);
    } else {
        tree->collideTVNoStackAlloc(tree->m_root, bounds, mStack, callback);
    }
    // A few at a time: each into its place (a merge would borrow a buffer every time).
    for (int index : mAdded) mActive.insert(std::upper_bound(mActive.begin(), mActive.end(), index), index);

    // Drop the algorithms of the children no longer overlapping, in the order of the children.
    size_t kept = 0;
    btVector3 aabbMin0, aabbMax0, aabbMin1, aabbMax1;
    const btTransform& orgTrans = colObjWrap->getWorldTransform();
    otherObjWrap->getCollisionShape()->getAabb(otherObjWrap->getWorldTransform(), aabbMin1, aabbMax1);
    // Survivors are moved down over the gaps, which keeps them increasing: with 2, 5 and 9 active
    // and 5 apart, 2 stays in slot 0, 9 moves to slot 1, and kept = 2 cuts off the rest. Writing
    // in the list being read works because kept never passes the entry being looked at.
    for (int i : mActive) {
        compoundShape->getChildShape(i)->getAabb(orgTrans * compoundShape->getChildTransform(i), aabbMin0, aabbMax0);
        // These bounds are not widened by the threshold. When it is 0, a child added in this call
        // passes, since ProcessChildShape made the same test before giving it an algorithm.
        if (!TestAabbAgainstAabb2(aabbMin0, aabbMax0, aabbMin1, aabbMax1)) {
            m_childCollisionAlgorithms[i]->~btCollisionAlgorithm();
            m_dispatcher->freeCollisionAlgorithm(m_childCollisionAlgorithms[i]);
            m_childCollisionAlgorithms[i] = nullptr;
        } else {
            mActive[kept++] = i;
        }
    }
    mActive.resize(kept);
}

btCollisionAlgorithm* CompoundPairAlgorithm::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                                                  const btCollisionObjectWrapper* body0Wrap,
                                                                                  const btCollisionObjectWrapper* body1Wrap) {
    // The room is for this class, not its base, and comes from the dispatcher, so such an object
    // is ended by an explicit destructor call and freeCollisionAlgorithm instead of delete.
    void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CompoundPairAlgorithm));
    return new (mem) CompoundPairAlgorithm(ci, body0Wrap, body1Wrap, m_swapped);
}

}  // namespace engine
