// An outlined label looks as eight copies of it in the outline's colour laid under it would, the
// copies `effectDistance` away all round, and a glyph page that keeps room round its glyphs lets
// each glyph be drawn twice in place of nine times. A shadow of the outline's colour below the
// label is drawn by the quads of its own outline.
#include <fmt/format.h>

#include <numbers>

#include "engine/render/renderer.h"
#include "engine/ui/text/shadow.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/text_locale.h"
#include "tests/support/engine_test.h"
#include "tests/support/screen_passes.h"

namespace {

constexpr int kOutlineCopies = 8;
constexpr int kVerticesPerGlyph = 6;
// The copies were blended one after another at eight bits a channel, the shader blends once.
constexpr int kMostStepsApart = 3;
constexpr int kApart = 800;  // Between the two labels, in pixels.
constexpr const char* kLabelColor = "#F0C040";
constexpr const char* kOutlineColor = "#101828CC";
constexpr const char* kShadowOffset = "0 -3";
constexpr Vec2 kShadowShift{0, -3};
// The outline's copies of a shadow: the outline's colour at its alpha times the shadow's.
constexpr const char* kShadowOutlineColor = "#1018288F";

std::string Label(std::string_view words, int fontSize, bool italic, Vec2 at, const char* color,
                  std::string_view inside = "") {
  return fmt::format(
      R"(<Text pos="{} {}" size="700 240" alignment="MiddleCenter" fontSize="{}" italic="{}" color="{}" text="{}">{}</Text>)",
      at.x, at.y, fontSize, italic, color, words, inside);
}

/// `words` without their tags: the copies take the outline's colour whatever the tags say.
std::string WithoutTags(std::string words) {
  for (size_t open; (open = words.find("&lt;")) != std::string::npos;) {
    words.erase(open, words.find("&gt;", open) + 4 - open);
  }
  return words;
}

/// The largest difference of a channel, in steps of 255, between the picture round the centre of
/// the screen moved left and moved right by half of kApart.
int LargestDifference(const Bitmap& screen) {
  int largest = 0;
  for (int y = 540 - 130; y < 540 + 130; ++y) {
    for (int x = 960 - kApart / 2 - 360; x < 960 - kApart / 2 + 360; ++x) {
      const Color a = screen.GetPixel(x, y), b = screen.GetPixel(x + kApart, y);
      for (const float apart : {a.r - b.r, a.g - b.g, a.b - b.b}) {
        largest = std::max(largest, int(std::lround(std::abs(apart) * 255)));
      }
    }
  }
  return largest;
}

using OutlineDrawingTest = EngineTest;

TEST_F(OutlineDrawingTest, AnOutlinedLabelLooksAsItsEightCopiesWouldAndDrawsEachGlyphTwice) {
  const struct {
    const char* words;
    TextLanguage language;
    int fontSize;
    float distance;
    float scale;
    bool italic;
    int glyphs;                    // With ink.
    int drawnTimes;                // How many times each glyph is drawn.
    const char* shadow = nullptr;  // The colour of a shadow under the label, outlined with it.
  } cases[] = {
      {"PERFECT", TextLanguage::English, 56, 3, 1, false, 7, 2},
      {"Miss!", TextLanguage::English, 40, 4, 1, false, 5, 2},
      {"&lt;color=#80E0FF&gt;x&lt;/color&gt;128", TextLanguage::English, 64, 3, 1, false, 4, 2},
      {"パーフェクト", TextLanguage::Japanese, 56, 3, 1, false, 6, 2},
      {"最高のコンボ", TextLanguage::Japanese, 48, 2, 1.37f, false, 6, 2},
      // Slanted quads read their picture along a slant: the copies stay.
      {"GREAT", TextLanguage::English, 56, 3, 1, true, 5, kOutlineCopies + 1},
      // The shadow's glyphs go with their outline when they are of its colour, else apart.
      {"PERFECT", TextLanguage::English, 56, 3, 1, false, 7, 3, "#101828B3"},
      {"パーフェクト", TextLanguage::Japanese, 56, 3, 1, false, 6, 3, "#101828B3"},
      {"PERFECT", TextLanguage::English, 56, 3, 1, false, 7, 4, "#7A1020B3"},
  };
  for (const auto& c : cases) {
    const std::string name = fmt::format("\"{}\" at {}, outline {}, shadow {}", c.words, c.scale,
                                         c.distance, c.shadow ? c.shadow : "none");
    TextLocale::SetLanguage(c.language);
    // Drawn in the order of the effects: the outline of the shadow, the label's, the shadow.
    std::string copies;
    const auto addOutline = [&](Vec2 at, const char* color) {
      for (int i = 0; i < kOutlineCopies; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kOutlineCopies;
        const Vec2 offset = c.distance * Vec2(1, -1) * Vec2(std::cos(angle), std::sin(angle));
        copies += Label(WithoutTags(c.words), c.fontSize, c.italic, at + offset, color);
      }
    };
    if (c.shadow) addOutline(kShadowShift, kShadowOutlineColor);
    addOutline({0, 0}, kOutlineColor);
    if (c.shadow) {
      copies += Label(WithoutTags(c.words), c.fontSize, c.italic, kShadowShift, c.shadow);
    }
    const std::string shadow =
        c.shadow ? fmt::format(R"(<Shadow effectColor="{}" effectDistance="{}"/>)", c.shadow,
                               kShadowOffset)
                 : "";
    const std::string outline =
        shadow + fmt::format(R"(<Outline effectColor="{}" effectDistance="{} {}"/>)", kOutlineColor,
                             c.distance, -c.distance);
    const Ref<GameObject> shown = ShowXml(fmt::format(
        R"(<Panel name="Backdrop" size="1920 1080" color="#6A7FA0">
             <Panel name="Outlined" pos="{} 0" size="700 240" scale="{}">{}</Panel>
             <Panel name="ByHand" pos="{} 0" size="700 240" scale="{}">{}{}</Panel>
           </Panel>)",
        -kApart / 2, c.scale, Label(c.words, c.fontSize, c.italic, {0, 0}, kLabelColor, outline),
        kApart / 2, c.scale, copies, Label(c.words, c.fontSize, c.italic, {0, 0}, kLabelColor)));
    EXPECT_LE(LargestDifference(Renderer::Capture()), kMostStepsApart) << name;

    GameObject::Find("ByHand")->SetActive(false);
    const size_t backdrop = 6;
    EXPECT_EQ(SumOverScreenPasses([](const Pass& pass) { return pass.vertices.size(); }),
              backdrop + size_t(c.glyphs * kVerticesPerGlyph * c.drawnTimes))
        << name;
    Destroy(shown);
    driver.Frames();
  }
}

}  // namespace
