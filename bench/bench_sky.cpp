// What the deep-space sky costs a frame: the main camera's frame drawn with and without it, in a real window
// at the phone's 1080 x 2220 and at a 1920 x 1080 desktop, waiting each frame until the drawing is done,
// so the figure is the time the GL (Mesa's llvmpipe under Xvfb) spends on it. Software GL shares the
// machine's cores with whatever else runs, so "work_ms" adds the processor time of all the process's
// threads, a frame's cost that other load barely moves. The window must fit on the
// display: run under a screen of at least 1920 x 2220, e.g.
//   xvfb-run -s "-screen 0 2000x2300x24" bench_sky --benchmark_repetitions=5
//   --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderDevice.h"
#include "engine/render/Material.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ShaderProperties.h"
#include "scene/DeepSpaceSky.h"

namespace {

using namespace engine;

double ProcessSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Arguments: drawable width, height, and 1 to draw the sky.
void BM_CameraFrame(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Window::Settings settings;
  settings.width = static_cast<int>(state.range(0));
  settings.height = static_cast<int>(state.range(1));
  std::string failure;
  std::unique_ptr<Window> window = Window::Create(settings, &failure);
  if (window == nullptr) {
    state.SkipWithError(failure.c_str());
    return;
  }
  const glm::ivec2 drawable = window->DrawableSize();
  if (drawable != glm::ivec2(settings.width, settings.height)) {
    const std::string smaller =
        "the display shrank the window to " + std::to_string(drawable.x) + " x " + std::to_string(drawable.y);
    state.SkipWithError(smaller.c_str());
    return;
  }
  GlRenderDevice device(window->Handle());
  RenderDevice::SetCurrent(&device);
  {
    Scene scene;
    SceneObject& object = scene.CreateObject("Main Camera");
    object.GetTransform().SetPosition({0, -2, -27});
    Camera& camera = object.AddComponent<Camera>();
    camera.SetMain(true);
    camera.SetFieldOfView(49.0f);
    const std::shared_ptr<Material> sky = scene::MakeDeepSpaceSky();
    if (state.range(2) != 0) camera.SetSkyMaterial(sky);
    SceneRenderer renderer(device);
    float degrees = 0;
    const double start = ProcessSeconds();
    for (auto _ : state) {
      // As the clock turns it: half a degree a second.
      degrees += 0.5f / 60.0f;
      sky->SetFloat(shader_property::ROTATION, degrees);
      renderer.RenderFrame();
      glFinish();
    }
    state.counters["work_ms"] = benchmark::Counter((ProcessSeconds() - start) * 1e3 / state.iterations());
  }
  RenderDevice::SetCurrent(nullptr);
}
BENCHMARK(BM_CameraFrame)
    ->ArgNames({"width", "height", "sky"})
    ->Args({1080, 2220, 0})
    ->Args({1080, 2220, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
