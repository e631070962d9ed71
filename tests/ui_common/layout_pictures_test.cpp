// Layouts drawn on their own, as `--render-layout` draws them: in the language asked for, and laid
// out on the whole screen as the game shows them.
#include <gmock/gmock.h>

#include <sstream>

#include "app/layout_texts.h"
#include "engine/driver/layout_renderer.h"
#include "engine/render/bitmap.h"
#include "tests/support/engine_test.h"

namespace {

// Each test writes its layouts under the data folder, has them rendered to a PNG and checks the
// decoded pixels.
class LayoutPicturesTest : public EngineTest {
 protected:
  /// Writes a layout of the test's own, whose resource path is `path`.
  void Write(const std::string& path, const std::string& xml) {
    WriteFile(layouts() / (path + ".xml"), xml);
  }

  /// Draws the layout with its texts in `language`, and reads the picture back.
  Bitmap Render(const std::string& path, const std::string& language = "en") {
    const Path pictures = dataDir() / "pictures";
    // Registers the test's folder as a resource folder, so Render can find a layout by the path
    // given to Write. The folder and language are captured by value, so the action holds no
    // reference to the locals here.
    const Action<> prepare{kNoOwner, [folder = layouts(), language] {
                             Resources::AddFolder(folder);
                             InstallLayoutTexts(language);
                           }};
    std::ostringstream log;
    // Zero means success; otherwise the renderer's log goes into the failure message.
    EXPECT_EQ(LayoutRenderer(host, pictures, prepare).Render(path, log), 0) << log.str();
    const std::optional<std::string> bytes = ReadFile(pictures / (path + ".png"));
    // An EXPECT does not stop the function, and ASSERT macros need a void one, so a picture that
    // was not written ends the test by an exception.
    if (!bytes) throw std::runtime_error("no picture of " + path);
    return Bitmap::Decode(*bytes).value();
  }

  Path layouts() const { return dataDir() / "layouts"; }
};

constexpr char kRed[] = "#FF0000FF";

// The margins leave room for rounding in drawing and in the PNG; alpha is not looked at.
bool IsRed(Color color) { return color.r > 0.9f && color.g < 0.1f && color.b < 0.1f; }

// The text argument is a whole attribute, key="..." or text="...", so a keyed and a literal text
// share one layout and can be compared pixel by pixel.
std::string TextLayout(const std::string& name, const std::string& text) {
  return fmt::format(
      R"(<Panel name="{}" anchor="fill"><Text {} fontSize="96" anchor="fill"/></Panel>)", name,
      text);
}

TEST_F(LayoutPicturesTest, ATextShowsTheTableEntryOfItsKeyInTheLanguageAskedFor) {
  struct Case {
    std::string language, shown;
  };
  Write("Pictures/Keyed", TextLayout("Keyed", R"(key="TITLE_TOUCHSCREEN")"));
  Write("Pictures/Raw", TextLayout("Raw", R"(text="TITLE_TOUCHSCREEN")"));
  // Here the key's own name is drawn as the text, which is how an entry that was not looked up
  // would look.
  const Bitmap raw = Render("Pictures/Raw");
  for (const Case& c :
       {Case{"ja", "タップしてスタート"}, {"ko", "터치하여 시작"}, {"en", "Tap to start"}}) {
    SCOPED_TRACE(c.language);
    Write("Pictures/Plain", TextLayout("Plain", fmt::format(R"(text="{}")", c.shown)));
    const Bitmap keyed = Render("Pictures/Keyed", c.language);
    // Both pictures are drawn in the same language, so the only difference left is where the words
    // come from. For ko, the keyed layout must match the one with the Korean words written into
    // it.
    EXPECT_EQ(keyed.pixels, Render("Pictures/Plain", c.language).pixels);
    EXPECT_NE(keyed.pixels, raw.pixels);
  }
}

TEST_F(LayoutPicturesTest, AScenesCanvasTakesTheWholeScreen) {
  Write("Scenes/PictureCorner",
        fmt::format(R"(<Scene><Panel name="Overlay"><Canvas renderMode="ScreenSpaceOverlay"/>
                         <Panel name="Corner" anchor="top-left" size="200 200" color="{}"/>
                       </Panel></Scene>)",
                    kRed));
  const Bitmap picture = Render("Scenes/PictureCorner");
  // Pixel (20, 20) lies inside the 200 by 200 corner panel only if the canvas starts at the
  // picture's own top left; the centre must lie outside the panel.
  EXPECT_TRUE(IsRed(picture.GetPixel(20, 20)));
  EXPECT_FALSE(IsRed(picture.GetPixel(picture.width / 2, picture.height / 2)));
}

TEST_F(LayoutPicturesTest, ATemplateThatStartsHiddenIsDrawnAsShown) {
  Write("Pictures/Hidden",
        fmt::format(R"(<Panel name="Hidden" anchor="fill" active="false" color="{}"/>)", kRed));
  const Bitmap picture = Render("Pictures/Hidden");
  // The panel is inactive in its layout, so a red centre means the renderer turned it on before
  // drawing.
  EXPECT_TRUE(IsRed(picture.GetPixel(picture.width / 2, picture.height / 2)));
}

}  // namespace
