#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <litehtml/litehtml.h>

#include "engine/render/RenderDevice.h"
#include "engine/web/PageFont.h"

namespace engine::web {

class PagePainter;

// What the layout engine asks of its host: fonts and text measured with our own fonts, images and
// style sheets read from the page's folder, and drawing into a PagePainter passed as the drawing handle.
// Pages are local and ours: nothing is ever fetched, and links leave the page only as anchors.
class PageContainer : public litehtml::document_container {
 public:
  // The tags our style sheets give a meaning to; anything else a page uses is noted as unknown.
  static const std::set<std::string>& KnownElements();

  // Images and imported style sheets are looked for in `folder`; nothing outside it is read.
  void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
  void SetBaseFontSize(int pixels) { baseFontPixels_ = pixels; }
  void SetClientSize(int width, int height);
  // Told the fragment of an in-page link ("rules" for href="#rules") when one is followed.
  void SetAnchorListener(std::function<void(const std::string&)> listener) {
    onAnchor_ = std::move(listener);
  }
  // Told every word as it is drawn.
  void SetTextListener(std::function<void(const std::string&)> listener) { onText_ = std::move(listener); }

  // The band a draw paints into, for the clips the layout engine sets without naming one.
  void SetPainter(PagePainter* painter) { painter_ = painter; }

  const std::set<std::string>& UnknownElements() const { return unknownElements_; }
  const std::set<std::string>& MissingImages() const { return missingImages_; }

  litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                 litehtml::font_style italic, unsigned int decoration,
                                 litehtml::font_metrics* fm) override;
  void delete_font(litehtml::uint_ptr hFont) override;
  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
  void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                 litehtml::web_color color, const litehtml::position& pos) override;
  int pt_to_px(int pt) const override;
  int get_default_font_size() const override { return baseFontPixels_; }
  const litehtml::tchar_t* get_default_font_name() const override { return "sans-serif"; }
  void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
  void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                  bool redraw_on_ready) override;
  void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                      litehtml::size& sz) override;
  void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
  void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                    const litehtml::position& draw_pos, bool root) override;
  void set_caption(const litehtml::tchar_t* /*caption*/) override {}
  void set_base_url(const litehtml::tchar_t* /*base_url*/) override {}
  void link(const std::shared_ptr<litehtml::document>& /*doc*/,
            const litehtml::element::ptr& /*el*/) override {}
  void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
  void set_cursor(const litehtml::tchar_t* /*cursor*/) override {}
  void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
  void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override;
  void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x,
                bool valid_y) override;
  void del_clip() override;
  void get_client_rect(litehtml::position& client) const override;
  std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tag_name,
                                                    const litehtml::string_map& attributes,
                                                    const std::shared_ptr<litehtml::document>& doc) override;
  void get_media_features(litehtml::media_features& media) const override;
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

 private:
  // A file named by the page, inside its folder; empty for anything that would leave it.
  std::filesystem::path Resolve(const std::string& name) const;
  const engine::Image* FindImage(const std::string& src);

  PagePainter* painter_ = nullptr;
  std::filesystem::path folder_;
  int baseFontPixels_ = 16;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  std::vector<std::unique_ptr<PageFont>> fonts_;
  std::map<std::string, std::optional<engine::Image>> images_;
  std::set<std::string> unknownElements_;
  std::set<std::string> missingImages_;
  std::function<void(const std::string&)> onAnchor_;
  std::function<void(const std::string&)> onText_;
};

}  // namespace engine::web
