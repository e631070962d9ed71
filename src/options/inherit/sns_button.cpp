#include "options/inherit/sns_button.h"

#include "content/localize/localize_manager.h"
#include "net/api/takeover.h"
#include "platform/identity/social_sign_in.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Option::Inherit {
namespace {

using Common::Loading::LoadingManager;
using Localize::LocalizeManager;

}  // namespace

COMPONENT(Option::Inherit::SnsButton)

void SnsButton::Awake() {
  UIBase::Awake();
  SetText(textCooperation, LocalizeManager::Get("OPTION_INHERIT_DONE"));
}

void SnsButton::Init(TakeoverType type, Shared<Takeover> record) {
  takeoverType = type;
  takeOver = std::move(record);
  switch (type) {
    case TakeoverType::SignInWithApple:
      SetText(textButton, LocalizeManager::Get("OPTION_INHERIT_APPLE"));
      break;
    case TakeoverType::Twitter:
      SetText(textButton, LocalizeManager::Get("OPTION_INHERIT_TWITTER"));
      break;
    case TakeoverType::Facebook:
      SetText(textButton, LocalizeManager::Get("OPTION_INHERIT_FACEBOOK"));
      break;
    default:
      break;
  }
  ShowLinked();
  if (button) button->SetButtonListener({this, &SnsButton::OnClick}, false);
}

bool SnsButton::IsLinked() const {
  return takeOver && !takeOver->GetCodeByType(takeoverType).empty();
}

void SnsButton::OnClick() {
  if (IsLinked()) {
    TAVRO::Modal::ModalManager::Open2Button(
        TAVRO::Modal::Size::S, "", LocalizeManager::Get("OPTION_INHERIT_CANCELMODAL_TEXT"),
        LocalizeManager::Get("OPTION_INHERIT_CANCELMODAL_CANCEL"), {},
        LocalizeManager::Get("OPTION_INHERIT_CANCELMODAL_OK"), {this, &SnsButton::Unlink});
    return;
  }
  switch (takeoverType) {
    case TakeoverType::Facebook:
      OnFacebook();
      break;
    case TakeoverType::Twitter:
      OnTwitter();
      break;
    case TakeoverType::SignInWithApple:
      OnApple();
      break;
    default:
      break;
  }
}

// The mark and the record change only when the server removed the link: a failed unlink must not
// look done.
void SnsButton::Unlink() {
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const auto request = New<Network::Api::UserUpdateTakeoverCode>();
  request->post_data.takeover_type = ToInt(takeoverType);
  request->OnRequestFinish = {this, [this](Ref<Network::Api::Base> finished) {
                                LoadingManager::SetSimpleLoading(false);
                                if (!finished->IsSuccess()) return;
                                if (takeOver) takeOver->SetCode(takeoverType, "");
                                ShowLinked();
                              }};
  request->Send(false);
}

void SnsButton::OnFacebook() {
  LoadingManager::SetTouchBlock(true);
  Util::SNS::FacebookManager::Logout({this, [this] {
                                        Util::SNS::FacebookManager::Login(
                                            {this, [this](std::string id) {
                                               LoadingManager::SetTouchBlock(false);
                                               DidLogin(std::move(id));
                                             }});
                                      }});
}

void SnsButton::OnTwitter() {
  LoadingManager::SetTouchBlock(true);
  Util::SNS::TwitterManager::Login({this, [this](std::string id) {
                                      LoadingManager::SetTouchBlock(false);
                                      DidLogin(std::move(id));
                                    }});
}

void SnsButton::OnApple() {
  LoadingManager::SetTouchBlock(true);
  Util::SNS::SignInWithAppleManager::Login({this, [this](std::string id) {
                                              LoadingManager::SetTouchBlock(false);
                                              DidLogin(std::move(id));
                                            }});
}

void SnsButton::DidLogin(std::string id) {
  if (id.empty() || !OnTakeOver) return;
  OnTakeOver(takeoverType, id, {this, [this, id](bool linked) {
                                  if (linked && takeOver) takeOver->SetCode(takeoverType, id);
                                  ShowLinked();
                                }});
}

}  // namespace TAVRO::Option::Inherit
