#pragma once

#include <vector>

#include "core/ui/ui_base.h"
#include "data/jobs/job_data.h"
#include "engine/anim/animation.h"
#include "jobs/modal/jobs_dialog.h"
#include "net/master/master_quest.h"

namespace TAVRO::SceneJOBS::UI::Modal::UnlockTerms {

using NeedJob = Data::JobData::Master::NeedJob;
using NeedScenaro = Data::JobData::Master::NeedScenaro;

/// One job that a locked job needs: its picture and name, and how often it was done against how
/// often it must be, or that the need is met. Its button goes to that job.
class TermsShopUI : public UIBase {
 public:
  void Initialize(Shared<NeedJob> row);
  void OnPressJobButton();

  Action<int> buttonShopAction;

 private:
  OptionalRef<RawImage> iconShop;
  OptionalRef<Text> textShopName;
  OptionalRef<Button> buttonShop;
  OptionalRef<Text> textWorking;
  OptionalRef<GameObject> iconWorkCount;
  OptionalRef<Text> textWorkCount;
  OptionalRef<GameObject> iconWorkFinish;
  OptionalRef<Text> textWorkFinish;
  FIELDS(TermsShopUI, iconShop, textShopName, buttonShop, textWorking, iconWorkCount, textWorkCount,
         iconWorkFinish, textWorkFinish)

  Shared<NeedJob> needJobInfo;
};

/// The jobs a locked job needs, each with a way to go and do it.
class UnlockTermsByJobsModal : public JobsDialog {
 public:
  static Ref<UnlockTermsByJobsModal> Instance();

  void Initialize();
  /// The opening runs on `host` (the mark whose lock was tapped).
  void Open(Ref<Component> host, Array<Shared<NeedJob>> rows);
  void Close(bool is_play_blur);
  void ClearJobIcon();
  Ref<TermsShopUI> CreateJobIcon(Shared<NeedJob> row);
  Color CompletedJobMarkColor() const { return completedJobMarkColor; }
  const std::vector<Ref<TermsShopUI>>& TermsIcons() const { return termsIcons; }

 protected:
  void OnDestroy() override;
  void OnBackKey() override;

 private:
  Step OpenProc(Array<Shared<NeedJob>> rows);
  Step CloseProc(bool is_play_blur);
  void OnEntry(int job_id);

  Color completedJobMarkColor = Color::White();
  OptionalRef<TermsShopUI> entryTemplate;
  OptionalRef<Animation> animWid;
  OptionalRef<Button> buttonClose;
  OptionalRef<Text> textClose;
  OptionalRef<Button> buttonCloseAutoSide;
  OptionalRef<Text> textTitle;
  OptionalRef<Transform> rootTerms;
  FIELDS(UnlockTermsByJobsModal, completedJobMarkColor, entryTemplate, animWid, buttonClose,
         textClose, buttonCloseAutoSide, textTitle, rootTerms)

  std::vector<Ref<TermsShopUI>> termsIcons;
};

/// The story a locked job needs. No job of the sample world needs one and no step opens it; it
/// is kept with the screen for the quest it would lead to.
class UnlockTermsByScenarioModal : public UIBase {
 public:
  static Ref<UnlockTermsByScenarioModal> Instance();

  void Initialize();
  void Open(Ref<Component> host, Array<Shared<NeedScenaro>> rows);
  void Set(Array<Shared<NeedScenaro>> /*rows*/) {}
  void ClearInfo();
  void Close() {}
  void OnPressScenarioButton();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  OptionalRef<Animation> animWid;
  OptionalRef<Text> textTitle;
  OptionalRef<Button> buttonClose;
  OptionalRef<Button> buttonScenario;
  FIELDS(UnlockTermsByScenarioModal, animWid, textTitle, buttonClose, buttonScenario)

  Shared<Network::Response::MasterQuest::List> transitionQuest;
};

}  // namespace TAVRO::SceneJOBS::UI::Modal::UnlockTerms
