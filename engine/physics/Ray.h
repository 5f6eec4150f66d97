#pragma once

// One ray type for the whole engine: the camera casts it and physics traces it.
#include "engine/core/Ray.h"
