// The re-run app's screens at each window shape and in each language: the lesson, the list with
// its year filter, the panels of a running, an ended, a box-gacha and a never re-run event, their
// rule pages and box prizes, and the start dialog free and paid.
#include <gmock/gmock.h>

#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/raycast.h"
#include "events/entry.h"
#include "events/hub/event_top_modal_ui.h"
#include "tests/support/shape_look.h"
#include "tests/wanderling/wanderling_test.h"

namespace WanderlingTest {
namespace {

using TAVRO::SceneQuest::UI::Event::EventTopModalSetting;

/// A detail panel's width to its height.
constexpr float kPanelShape = 1620.0f / 480;

class WanderlingScreenTest : public ShapedTest<WanderlingTest> {
 protected:
  WanderlingScreenTest() : ShapedTest("wanderling_shape") {}

  /// Turns the pages by one arrow until the event shows, as the row may hide its tab.
  void TurnTo(int eventId, const char* arrow) {
    while (Screen()->selectEventId() != eventId) {
      driver.Tap(arrow);
      driver.Frames(2);
    }
    WaitForDetail(eventId);
  }
  /// Every caption of the list screen and its panels keeps to one line.
  static void ExpectOneLineCaptions() {
    for (const Ref<Text>& label : GameObject::Find("Screen")->GetComponentsInChildren<Text>()) {
      if (label->gameObject()->activeInHierarchy() && !label->text.empty())
        EXPECT_LE(label->layout().lines.size(), 1u) << label->name() << ": " << label->text;
    }
  }
  /// The texts of the panel that is not shown which are in sight: those of a page that slid out.
  static std::vector<std::string> OtherPageShown() {
    std::vector<std::string> shown;
    for (const engine::VisibleGraphic& seen : engine::VisibleGraphics()) {
      const auto page = seen.graphic->GetComponentInParent<WanderlingTabWidUI>();
      const Ref<Text> text = seen.graphic.As<Text>();
      if (page && page != Panel() && text && !text->PlainText().empty())
        shown.push_back(text->PlainText());
    }
    return shown;
  }
  /// Whether the shown panel's start button shows the mark of a ticket cost.
  static bool TicketMarkShown() {
    for (const engine::VisibleGraphic& seen : engine::VisibleGraphics()) {
      if (seen.graphic->gameObject()->name == "TicketIcon" &&
          seen.graphic->GetComponentInParent<WanderlingTabWidUI>() == Panel())
        return true;
    }
    return false;
  }
  /// The panel of the event shown, checked as a whole: alone in sight and of the shape it has in
  /// a 16:9 window, so that a tall window does not open a gap in its middle.
  void LookAtPanel(const std::string& what) {
    Look(what);
    ExpectOneLineCaptions();
    EXPECT_THAT(OtherPageShown(), testing::IsEmpty()) << what;
    const Vec2 size = Panel()->transform()->rect().size();
    EXPECT_NEAR(size.x / size.y, kPanelShape, kPanelShape / 20) << what;
  }
  /// Taps the shown panel's start button, in whichever layout it has.
  void OpenTheStart() {
    const std::string running = PanelPath() + "/Buttons/Layout1/Open";
    driver.Tap(driver.IsVisible(running) ? running : PanelPath() + "/Buttons/Layout2/Open");
    driver.WaitFor("ConfirmModal/Card/Close");
    driver.Seconds(0.6f);
  }
  /// The running re-run's top, over the app: its banner and its logo, which names the event.
  void LookAtTheEventTop() {
    driver.Tap(PanelPath() + "/Buttons/Layout1/Go");
    driver.WaitUntil([] { return EventTopModalSetting::IsActiveEventTopModal(); }, "the top");
    // Its rule pages open by themselves on the first visit.
    driver.WaitFor("EventRuleModal/Card/Close");
    driver.Seconds(0.5f);
    driver.Tap("EventRuleModal/Card/Close");
    driver.WaitUntilGone("EventRuleModal/Card");
    driver.WaitUntil([] { return Banner("Main") && Banner("Logo"); }, "the banner and the logo");
    Look("event_top", 1);
    driver.Back();
    driver.WaitUntil([] { return !EventTopModalSetting::IsOpenEventTopModal(); }, "the close");
    driver.Seconds(0.5f);
  }
  static Ref<Texture> Banner(std::string_view name) {
    const auto hub = EventTopModalSetting::CurrentModalInstance();
    const auto image = hub ? hub->transform()->Find(Format("Body/Banner/{0}", name)) : nullptr;
    return image ? image->GetComponent<RawImage>()->texture : nullptr;
  }
  void CloseTheStart() {
    driver.Tap("ConfirmModal/Card/Close");
    driver.WaitUntilGone("ConfirmModal/Card");
    driver.Seconds(0.3f);
  }
};

TEST_P(WanderlingScreenTest, TheLessonTheListAndTheFilterReadWell) {
  OpenApp(/*skipLesson=*/false);
  driver.WaitFor("Modal_Tutorial");
  Look("lesson", 0.5f);
  driver.Tap("Modal_Tutorial/Card/Right");
  Look("lesson_last", 0.5f);
  driver.Tap("Modal_Tutorial/Card/Close");
  driver.WaitUntilGone("Modal_Tutorial");
  WaitForDetail(kRoseTea);
  LookAtPanel("list");
  driver.Tap("FilterButton");
  driver.WaitFor(YearButton(BazaarYear()));
  Look("filter", 0.5f);
  driver.Tap(YearButton(BazaarYear()));
  driver.WaitUntilGone("Filter/Card");
  WaitForList();
  LookAtPanel("list_year");
}

TEST_P(WanderlingScreenTest, ThePanelsTheirRulesAndPrizesAndTheStartDialogReadWell) {
  OpenApp();
  WaitForDetail(kRoseTea);
  OpenTheStart();
  Look("start_free");
  CloseTheStart();
  driver.Tap(PanelPath() + "/Buttons/Rule");
  driver.WaitFor("EventRuleModal/Card");
  Look("rules", 0.5f);
  driver.Tap("EventRuleModal/Card/Close");
  driver.WaitUntilGone("EventRuleModal/Card");

  // A running re-run, then from the row's end the box-gacha event and one never run again.
  TurnTo(kMasquerade, "Screen/Right");
  LookAtPanel("running");
  LookAtTheEventTop();
  TurnTo(kLibrary, "Screen/Left");
  LookAtPanel("ended");
  EXPECT_FALSE(TicketMarkShown()) << "the library asks paid currency only";
  TurnTo(kBazaar, "Screen/Left");
  LookAtPanel("box_gacha");
  driver.Tap(PanelPath() + "/Buttons/BoxGachaButton");
  driver.WaitFor("RewardConfirmModal/Card/Close");
  Look("box_prizes", 1);
  driver.Tap("RewardConfirmModal/Card/Close");
  driver.WaitUntilGone("RewardConfirmModal/Card");
  TurnTo(kPicnic, "Screen/Left");
  LookAtPanel("never_rerun");
  EXPECT_TRUE(TicketMarkShown()) << "the picnic asks a ticket";
  OpenTheStart();
  Look("start_paid");
}

INSTANTIATE_TEST_SUITE_P(Shapes, WanderlingScreenTest, ::testing::ValuesIn(kScreenShapes),
                         ShapeName);
INSTANTIATE_TEST_SUITE_P(EnglishShapes, WanderlingScreenTest,
                         ::testing::ValuesIn(kEnglishAtTheOtherShapes), ShapeName);

}  // namespace
}  // namespace WanderlingTest
