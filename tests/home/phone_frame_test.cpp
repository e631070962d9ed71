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

TEST_F(PhoneFrameTest, ALaterFrameWaitsHiddenAndTakesOverTheCurrentOnesState) {
  const Ref<PhoneUIManager> first = ShowFrame();
  const Ref<PhoneUIManager> second = ShowFrame();
  EXPECT_EQ(PhoneUIManager::Instance(), first);
  EXPECT_FALSE(second->gameObject()->activeSelf());
  EXPECT_EQ(second->CurrentRenderType(), RenderType::Invalid);

  first->SetCurrentRenderType(RenderType::TypeUmbracastHeader);
  first->SetIsActiveUI(false);
  first->PhoneWaves()->StateChangedProc(PowerWavesState::GOOD_MOOD);
  DestroyImmediate(first->gameObject());
  EXPECT_EQ(PhoneUIManager::Instance(), second);
  EXPECT_TRUE(second->gameObject()->activeSelf());
  EXPECT_EQ(second->CurrentRenderType(), RenderType::TypeUmbracastHeader);
  EXPECT_FALSE(Battery(second)->activeSelf()) << "the indicators stay hidden";
  EXPECT_EQ(second->PhoneWaves()->State, PowerWavesState::GOOD_MOOD) << "and the signal too";

  DestroyImmediate(second->gameObject());
  EXPECT_FALSE(PhoneUIManager::Instance());
  EXPECT_THAT(PhoneUIManager::AllInstances(), ::testing::IsEmpty());
}

}  // namespace
