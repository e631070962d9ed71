/*
 * Declares the dialog that shows one job and the member places inside it. Callers reach the dialog
 * through a static accessor and open it by job id. Each place keeps its own locked, bonus and
 * character state, while the dialog holds the list of places and the job they belong to.
 */
#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "data/jobs/job_data.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "jobs/modal/jobs_dialog.h"

namespace TAVRO::SceneJOBS::UI::Modal::ShopDetail {

/// One member place of a job: empty with a plus mark, a character's face with a change mark, or
/// locked while no work slot is free for it.
class JoinCharacterIcon : public UIBase {
 public:
  void Initialize(bool is_lock, int chara_id, bool is_bonus);
  void UpdateView(int chara_id, bool is_bonus);
  void LoadIcon();
  bool IsLock() const { return isLock; }
  bool IsBonus() const { return isBonus; }
  int CharaID() const { return charaID; }
  void SetIsBonus(bool value);
  void SetIsLock(bool value);
  // Changes the stored id and nothing on screen.
  void SetCharaID(int value) { charaID = value; }

  // Carries no argument, so a handler that needs to know which place was tapped has to capture it.
  Action<> buttonAction;

 protected:
  void Awake() override;

 private:
  OptionalRef<GameObject> iconCharaNone;
  OptionalRef<RawImage> iconCharaLittle;
  OptionalRef<GameObject> particleL;
  OptionalRef<Button> buttonCharaChange;
  OptionalRef<Animator> animator;
  OptionalRef<Image> iconChange;
  OptionalRef<GameObject> iconDisabled;
  FIELDS(JoinCharacterIcon, iconCharaNone, iconCharaLittle, particleL, buttonCharaChange, animator,
         iconChange, iconDisabled)

  bool isBonus = false;
  bool isLock = false;
  // 0 means no character: SceneJOBS::CallJobSetApi drops ids of 0 or less before it sends.
  int charaID = 0;
};

/// The details of a job: name, picture, description, duration, salary, times done, and one
/// place per member it takes, filled from a selection of the cast. Start sends them to work.
class ShopDetailsModal : public JobsDialog {
 public:
  // Together with the next constant this splits a duration in seconds: 5400 / 3600 gives 1 hour,
  // and the remaining 1800 / 60 gives 30 minutes.
  static constexpr int SecondsByOneHour = 3600;
  static constexpr int SecondsByOneMinute = 60;

  // Test the result before use, as UnlockTermsByJobsModal::OnEntry does.
  static Ref<ShopDetailsModal> Instance();

  void Initialize();
  // A caller with nothing to run passes nullptr for both actions. When the needed-jobs dialog
  // leads here, it leaves the 3D blur on and the launcher disabled.
  void Open(int job_id, Action<> open_action, Action<> close_action);
  void Close(bool is_play_endevents, bool is_out_blur);
  void Set(Shared<Data::JobData> job);
  void UpdateJobsStatus();
  void OnClickCharaIcon(Ref<JoinCharacterIcon> place);
  void ClearJoinCharacter();
  /// The characters in the places, in order, without the empty ones.
  std::vector<int> GetJoinCharasID() const;
  void ResetStatus();
  Step StartJobsProc();

  // Refers to the dialog's own list, not a copy, so do not keep a loop over it running while
  // places are added or cleared.
  const std::vector<Ref<JoinCharacterIcon>>& JoinCharacters() const { return joinCharacters; }
  Shared<Data::JobData> CurrentJob() const { return currentJob; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnBackKey() override;

 private:
  // Open and Close return nothing, so outside callers cannot wait for these two steps to finish.
  Step OpenProc(int job_id);
  Step CloseProc(bool is_play_endevents, bool is_out_blur);
  void OnPressStart();
  // Receives the place together with the id, so the tapped place needs no field of its own.
  void OnCharacterChosen(Ref<JoinCharacterIcon> tapped, int chara_id);

  // Each reference from here on is also named in FIELDS below; the plain state after it is not.
  OptionalRef<JoinCharacterIcon> placeTemplate;
  OptionalRef<Animation> animInOut;
  OptionalRef<Button> buttonClose;
  OptionalRef<Text> textShopName;
  OptionalRef<Text> textShopInfo;
  OptionalRef<RawImage> iconShop;
  OptionalRef<Text> textCharaTitle;
  OptionalRef<Transform> rootCharacter;
  OptionalRef<Text> textWorkTimeTitle;
  OptionalRef<Text> textWorkTimes;
  OptionalRef<Text> textWorkTimeNontation;
  OptionalRef<Text> textRewardTitle;
  OptionalRef<Text> textRewards;
  OptionalRef<Text> textNumTitle;
  OptionalRef<Text> textNums;
  OptionalRef<Text> textTotalRewardTitle;
  OptionalRef<Text> textTotalRewards;
  OptionalRef<Text> textJobCountTitle;
  OptionalRef<Text> textJobCount;
  OptionalRef<Button> buttonStart;
  OptionalRef<Text> textButtonStart;
  OptionalRef<Graphic> iconButtonStart;
  OptionalRef<Animator> animButtonStart;
  OptionalRef<GameObject> baseButtonStartDisabled;
  OptionalRef<GameObject> filterButtonStartDisabled;
  FIELDS(ShopDetailsModal, placeTemplate, animInOut, buttonClose, textShopName, textShopInfo,
         iconShop, textCharaTitle, rootCharacter, textWorkTimeTitle, textWorkTimes,
         textWorkTimeNontation, textRewardTitle, textRewards, textNumTitle, textNums,
         textTotalRewardTitle, textTotalRewards, textJobCountTitle, textJobCount, buttonStart,
         textButtonStart, iconButtonStart, animButtonStart, baseButtonStartDisabled,
         filterButtonStartDisabled)

  Action<> openAction;
  Action<> closeAction;
  Shared<Data::JobData> prevJobData;
  Shared<Data::JobData> currentJob;
  // Holds empty places too, so its size is not the number of chosen characters.
  std::vector<Ref<JoinCharacterIcon>> joinCharacters;
  int dailySalary = 0;
};

}  // namespace TAVRO::SceneJOBS::UI::Modal::ShopDetail
