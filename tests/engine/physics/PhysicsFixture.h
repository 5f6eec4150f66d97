#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// A scene and a physics world, run the way the runtime runs a frame: components, then physics, then the
// frame's deferred destruction.
class PhysicsFixture : public ::testing::Test {
 protected:
  PhysicsFixture() {
    Time::Reset();
    PhysicsWorld::SetCurrent(&world);
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      Time::BeginFrame(Time::FRAME_SECONDS);
      scene.RunFrameCalls();
      world.Step(Time::DeltaTime());
      scene.EndOfFrame();
    }
  }

  SceneObject& Box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f),
                   int layer = 0) {
    SceneObject& object = scene.CreateObject(name);
    object.SetLayer(layer);
    object.GetTransform().SetPosition(position);
    object.AddComponent<BoxCollider>(size);
    return object;
  }

  // A ray down the view axis, as a touch casts it from the camera.
  static Ray Towards(glm::vec2 xy) { return Ray{{xy.x, xy.y, -27.0f}, {0.0f, 0.0f, 1.0f}}; }

  PhysicsWorld world;
  Scene scene;
};

}  // namespace engine
