#pragma once

#include "scene/resources/ResourceHandles.h"

namespace engine {
class Scene;
}

namespace scene {

// Builds the effect and sound repositories and the music under one object that survives scene changes;
// their pools fill as they are made. Each repository exists once: building a second set throws
// std::logic_error. Needs a current sprite loader; missing art or sound is logged and left silent.
ResourceHandles BuildResources(engine::Scene& scene);

}  // namespace scene
