/*
 * Keeps a shader's named float and colour values in two vectors that are searched from the front.
 * The constructor fills both with the shader's defaults, and the setters go through SetNamed,
 * which overwrites a known name and appends a new one. The getters give a fixed value for a name
 * that is not there, so HasFloat is the way to tell a stored 0 from an absent one.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/render/ShaderProperties.h"

namespace engine {

namespace {
template <class NamedValues>
auto FindNamed(NamedValues& values, std::string_view name) {
  return std::find_if(values.begin(), values.end(),
                      [name](const auto& entry) { return entry.first == name; });
}

template <class Value>
void SetNamed(std::vector<std::pair<std::string, Value>>& values, std::string_view name, const Value& value) {
  // Overwriting in place keeps a second set from adding a second entry, and leaves the order of
  // the entries as it was.
  auto found = FindNamed(values, name);
  if (found != values.end()) {
    found->second = value;
  } else {
    values.emplace_back(std::string(name), value);
  }
}
}  // namespace

Material::Material(ShaderKind shader)
    : shader_(shader), floats_(DefaultsFor(shader).floats), colors_(DefaultsFor(shader).colors) {}

const std::shared_ptr<const Material>& Material::DefaultSprite() {
  static const std::shared_ptr<const Material> material =
      std::make_shared<const Material>(ShaderKind::SPRITE);
  return material;
}

void Material::SetFloat(std::string_view name, float value) { SetNamed(floats_, name, value); }

float Material::GetFloat(std::string_view name) const {
  auto found = FindNamed(floats_, name);
  return found != floats_.end() ? found->second : 0.0f;
}

bool Material::HasFloat(std::string_view name) const { return FindNamed(floats_, name) != floats_.end(); }

void Material::SetColor(std::string_view name, const Color& color) { SetNamed(colors_, name, color); }

Color Material::GetColor(std::string_view name) const {
  auto found = FindNamed(colors_, name);
  return found != colors_.end() ? found->second : Color{};
}

}  // namespace engine
