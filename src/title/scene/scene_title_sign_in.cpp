// The title's answers to a sign-in that cannot be used or kept: each says what is wrong and where,
// and none lets a new account quietly take the place of the player's.
#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "platform/identity/kov_plugin.h"
#include "title/scene/scene_title.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::SceneTitle {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;
using Modal::ModalManager;
using OrbisUtil::Pf::IdentityProblem;
using OrbisUtil::Pf::KovPlugin;

std::string FolderOfIdentity() { return KovPlugin::IdentityPath().parent_path().string(); }

/// The dialog's text, or none when the stored identity is fine.
std::optional<std::string> ProblemText(IdentityProblem problem) {
  switch (problem) {
    case IdentityProblem::Unreadable:
      return Format(LocalizeManager::Get("TITLE_IDENTITY_UNREADABLE_TEXT"), FolderOfIdentity());
    case IdentityProblem::NotAFile:
      return Format(LocalizeManager::Get("TITLE_IDENTITY_NOTAFILE_TEXT"),
                    KovPlugin::IdentityPath().string());
    default:
      return std::nullopt;
  }
}

}  // namespace

Step SceneTitle::CheckStoredIdentity() {
  // What the player can mend by hand is asked again until it is mended.
  while (const auto text = ProblemText(KovPlugin::Problem())) {
    LoadingManager::SetSimpleLoading(false);
    bool retried = false;
    ModalManager::Open1ButtonM("", *text, LocalizeManager::Get("TITLE_IDENTITY_RETRY_BUTTON"),
                               {this, [&retried] { retried = true; }});
    co_await Until([&retried] { return retried; });
    KovPlugin::Reopen();
    LoadingManager::SetSimpleLoading(true, false, true, true);
  }
  if (KovPlugin::Problem() == IdentityProblem::Damaged) {
    co_await ChooseAfterLostAccount("TITLE_IDENTITY_DAMAGED_TEXT");
  }
}

Step SceneTitle::ChooseAfterLostAccount(std::string textKey) {
  LoadingManager::SetSimpleLoading(false);
  bool chosen = false;
  ModalManager::Open2ButtonM(
      "", LocalizeManager::Get(textKey), LocalizeManager::Get("TITLE_IDENTITY_NEW_GAME_BUTTON"),
      {this, [&chosen] { chosen = true; }}, LocalizeManager::Get("TITLE_IDENTITY_TRANSFER_BUTTON"),
      {this, [this, &chosen] {
         chosen = true;
         bOffersTransferCode = true;
       }});
  co_await Until([&chosen] { return chosen; });
  KovPlugin::SetAside();
  LoadingManager::SetSimpleLoading(true, false, true, true);
}

Step SceneTitle::ExplainStoreFailure(std::string textKey, std::string buttonKey) {
  LoadingManager::SetSimpleLoading(false);
  ModalManager::Open1Button(
      Modal::Size::S, "", LocalizeManager::Get(textKey), LocalizeManager::Get(buttonKey),
      {kNoOwner, [] { OrbisUtil::Scene::SceneManager::Load(SceneId::SceneRoot); }});
  co_await Forever();
}

}  // namespace TAVRO::SceneTitle
