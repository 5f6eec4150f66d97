/*
 * Gathers quads into one pending draw command for as long as their look stays the same, and sends
 * it when the look changes or the frame ends. A frame runs Begin, then BeginDrawable and the Add
 * calls for each drawable, then End. Add and AddPieces first drop what cannot be seen, then Join
 * picks the command, Append writes the vertices and Record notes the object's screen rectangle.
 * Commands go out in the order the quads came in, which keeps the back to front order intact.
 */
#include "engine/render/SpriteBatcher.h"

#include <algorithm>
#include <array>

#include <glm/geometric.hpp>

#include "engine/render/DrawnDetail.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

namespace {
constexpr std::array<std::uint32_t, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

// Rectangles are x, y, width, height, so the far corners are compared as sums and turned back into
// a size.
glm::vec4 Union(const glm::vec4& a, const glm::vec4& b) {
  const glm::vec2 low = glm::min(glm::vec2(a), glm::vec2(b));
  const glm::vec2 high = glm::max(glm::vec2(a) + glm::vec2(a.z, a.w), glm::vec2(b) + glm::vec2(b.z, b.w));
  return {low, high - low};
}

bool Invisible(const SpriteLook& look) {
  return look.material->Shader() == ShaderKind::DISSOLVE &&
         look.material->GetFloat(shader_property::PROGRESS) <= 0;
}
}  // namespace

// Keeps a pointer to the record, which has to stay alive and in place until End.
void SpriteBatcher::Begin(const View& view, std::vector<DrawnSprite>& record) {
  view_ = view;
  record_ = &record;
  recorded_ = 0;
  hasPending_ = false;
}

void SpriteBatcher::BeginDrawable(std::string_view layer, int order) {
  layer_ = layer;
  order_ = order;
}

void SpriteBatcher::Add(const SpriteLook& look, std::span<const SpriteQuad> quads) {
  if (Invisible(look)) return;
  std::optional<glm::vec4> drawnRect;
  for (const SpriteQuad& quad : quads) {
    if (quad.color.a <= 0) continue;
    if (look.oneSided && !FacesCamera(quad)) continue;
    const std::optional<glm::vec4> rect = ScreenRect(quad);
    if (!rect) continue;
    // Before the texture is first bound, so that it can hold just the detail it is drawn at.
    if (look.texture != nullptr) NoteDrawnSize(*look.texture, quad.uvRect, {rect->z, rect->w});
    // Joined only at the first visible quad, so an object with none starts no command, and one
    // with several appears once in the label.
    if (!drawnRect) Join(look);
    Append(quad);
    drawnRect = drawnRect ? Union(*drawnRect, *rect) : *rect;
  }
  if (drawnRect) Record(look, *drawnRect);
}

void SpriteBatcher::AddPieces(const SpriteLook& look, const SpriteQuad& outline,
                              std::span<const SpriteQuad> pieces) {
  // The outline stands for all the pieces: its alpha, facing and screen rectangle decide whether
  // they are drawn, and the pieces are not tested one by one.
  if (Invisible(look) || outline.color.a <= 0 || pieces.empty()) return;
  if (look.oneSided && !FacesCamera(outline)) return;
  const std::optional<glm::vec4> rect = ScreenRect(outline);
  if (!rect) return;
  Join(look);
  for (const SpriteQuad& piece : pieces) Append(piece);
  Record(look, *rect);
}

void SpriteBatcher::Join(const SpriteLook& look) {
  if (!Continues(look)) {
    // The earlier command must go out before StartCommand clears its vertices.
    Flush();
    StartCommand(look);
  }
  if (!pending_.label.empty()) pending_.label += ", ";
  pending_.label += look.objectName;
}

void SpriteBatcher::Record(const SpriteLook& look, const glm::vec4& screenRect) {
  if (recorded_ == record_->size()) record_->emplace_back();
  DrawnSprite& entry = (*record_)[recorded_++];
  entry.objectName.assign(look.objectName);
  entry.spriteName.assign(look.spriteName);
  entry.layer.assign(layer_);
  entry.order = order_;
  entry.screenRect = screenRect;
}

void SpriteBatcher::Flush() {
  if (!hasPending_) return;
  device_.Draw(pending_);
  hasPending_ = false;
}

void SpriteBatcher::End() {
  Flush();
  // Drops entries left from a longer earlier frame: after 10 sprites then 7, the last 3 go.
  record_->resize(recorded_);
}

