// The bodies of the dialogs that say why a part is shut, each on a stage of its own.
#include <fmt/format.h>

#include "engine/ui/graphics/canvas.h"
#include "quest/ui/part_unlock_modal_ui.h"
#include "tests/support/engine_test.h"

namespace {

using TAVRO::SceneQuest::UI::PartUnlockModalUI;

class PartUnlockTest : public EngineTest {};

TEST_F(PartUnlockTest, EachBodyDrawsWithTheStagesCamera) {
  Stage();
  // Both bodies take the same canvas attribute, so one layout serves for the two, with the tag's
  // name filled in by fmt.
  for (const char* body : {"NextOpenRequireModalUI", "NextOpenTipsModalUI"}) {
    SCOPED_TRACE(body);
    const Ref<GameObject> dialog = ShowXml(fmt::format(R"(
      <Panel name="Body" anchor="fill">
        <Canvas id="canvas" sortingOrder="3"/>
        <{} canvas="#canvas"/>
        <Panel id="rootObj" name="Tips"/>
        <Panel id="tipsUI" name="Tip">
          <SceneBattle.UI.BattleGameoverTipsUI tipsText="#tipText" BtnText="#tipLabel" btn="#tipGo"/>
          <Text id="tipText"/>
          <Panel id="tipGo"><Button/><Text id="tipLabel"/></Panel>
        </Panel>
      </Panel>)",
                                                       body));
    // The layout gives the canvas no camera, so one found here was set by the body's own
    // component.
    EXPECT_TRUE(dialog->GetComponent<Canvas>()->worldCamera);
    // Each dialog is removed before the next body is shown, so the two do not share the stage.
    Destroy(dialog);
  }
}

TEST_F(PartUnlockTest, TheBodyDrawsWithTheStagesCameraAndHidesItsHomeButton) {
  Stage();
  const Ref<GameObject> dialog = ShowXml(R"(
    <Panel name="Unlock" anchor="fill">
      <Canvas id="canvas" sortingOrder="3"/>
      <PartUnlockModalUI canvas="#canvas" buttonhome="#home" textSentence="#sentence"/>
      <Panel id="home" name="Home" size="80 80"/>
      <Text id="sentence" name="Sentence" size="600 80"/>
    </Panel>)");
  EXPECT_TRUE(dialog->GetComponent<Canvas>()->worldCamera);
  // The last argument is an empty list of needed items, which counts as having enough. The
  // callback does nothing, as no button is tapped here.
  dialog->GetComponent<PartUnlockModalUI>()->Initialize({kNoOwner, [] {}}, "Two keys open it.", {});
  // The Home panel is active in the layout, so Initialize must have hidden it for Find to miss it.
  EXPECT_FALSE(GameObject::Find("Home"));
  EXPECT_TRUE(dialog->GetComponent<PartUnlockModalUI>()->IsEnoughItems()) << "nothing is needed";
}

}  // namespace
