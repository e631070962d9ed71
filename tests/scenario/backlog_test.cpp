// The backlog's rows: a line broken into lines of its row's width, a name plate only for a
// speaker, and a chosen answer in the colour of the kind of scenario it was chosen in.
#include "core/ui/text/emoji_text.h"
#include "scenario/menu/log_view_controller.h"
#include "tests/support/engine_test.h"

namespace {

using LogType = TAVRO::Adv::MenuManager::LogType;

constexpr std::string_view kLongLine =
    "The tram rocks you gently. The city lights outside have gone the colour of wine, and "
    "somewhere "
    "behind you a conductor hums a song that no station on this line has ever heard. You count the "
    "lamps as they pass, lose count at the bridge, and start again.";

class BacklogTest : public EngineTest {
 protected:
  Ref<Transform> Row(int index) const {
    return GameObject::Find("Backlog")
        ->transform()
        ->Find("Sheet/Lines/Viewport/Content")
        ->GetChild(index);
  }
};

TEST_F(BacklogTest, ALineIsBrokenToItsRowAndAnAnswerTakesTheColourOfItsScenario) {
  const auto view = Show<TAVRO::Adv::Menu::LogViewController>("Adv/Backlog");
  view->Add(LogType::AdvText, "", std::string(kLongLine), true);
  view->Add(LogType::AdvText, "Jorvel", "Mind the gap.", true);
  view->Add(LogType::AdvSelect, "", "Where is Vesper?", true);
  view->Add(LogType::AdvSelect, "", "Please take me back.", false);
  driver.Frames(2);

  const Ref<UI::EmojiText> line =
      Row(0)->Find("Story/Line")->gameObject()->GetComponent<UI::EmojiText>();
  const auto lines = std::ranges::count(line->text, '\n') + 1;
  // Broken at the row's width: neither one overlong line nor a line for every few letters.
  EXPECT_GE(lines, 2) << line->text;
  EXPECT_LE(lines, 4) << line->text;
  EXPECT_LE(line->preferredWidth(), line->transform()->rect().width);
  EXPECT_FALSE(line->text.ends_with('\n'));

  EXPECT_FALSE(Row(0)->Find("Story/Name")->gameObject()->activeSelf());
  EXPECT_TRUE(Row(1)->Find("Story/Name")->gameObject()->activeSelf());

  const Color story = Row(2)->Find("Choice")->gameObject()->GetComponent<Image>()->color;
  const Color chat = Row(3)->Find("Choice")->gameObject()->GetComponent<Image>()->color;
  EXPECT_NE(story, chat);
  EXPECT_EQ(Row(3)->Find("Choice/Answer")->gameObject()->GetComponent<UI::EmojiText>()->text,
            "Please take me back.");
}

}  // namespace
