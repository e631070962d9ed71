/*
 * Fills the profile page from a character's master row and keeps its portrait in step with
 * textures that arrive later. Awake registers the instance and sets the fixed titles, Start
 * requests the two switch icons, and Set writes the texts and requests the two portraits. Each
 * load callback stores its texture and calls UpdateViewCharaIllust, which picks what to show from
 * isViewBody and the textures present. Close plays the out clip, then drops the portraits and
 * hides the page.
 */
#include "vestaire/modal/profile_modal.h"

#include "content/images/general_image_manager.h"
#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "vestaire/ui/vestaire_ui.h"

namespace TAVRO::SceneVestaire::Modal {
namespace {

using Localize::LocalizeManager;
using OrbisUtil::GeneralImageManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

// Held weakly, so the registration does not keep the page alive.
struct LiveProfile {
  Weak<ProfileModal> instance;
};
Weak<ProfileModal>& Current() { return Global<LiveProfile>().instance; }

// Puts the resource folder in front of a name: "Mark_Loupe_Plus" becomes
// "Vestaire/Profile/Mark_Loupe_Plus".
std::string PathOf(std::string_view name) {
  return std::string(ProfileModal::PathFormatProfileResource) + std::string(name);
}

}  // namespace

COMPONENT(ProfileModal)

Ref<ProfileModal> ProfileModal::Instance() { return Current().Lock(); }

void ProfileModal::Awake() {
  UIBase::Awake();
  // The first live page keeps the registration; a second one does not replace it.
  if (!Current()) Current() = this;
  SetButtonListener(closeButton, {this, &ProfileModal::closeAction});
  SetButtonListener(illustViewButton, {this, &ProfileModal::OnPressChangeIllustButton});
  SetButtonListener(portraitButton, {this, &ProfileModal::OnPressPortrait});
  // Each pair refers to the member itself, so the loop writes to the page's own text fields. The
  // keys are looked up exactly as spelled here.
  const std::pair<OptionalRef<Text>&, const char*> titles[] = {
      {textStudentNoteBookTitle, "VESTAIRE_MODAL_PROFILE_TITLE"},
      {textStudentNumberTitle, "VESTAIRE_MODAL_PROFILE_STUDENT_NUMBER_TITLE"},
      {textCharaNameTitle, "VESTAIRE_MODAL_PROFILE_STUDENT_NAME_TITLE"},
      {textCVTitle, "VESTAIRE_MODAL_PROFILE_CV_TITLE"},
      {textCatchPhraseTitle, "VESTAIRE_MODAL_RPOFILE_CATCH_PHRASE_TITLE"},
      {textBirthDayTitle, "VESTAIRE_MODAL_PROFILE_BIRTHDAY_TITLE"},
      {textRaceTitle, "VESTAIRE_MODAL_PROFILE_RACE_TITLE"},
      {textLikeTitle, "VESTAIRE_MODAL_PROFILE_LIKE_TITLE"},
      {textHateTitle, "VESTAIRE_MODAL_PROFILE_HATE_TITLE"},
      {textProfileTitle, "VESTAIRE_MODAL_PROFILE_PROFILE_TEXT_TITLE"}};
  for (auto& [text, key] : titles) SetText(text, LocalizeManager::Get(key));
}

void ProfileModal::Start() {
  UIBase::Start();
  LoadViewIllustIcons();
}

void ProfileModal::OnEnable() {
  UIBase::OnEnable();
  BackButtonManager::SetBackAction({this, &ProfileModal::closeAction});
}

void ProfileModal::OnDisable() {
  if (BackButtonManager::IsExistInstance())
    BackButtonManager::DelBackAction({this, &ProfileModal::closeAction});
  UIBase::OnDisable();
}

void ProfileModal::OnDestroy() {
  // Only the registered page clears the entry, so destroying another one leaves Instance()
  // working.
  if (Current().Lock() == this) Current() = {};
  UIBase::OnDestroy();
}

// The two icons may arrive in either order, because each callback redraws from whatever is present
// by then.
void ProfileModal::LoadViewIllustIcons() {
  GeneralImageManager::Load(PathOf(PathProfileScaleUpIcon), {this, [this](Ref<Texture> texture) {
                                                               spriteViewIllustScaleUp = texture;
                                                               UpdateViewCharaIllust();
                                                             }});
  GeneralImageManager::Load(PathOf(PathProfileBodyIcon), {this, [this](Ref<Texture> texture) {
                                                            spriteViewIllustBody = texture;
                                                            UpdateViewCharaIllust();
                                                          }});
}

void ProfileModal::Set(Shared<Network::Response::MasterCharacter::List> charaParams) {
  // A missing row returns before anything is touched, so a hidden page stays hidden.
  if (!charaParams) return;
  gameObject()->SetActive(true);
  // The out clip of the last closing left the page at its hidden end: shown again as it is, the
  // dialog would stand invisible over the screen.
  if (animInOut) animInOut->In();
  // Every opening starts on the close-up, whichever view the last one ended on. The redraw comes
  // before the new portraits are requested, so after a close the portrait is hidden until its
  // texture arrives.
  isViewBody = false;
  UpdateViewCharaIllust();
  const auto& chara = *charaParams;
  SetText(charaNameText, chara.title);
  SetText(studentNumberText, std::to_string(chara.student_no));
  SetText(cvText, chara.cv);
  SetText(catchPhraseText, chara.catch_phrase);
  SetText(raceText, chara.race);
  SetText(lakeText, chara.lake);
  SetText(hateText, chara.hate);
  SetText(introductionText, chara.introduction);
  // The month picks a localized pattern and the day is put into it: for 9 April the text under
  // "BIRTHDAY_4" is formatted with 9. The pattern is only known at run time, hence fmt::runtime.
  const std::string month = LocalizeManager::Get(fmt::format("BIRTHDAY_{}", chara.birth_month));
  SetText(birthDayText, fmt::format(fmt::runtime(month), chara.birth_day));
  LoadCharaIllust(chara.character_id);
}

// Requests both views at once, so that switching needs no further load. Character 7 gives
// "Vestaire/Profile/profile_ch007_1" for the close-up and "Vestaire/Profile/profile_ch007_2" for
// the full figure.
void ProfileModal::LoadCharaIllust(int chara_id) {
  GeneralImageManager::Load(
      PathOf(fmt::format(fmt::runtime(PathFormatProfileCharaIconScaleUp), chara_id)),
      {this, [this](Ref<Texture> texture) {
         viewScaleUpIllust = texture;
         UpdateViewCharaIllust();
       }});
  GeneralImageManager::Load(
      PathOf(fmt::format(fmt::runtime(PathFormatProfileCharaIconBody), chara_id)),
      {this, [this](Ref<Texture> texture) {
         viewBodyIllust = texture;
         UpdateViewCharaIllust();
       }});
}

void ProfileModal::UpdateViewCharaIllust() {
  const Ref<Texture> portrait = isViewBody ? viewBodyIllust : viewScaleUpIllust;
  SetTexture(charaIllust, portrait);
  // A portrait that has not loaded is hidden, and so is the icon below; the next callback shows
  // it.
  SetActive(charaIllust, static_cast<bool>(portrait));
  const Ref<Texture> icon = isViewBody ? spriteViewIllustBody : spriteViewIllustScaleUp;
  SetTexture(iconViewIllust, icon);
  SetActive(iconViewIllust, static_cast<bool>(icon));
}

void ProfileModal::OnPressChangeIllustButton() {
  SePlayer::PlaySE(SeId::DecideSmall);
  isViewBody = !isViewBody;
  UpdateViewCharaIllust();
}

void ProfileModal::OnPressPortrait() {
  const Ref<Texture> portrait = isViewBody ? viewBodyIllust : viewScaleUpIllust;
  const auto modals = UI::VestaireModalManager::Instance();
  // With no portrait loaded or no dialog manager the tap does nothing, not even a sound.
  if (!portrait || !modals) return;
  SePlayer::PlaySE(SeId::DecideSmall);
  modals->OpenBigScaleIllustration(portrait);
}

void ProfileModal::closeAction() {
  SePlayer::PlaySE(SeId::Cancel);
  Close();
}

void ProfileModal::Close() { StartCoroutine(CloseProc()); }

Step ProfileModal::CloseProc() {
  if (animInOut) co_await animInOut->Out();
  // Letting the portraits go here keeps the next character's page from opening with this one's
  // picture.
  viewScaleUpIllust = nullptr;
  viewBodyIllust = nullptr;
  // Hiding comes last, after the clip has been seen; it also leads to OnDisable, which gives up
  // the back key.
  gameObject()->SetActive(false);
}

}  // namespace TAVRO::SceneVestaire::Modal
