/*
 * Checks the widgets built around text: labels with inline pictures, shaking words and links, a
 * marquee, a text button, and labels that show a player's words as typed. Most tests build a label
 * from XML, set its text and let a frame pass, then read the vertices or the Image objects under
 * the label. Positions are worked out from the letter size, where a full-width letter at the
 * default size is 32 wide, so a change of that size breaks the numbers in several tests.
 */
#include <gmock/gmock.h>

#include "core/ui/text/emoji_text.h"
#include "core/ui/text/rich_text.h"
#include "core/ui/text/scroll_text.h"
#include "core/ui/text/text_button.h"
#include "core/ui/ui_base.h"
#include "engine/render/renderer.h"
#include "engine/step/frame_demand.h"
#include "engine/ui/graphics/screen_space.h"
#include "engine/ui/text/text_locale.h"
#include "tests/support/engine_test.h"

namespace {

using TextWidgetsTest = EngineTest;

// Goes through BuildMesh, so the result includes the shift that a ScrollText on the same object
// gives the letters. Each drawn character has six vertices in a row, which lets tests find a
// letter by dividing the index by 6.
std::vector<Vertex> VerticesOf(const Ref<Graphic>& graphic) {
  Mesh mesh;
  graphic->BuildMesh(mesh, {graphic->transform()->rect()});
  return mesh.vertices;
}

TEST_F(TextWidgetsTest, EmojiMarkupBecomesPlaceholdersAndRanges) {
  std::vector<UI::ImageData> images;
  std::vector<UI::ShakeData> shakes;
  // The result is indexed A 0, picture 1, H 2, i 3, ! 4, picture 5. Of two ids in one tag the last
  // wins. The img tag that is cut short still gets its placeholder, but the shake that is never
  // closed gives no range.
  EXPECT_EQ(UI::EmojiText::ParseText(u"A<img id=x id=heart><shake>Hi</shake><shake>!<img id=a b",
                                     images, shakes),
            u"A\u2001Hi!\u2001");
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0].generalImageId, "heart");
  EXPECT_EQ(images[1].textIndex, 5);
  ASSERT_EQ(shakes.size(), 1u);
  // The end is exclusive: 2 to 4 covers H and i.
  EXPECT_EQ(std::pair(shakes[0].startTextIndex, shakes[0].endTextIndex), std::pair(2, 4));
}

TEST_F(TextWidgetsTest, PicturesFollowTheirPlaceholders) {
  const auto text = ShowXml(R"(<EmojiText size="400 50" pivot="0 1" verticalOverflow="Truncate"/>)")
                        ->GetComponent<UI::EmojiText>();
  text->text = "<b>あ</b><color=#00000000><img id=heart></color>\n<img id=star>";
  driver.Frames();
  const Ref<Image> heart = text->ImageDatas()[0].image;
  EXPECT_TRUE(heart->sprite);
  // The pivot is at the left edge, so x counts from there: 32 for the letter before it, plus half
  // of the picture's own 32.
  EXPECT_EQ(heart->transform()->localPosition().x, 48);
  // The picture takes the alpha of the colour tag around it. A message box hides its untyped rest
  // with this same transparent tag, so pictures there must vanish with the letters.
  EXPECT_EQ(heart->color.a, 0);
  EXPECT_FALSE(text->ImageDatas()[1].image->gameObject()->activeSelf()) << "its line is cut off";

  text->text = "none";
  driver.Frames();
  // The picture's object is switched off rather than destroyed, so the reference taken earlier can
  // still be read.
  EXPECT_FALSE(heart->gameObject()->activeSelf());

  // Pictures a caller hands in stand for the text's own until the text changes.
  text->text = "A<img id=heart>";
  driver.Frames();
  // This is a copy, so the changes below reach the label only through BuildImage.
  std::vector<UI::ImageData> given = text->ImageDatas();
  given[0].generalImageId = "star";
  given.push_back({.generalImageId = "heart", .isValid = true, .textIndex = 40});
  text->BuildImage(given);
  driver.Frames();
  ASSERT_EQ(text->ImageDatas().size(), 2u);
  EXPECT_EQ(text->ImageDatas()[0].generalImageId, "star");
  EXPECT_TRUE(text->ImageDatas()[0].image);
  EXPECT_FALSE(text->ImageDatas()[1].image) << "past the end of the text: no picture";
}

TEST_F(TextWidgetsTest, APictureTakesTheTextsFontSizeAndShowsEvenWithoutItsSprite) {
  const auto text =
      ShowXml(R"(<EmojiText size="600 50" fontSize="40"/>)")->GetComponent<UI::EmojiText>();
  text->text = "<size=20>a<img id=heart></size><img id=no_such_picture>";
  driver.Frames();
  ASSERT_EQ(text->ImageDatas().size(), 2u);
  EXPECT_EQ(text->ImageDatas()[0].image->transform()->sizeDelta, Vec2(40)) << "not the tag's size";
  const Ref<Image> unknown = text->ImageDatas()[1].image;
  EXPECT_FALSE(unknown->sprite);
  EXPECT_TRUE(unknown->enabled());
  EXPECT_TRUE(unknown->gameObject()->activeSelf());
}

