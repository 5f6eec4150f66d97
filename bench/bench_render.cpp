// The CPU cost of one frame of the table: 200 sprites, with their soft shadows (argument 1) or without (0),
// an emitter keeping about 50 embers alive and 30 texts of the interface, updated and submitted, on the
// headless device and on OpenGL (SDL's offscreen driver without a display, or a real or virtual X server).
// Run with --benchmark_repetitions=5
// --benchmark_report_aggregates_only=true and read the medians.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShadow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace {

using namespace engine;

constexpr int SPRITES = 200;
constexpr int TEXTURES = 10;
constexpr float EMBERS_PER_SECOND = 50.0f;  // with one-second lives, about 50 alive at a time
constexpr int TEXTS = 30;

class TableFrame {
 public:
  TableFrame(RenderDevice& device, bool shadows) : renderer_(device) {
    Time::Reset();
    Random::InitState(1);
    SortingLayers::Set({"Background", "AttachedCard", "DettachedCard", "Effects"});
    SceneObject& cameraObject = scene_.CreateObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0, -2, -27});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetMain(true);
    camera.SetFieldOfView(49.0f);

    std::vector<std::shared_ptr<Sprite>> sprites;
    const Image art{420, 588, std::vector<std::uint8_t>(420 * 588 * 4, 200)};
    for (int i = 0; i < TEXTURES; ++i) {
      const std::string name = "art" + std::to_string(i);
      sprites.push_back(std::make_shared<Sprite>(name, device.CreateTexture(name, art, true)));
    }
    // Seven columns of cards overlapping down the table, as in a match, with some of each texture in a run.
    for (int i = 0; i < SPRITES; ++i) {
      SceneObject& card = scene_.CreateObject("card" + std::to_string(i));
      const int column = i % 7;
      const int row = i / 7;
      card.GetTransform().SetPosition({-4.92f + 1.64f * column, 5.0f - 0.3f * row, -0.025f * row});
      SpriteRenderer& renderer = card.AddComponent<SpriteRenderer>();
      renderer.SetSprite(sprites[static_cast<std::size_t>(row % TEXTURES)]);
      renderer.SetSortingLayerName(i % 25 == 0 ? "DettachedCard" : "AttachedCard");
      renderer.SetSortingOrder(row);
      if (!shadows) continue;
      SpriteShadow& shadow = card.AddComponent<SpriteShadow>();
      shadow.SetCasters({&renderer});
      shadow.SetSize(renderer.Size());
      shadow.SetOpaqueCasters(true);
      shadow.SetLooks({{0.02f, -0.05f}, 0.02f, 0.16f, 0.55f}, {{0.14f, -0.3f}, 0.12f, 0.5f, 0.42f});
      shadow.SetLift(renderer.SortingLayerName() == "DettachedCard" ? 1.0f : 0.0f);
    }

    SceneObject& embers = scene_.CreateObject("embers");
    embers.GetTransform().SetPosition({0, 7.5f, -2});
    ParticleEmitter& emitter = embers.AddComponent<ParticleEmitter>();
    emitter.SetRate(EMBERS_PER_SECOND);
    emitter.SetLifetime(1.0f, 1.0f);
    emitter.SetSpawnExtents({0.75f, 1.05f, 0});
    emitter.SetDirection({0, 1, 0}, 30.0f);
    emitter.SetGravity({0, -1, 0});
    emitter.SetSizeOverLife(0.15f, 0.05f);
    emitter.SetColorOverLife(ColorGradient({{0, {1, 0.8f, 0.3f, 1}}, {1, {1, 0.2f, 0, 0}}}));
    emitter.SetSortingLayerName("Effects");

    // Score, clock and labels change now and then, not every frame: each text is made once and then drawn.
    SceneObject& hud = scene_.CreateObject("Hud");
    hud.AddComponent<ui::Canvas>();
    for (int i = 0; i < TEXTS; ++i) {
      SceneObject& label = scene_.CreateObject("label" + std::to_string(i), &hud.GetTransform());
      label.AddComponent<ui::Text>().SetText("Score " + std::to_string(i * 10));
      ui::RectTransform::Of(label).SetSizeDelta({600, 60});
      ui::RectTransform::Of(label).SetAnchoredPosition({0, -1000.0f + 70.0f * i});
    }
    ui_.AttachTo(renderer_);

    for (int i = 0; i < 60; ++i) Step();  // a second of embers, so the emitter is at its steady count
  }

  ~TableFrame() { SortingLayers::Set({}); }

  void Step() {
    Time::BeginFrame(Time::FRAME_SECONDS);
    scene_.RunFrameCalls();
    scene_.RunScheduler();
    scene_.EndOfFrame();
    renderer_.RenderFrame();
  }

  std::size_t DrawnCount() const { return renderer_.LastFrameSprites().size(); }

 private:
  Scene scene_;
  SceneRenderer renderer_;
  ui::UiRenderer ui_;
};

void RunFrames(benchmark::State& state, RenderDevice& device) {
  RenderDevice::SetCurrent(&device);
  {
    TableFrame frame(device, state.range(0) != 0);
    for (auto _ : state) frame.Step();
    state.counters["drawn"] = static_cast<double>(frame.DrawnCount());
  }
  RenderDevice::SetCurrent(nullptr);
}

void BM_HeadlessFrame(benchmark::State& state) {
  HeadlessRenderDevice device;
  RunFrames(state, device);
}
BENCHMARK(BM_HeadlessFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_GlFrame(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Window::Settings settings;
  settings.hidden = true;
  std::string failure;
  std::unique_ptr<Window> window = Window::Create(settings, &failure);
  if (window == nullptr) {
    state.SkipWithError(failure.c_str());
    return;
  }
  GlRenderDevice device(window->Handle());
  RunFrames(state, device);
}
BENCHMARK(BM_GlFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
