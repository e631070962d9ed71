/*
 * Checks the phone frame drawn around the home: how its render type sets layer and camera, how its
 * canvas type sets the sorting, and how a second frame takes over from the first. A render type
 * reaches the whole tree of objects, so the tests look at a nested indicator as well as at the
 * canvas.
 */
#include <gmock/gmock.h>

#include "core/behaviour/layer.h"
#include "phone_frame/phone_ui_manager.h"
#include "tests/support/engine_test.h"

namespace {

using OrbisUtil::Layer;
using TAVRO::SceneHome::UI::PhoneUIManager;
using RenderType = PhoneUIManager::RenderType;
using CanvasType = PhoneUIManager::CanvasType;
using PowerWavesState = TAVRO::SceneHome::UI::PhoneWavesUI::PowerWavesState;

class PhoneFrameTest : public EngineTest {
 protected:
  Ref<PhoneUIManager> ShowFrame() { return Show<PhoneUIManager>("PhoneFrame/PhoneFrame"); }
  static Ref<GameObject> Battery(const Ref<PhoneUIManager>& frame) {
    return frame->transform()->Find("Indicators/Powers")->gameObject();
  }
};

// Invalid is stored as the current type but leaves the layers as they were, so the battery stays
// on UI.
TEST_F(PhoneFrameTest, TheRenderTypeMovesTheWholeFrameAndInvalidOnlyRemembers) {
  const Ref<PhoneUIManager> frame = ShowFrame();
  ASSERT_EQ(PhoneUIManager::Instance(), frame);
  EXPECT_EQ(frame->CurrentRenderType(), RenderType::TypeModal);
  EXPECT_EQ(frame->CurrentCanvasType(), CanvasType::HideNoticeAndModal);
  EXPECT_EQ(frame->Canvas()->sortingOrder, 3);

  frame->SetCurrentRenderType(RenderType::TypeUI);
  EXPECT_EQ(Battery(frame)->layer, ToInt(Layer::UI)) << "descendants move too";
  frame->SetCurrentRenderType(RenderType::Invalid);
  EXPECT_EQ(frame->CurrentRenderType(), RenderType::Invalid);
  EXPECT_EQ(Battery(frame)->layer, ToInt(Layer::UI));
  frame->SetCurrentCanvasType(CanvasType::FrontLockScreen);
  EXPECT_EQ(frame->Canvas()->sortingLayerName, "Modal_Home");
  EXPECT_EQ(frame->Canvas()->sortingOrder, 5);
}

// Over the home the frame is drawn with the screen, under the apps; before a dialog layer, over
// the lock screen.
TEST_F(PhoneFrameTest, TheRenderTypePicksTheCameraOfItsLayer) {
  const auto cameraFor = [](const char* name, Layer layer, float depth) {
    const Ref<Camera> camera = GameObject::Create(name)->AddComponent<Camera>();
    // A single bit in the mask makes the camera draw just one layer, so the camera the canvas
    // picks tells which layer it follows.
    camera->cullingMask = 1 << ToInt(layer);
    camera->depth = depth;
    return camera;
  };
  const Ref<Camera> screen = cameraFor("Screen", Layer::UI, 20);
  const Ref<Camera> dialogs = cameraFor("Dialogs", Layer::Modal, 40);
  const Ref<PhoneUIManager> frame = ShowFrame();
  // Only the first pick is given a frame; after a change of type the new camera must be there at
  // once.
  driver.Frames();
  EXPECT_EQ(frame->Canvas()->drawingCamera(), dialogs);
  frame->SetCurrentRenderType(RenderType::TypeUI);
  EXPECT_EQ(frame->Canvas()->drawingCamera(), screen);
  frame->SetCurrentRenderType(RenderType::TypeModal);
  EXPECT_EQ(frame->Canvas()->drawingCamera(), dialogs);
}

TEST_F(PhoneFrameTest, ALaterFrameWaitsHiddenAndTakesOverTheCurrentOnesState) {
  const Ref<PhoneUIManager> first = ShowFrame();
  const Ref<PhoneUIManager> second = ShowFrame();
  EXPECT_EQ(PhoneUIManager::Instance(), first);
  EXPECT_FALSE(second->gameObject()->activeSelf());
  EXPECT_EQ(second->CurrentRenderType(), RenderType::Invalid);

  // These changes come after the second frame was made, so it can only have them from the
  // handover, not from its own start.
  first->SetCurrentRenderType(RenderType::TypeUmbracastHeader);
  first->SetIsActiveUI(false);
  first->PhoneWaves()->StateChangedProc(PowerWavesState::GOOD_MOOD);
  // DestroyImmediate removes the first frame within the call, so the second must have taken over
  // by the next line, with no frame run between.
  DestroyImmediate(first->gameObject());
  EXPECT_EQ(PhoneUIManager::Instance(), second);
  EXPECT_TRUE(second->gameObject()->activeSelf());
  EXPECT_EQ(second->CurrentRenderType(), RenderType::TypeUmbracastHeader);
  EXPECT_FALSE(Battery(second)->activeSelf()) << "the indicators stay hidden";
  EXPECT_EQ(second->PhoneWaves()->State, PowerWavesState::GOOD_MOOD) << "and the signal too";

  // With no frame left waiting there is nothing to take over, and both the instance and the list
  // must be empty.
  DestroyImmediate(second->gameObject());
  EXPECT_FALSE(PhoneUIManager::Instance());
  EXPECT_THAT(PhoneUIManager::AllInstances(), ::testing::IsEmpty());
}

}  // namespace