// A picture stands in the line as the ideographs beside it do: centred on their height, not
// hanging below the baseline.
TEST_F(TextWidgetsTest, InlinePicturesSitOnTheLine) {
  // Must equal the fontSize of the Japanese label in the XML below, since the tolerance at the end
  // is a tenth of it, 5.6 units.
  constexpr float kFontSize = 56;
  ShowXml(R"(<Panel anchor="fill" color="@paper">
      <EmojiText name="Latin" anchor="top" pos="0 -80" size="1400 120" fontSize="56" color="@ink"
                 text="Tonight <img id=heart> by the lamp <img id=sparkle> gxy"/>
      <EmojiText name="Japanese" anchor="top" pos="0 -240" size="1400 120" fontSize="56"
                 color="@ink" text="今夜<img id=note>ランプの下で<img id=smile>です"/>
      <EmojiText name="Small" anchor="top" pos="0 -400" size="1400 80" fontSize="28" color="@ink"
                 text="A small line <img id=hand> with a picture <img id=sweat> in it"/>
    </Panel>)");
  driver.Frames(2);
  Shot("inline_pictures");
  const auto text = Find<UI::EmojiText>("Japanese");
  const std::vector<Vertex> vertices = VerticesOf(text);
  // The ink of the ideograph before the first picture: its second character's six vertices.
  float low = 1e9f, high = -1e9f;
  for (const Vertex& vertex : std::span(vertices).subspan(6, 6)) {
    low = std::min(low, vertex.position.y);
    high = std::max(high, vertex.position.y);
  }
  const float picture = text->ImageDatas()[0].image->transform()->localPosition().y;
  EXPECT_NEAR(picture, (low + high) / 2, kFontSize * 0.1f);
}

TEST_F(TextWidgetsTest, OnlyTheShakeRangeTrembles) {
  const auto text = ShowXml(R"(<EmojiText size="400 50"/>)")->GetComponent<Text>();
  text->text = "<b>a</b> <shake>b </shake>c";
  // Both meshes come from the shaking label, one frame apart, so what is compared is movement
  // between two moments. Spaces have no vertices, which makes b the second drawn character and the
  // only one expected to move.
  const std::vector<Vertex> still = VerticesOf(text);
  driver.Frames();
  const std::vector<Vertex> shaken = VerticesOf(text);
  for (size_t i = 0; i < still.size(); ++i) {
    EXPECT_EQ(still[i].position != shaken[i].position, i / 6 == 1) << i;
  }
  // Drawn, they keep the frames coming, so that a host never rests on them.
  const auto busyAfterAFrame = [&] {
    // The label has to be drawn before the frame passes, because it is the drawing of shaking
    // words that asks for more frames.
    Renderer::DrawFrame();
    driver.Frames(1);
    return FrameDemand::IsBusy();
  };
  EXPECT_TRUE(busyAfterAFrame());
  EXPECT_TRUE(busyAfterAFrame());
  text->text = "b c";
  // The change of text may itself still call for a frame, so this first answer is ignored and only
  // the next one counts.
  busyAfterAFrame();
  EXPECT_FALSE(busyAfterAFrame()) << "still words";
}

TEST_F(TextWidgetsTest, WrappedLinkTakesClicksOnBothLinesOnly) {
  // Letters that make no phrases wrap where they fill the line only in a language but Japanese.
  TextLocale::SetLanguage(TextLanguage::ChineseTraditional);
  // A width of 160 holds five letters of 32, so the first link covers the last two cells of line
  // one and the first cell of line two.
  const auto text = ShowXml(R"(<RichText size="160 200"/>)")->GetComponent<RichText>();
  text->text = "あいう<a href=one>えおか</a><quad name=e#star size=32 width=1/><a href=two>き</a>";
  std::string clicked;
  text->onHrefClick.AddListener(
      {kNoOwner, [&](const std::string& name) { clicked += name + " "; }});
  const Rect box = ScreenRect(*text->transform());
  // Cells are column and row. The taps land on あ, お, か, the picture and き, of which only お, か and
  // き belong to a link, hence one, one, two.
  for (const Vec2 cell : {Vec2(0, 0), Vec2(4, 0), Vec2(0, 1), Vec2(1, 1), Vec2(2, 1)}) {
    // Starts at the top left corner of the box and adds half a cell to hit its middle. Screen y
    // grows upwards, so rows of 42 are subtracted.
    driver.TapAt(Vec2(box.x, box.max().y) + (cell + 0.5f) * Vec2(32, -42));
  }
  EXPECT_EQ(clicked, "one one two ");
  EXPECT_TRUE(text->GetComponentInChildren<Image>()->sprite);
  EXPECT_EQ(text->RealLength(), 7 + 2 * 16 + 4);
}

