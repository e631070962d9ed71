#include "options/modal/modal_inheriting.h"

#include "content/localize/localize_manager.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/host/application.h"
#include "net/api/user.h"
#include "net/response_cache.h"
#include "ui_common/loading/toast_common.h"

namespace TAVRO::Option::Modal {
namespace {

using Localize::LocalizeManager;

}  // namespace

COMPONENT(Option::Modal::ModalInheriting)

void ModalInheriting::Awake() {
  ModalBase::Awake();
  if (canvas) OrbisUtil::Scene::SceneManager::RegisterCanvas(canvas, false);
  closeAction = {this, &ModalInheriting::StartClose};
  SetText(textTitle, LocalizeManager::Get("OPTION_INHERIT_REGIST_TITLE"));
  SetText(textSentence, LocalizeManager::Get("OPTION_INHERIT_REGIST_TEXT"));
  SetText(textIdTitle, LocalizeManager::Get("OPTION_INHERIT_REGIST_CODE_TEXT"));
  SetText(textPassTitle, LocalizeManager::Get("OPTION_INHERIT_REGIST_PASS_TEXT"));
  if (buttonCopy) {
    buttonCopy->Init(
        LocalizeManager::Get("OPTION_INHERIT_REGIST_COPY"),
        {this, [this] {
           Application::SetClipboard(code);
           Common::ToastCommonManager::SetToastCommon(LocalizeManager::Get("OPTION_COPY_TOAST"));
         }});
  }
}

void ModalInheriting::OnEnable() { BackButtonManager::SetBackAction(closeAction); }

void ModalInheriting::OnDisable() { BackButtonManager::DelItemBackAction(closeAction); }

Step ModalInheriting::Open(std::string pass) {
  bClosing = false;
  const auto login = Network::ResponseCache::Get<Network::Api::UserLogin>();
  if (login && login->takeover)
    code = login->takeover->GetCodeByType(Network::TakeoverType::TakeoverCode);
  SetText(textInheritCode, code);
  SetText(textPassword, std::move(pass));
  // Shown first: a dialog never shown before wakes only then, and makes its close step as it does.
  gameObject()->SetActive(true);
  if (buttonClose)
    buttonClose->Init(LocalizeManager::Get("OPTION_INHERIT_REGIST_CLOSE"), closeAction);
  if (buttonBg) buttonBg->SetButtonListener(closeAction);
  co_await ModalBase::Open();
}

void ModalInheriting::StartClose() {
  if (bClosing) return;
  bClosing = true;
  StartCoroutine(Close());
}

Step ModalInheriting::Close() {
  const Ref<ModalInheriting> self = this;
  co_await ModalBase::Close();
  if (!self) co_return;
  gameObject()->SetActive(false);
  if (OnClose) OnClose();
}

}  // namespace TAVRO::Option::Modal
