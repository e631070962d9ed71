/*
 * Declares the component that gathers references to the jobs app's dialogs, so that one Initialize
 * call sets them up.
 */
#pragma once

#include "core/ui/ui_base.h"
#include "engine/ui/graphics/canvas.h"

namespace TAVRO::SceneJOBS::UI {

namespace Modal::ShopDetail {
// The dialogs are only forward-declared here; jobs_ui.cpp includes their headers because it calls
// into them.
class ShopDetailsModal;
}
namespace Modal::CharacterSelect {
class SelectCharacterModal;
}
namespace Modal::UnlockTerms {
class UnlockTermsByJobsModal;
class UnlockTermsByScenarioModal;
}  // namespace Modal::UnlockTerms
namespace Modal::Result {
class JobResultModal;
}
namespace MemberList {
class MemberListUI;
}
namespace Dir {
class DirManager;
}

/// Holds the jobs app's dialogs and sets them up in order.
class JobsUI : public UIBase {
 public:
  void Initialize();

 private:
  OptionalRef<Canvas> canvas;
  // From here to `result`, a reference may be unset: Initialize tests each one before calling it.
  OptionalRef<Modal::ShopDetail::ShopDetailsModal> shopDetails;
  OptionalRef<MemberList::MemberListUI> memberList;
  OptionalRef<Modal::CharacterSelect::SelectCharacterModal> selectChara;
  OptionalRef<Modal::UnlockTerms::UnlockTermsByJobsModal> unlockTermsByJobs;
  OptionalRef<Modal::UnlockTerms::UnlockTermsByScenarioModal> unlockTermsByScenario;
  OptionalRef<Dir::DirManager> dirManager;
  OptionalRef<Modal::Result::JobResultModal> result;
  FIELDS(JobsUI, canvas, shopDetails, memberList, selectChara, unlockTermsByJobs,
         unlockTermsByScenario, dirManager, result)
};

}  // namespace TAVRO::SceneJOBS::UI
