/*
 * Turns a string or an icon name into a mesh in stages that each keep their result: Localize fills
 * the text, Shape composes it and makes glyphs, Refresh lays them out for given settings, and Kept
 * builds the mesh. Each stage first brings the one before it up to date, so any result can be
 * asked for at any time. New glyphs empty the three layout caches, and a new layout for the box
 * empties `meshLook_`; that chain is what makes the mesh follow a change.
 */
#include "engine/ui/text/text.h"

#include "engine/base/errors.h"
#include "engine/base/strings.h"
#include "engine/scene/transform.h"
#include "engine/step/time.h"
#include "engine/text/font.h"
#include "engine/ui/text/text_locale.h"

namespace engine {
namespace {

// How far glyphs may be shrunk and stretched while their text is being scaled.
constexpr float kLeastRasterStretch = 0.4f;
constexpr float kMostRasterStretch = 1.5f;
constexpr float kLeastDensity = 0.05f;

}  // namespace

COMPONENT(Text)

// An icon is shaped at once, so that a wrong name is reported even when nothing is drawn.
void Text::OnEnable() {
  if (!icon.empty()) Shape();
}

void Text::Localize() {
  const bool first = !localeRevision_;
  if (key == localizedKey_ && !first &&
      (key.empty() || localeRevision_ == TextLocale::revision())) {
    return;
  }
  // Text that still equals the last resolved string was not set by code. If "ok" gave "Yes" and
  // code then wrote "Sure", a new language leaves "Sure" but a new key replaces it. On the first
  // call a differing key proves nothing, so text set beforehand stays.
  const bool followsKey = text == localizedText_ || (!first && key != localizedKey_);
  localeRevision_ = TextLocale::revision();
  localizedKey_ = key;
  if (followsKey && !key.empty()) text = localizedText_ = TextLocale::Resolve(key);
}

TextStyle Text::style() const {
  if (!icon.empty()) return {.font = FontFamily::Icons, .language = TextLanguage::English};
  return {font, bold, italic, richText, TextLocale::language()};
}

TextSettings Text::GetSettings(Vec2 boxSize) const {
  const bool isIcon = !icon.empty();
  return {.style = style(),
          .boxSize = boxSize,
          .fontSize = fontSize,
          .lineSpacing = lineSpacing,
          .letterSpacing = letterSpacing,
          .alignment = isIcon ? TextAnchor::MiddleCenter : alignment,
          .horizontalOverflow = isIcon ? HorizontalWrapMode::Overflow : horizontalOverflow,
          .verticalOverflow = verticalOverflow,
          .bestFit = bestFit,
          .minFontSize = minFontSize,
          .maxFontSize = maxFontSize > 0 ? maxFontSize : fontSize};
}

void Text::Shape() {
  Localize();
  const std::string& source = icon.empty() ? text : icon;
  const TextStyle wanted = style();
  // `shapedStyle_` starts empty, so the first call goes on even for an empty text. The style
  // includes the language, so a switch of language makes new glyphs.
  if (source == source_ && shapedStyle_ == wanted) return;
  source_ = source;
  shapedStyle_ = wanted;
  displayed_ = Compose(ToUtf16(source_));
  shaped_ = ShapeText(displayed_, wanted);
  // The settings say nothing of the glyphs, so without this Refresh would go on returning lines of
  // the old text.
  for (CachedLayout* cached : {&inBox_, &unwrapped_, &wrapped_}) cached->settings.reset();
  if (!icon.empty() && !IsKnownIcon(icon)) {
    ReportError(fmt::format("The icon font has no \"{}\" (on {}).", icon, name()));
  }
}

const std::u16string& Text::displayedText() {
  Shape();
  return displayed_;
}

const ShapedText& Text::shapedText() {
  Shape();
  return shaped_;
}

std::string Text::PlainText() {
  Shape();
  std::u16string plain;
  for (size_t i = 0; i < displayed_.size() && icon.empty(); ++i) {
    if (shaped_[i].kind != ShapedCharacter::Kind::Tag) plain += displayed_[i];
  }
  return ToUtf8(plain);
}

bool Text::Refresh(CachedLayout& cached, const TextSettings& settings) {
  // Must come before the comparison, since it may empty `cached.settings`.
  Shape();
  if (cached.settings == settings) return false;
  cached = {settings, LayOutText(shaped_, settings)};
  return true;
}

Vec2 Text::Measure(CachedLayout& cached, float width, HorizontalWrapMode wrapping) {
  TextSettings settings = GetSettings({width, 0});
  // The box has no height here, so best fit is measured at its largest size instead of being
  // fitted.
  if (settings.bestFit) settings.fontSize = settings.maxFontSize;
  settings.bestFit = false;
  // Only Overflow is passed on. Wrap must not undo the Overflow that GetSettings forces for an
  // icon.
  if (wrapping == HorizontalWrapMode::Overflow) settings.horizontalOverflow = wrapping;
  Refresh(cached, settings);
  return cached.layout.size;
}

float Text::preferredWidth() {
  return std::ceil(Measure(unwrapped_, 0, HorizontalWrapMode::Overflow).x);
}

float Text::preferredHeight() {
  return std::ceil(Measure(wrapped_, transform()->rect().width, horizontalOverflow).y);
}

const TextLayout& Text::LayoutIn(Vec2 boxSize) {
  // The look holds neither text nor box size, so it is dropped here, even when layout() is the
  // caller between two draws.
  if (Refresh(inBox_, GetSettings(boxSize))) meshLook_.reset();
  return inBox_.layout;
}

const TextLayout& Text::layout() { return LayoutIn(transform()->rect().size()); }

// At rest, glyphs match the screen's pixels. While the scale changes from frame to frame they are
// stretched, and made anew only at powers of two.
float Text::RasterDensity(float pixelsPerUnit) {
  pixelsPerUnit = std::max(kLeastDensity, pixelsPerUnit);
  const bool scaling = density_ > 0 && lastDrawnFrame_ + 1 == Time::frameCount() &&
                       std::abs(pixelsPerUnit / lastPixelsPerUnit_ - 1) > 1e-4f;
  lastDrawnFrame_ = Time::frameCount();
  lastPixelsPerUnit_ = pixelsPerUnit;
  // Zero on the first draw, which differs from 1 and so sets the density below.
  const float stretch = density_ > 0 ? pixelsPerUnit / density_ : 0;
  if (!scaling) {
    if (std::abs(stretch - 1) > 1e-3f) density_ = pixelsPerUnit;
  } else if (stretch < kLeastRasterStretch || stretch > kMostRasterStretch) {
    // The next power of two keeps the stretch between a half and 1. With a density of 32, a scale
    // of 50 stretches by 1.56, so the density becomes 64 and the stretch 0.78.
    density_ = std::exp2(std::ceil(std::log2(pixelsPerUnit)));
  }
  return density_;
}

KeptMesh Text::Kept(const MeshContext& context) {
  const TextLayout& lines = LayoutIn(context.rect.size());
  const TextMesh::Look look{{context.rect.x, context.rect.max().y},
                            color,
                            RasterDensity(context.pixelsPerUnit),
                            context.reach};
  if (meshLook_ != look) {
    mesh_.Build(shaped_, lines, look);
    meshLook_ = look;
    meshVersion_ = NewMeshVersion();
  }
  return {mesh_.mesh(), meshVersion_};
}

}  // namespace engine
