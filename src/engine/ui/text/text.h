#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

// A label. With `richText` it reads <b>, <i>, <size=40> and <color=#f0628f>. Measuring answers at
// once, on an inactive object too, and needs no graphics context.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  // The width without wrapping, and the height when wrapped to the present width.
  float preferredWidth();
  float preferredHeight();
  Vec2 PreferredSize() override { return {preferredWidth(), preferredHeight()}; }

  // The lines as they lie in the rectangle now. Valid until the next change.
  const TextLayout& layout();
  // For laying out other texts as this one would be: `LayOutText(units, GetSettings(size))`.
  TextSettings GetSettings(Vec2 boxSize) const;
  // What a reader sees: the text without its tags.
  std::string PlainText();

  // See TextMesh for the order of the vertices. A subclass that changes what FillMesh gives must
  // give FilledMesh through FillMesh too (Graphic::FilledMesh does).
  void FillMesh(Mesh& mesh, const MeshContext& context) override { mesh = Kept(context).mesh; }
  KeptMesh FilledMesh(Mesh&, const MeshContext& context) override { return Kept(context); }

  std::string text;
  // Fills `text` from TextLocale, and again when that changes, unless code has since set `text`.
  std::string key;
  // A name in the icon font, such as "settings". It is shown centred, in place of the text.
  std::string icon;

  FontFamily font = FontFamily::Sans;
  int fontSize = 32;
  bool bold = false;
  bool italic = false;
  bool richText = true;
  float lineSpacing = 1;
  float letterSpacing = 0;  // In ems.
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
  bool bestFit = false;  // Shrinks the text until it fits the rectangle.
  int minFontSize = 14;
  int maxFontSize = 0;  // 0 means `fontSize`.

 protected:
  void Awake() override { Localize(); }
  void OnEnable() override;
  void LateUpdate() override { Localize(); }

  // Turns `text` into what is laid out, whenever it has changed. Subclasses read their markup here.
  virtual std::u16string Compose(std::u16string source) { return source; }
  // The result of Compose and its glyphs, brought up to date.
  const std::u16string& displayedText();
  const ShapedText& shapedText();

 private:
  struct CachedLayout {
    std::optional<TextSettings> settings;
    TextLayout layout;
  };

  void Localize();
  void Shape();
  TextStyle style() const;
  // True when it had to be made anew.
  bool Refresh(CachedLayout& cached, const TextSettings& settings);
  Vec2 Measure(CachedLayout& cached, float width, HorizontalWrapMode wrapping);
  const TextLayout& LayoutIn(Vec2 boxSize);
  // The mesh as it is drawn in `context`, made anew only when its look has changed.
  KeptMesh Kept(const MeshContext& context);
  float RasterDensity(float pixelsPerUnit);

  // These two are fields so that a copy of the object still follows the language.
  std::string localizedKey_;
  std::string localizedText_;
  std::optional<int> localeRevision_;

  std::string source_;
  std::optional<TextStyle> shapedStyle_;
  std::u16string displayed_;
  ShapedText shaped_;
  CachedLayout inBox_;
  CachedLayout unwrapped_;
  CachedLayout wrapped_;

  TextMesh mesh_;
  std::optional<TextMesh::Look> meshLook_;
  uint64_t meshVersion_ = 0;
  float density_ = 0;
  float lastPixelsPerUnit_ = 0;
  int64_t lastDrawnFrame_ = 0;

  FIELDS(Text, text, key, icon, font, fontSize, bold, italic, richText, lineSpacing, letterSpacing,
         alignment, horizontalOverflow, verticalOverflow, bestFit, minFontSize, maxFontSize,
         localizedKey_, localizedText_)
};

}  // namespace engine
