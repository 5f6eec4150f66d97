#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <litehtml/litehtml.h>
#include <glm/vec2.hpp>

#include "engine/render/RenderDevice.h"
#include "engine/web/PageContainer.h"

namespace engine::web {

// One local HTML page laid out at a width and drawn band by band. Pages come from the data folder; a
// page that cannot be read lays out empty, and a damaged one shows whatever text the parser recovers, or
// nothing when it nests tables deeper than can be laid out in time.
class WebPage {
 public:
  WebPage();
  WebPage(const WebPage&) = delete;
  WebPage& operator=(const WebPage&) = delete;
  ~WebPage();

  // A resource path with its extension ("help/en.html"). False, with a line in the log, when the file is
  // missing, leads outside the data folder or cannot be read.
  bool Load(std::string_view resourcePath);
  // HTML text whose images and style sheets live in `folder`.
  void LoadHtml(std::string html, std::filesystem::path folder);

  // Lays the page out for a viewport of this size, with this size of body text, in pixels. Nothing is
  // done again when nothing changed.
  void Layout(glm::ivec2 viewport, int baseFontPixels);
  int Width() const { return laidOutWidth_; }
  // At least zero; zero before the first layout.
  int Height() const;

  // The top of the element with this id, in page pixels; none when the page has no such element.
  std::optional<int> AnchorTop(const std::string& id) const;
  // A tap at a page point; an in-page link there reports its target to the anchor listener.
  void Tap(glm::ivec2 pagePoint);
  void SetAnchorListener(std::function<void(const std::string&)> listener);
  void SetTextListener(std::function<void(const std::string&)> listener);

  // The band of the page from `top`, `height` pixels tall and as wide as the page, in straight RGBA.
  engine::Image DrawBand(int top, int height);

  // Tags the page uses that our style sheets do not know, and pictures it names that cannot be shown.
  const std::set<std::string>& UnknownElements() const { return container_.UnknownElements(); }
  const std::set<std::string>& MissingImages() const { return container_.MissingImages(); }

 private:
  void Rebuild();

  PageContainer container_;
  std::unique_ptr<litehtml::context> context_;
  litehtml::document::ptr document_;
  std::string html_;
  std::filesystem::path folder_;
  bool dirty_ = true;
  int baseFontPixels_ = 0;
  glm::ivec2 viewport_{0};
  int laidOutWidth_ = 0;
};

}  // namespace engine::web
