#include "tools/assetgen/art/FontLibrary.h"

#include <cairo-ft.h>

#include FT_MODULE_H

#include <cstdlib>
#include <string>

#include "tools/assetgen/AssetError.h"

namespace assetgen {

namespace {

constexpr const char* FONT_FILES[] = {
    "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSansDisplay-Bold.ttf",
    "/usr/share/fonts/truetype/noto/NotoSerif-Bold.ttf",
};

void* Allocate(FT_Memory, long size) { return std::malloc(static_cast<std::size_t>(size)); }
void Free(FT_Memory, void* block) { std::free(block); }
void* Reallocate(FT_Memory, long, long newSize, void* block) {
  return std::realloc(block, static_cast<std::size_t>(newSize));
}

// A memory record that is never freed lets the library end with its last reference, whenever that is.
FT_MemoryRec_ HEAP_MEMORY{nullptr, Allocate, Free, Reallocate};

// Cairo may keep a face in its caches after we let go of it, so the FreeType face (and its hold on
// the library) is released only when Cairo finally drops the face.
struct FaceOwner {
  FT_Library library;
  FT_Face face;
};

void ReleaseFace(void* data) {
  auto* owner = static_cast<FaceOwner*>(data);
  FT_Done_Face(owner->face);
  FT_Done_Library(owner->library);
  delete owner;
}

const cairo_user_data_key_t FACE_OWNER_KEY{};

}  // namespace

FontLibrary::FontLibrary() {
  try {
    Load();
  } catch (...) {
    Release();
    throw;
  }
}

FontLibrary::~FontLibrary() { Release(); }

void FontLibrary::Load() {
  if (FT_New_Library(&HEAP_MEMORY, &library_) != 0) throw AssetError("cannot start the FreeType library");
  FT_Add_Default_Modules(library_);
  for (int i = 0; i < FONT_COUNT; ++i) {
    FT_Face face = nullptr;
    if (FT_New_Face(library_, FONT_FILES[i], 0, &face) != 0) {
      throw AssetError(std::string("cannot load the font ") + FONT_FILES[i] +
                       " (it comes with the fonts-noto-core package)");
    }
    FT_Reference_Library(library_);
    auto* owner = new FaceOwner{library_, face};
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    if (cairo_font_face_set_user_data(cairoFace, &FACE_OWNER_KEY, owner, ReleaseFace) !=
        CAIRO_STATUS_SUCCESS) {
      cairo_font_face_destroy(cairoFace);
      ReleaseFace(owner);
      throw AssetError(std::string("cannot prepare the font ") + FONT_FILES[i]);
    }
    faces_[i] = cairoFace;
  }
}

void FontLibrary::Release() {
  for (cairo_font_face_t*& face : faces_) {
    if (face != nullptr) cairo_font_face_destroy(face);
    face = nullptr;
  }
  if (library_ != nullptr) FT_Done_Library(library_);
  library_ = nullptr;
}

}  // namespace assetgen
