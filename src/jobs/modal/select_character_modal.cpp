/*
 * Shows the whole cast as icons and hands the chosen character's id to whoever opened the
 * selection. Open runs on the caller's host; CreateIcons makes an icon per character, and each
 * icon's Set looks up his job and, if he has one, starts a countdown on that same host. A tap on a
 * free character runs buttonIconCharaAction and then Close, while a tap on a busy one only shows a
 * toast. CloseProc destroys the icons, so an opening after it builds them afresh with current
 * working states.
 */
#include "jobs/modal/select_character_modal.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "core/input/event_system_instance.h"
#include "core/time/game_timer.h"
#include "data/characters/character_manager.h"
#include "data/jobs/job_data_manager.h"
#include "data/save/save_data.h"
#include "jobs/live_instance.h"
#include "jobs/map/jobs_timer_text_generator.h"
#include "ui_common/loading/toast_common.h"
#include "ui_common/text/character_name_color.h"

namespace TAVRO::SceneJOBS::UI::Modal::CharacterSelect {
namespace {

using Data::JobDataManager;
using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

}  // namespace

COMPONENT(SelectCharaIcon)
COMPONENT(SelectCharacterModal)

void SelectCharaIcon::Awake() {
  UIBase::Awake();
  SetText(textTitleWorking, LocalizeManager::Get("JOBS_MODAL_CHARASELECT_TITLE_WORKING"));
  SetText(textTitleWorkFinished, LocalizeManager::Get("JOBS_MODAL_CHARASELECT_TITLE_WORKFINISHED"));
  SetButtonListener(buttonChara, {this, &SelectCharaIcon::OnTap});
}

void SelectCharaIcon::OnTap() {
  // Also true for a finished job that waits to be collected, so neither kind of busy character
  // reaches the action.
  if (isWorking) {
    Common::ToastCommonManager::SetToastCommon(
        LocalizeManager::Get("JOBS_MODAL_CHARASELECT_WORKING_CHARA"));
  } else {
    buttonCharaAction(charaID);
  }
  SePlayer::PlaySE(SeId::DecideSmall);
}

void SelectCharaIcon::LoadIcon() {
  // The number is padded to three digits: character 7 loads icon_chara_little_ch007. The two
  // filters get the same picture as the icon they belong to.
  const std::string path = fmt::format("LittleCharaIcon/icon_chara_little_ch{:03}", charaID);
  for (const auto& image : {iconChara, iconCharaFilter1, iconCharaFilter2}) {
    if (image) OrbisUtil::GeneralImageManager::Load(path, image);
  }
}

void SelectCharaIcon::IsSelect1(bool value) {
  SetActive(iconSelect1, value);
  SetActive(iconCharaFilter1, value);
  SetActive(iconCharaOutline, value);
}

void SelectCharaIcon::IsSelect2(bool value) {
  SetActive(iconSelect2, value);
  SetActive(iconCharaFilter2, value);
}

void SelectCharaIcon::ColorTextName(Color colour) { SetColor(textName, colour); }

void SelectCharaIcon::Set(Ref<Component> host, int chara_id, bool is_bonus, bool is_select1,
                          bool is_select2) {
  charaID = chara_id;
  gameObject()->name = fmt::format("Chara{}", chara_id);
  LoadIcon();
  SetActive(particleL, is_bonus);
  IsSelect1(is_select1);
  // The two looks exclude each other, and the tapped place's own character wins.
  IsSelect2(!is_select1 && is_select2);
  const auto job = JobDataManager::GetJobBySetCharaID(chara_id, true, true);
  if (job) {
    SetActive(rootWorkingState, !job->IsEnd());
    SetActive(rootWorkFinishedState, job->IsEnd());
    // Must come after IsSelect2, which would switch this filter off again for a character who is
    // not selected elsewhere.
    if (job->IsEnd()) SetActive(iconCharaFilter2, true);
    // Runs on the host because the icons are made while the dialog may still be inactive. For a
    // job already ended the countdown stops at its first check.
    if (host) timerCountProc = host->StartCoroutine(CountJobTimerProc());
    isWorking = true;
  } else {
    SetActive(rootWorkingState, false);
    SetActive(rootWorkFinishedState, false);
    isWorking = false;
  }
  const auto chara = Data::CharacterManager::GetById(chara_id);
  const auto master = chara ? chara->MasterCharacter() : nullptr;
  if (!master) return;
  const bool japanese =
      Data::SaveData::Instance().userData.LanguageId() == Network::LanguageId::Japanese;
  SetText(textName, japanese ? master->short_title : master->title);
}

Step SelectCharaIcon::CountJobTimerProc() {
  // The host can outlive the icon, so the loop ends as soon as the icon is gone.
  const Ref<SelectCharaIcon> self = this;
  const auto job = JobDataManager::GetJobBySetCharaID(charaID, true, true);
  if (!job) co_return;
  while (self) {
    const TimeSpan remaining = job->EndTime() - App::GameTimer::Now();
    // Exactly 0 counts as ended. isWorking stays true here, so the character still cannot be
    // chosen when his time runs out before the player's eyes.
    if (remaining.TotalMilliseconds() <= 0) {
      SetActive(rootWorkingState, false);
      SetActive(rootWorkFinishedState, true);
      co_return;
    }
    JobsTimerTextGenerator::GenerateText(remaining, textWorkingTime, textWorkingTimeUnit);
    co_await NextFrame();
  }
}

Ref<SelectCharacterModal> SelectCharacterModal::Instance() {
  return LiveInstance<SelectCharacterModal>::Get();
}

void SelectCharacterModal::Initialize() {
  LiveInstance<SelectCharacterModal>::Claim(this);
  // The template is only copied from; being hidden, its copies have to be activated one by one in
  // CreateIcons.
  if (iconTemplate) SetActive(iconTemplate->gameObject(), false);
  SetButtonListener(buttonClose, {this, [this] {
                                    SePlayer::PlaySE(SeId::Cancel);
                                    Close();
                                  }});
}

void SelectCharacterModal::OnDestroy() {
  LiveInstance<SelectCharacterModal>::Release(this);
  UIBase::OnDestroy();
}

void SelectCharacterModal::OnBackKey() {
  SePlayer::PlaySE(SeId::Cancel);
  Close();
}

void SelectCharacterModal::Open(Ref<Component> host, OptionSelectCharacter option) {
  if (!host) return;
  host->StartCoroutine(OpenProc(host, std::move(option)));
}

Step SelectCharacterModal::OpenProc(Ref<Component> host, OptionSelectCharacter option) {
  // Filled before it is shown, so the opening clip plays with the cast in place.
  CreateIcons(host, option);
  gameObject()->SetActive(true);
  co_await PlayWithTapsHeld(animWid, "Wid_In");
  BackButtonManager::SetBackAction(BackKeyAction());
}

void SelectCharacterModal::CreateIcons(Ref<Component> host, const OptionSelectCharacter& option) {
  if (!rootCharacter || !iconTemplate) return;
  const auto job = JobDataManager::GetJob(option.jobID);
  if (!job) return;
  for (const auto& chara : Data::CharacterManager::All()) {
    const Ref<SelectCharaIcon> icon = Instantiate(iconTemplate, rootCharacter);
    if (!icon) continue;
    icon->gameObject()->SetActive(true);
    const int id = chara->CharaId();
    // With selectedID 3 and others {5}, character 3 gets the first look, 5 the second and the rest
    // neither.
    const bool select1 = id == option.selectedID;
    icon->Set(host, id, job->IsBonusByCharaID(id), select1,
              !select1 && Data::Contains(option.othersSelectedIDs, id));
    icon->ColorTextName(CharacterColor(id));
    icon->buttonCharaAction = {this, [this](int chosen) {
                                 // The opener updates its places first, and the dialog goes after
                                 // that.
                                 buttonIconCharaAction(chosen);
                                 Close();
                               }};
    iconList.push_back(icon);
  }
}

void SelectCharacterModal::ReleaseIcon() {
  for (auto it = iconList.rbegin(); it != iconList.rend(); ++it) {
    if (*it) Destroy((*it)->gameObject());
  }
  iconList.clear();
}

// The icons go at the end of the frame (the engine defers destruction), so the icon whose tap
// closes the dialog finishes its handler whole.
void SelectCharacterModal::Close() { StartCoroutine(CloseProc()); }

Step SelectCharacterModal::CloseProc() {
  EventSystemInstance::SetEnabled(false);
  ReleaseIcon();
  if (animWid) {
    // Without an animation the clip is skipped, but input still comes back and the dialog still
    // hides.
    const Ref<Animation> anim = animWid;
    anim->Play("Wid_Out");
    co_await While([anim] { return anim && anim->IsPlaying("Wid_Out"); });
  }
  EventSystemInstance::SetEnabled(true);
  // Last, because these steps run on the dialog: hidden any earlier, they would end before taps
  // are switched on again.
  gameObject()->SetActive(false);
}

Color SelectCharacterModal::CharacterColor(int no) const {
  // The order of the list is the roster order: 1 takes the first colour, 3 the third and 12 the
  // last.
  return Common::CharacterNameColor(
      no, {&colorTextCharaNameAurend, &colorTextCharaNameCorvash, &colorTextCharaNameDelmire,
           &colorTextCharaNameEbbrin, &colorTextCharaNameFenwyth, &colorTextCharaNameGaldor,
           &colorTextCharaNameHesket, &colorTextCharaNameIvrane, &colorTextCharaNameJorvel,
           &colorTextCharaNameKestle, &colorTextCharaNameLunmar, &colorTextCharaNameMorwick});
}

}  // namespace TAVRO::SceneJOBS::UI::Modal::CharacterSelect
