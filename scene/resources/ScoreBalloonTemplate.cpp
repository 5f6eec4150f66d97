/*
 * Makes the pool recipe for the balloon that shows a score change. Both pictures are loaded once,
 * when the template is made, and the recipe shares ownership of them, so the balloons it builds
 * use the same sprites. A build sets up the image and its text child, hands both looks to the view
 * handler and adds the animation at the end.
 */
#include "scene/resources/ScoreBalloonTemplate.h"

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/resources/GameScoreBalloonAnimation.h"
#include "game/resources/GameScoreBalloonViewHandler.h"
#include "scene/resources/EffectArt.h"

namespace scene {

namespace {
constexpr const char* NAME = "GameScoreBalloon";
// Reference pixels.
constexpr glm::vec2 BALLOON_SIZE{220.0f, 120.0f};
constexpr float FONT_SIZE = 56.0f;
// Deep enough to read on the balloons' light centres.
constexpr engine::Color ADD_TEXT_COLOR{0.09f, 0.45f, 0.18f, 1.0f};
constexpr engine::Color SUBTRACT_TEXT_COLOR{0.68f, 0.10f, 0.10f, 1.0f};

struct BalloonArt {
  std::shared_ptr<engine::Sprite> add;
  std::shared_ptr<engine::Sprite> subtract;
};

// Anchors on opposite corners with a zero size delta make the text's rect follow the balloon's, so
// the points stay centred if BALLOON_SIZE changes.
engine::ui::Text& AddPoints(engine::Scene& scene, engine::SceneObject& balloon) {
  engine::SceneObject& points = scene.CreateObject("Points", &balloon.GetTransform());
  auto& rect = engine::ui::RectTransform::Of(points);
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetSizeDelta({0.0f, 0.0f});
  auto& text = points.AddComponent<engine::ui::Text>();
  text.SetFont(std::string(EffectArt::SCORE_BALLOON_FONT));
  text.SetFontSize(FONT_SIZE);
  text.SetAlignment(engine::ui::HorizontalAlignment::CENTER, engine::ui::VerticalAlignment::MIDDLE);
  // It flies over the table and the buttons while play goes on: it must never swallow a touch.
  text.SetRaycastTarget(false);
  return text;
}
}  // namespace

game::PoolTemplate ScoreBalloonTemplate() {
  engine::SpriteLoader& loader = engine::SpriteLoader::Current();
  const BalloonArt art{loader.Load(EffectArt::SCORE_BALLOON_ADD),
                       loader.Load(EffectArt::SCORE_BALLOON_SUBTRACT)};
  // Captures the art by value: the recipe can run after this function has returned and its locals
  // are gone.
  return game::PoolTemplate(NAME, [art](engine::Scene& scene) -> engine::SceneObject& {
    engine::SceneObject& balloon = scene.CreateObject(NAME);
    engine::ui::RectTransform::Of(balloon).SetSizeDelta(BALLOON_SIZE);
    balloon.GetTransform().SetLocalScale(glm::vec3(0.0f));
    auto& image = balloon.AddComponent<engine::ui::Image>();
    image.SetSprite(art.add);
    image.SetPreserveAspect(true);
    // Needed here as well as on the text, since either of them could catch the touch.
    image.SetRaycastTarget(false);

    auto& view = balloon.AddComponent<game::GameScoreBalloonViewHandler>();
    view.gameScoreBalloon = &image;
    view.gameScoreBalloonText = &AddPoints(scene, balloon);
    view.addGameScoreBalloon = art.add;
    view.subtractGameScoreBalloon = art.subtract;
    view.addGameScoreBalloonTextColor = ADD_TEXT_COLOR;
    view.subtractGameScoreBalloonTextColor = SUBTRACT_TEXT_COLOR;
    // Matches the add picture set above, so a new balloon starts with one consistent look.
    view.gameScoreBalloonText->SetColor(ADD_TEXT_COLOR);
    // Last: it fetches the view handler when it is created.
    balloon.AddComponent<game::GameScoreBalloonAnimation>();
    return balloon;
  });
}

}  // namespace scene
