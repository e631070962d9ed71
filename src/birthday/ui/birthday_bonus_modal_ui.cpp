/*
 * Fills the bonus dialog and handles its closing. Init connects the buttons and clones the title,
 * paragraph and picture originals into the content, section by section, while the pictures
 * themselves arrive later through a load callback. The back action is registered when the dialog
 * is enabled and removed when it is disabled, so the back key follows its visibility. Closing
 * plays the exit animation, then brings back the canvas groups and the greetings before the dialog
 * is hidden.
 */
#include "birthday/ui/birthday_bonus_modal_ui.h"

#include "birthday/emote_chara/character_manager.h"
#include "birthday/scene_birthday.h"
#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/scene/scene_manager.h"
#include "data/events/user_birthday_event_data_manager.h"
#include "data/save/save_data.h"
#include "phone_frame/phone_ui_manager.h"

namespace TAVRO::SceneBirthday::UI {
namespace {

using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

// The clone is switched on explicitly, so the original can stay inactive as a mere template.
template <class Widget>
Ref<Widget> CopyOf(const Ref<Widget>& original, const Ref<Transform>& parent) {
  const Ref<Widget> made = Instantiate(original, parent);
  made->gameObject()->SetActive(true);
  return made;
}

}  // namespace

COMPONENT(::TAVRO::SceneBirthday::UI::BonusTitleUI)
COMPONENT(::TAVRO::SceneBirthday::UI::BirthdayBonusModalUI)

const BirthdayBonusModalUI::Sections& BirthdayBonusModalUI::TitleKeys() {
  // The outer index is the section and is shared with TextKeys: CreateBonusText counts the
  // sections here and reads the same index there, so a section added to one list needs an entry in
  // the other, even an empty one.
  static const Sections keys = {{"BONUS_MODAL_BONUS_TITLE_TEXT_1_1"},
                                {"BONUS_MODAL_BONUS_TITLE_TEXT_2_1"}};
  return keys;
}

const BirthdayBonusModalUI::Sections& BirthdayBonusModalUI::TextKeys() {
  static const Sections keys = {
      {"BONUS_MODAL_BONUS_INFO_TEXT_1_1"},
      {"BONUS_MODAL_BONUS_INFO_TEXT_2_1", "BONUS_MODAL_BONUS_INFO_TEXT_2_2"}};
  return keys;
}

void BirthdayBonusModalUI::OnEnable() {
  // Kept in a field because OnDisable must hand back the same action to remove it.
  backAction = {this, &BirthdayBonusModalUI::OnCloseButton};
  BackButtonManager::SetBackAction(backAction);
}

void BirthdayBonusModalUI::OnDisable() {
  // The manager need not exist any more when the dialog is disabled, for instance while everything
  // is being torn down.
  if (BackButtonManager::IsExistInstance()) BackButtonManager::DelBackAction(backAction);
}

void BirthdayBonusModalUI::Init() {
  SetButtonListener(closeButton, {this, &BirthdayBonusModalUI::OnCloseButton});
  SetButtonListener(blackBase, {this, &BirthdayBonusModalUI::OnCloseButton});
  SetText(closeButtonText, LocalizeManager::Get("BONUS_MODAL_CLOSE_BUTTON"));
  CreateBonusText();
}

// Each call adds a full set of clones and removes none, so it belongs in a set-up that runs once
// per dialog.
void BirthdayBonusModalUI::CreateBonusText() {
  if (!content) return;
  const std::string language = EnumName(Data::SaveData::Instance().userData.LanguageId());
  for (size_t section = 0; section < TitleKeys().size(); ++section) {
    for (const std::string& key : TitleKeys()[section]) {
      if (bonusTitleUI_Origin)
        SetText(CopyOf(Ref<BonusTitleUI>(bonusTitleUI_Origin), content)->TitleText(),
                LocalizeManager::Get(key));
    }
    for (const std::string& key : TextKeys()[section]) {
      if (bonusText_Origin)
        SetText(CopyOf(Ref<Text>(bonusText_Origin), content), LocalizeManager::Get(key));
    }
    if (bonusImage_Origin) {
      // Sections count from 0 and pictures from 1: the second section, index 1, asks for picture
      // 2. The scene manager runs the load, as BirthdayUI has already made the dialog inactive
      // when it calls Init.
      OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
          LoadBonusInfoImage(CopyOf(Ref<RawImage>(bonusImage_Origin), content),
                             static_cast<int>(section) + 1, language));
    }
  }
}

void BirthdayBonusModalUI::ResetScroll() {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

std::string BirthdayBonusModalUI::BonusInfoPath(const std::string& eventCode, int infoNo,
                                                const std::string& language) {
  return Format("UserBirthdayEvent/BonusInfo_{0}_{1}_{2}", eventCode, infoNo, language);
}

Step BirthdayBonusModalUI::LoadBonusInfoImage(Ref<RawImage> image, int infoNo,
                                              std::string language) {
  // The callback holds the picture weakly, so a pending download does not keep it alive.
  const Weak<RawImage> weak = image;
  GeneralImageManager::Load(
      BonusInfoPath(Data::UserBirthdayEventDataManager::EventCode(), infoNo, language),
      {kNoOwner,
       [weak](Ref<Texture> texture) {
         if (texture) UIBase::SetTexture(weak.Lock(), texture);
       }},
      GeneralImageManager::LoadType::LoadOrDownload, "", true);
  co_return;
}

void BirthdayBonusModalUI::OnCloseButton() {
  SePlayer::PlaySE(SeId::Select);
  StartCoroutine(Out());
}

Step BirthdayBonusModalUI::Out() {
  const Ref<BirthdayBonusModalUI> self = this;
  if (anim) {
    SePlayer::PlaySE(SeId::ShowPopup);
    co_await anim->Out(nullptr, false, 1);
  }
  // The dialog may have been destroyed while the animation ran.
  if (!self) co_return;
  SceneBirthday::Option().SetActiveAndInteractableCanvasGroup(true);
  if (const auto phone = SceneHome::UI::PhoneUIManager::Instance())
    phone->SetCurrentRenderType(SceneHome::UI::PhoneUIManager::RenderType::TypeUI);
  EmoteChara::CharacterManager::StartPlayCharaActionAndWords();
  // Deactivation also runs OnDisable, which takes the back action away.
  gameObject()->SetActive(false);
}

}  // namespace TAVRO::SceneBirthday::UI
