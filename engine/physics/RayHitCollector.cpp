#include "engine/physics/RayHitCollector.h"

namespace engine {

bool RayHitCollector::needsCollision(btBroadphaseProxy* proxy) const {
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  return object != nullptr && accepts_(*object);
}

btScalar RayHitCollector::addSingleResult(btCollisionWorld::LocalRayResult& result, bool) {
  const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
  hits_.push_back({result.m_collisionObject, child, static_cast<float>(result.m_hitFraction)});
  m_collisionObject = result.m_collisionObject;
  // Leaving the closest fraction at its start keeps the library from skipping anything farther away.
  return m_closestHitFraction;
}

}  // namespace engine
