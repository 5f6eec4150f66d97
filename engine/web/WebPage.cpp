#include "engine/web/WebPage.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/web/PagePainter.h"
#include "engine/web/UserAgentStyleSheet.h"

namespace engine::web {

namespace {

litehtml::element::ptr FindById(const litehtml::element::ptr& element, const std::string& id) {
  if (element == nullptr) return nullptr;
  const char* own = element->get_attr("id");
  if (own != nullptr && id == own) return element;
  for (std::size_t i = 0; i < element->get_children_count(); ++i) {
    if (auto found = FindById(element->get_child(static_cast<int>(i)), id)) return found;
  }
  return nullptr;
}

// The layout engine lays a table's cells out more than once to size its columns, and a table inside a cell
// again for each of those times: the work grows exponentially with the nesting. Our pages nest none; a
// damaged page that left ten tables open took seconds to lay out.
constexpr int MOST_NESTED_TABLES = 4;

int TableNesting(const litehtml::element::ptr& element) {
  if (element == nullptr) return 0;
  int deepest = 0;
  for (std::size_t i = 0; i < element->get_children_count(); ++i)
    deepest = std::max(deepest, TableNesting(element->get_child(static_cast<int>(i))));
  const char* tag = element->get_tagName();
  return deepest + (tag != nullptr && std::string_view(tag) == "table" ? 1 : 0);
}

}  // namespace

WebPage::WebPage() : context_(std::make_unique<litehtml::context>()) {
  context_->load_master_stylesheet(UserAgentStyleSheet());
}

WebPage::~WebPage() {
  // The document hands its fonts back to the container as it goes, so it must go first.
  document_.reset();
}

bool WebPage::Load(std::string_view resourcePath) {
  const std::filesystem::path file = Resources::Find(resourcePath, {""});
  std::optional<std::string> html;
  if (!file.empty()) {
    std::ifstream in(file, std::ios::binary);
    if (in) {
      std::ostringstream text;
      text << in.rdbuf();
      html = text.str();
    }
  }
  if (!html) {
    Log::Warning("The page \"" + std::string(resourcePath) + "\" cannot be read from " +
                 Resources::DataFolder().string() + "; it shows empty");
    LoadHtml({}, {});
    return false;
  }
  LoadHtml(*std::move(html), file.parent_path());
  return true;
}

void WebPage::LoadHtml(std::string html, std::filesystem::path folder) {
  html_ = std::move(html);
  folder_ = std::move(folder);
  dirty_ = true;
}

void WebPage::Rebuild() {
  document_.reset();
  container_.SetFolder(folder_);
  container_.SetBaseFontSize(baseFontPixels_);
  container_.SetClientSize(viewport_.x, viewport_.y);
  document_ = litehtml::document::createFromUTF8(html_.c_str(), &container_, context_.get());
  if (document_ != nullptr) {
    if (const int nesting = TableNesting(document_->root()); nesting > MOST_NESTED_TABLES) {
      Log::Warning("The page nests tables " + std::to_string(nesting) + " deep, more than " +
                   std::to_string(MOST_NESTED_TABLES) + " can be laid out in time; it shows empty");
      document_.reset();
    }
  }
  laidOutWidth_ = 0;
  dirty_ = false;
}

void WebPage::Layout(glm::ivec2 viewport, int baseFontPixels) {
  viewport = glm::max(viewport, glm::ivec2(1));
  baseFontPixels = std::max(1, baseFontPixels);
  if (!dirty_ && document_ != nullptr && baseFontPixels == baseFontPixels_ && viewport == viewport_) return;
  baseFontPixels_ = baseFontPixels;
  viewport_ = viewport;
  // Text sizes are fixed when the document is made from its source, so a new base size makes it again. So
  // does a new viewport: laid out again in place, a damaged page need not come out as a fresh layout at that
  // width would, and a screen turned and turned back would not show the page it showed before.
  Rebuild();
  if (document_ == nullptr) return;
  document_->render(viewport_.x);
  laidOutWidth_ = viewport_.x;
}

int WebPage::Height() const {
  return document_ != nullptr && laidOutWidth_ > 0 ? std::max(0, document_->height()) : 0;
}

std::optional<int> WebPage::AnchorTop(const std::string& id) const {
  if (document_ == nullptr || id.empty()) return std::nullopt;
  const litehtml::element::ptr target = FindById(document_->root(), id);
  if (target == nullptr) return std::nullopt;
  return target->get_placement().y;
}

void WebPage::Tap(glm::ivec2 pagePoint) {
  if (document_ == nullptr) return;
  litehtml::position::vector redraw;
  // The layout engine follows a link on the release over the element it last saw the pointer over.
  document_->on_mouse_over(pagePoint.x, pagePoint.y, pagePoint.x, pagePoint.y, redraw);
  document_->on_lbutton_down(pagePoint.x, pagePoint.y, pagePoint.x, pagePoint.y, redraw);
  document_->on_lbutton_up(pagePoint.x, pagePoint.y, pagePoint.x, pagePoint.y, redraw);
  document_->on_mouse_leave(redraw);
}

void WebPage::SetAnchorListener(std::function<void(const std::string&)> listener) {
  container_.SetAnchorListener(std::move(listener));
}

void WebPage::SetTextListener(std::function<void(const std::string&)> listener) {
  container_.SetTextListener(std::move(listener));
}

engine::Image WebPage::DrawBand(int top, int height) {
  PagePainter painter(std::max(1, laidOutWidth_), std::max(1, height), {0, top});
  if (document_ != nullptr && laidOutWidth_ > 0) {
    container_.SetPainter(&painter);
    const litehtml::position clip(0, top, painter.Width(), painter.Height());
    document_->draw(reinterpret_cast<litehtml::uint_ptr>(&painter), 0, 0, &clip);
    container_.SetPainter(nullptr);
  }
  return painter.ToImage();
}

}  // namespace engine::web
