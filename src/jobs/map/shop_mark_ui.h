#pragma once

#include "core/ui/ui_base.h"
#include "data/jobs/job_data.h"
#include "engine/anim/animation.h"

namespace TAVRO::SceneJOBS::UI::ShopMark {

class ShopInfoUI;

/// The shop picture of a job, by its numeric code.
struct ShopIconGenerator {
  static constexpr std::string_view PathFormat = "IconShop/icon_shop_{0:00}";
  /// Nothing for a code that is not a number.
  static void GenerateIcon(const Ref<RawImage>& image, const std::string& job_code);
};

/// One shop on the map: locked or open after the player's job row, with the job's bubble. A tap
/// on the bubble opens the details of an idle job or collects a finished one; a tap on the lock
/// tells what opens it.
class ShopMarkUI : public UIBase {
 public:
  using MasterJob = Data::JobData::Master;

  void Initialize(Shared<MasterJob> row);
  void UpdateInfo(bool is_unlocked);
  void ResetShopInfo();
  void OnPressShopInfo();
  void OpenSettingModal();
  void OpenLockInfoModal();
  Step EndJobsProc();
  void SetActiveOutSideInfo(bool isOutSide);
  Step PlayUnlockAnim();
  void PlayScrollAnim();
  void StopJobTimeCount();

  Ref<Transform> Rect() const { return rect ? Ref<Transform>(rect) : transform(); }
  int JobID() const { return jobData ? jobData->job_id : 0; }
  Shared<Data::JobData> Job() const;
  bool IsOpen() const { return isOpen; }
  OptionalRef<ShopInfoUI> ShopInfo() const { return shopInfo; }

 protected:
  void Awake() override;

 private:
  void AfterFinishPresentation(Shared<Data::JobResultData> result, bool launcherWasShown);
  void ShowResult(bool launcherWasShown);

  OptionalRef<Transform> rect;
  OptionalRef<Animation> animUnLock;
  OptionalRef<GameObject> rootLock;
  OptionalRef<GameObject> rootUnLock;
  OptionalRef<Button> buttonLock;
  OptionalRef<Graphic> iconLock;
  OptionalRef<ShopInfoUI> shopInfo;
  FIELDS(ShopMarkUI, rect, animUnLock, rootLock, rootUnLock, buttonLock, iconLock, shopInfo)

  Shared<MasterJob> jobData;
  bool isOpen = false;
};

}  // namespace TAVRO::SceneJOBS::UI::ShopMark