bool SpriteBatcher::FacesCamera(const SpriteQuad& quad) const {
  const glm::vec3& bottomLeft = quad.corners[0];
  // Up cross right: for a quad with up (0, 1, 0) and right (1, 0, 0) this is (0, 0, -1), which
  // faces a camera looking along +z. A quad seen exactly edge-on gives 0 below and counts as not
  // facing.
  const glm::vec3 front = glm::cross(quad.corners[3] - bottomLeft, quad.corners[1] - bottomLeft);
  const glm::vec3 towardCamera =
      view_.orthographic ? -view_.cameraForward : view_.cameraPosition - bottomLeft;
  return glm::dot(front, towardCamera) > 0;
}

std::optional<glm::vec4> SpriteBatcher::ScreenRect(const SpriteQuad& quad) const {
  // Clipped against the near plane first: a corner behind the camera has no meaningful screen position.
  std::array<glm::vec4, 8> kept;
  std::size_t count = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const glm::vec4 a = view_.viewProjection * glm::vec4(quad.corners[i], 1.0f);
    const glm::vec4 b = view_.viewProjection * glm::vec4(quad.corners[(i + 1) % 4], 1.0f);
    const float inFrontA = a.z + a.w;
    const float inFrontB = b.z + b.w;
    if (inFrontA >= 0) kept[count++] = a;
    // The edge crosses the near plane, where z + w is 0. With 3 at a and -1 at b, the crossing
    // lies 3 / (3 - -1) = 0.75 of the way to b.
    if ((inFrontA >= 0) != (inFrontB >= 0)) kept[count++] = a + (b - a) * (inFrontA / (inFrontA - inFrontB));
  }
  if (count == 0) return std::nullopt;
  // Starting values outside the -1 to 1 view on the opposite sides, so the first point in view
  // replaces both.
  glm::vec3 low(2.0f);
  glm::vec3 high(-2.0f);
  for (std::size_t i = 0; i < count; ++i) {
    const glm::vec3 normalized = glm::vec3(kept[i]) / kept[i].w;
    low = glm::min(low, normalized);
    high = glm::max(high, normalized);
  }
  // Only the far side is tested in z, since the clipping above has already cut the near side.
  const bool outside = high.x < -1 || low.x > 1 || high.y < -1 || low.y > 1 || low.z > 1;
  if (outside) return std::nullopt;
  // Maps -1..1 to pixels: x from -0.5 to 0.5 on a screen 800 wide gives origin 200 and extent 400.
  const glm::vec2 origin = (glm::vec2(low) + 1.0f) * 0.5f * view_.screenSize;
  const glm::vec2 extent = (glm::vec2(high) - glm::vec2(low)) * 0.5f * view_.screenSize;
  return glm::vec4(origin, extent);
}

// Quad colour is not compared because it travels with each vertex, nor is the view, which is fixed
// from Begin on.
bool SpriteBatcher::Continues(const SpriteLook& look) const {
  const Material& material = *look.material;
  return hasPending_ && pending_.shader == material.Shader() && pending_.texture == look.texture &&
         pending_.maskTexture == material.GetTexture().get() && pending_.properties == material.Floats() &&
         pending_.colorProperties == material.Colors();
}

void SpriteBatcher::StartCommand(const SpriteLook& look) {
  const Material& material = *look.material;
  pending_.shader = material.Shader();
  pending_.texture = look.texture;
  pending_.maskTexture = material.GetTexture().get();
  pending_.viewProjection = view_.viewProjection;
  pending_.vertices.clear();
  pending_.indices.clear();
  pending_.properties = material.Floats();
  pending_.colorProperties = material.Colors();
  pending_.label.clear();
  hasPending_ = true;
}

// Corners run bottom left, bottom right, top right, top left, while uvRect is left, top, right,
// bottom, so the first two take uv.w. Indices are offset by the vertices already there: the second
// quad uses 4, 5, 6, 4, 6, 7.
void SpriteBatcher::Append(const SpriteQuad& quad) {
  const auto first = static_cast<std::uint32_t>(pending_.vertices.size());
  const glm::vec4 color(quad.color.r, quad.color.g, quad.color.b, quad.color.a);
  const glm::vec4& uv = quad.uvRect;
  pending_.vertices.push_back({quad.corners[0], {uv.x, uv.w}, color});
  pending_.vertices.push_back({quad.corners[1], {uv.z, uv.w}, color});
  pending_.vertices.push_back({quad.corners[2], {uv.z, uv.y}, color});
  pending_.vertices.push_back({quad.corners[3], {uv.x, uv.y}, color});
  for (std::uint32_t index : QUAD_INDICES) pending_.indices.push_back(first + index);
}

}  // namespace engine
