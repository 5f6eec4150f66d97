#pragma once

#include <string>

#include "engine/core/Scene.h"

namespace game {

// What a pool copies: a factory and the name it gives its objects. The pool names its holder after the
// template before it has made a single copy (an empty ember pool still has its holder), so the name has to
// be known without building anything.
class PoolTemplate {
 public:
  PoolTemplate(std::string name, engine::Template build);

  const std::string& Name() const { return name_; }
  // A fresh object named after the template, whatever name the factory chose.
  engine::SceneObject& Instantiate(engine::Scene& scene) const;

 private:
  std::string name_;
  engine::Template build_;
};

}  // namespace game
