#include <benchmark/benchmark.h>

#include <string>

#include "engine/web/WebPage.h"

// What opening the rules page costs on a phone-sized screen: reading and laying out the page once, and
// drawing one band as it scrolls into view. The pages come from the build's data folder.
namespace {

constexpr glm::ivec2 PHONE_PAGE{1080, 2070};
constexpr int BODY_PIXELS = 40;

void BM_RulesPageLayout(benchmark::State& state) {
  for (auto _ : state) {
    engine::web::WebPage page;
    page.Load("rules/de.html");
    page.Layout(PHONE_PAGE, BODY_PIXELS);
    benchmark::DoNotOptimize(page.Height());
  }
}
BENCHMARK(BM_RulesPageLayout)->Unit(benchmark::kMillisecond);

void BM_RulesPageBand(benchmark::State& state) {
  engine::web::WebPage page;
  page.Load("rules/de.html");
  page.Layout(PHONE_PAGE, BODY_PIXELS);
  int top = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(page.DrawBand(top, 512));
    top = (top + 512) % page.Height();
  }
}
BENCHMARK(BM_RulesPageBand)->Unit(benchmark::kMillisecond);

}  // namespace
