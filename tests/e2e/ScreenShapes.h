#pragma once

#include <ostream>

#include <glm/vec2.hpp>

#include "engine/platform/SystemLocale.h"

namespace e2e {

// The three window shapes every screen is looked at in: a phone's, a tablet's and a desktop's.
struct Shape {
  const char* name;
  glm::ivec2 size;
};
inline constexpr Shape SHAPES[] = {
    {"phone", {1080, 2220}}, {"tablet", {1536, 2048}}, {"desktop", {1920, 1080}}};

// A language a screen is looked at in, named by its code in the test's name.
struct Language {
  const char* code;
  engine::SystemLanguage language;
};
inline void PrintTo(const Language& language, std::ostream* out) { *out << language.code; }

}  // namespace e2e
