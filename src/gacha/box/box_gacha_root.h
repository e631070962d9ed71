#pragma once

#include <vector>

#include "core/animation/animation_in_out.h"
#include "core/ui/text/text_button.h"
#include "core/ui/ui_base.h"
#include "data/events/box_gacha_data_manager.h"
#include "data/events/event_data.h"
#include "engine/ui/graphics/canvas_group.h"
#include "gacha/box/box_draw_rules.h"

namespace TAVRO::SceneBoxGacha {
class SceneBoxGacha;
namespace UI {
class BoxGachaHeader;
class ButtonExecute;
}  // namespace UI

/// The box gacha's screen: a tab per box gacha of the event with its pictures and effect, the
/// current box's number, the draw buttons, the prize list, the skip to the next box, and the
/// opening countdown or the end of the period.
class BoxGachaRoot : public UIBase {
 public:
  using BoxList = Network::Response::BoxGacha::List;

  /// The pictures of one box gacha, loaded once for the screen's life.
  struct BoxGachaImage {
    int boxGachaId = 0;
    Ref<Texture> textureBg;
    Ref<Texture> textureBanner;
    Ref<Texture> textureLogo;
  };
  enum class ImageType { Bg = 0, Banner = 1, Logo = 2 };

  Action<> OnReturnApp;
  Action<> OnHome;
  Action<Shared<BoxList>> OnSkip;

  Step Prepare(Ref<SceneBoxGacha> scene, int eventId, int initBoxGachaId);
  void PlayInAnimation();
  /// After a draw or a skip: the stored rows again, on the current tab.
  void UpdateView();
  void ChangeTab(int boxGachaId);
  void SetTabs(int initIndex);
  void SetSkip(const Shared<BoxList>& data);
  void SetEffect(const Shared<BoxList>& data);
  void SetEventPeriod(const Shared<BoxList>& data);
  void ExecuteGacha(int times);
  /// The event's help pages that are shown now; ends once their dialog has closed.
  Step OpenHelpModal();
  void OnHelp();
  void OnList();
  void _OnSkip();

  SkipButtonState SkipState() const { return skipButtonState; }
  const Shared<BoxList>& CurrentGacha() const { return currentGacha; }
  const Ref<GameObject>& EffectObject() const { return effectObj; }
  /// The event's stored record; none when the server sent none.
  Shared<Network::Response::BoxGacha> Stored() const;

 private:
  Step LoadImages(int initBoxGachaId);
  Step LoadImage(Shared<BoxList> data);
  Step SetImage(int boxGachaId, ImageType type);
  Step EventPeriodProc(Shared<BoxList> data);
  Step _OnList();
  Step _ExecuteGacha(int times);
  BoxGachaImage& ImagesOf(int boxGachaId);
  Ref<Texture> TagTexture() const;
  void SetEventOpen(bool open);
  int StoredPoint() const;
  void ShowDrawButtons(const BoxList& data);

  OptionalRef<GameObject> eventRuleModalPrefab;
  std::vector<OptionalRef<GameObject>> effectType_Prefab;
  OptionalRef<OrbisUtil::Animation::AnimationInOut> animInOut;
  OptionalRef<CanvasGroup> canvasGroup;
  OptionalRef<RawImage> imageBg;
  OptionalRef<RawImage> imageBanner;
  OptionalRef<RawImage> imageLogo;
  OptionalRef<Transform> goEffectRoot;
  OptionalRef<UI::BoxGachaHeader> header;
  OptionalRef<Text> textPeriod;
  OptionalRef<Text> textBox;
  OptionalRef<Text> textBoxNum;
  OptionalRef<::UI::TextButton> buttonList;
  OptionalRef<::UI::TextButton> buttonSkip;
  OptionalRef<::UI::TextButton> buttonHelp;
  OptionalRef<UI::ButtonExecute> buttonExecute1;
  OptionalRef<UI::ButtonExecute> buttonExecute10;
  OptionalRef<GameObject> goEventEndRoot;
  OptionalRef<Text> textEventEnd;
  OptionalRef<GameObject> goPrereleaseRoot;
  OptionalRef<Text> textPrerelease;
  OptionalRef<Text> textPrereleaseTime;
  OptionalRef<Text> textPrereleaseAt;
  OptionalRef<GameObject> goBoxSelectRoot;
  std::vector<OptionalRef<Toggle>> tabs;
  OptionalRef<GameObject> goEmpty;
  Weak<SceneBoxGacha> scene;
  int eventId = 0;
  Shared<Data::EventData> eventData;
  Shared<Data::BoxGachaData> boxGachaData;
  std::vector<Shared<BoxList>> validGachas;
  Shared<BoxList> currentGacha;
  Ref<Texture> huntItemIcon;
  Ref<GameObject> effectObj;
  SkipButtonState skipButtonState = SkipButtonState::Disable;
  Coroutine coEventPeriodProc;
  std::vector<BoxGachaImage> images;
  FIELDS(BoxGachaRoot, eventRuleModalPrefab, effectType_Prefab, animInOut, canvasGroup, imageBg,
         imageBanner, imageLogo, goEffectRoot, header, textPeriod, textBox, textBoxNum, buttonList,
         buttonSkip, buttonHelp, buttonExecute1, buttonExecute10, goEventEndRoot, textEventEnd,
         goPrereleaseRoot, textPrerelease, textPrereleaseTime, textPrereleaseAt, goBoxSelectRoot,
         tabs, goEmpty)
};

}  // namespace TAVRO::SceneBoxGacha
