#pragma once

namespace engine {

// The program's clocks. Frame time is scaled by the global time scale; the unscaled clock and the
// steady clock are not. The runtime advances them once per frame; a headless runtime advances them in
// exact steps, so every timing can be checked to the frame.
class Time {
 public:
  static constexpr double FRAME_SECONDS = 1.0 / 60.0;

  static float DeltaTime() { return static_cast<float>(state().delta); }
  static float UnscaledDeltaTime() { return static_cast<float>(state().unscaledDelta); }
  static double SinceStart() { return state().scaledTotal; }
  static double UnscaledSinceStart() { return state().unscaledTotal; }
  static long FrameCount() { return state().frameCount; }

  static float TimeScale() { return state().timeScale; }
  static void SetTimeScale(float scale) { state().timeScale = scale < 0 ? 0 : scale; }

  static int TargetFrameRate() { return state().targetFrameRate; }
  static void SetTargetFrameRate(int framesPerSecond) { state().targetFrameRate = framesPerSecond; }

  // Seconds on a clock that never jumps and ignores the time scale: wall time in a real window, the
  // stepped unscaled time in a headless run.
  static double Steady();
  static void UseWallClockForSteady(bool wallClock) { state().steadyFromWallClock = wallClock; }

  // Called by the runtime at the start of each frame.
  static void BeginFrame(double unscaledSeconds);
  static void Reset();

 private:
  struct State {
    double delta = 0;
    double unscaledDelta = 0;
    double scaledTotal = 0;
    double unscaledTotal = 0;
    long frameCount = 0;
    float timeScale = 1;
    int targetFrameRate = 60;
    bool steadyFromWallClock = false;
  };
  static State& state();
};

}  // namespace engine
