#pragma once

#include <string_view>
#include <vector>

#include "content/bundles/operation.h"
#include "core/animation/animation_event_func.h"
#include "core/ui/text/text_button.h"
#include "gacha/box/box_draw_rules.h"
#include "ui_common/modal/modal_base.h"

namespace TAVRO::SceneBoxGacha::Modal::Result {
class ModalExecuteButton;
class ResultItem;

/// What one box gacha draw brought: an opening (a rare one with a pickup among the rewards), up to
/// ten rewards laid out by their count, duplicates turning into their items, the points left, the
/// complete mark when the draw emptied the box, the buttons to draw again while the box lasts, and
/// the skip when it has just become possible. It destroys itself once closed.
class ModalResult : public TAVRO::Modal::ModalBase {
 public:
  using BoxList = Network::Response::BoxGacha::List;
  using SkipProc = Action<Shared<BoxList>, Action<bool>>;

  static constexpr std::string_view kTemplatePath = "BoxGacha/ModalResult";
  /// The sound of an emptied box, from the sound bundles.
  static constexpr std::string_view kCompleteSe = "adv_se_0041";
  /// Made under `parent`; none without the template.
  static Ref<ModalResult> Create(const Ref<Transform>& parent);

  /// A draw-again press: this dialog closes and a draw of that count starts.
  Action<int> OnExecute;

  using ModalBase::Open;
  /// Ends once the dialog has closed.
  Step Open(Shared<BoxList> boxGacha, Shared<Network::Response::BoxGachaResult> result,
            Ref<Texture> textureTag, Ref<Texture> huntIcon, int currentPoint,
            SkipButtonState skipButtonState, bool bSkipNew, SkipProc skipProc);
  void OnClose();
  /// The rewards shown, for those who look at the dialog from outside.
  const std::vector<Ref<ResultItem>>& Items() const { return items; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HoldBackKey(bool hold);
  void SetExecuteButtons(const BoxList& data, int currentPoint, const Ref<Texture>& icon,
                         bool bFinishBox);
  void SetItems(const BoxList& boxGacha, const Network::Response::BoxGachaResult& result);
  const std::vector<Ref<Transform>>& PositionsFor(int count) const;
  Step PlayOpenAnimation(Shared<BoxList> boxGacha,
                         Shared<Network::Response::BoxGachaResult> result);
  Step ChangeItems();
  Step SetComplete();
  Step WatchPeriod(Shared<BoxList> data);

  Ref<ResultItem> resultItemPrefab;
  OptionalRef<GameObject> animNormal;
  OptionalRef<GameObject> animRare;
  OptionalRef<GameObject> goResultRoot;
  OptionalRef<Text> textTitle;
  OptionalRef<RawImage> imageTag;
  std::vector<Ref<Transform>> transPos1_5;
  std::vector<Ref<Transform>> transPos6;
  std::vector<Ref<Transform>> transPos7;
  std::vector<Ref<Transform>> transPos8;
  std::vector<Ref<Transform>> transPos9;
  std::vector<Ref<Transform>> transPos10;
  OptionalRef<GameObject> goExecuteButtonRoot;
  OptionalRef<ModalExecuteButton> buttonExecute1;
  OptionalRef<ModalExecuteButton> buttonExecute10;
  OptionalRef<::UI::TextButton> buttonClose;
  OptionalRef<RawImage> imageHuntIcon;
  OptionalRef<Text> textHavePoint;
  OptionalRef<GameObject> goMarkComplete;
  OptionalRef<OrbisUtil::Animation::AnimationEventFunc> animComplete;
  OptionalRef<Text> textComplete;
  OptionalRef<GameObject> goSkipRoot;
  OptionalRef<::UI::TextButton> buttonSkip;
  bool bFinished = false;
  bool backStopped = false;
  std::vector<Ref<ResultItem>> items;
  Ref<AssetBundles::Operation> completeSeLoad;
  FIELDS(ModalResult, resultItemPrefab, animNormal, animRare, goResultRoot, textTitle, imageTag,
         transPos1_5, transPos6, transPos7, transPos8, transPos9, transPos10, goExecuteButtonRoot,
         buttonExecute1, buttonExecute10, buttonClose, imageHuntIcon, textHavePoint, goMarkComplete,
         animComplete, textComplete, goSkipRoot, buttonSkip)
};

}  // namespace TAVRO::SceneBoxGacha::Modal::Result
