#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "data/jobs/job_data.h"
#include "engine/anim/animation.h"
#include "jobs/modal/jobs_dialog.h"

namespace TAVRO::Common::Item {
class ItemSUI;
}

namespace TAVRO::SceneJOBS::UI::Modal::Result {

/// One item a job brought, which fades in and then opens.
class RewardItem : public UIBase {
 public:
  void Set(int item_id, int get_count);
  void PlayRewardIn();
  void PlayRewardOpen();

 private:
  OptionalRef<Common::Item::ItemSUI> itemTemplate;
  OptionalRef<Transform> rootItemS;
  OptionalRef<Animation> animReward;
  FIELDS(RewardItem, itemTemplate, rootItemS, animReward)
};

/// What a collected job brought: each character's bond gain, the items one after another and the
/// soft currency counted up from 0. It closes on its button or the back key, and then runs the
/// action it was given once.
class JobResultModal : public JobsDialog {
 public:
  static Ref<JobResultModal> Instance();

  void Initialize();
  /// The opening runs on `host` (the scene).
  void Open(Ref<Component> host, Shared<Data::JobResultData> result);
  void Close();
  void ResetStatus();
  void CreateRewardItems(const std::vector<Shared<Network::Response::JobResult::List>>& rows);
  void SetClosedAction(Action<> action) { widClosedAction = std::move(action); }
  Step UpperCoinCount(int coin);

  const std::vector<Ref<RewardItem>>& RewardItems() const { return rewardItems; }
  bool IsCloseButtonShown() const;

  float coinUpperCountTime = 0.7f;
  float viewRewardItemInterval = 0.05f;

 protected:
  void OnDestroy() override;
  /// The close button and the back key.
  void OnBackKey() override;

 private:
  Step OpenProc(Shared<Data::JobResultData> result);
  Step CloseProc();
  Step FadeInRewardItemsProc();
  Step OpenRewardItems();
  void ClearRewardItems();

  OptionalRef<RewardItem> rewardTemplate;
  OptionalRef<Animation> animResult;
  OptionalRef<Text> textCoinNum;
  OptionalRef<GameObject> particleUp;
  OptionalRef<GameObject> rootItem;
  OptionalRef<Transform> rootLayoutItem;
  OptionalRef<GameObject> rootButtonClose;
  OptionalRef<Button> buttonClose;
  OptionalRef<Text> textButton;
  OptionalRef<GameObject> rootVip;
  FIELDS(JobResultModal, rewardTemplate, animResult, textCoinNum, particleUp, rootItem,
         rootLayoutItem, rootButtonClose, buttonClose, textButton, rootVip, coinUpperCountTime,
         viewRewardItemInterval)

  Action<> widClosedAction;
  std::vector<Ref<RewardItem>> rewardItems;
};

}  // namespace TAVRO::SceneJOBS::UI::Modal::Result
