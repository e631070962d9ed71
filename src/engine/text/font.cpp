/*
 * Shapes text with HarfBuzz and draws single glyphs with FreeType. Get keeps one Font for each
 * family, weight and language; Shape turns a run of text into glyph ids with lengths in ems, and
 * Rasterize turns such an id into a coverage bitmap. The ids agree because both libraries read the
 * same file and face index. Calls on one Font share its shaping buffer and its FreeType size, so
 * they must not overlap.
 */
#include "engine/text/font.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <tuple>

#include "engine/base/global.h"

namespace engine {
namespace {

// Tighter than the fonts' own line box, and centred on both capitals and ideographs.
constexpr float kTextAscent = 1.04f;
constexpr float kTextDescent = 0.28f;

// Prose keeps one glyph per character, so that effects can address letters by index.
constexpr std::array kNoLigatures = {
    hb_feature_t{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

struct FontFile {
  std::string path;
  int faceIndex;
  std::string_view package;
};

// The collection holds regional variants of one design as numbered faces. Languages without a case
// of their own, such as Japanese, get face 0.
int RegionalFaceIndex(TextLanguage language) {
  switch (language) {
    case TextLanguage::Korean:
      return 1;
    case TextLanguage::ChineseTraditional:
      return 3;
    default:
      return 0;
  }
}

FontFile FindFontFile(FontFamily family, bool bold, TextLanguage language) {
  if (family == FontFamily::Icons) {
    return {"/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf", 0,
            "fonts-material-design-icons-iconfont"};
  }
  return {fmt::format("/usr/share/fonts/opentype/noto/Noto{}CJK-{}.ttc",
                      family == FontFamily::Serif ? "Serif" : "Sans", bold ? "Bold" : "Regular"),
          RegionalFaceIndex(language), "fonts-noto-cjk"};
}

struct OpenFonts {
  std::map<std::tuple<FontFamily, bool, TextLanguage>, Font> fonts;
};

}  // namespace

struct Font::Handles {
  // Also runs when the Font constructor throws, so a handle may still be null. The blob goes last:
  // FreeType reads its bytes in place, and closing the library closes the face with it.
  ~Handles() {
    hb_buffer_destroy(buffer);
    hb_font_destroy(shaper);
    if (library) FT_Done_FreeType(library);
    hb_blob_destroy(file);
  }

  /// The font file, mapped once for both the rasteriser and the shaper: mapped twice, each kept
  /// the pages it read resident on its own.
  hb_blob_t* file = nullptr;

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  hb_font_t* shaper = nullptr;
  hb_buffer_t* buffer = hb_buffer_create();
  hb_language_t language = nullptr;
  FT_F26Dot6 currentSize = 0;
};

Font& Font::Get(FontFamily family, bool bold, TextLanguage language) {
  auto& fonts = Global<OpenFonts>().fonts;
  // The Font is built only for a new key, and nothing is kept if its constructor throws, so a
  // later call tries again. A map never moves its entries, so the reference stays good as others
  // are added.
  return fonts.try_emplace({family, bold, language}, family, bold, language).first->second;
}

Font::Font(FontFamily family, bool bold, TextLanguage language)
    : family_(family), handles_(std::make_unique<Handles>()) {
  const FontFile file = FindFontFile(family, bold, language);
  handles_->file = hb_blob_create_from_file(file.path.c_str());
  unsigned length = 0;
  const char* bytes = hb_blob_get_data(handles_->file, &length);
  if (FT_Init_FreeType(&handles_->library) ||
      FT_New_Memory_Face(handles_->library, reinterpret_cast<const FT_Byte*>(bytes), length,
                         file.faceIndex, &handles_->face)) {
    throw std::runtime_error(
        fmt::format("Cannot open the font {}: install the package {}.", file.path, file.package));
  }
  hb_face_t* face = hb_face_create(handles_->file, file.faceIndex);
  handles_->shaper = hb_font_create(face);
  hb_face_destroy(face);

  // Indexed by the value of TextLanguage, so the order must follow that enum.
  constexpr std::array kLanguageTags = {"ja", "en", "zh-Hant", "ko"};
  handles_->language = hb_language_from_string(kLanguageTags.at(static_cast<int>(language)), -1);
}

Font::~Font() = default;

float Font::ascent() const { return family_ == FontFamily::Icons ? 1 : kTextAscent; }
float Font::descent() const { return family_ == FontFamily::Icons ? 0 : kTextDescent; }

std::vector<ShapedGlyph> Font::Shape(std::u16string_view text) const {
  hb_buffer_t* buffer = handles_->buffer;
  hb_buffer_clear_contents(buffer);
  const int length = static_cast<int>(text.size());
  hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.data()), length, 0, length);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer, handles_->language);
  // Fills in only what is still unset, here the script, and needs the text to be in the buffer
  // already.
  hb_buffer_guess_segment_properties(buffer);
  // Icons keep their ligatures, since a ligature is what turns a name into its picture.
  hb_shape(handles_->shaper, buffer, kNoLigatures.data(),
           family_ == FontFamily::Icons ? 0 : kNoLigatures.size());

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  const float em = handles_->face->units_per_EM;
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, codepoint holds a glyph index, not a character. An advance of 500 in a face
    // of 1000 units per em gives 0.5.
    glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster),
                      static_cast<float>(positions[i].x_advance) / em,
                      Vec2(positions[i].x_offset, positions[i].y_offset) / em});
  }
  return glyphs;
}

GlyphBitmap Font::Rasterize(uint32_t glyph, float pixelsPerEm) {
  const FT_Face face = handles_->face;
  // FreeType counts in 64ths: 12.25 pixels give 784.
  const FT_F26Dot6 size = std::lround(pixelsPerEm * 64);
  if (size != handles_->currentSize) {
    if (FT_Set_Char_Size(face, 0, size, 0, 0)) return {};
    handles_->currentSize = size;
  }
  if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
    return {};

  const FT_Bitmap& source = face->glyph->bitmap;
  GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows),
                     face->glyph->bitmap_left, face->glyph->bitmap_top};
  bitmap.coverage.reserve(size_t{source.width} * source.rows);
  for (int row = 0; row < bitmap.height; ++row) {
    // Rows lie pitch bytes apart, which can be more than the width, so each is copied without its
    // padding.
    const uint8_t* start = source.buffer + ptrdiff_t{row} * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
  }
  return bitmap;
}

bool IsKnownIcon(std::string_view name) {
  const auto glyphs = Font::Get(FontFamily::Icons, false, TextLanguage::English)
                          .Shape(std::u16string(name.begin(), name.end()));
  // A known name collapses into one glyph. A single letter would give one without any ligature,
  // hence the length test, and id 0 is the font's missing glyph.
  return name.size() > 1 && glyphs.size() == 1 && glyphs.front().id != 0;
}

}  // namespace engine
