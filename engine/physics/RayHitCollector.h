#pragma once

#include <functional>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace engine {

// Gathers every hit along a ray, not only the closest, with the child of a compound shape that was hit.
// Which objects are tested is up to the filter, asked once per object the ray's path overlaps.
class RayHitCollector : public btCollisionWorld::RayResultCallback {
 public:
  struct Hit {
    const btCollisionObject* object;
    int childIndex;  // -1 for a shape that has no children
    float fraction;  // of the way from the ray's start to its end
  };
  using Filter = std::function<bool(const btCollisionObject&)>;

  explicit RayHitCollector(Filter accepts) : accepts_(std::move(accepts)) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

  const std::vector<Hit>& Hits() const { return hits_; }

 private:
  Filter accepts_;
  std::vector<Hit> hits_;
};

}  // namespace engine