TEST_F(TextWidgetsTest, QuadPicturesUseTheImagesAlreadyUnderTheText) {
  const auto text =
      ShowXml(R"(<RichText size="400 60"><Image name="Placed" active="false"/></RichText>)")
          ->GetComponent<RichText>();
  // The argument makes the search include inactive objects. The placed image starts switched off
  // and would not be found without it.
  const auto placed = text->GetComponentInChildren<Image>(true);
  text->text = "a<quad name=e#star size=40 width=1/>";
  driver.Frames();
  EXPECT_TRUE(placed->gameObject()->activeSelf());
  EXPECT_TRUE(placed->sprite);
  EXPECT_EQ(placed->transform()->sizeDelta, Vec2(40));
  EXPECT_EQ(text->transform()->childCount(), 1) << "no picture of its own";
}

TEST_F(TextWidgetsTest, MarqueeScrollsOnlyWhatIsTooWide) {
  const auto text = ShowXml(R"(<Text size="200 50"><ScrollText/></Text>)")->GetComponent<Text>();
  // Measures from offset 0 each time, so the result does not depend on the offset left by an
  // earlier call.
  const auto movementAt = [&](float offset) {
    text->GetComponent<ScrollText>()->SetOffset(0);
    const float start = VerticesOf(text)[0].position.x;
    text->GetComponent<ScrollText>()->SetOffset(offset);
    return VerticesOf(text)[0].position.x - start;
  };
  text->text = "あい";
  // Two letters take 64 of the 200 units, so the offset has no effect. Ten letters take 320 and do
  // scroll.
  EXPECT_EQ(movementAt(10), 0);
  text->text = "あいうえおかきくけこ";
  EXPECT_EQ(movementAt(10), -10);
  // By an offset of 50 the first letter, 32 wide, has passed the left edge completely and is
  // placed behind the others, so its movement turns positive.
  EXPECT_GT(movementAt(50), 200) << "a letter that has left comes round again";
}

TEST_F(TextWidgetsTest, DisabledButtonTakesNoTouchesUntilEnabledAgain) {
  const auto button = Show<UI::TextButton>("Widgets/PrimaryButton");
  int clicks = 0;
  button->seId = TAVRO::Util::Sound::SeId::Invalid;
  button->Init("Go", {kNoOwner, [&] { ++clicks; }});
  // An empty text leaves the label as it was: the search for Go just below still finds it.
  button->SetText("");
  const Vec2 position = driver.Locate(ByText("Go"));

  button->SetButtonInteractable(false);
  driver.TapAt(position);
  EXPECT_TRUE(button->GoDisableBase()->activeSelf());
  button->SetButtonInteractable(true);
  // Both taps use the position found while the button was enabled, and the total of one click
  // shows that the first was ignored.
  driver.TapAt(position);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->GetComponentInChildren<Text>()->raycastTarget);
}

// A player's text is drawn letter for letter in every kind of label, however much markup it
// holds, and stands as high as a line of plain letters; told so, the label reads markup again.
TEST_F(TextWidgetsTest, APlayersTextIsDrawnAsTypedInEveryKindOfLabel) {
  // Holds markup that each kind of label would otherwise act on: sizes and colours, the pictures
  // and shaking of EmojiText, and the links of RichText.
  const std::string typed =
      "<size=300>Big</size><color=#ff0000>Red</color><img id=heart><shake>!</shake>"
      "<a href=x>y</a>";
  for (const char* kind : {"Text", "EmojiText", "RichText"}) {
    SCOPED_TRACE(kind);
    const auto label =
        ShowXml(fmt::format(R"(<{} size="4000 60" horizontalOverflow="Overflow"/>)", kind))
            ->GetComponent<Text>();
    UIBase::SetPlainText(label, "Big");
    // The height of a plain word is the measure. If the size=300 tag were read, the typed text
    // would stand far higher, and with overflow on no wrapped line can add to the height.
    const float lineHeight = label->preferredHeight();
    UIBase::SetPlainText(label, typed);
    EXPECT_EQ(label->PlainText(), typed);
    EXPECT_EQ(label->preferredHeight(), lineHeight);
    driver.Frames();
    EXPECT_FALSE(label->GetComponentInChildren<Image>()) << "no picture from a typed tag";
    // The last argument turns markup reading back on for the same label, so PlainText returns the
    // word without its tags.
    UIBase::SetPlainText(label, "<b>Game</b>", false);
    EXPECT_EQ(label->PlainText(), "Game");
  }
}

}  // namespace
