/*
 * Measures the cost of advancing 500 running tweens by one frame, once for moves and once for
 * numeric rotations. Both benchmarks pass a start function to one shared template, which makes an
 * object and a looping tween for each index and then times the advance alone.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenEngine.h"

namespace {

// The most tweens the game sizes the engine for.
constexpr int TWEEN_COUNT = 500;
constexpr auto FRAME = static_cast<float>(engine::Time::FRAME_SECONDS);

// Endless back-and-forth runs, so that every measured frame advances all of them with values that change.
template <class Start>
void AdvanceOneFrame(benchmark::State& state, Start start) {
  engine::Scene scene;
  engine::TweenEngine tweens;
  tweens.SetCapacity(TWEEN_COUNT, 50);
  for (int i = 0; i < TWEEN_COUNT; ++i) {
    engine::Transform& card = scene.CreateObject("card " + std::to_string(i)).GetTransform();
    start(tweens, card, static_cast<float>(i)).SetLooping(engine::ENDLESS_LOOPS, engine::LoopType::YOYO);
  }
  for (auto _ : state) tweens.Advance(FRAME, FRAME);
  // Counts tweens rather than frames, so the reported rate is tweens advanced per second.
  state.SetItemsProcessed(state.iterations() * TWEEN_COUNT);
}

void AdvancePositionTweens(benchmark::State& state) {
  AdvanceOneFrame(state, [](engine::TweenEngine& tweens, engine::Transform& card, float i) {
    // The index gives each tween its own end point, with x running from 0 to 4.99.
    return tweens.Move(card, {i * 0.01f, 2.0f, -1.0f}, 0.2f);
  });
}
BENCHMARK(AdvancePositionTweens);

void AdvanceNumericEulerRotationTweens(benchmark::State& state) {
  AdvanceOneFrame(state, [](engine::TweenEngine& tweens, engine::Transform& card, float i) {
    return tweens.Rotate(card, {0.0f, 180.0f + i * 0.1f, 0.0f}, 0.2f, engine::RotationMode::NUMERIC);
  });
}
BENCHMARK(AdvanceNumericEulerRotationTweens);

}  // namespace
