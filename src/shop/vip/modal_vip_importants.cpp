/*
 * Fills a dialog with the VIP benefits, each as a title, a picture and a sentence cloned from
 * template rows. InitByBenefits adds them in display order, leaves out those whose release setting
 * is off, then sets up the closing controls and starts a layout refresh. Nothing removes earlier
 * rows, so a second call would list the benefits again. Pictures load on their own and may arrive
 * after the dialog is already showing.
 */
#include "shop/vip/modal_vip_importants.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "core/scene/scene_manager.h"
#include "data/save/save_data.h"
#include "data/service/server_setting_manager.h"
#include "shop/vip/vip_price.h"
#include "shop/vip/vip_purchase_view.h"

namespace TAVRO::Shop::Vip {
namespace {

using Localize::LocalizeManager;
using Network::ServerSettingType;
using OrbisUtil::GeneralImageManager;

std::string Localized(std::string_view key) { return LocalizeManager::Get(key); }

// The localized text is itself the format string, so its placeholder must suit the type of the
// value passed: AP is an int, the experience bonus a float.
template <class Value>
std::string Localized(std::string_view key, Value value) {
  return Format(LocalizeManager::Get(key), value);
}

}  // namespace

COMPONENT(VipImportantTitleUI)
COMPONENT(VipSpecialGiftUI)
COMPONENT(ModalVipImportants)

std::string ModalVipImportants::PictureName(int number) {
  // The number is padded to three digits and followed by the name of the player's language:
  // kVideo, which is 7, gives "VIP_BenefitDetails_007_" plus that name, and kBattle gives "010".
  return fmt::format("VIP_BenefitDetails_{:03}_{}", number,
                     EnumName(Data::SaveData::Instance().userData.LanguageId()));
}

void ModalVipImportants::Awake() { SetUp(canvas, {this, &ModalVipImportants::OnClick_Close}); }

// The three calls set the order of the rows within a benefit, as the order of AddBenefit calls
// sets that of the benefits.
void ModalVipImportants::AddBenefit(std::string title, int picture, std::string sentence) {
  CreateTitleItem(std::move(title));
  CreateImageItem(PictureName(picture));
  CreateSentenceItem(std::move(sentence));
}

void ModalVipImportants::InitByBenefits() {
  // Picture numbers of the benefits, as the pictures are named on the server.
  enum Picture {
    // The values count up from 1 and end at 10 for kBattle. They choose files, not positions in
    // the list, so inserting or moving a name would shift the pictures of those after it.
    kLoginBonus = 1,
    kAp,
    kExp,
    kJob,
    kJobDrop,
    kShop,
    kVideo,
    kGacha,
    kMission,
    kBattle
  };
  const bool vip2 = IsReleased(ServerSettingType::Vip2Release);
  if (IsReleased(ServerSettingType::UmbracastRelease)) {
    AddBenefit(Localized("SHOP_VIP_TOP_UMBRACAST_GRADEUP_CONTENT"), kVideo,
               Localized("SHOP_VIP_MODAL_BENEFITS_UMBRACAST_SENTENCE"));
  }
  AddBenefit(Localized("SHOP_VIP_TOP_SHOP_GRADEUP_CONTENT"), kShop,
             Localized("SHOP_VIP_MODAL_BENEFITS_SHOP_SENTENCE"));
  AddBenefit(Localized("SHOP_VIP_TOP_LOGINBONUS_GRADEUP_CONTENT"), kLoginBonus,
             Localized("SHOP_VIP_MODAL_BENEFITS_LOGINBONUS_SENTENCE"));
  // These three benefits depend on one setting and appear or vanish together, between the login
  // bonus and the AP rows.
  if (vip2) {
    AddBenefit(Localized("SHOP_VIP_TOP_GACHA_GRADEUP_CONTENT"), kGacha,
               Localized("SHOP_VIP_MODAL_BENEFITS_GACHA_SENTENCE"));
    AddBenefit(Localized("SHOP_VIP_TOP_MISSION_GRADEUP_CONTENT"), kMission,
               Localized("SHOP_VIP_MODAL_BENEFITS_MISSION_SENTENCE"));
    AddBenefit(Localized("SHOP_VIP_TOP_BATTLE_GRADEUP_CONTENT"), kBattle,
               Localized("SHOP_VIP_MODAL_BENEFITS_BATTLE_SENTENCE"));
  }
  // Read once and used in both title and sentence, so the two show the same figure.
  const int ap = SettingValue(ServerSettingType::SubscriptionBonusAp);
  AddBenefit(Localized("SHOP_VIP_TOP_AP_UP_CONTENT", ap), kAp,
             Localized("SHOP_VIP_MODAL_BENEFITS_AP_UP_SENTENCE", ap));
  AddBenefit(Localized("SHOP_VIP_TOP_JOB_GRADEUP_CONTENT"), kJob,
             Localized("SHOP_VIP_MODAL_BENEFITS_JOB_SENTENCE"));
  AddBenefit(Localized("SHOP_VIP_TOP_JOB_DROP_UP_CONTENT"), kJobDrop,
             Localized("SHOP_VIP_MODAL_BENEFITS_JOB_DROP_UP_SENTENCE"));
  const float exp = ExpBonus();
  AddBenefit(Localized("SHOP_VIP_TOP_EXP_UP_CONTENT", exp), kExp,
             Localized("SHOP_VIP_MODAL_BENEFITS_EXP_UP_SENTENCE", exp));
  if (buttonClose)
    buttonClose->Init(Localized("SHOP_VIP_MODAL_BENEFITS_CLOSE_BUTTON"),
                      {this, &ModalVipImportants::OnClick_Close}, true);
  if (eventTrigger) {
    eventTrigger->SetButtonListener({this, [this] {
                                       eventTrigger->SetButtonListener(nullptr);
                                       OnClick_Close();
                                     }});
  }
  // Started last, when the rows exist, so that the refresh covers them all. Pictures may still be
  // loading then.
  StartCoroutine(UpdateLayoutGroup());
}

void ModalVipImportants::CreateTitleItem(std::string title) {
  if (!cloneTitleUI) return;
  // The copy goes under the template's own parent, beside the rows already made. It gets its text
  // before it is switched on, so the template's text does not show.
  const auto row = Instantiate(cloneTitleUI, cloneTitleUI->transform()->parent());
  row->SetTitle(std::move(title));
  row->gameObject()->SetActive(true);
}

void ModalVipImportants::CreateImageItem(const std::string& filePath) {
  if (!cloneImageUI) return;
  const auto row = Instantiate(cloneImageUI, cloneImageUI->transform()->parent());
  row->gameObject()->SetActive(true);
  SetActive(row->ImageDefault(), true);
  SetActive(row->Image(), false);
  // The callback holds the row it was made for, so pictures that finish in a different order still
  // land in their own rows.
  GeneralImageManager::Load("Vip/SpecialGift/" + filePath,
                            {row.get(),
                             [row](Ref<Texture> texture) {
                               // No texture means that the load failed; returning here leaves the
                               // default picture up.
                               if (!texture) return;
                               // The texture is set before the image is shown and the default
                               // hidden, so the row has no blank moment between them.
                               SetTexture(row->Image(), texture);
                               SetActive(row->Image(), true);
                               SetActive(row->ImageDefault(), false);
                             }},
                            GeneralImageManager::LoadType::LoadOrDownload, "");
}

// Here the template is the text component itself, so the sentence is set directly on the copy.
void ModalVipImportants::CreateSentenceItem(std::string sentence) {
  if (!cloneTextSentence) return;
  const auto row = Instantiate(cloneTextSentence, cloneTextSentence->transform()->parent());
  SetText(row, std::move(sentence));
  row->gameObject()->SetActive(true);
}

// The list measures itself again once every row is in.
Step ModalVipImportants::UpdateLayoutGroup() {
  if (!layoutGroup) co_return;
  // Switching the group off and on again makes it lay out afresh; the two frames between let the
  // new rows settle first.
  layoutGroup->gameObject()->SetActive(false);
  co_await NextFrame();
  co_await NextFrame();
  // Checked again because the group may have been destroyed during the two frames.
  if (layoutGroup) layoutGroup->gameObject()->SetActive(true);
}

void ModalVipImportants::OnClick_Close() {
  // Only the first call closes; a later one would start a second closing on a dialog already on
  // its way out.
  if (isClosing) return;
  isClosing = true;
  // The scene manager runs the closing, so it does not depend on a coroutine of the dialog that is
  // being closed.
  OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(Finish(true));
}

// Waits for the closing clip, or ends at once when the dialog has no animation.
Step ModalVipImportants::_Finish() {
  if (animInOut) co_await animInOut->Out();
}

}  // namespace TAVRO::Shop::Vip
