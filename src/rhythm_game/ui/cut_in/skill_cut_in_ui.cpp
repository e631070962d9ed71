/*
 * Plays the two halves of a skill's cut-in, the picture and the name panel, as separate components
 * with an `animationMain` each. Both hide their content in `Awake` and show it in `Initialize`, so
 * `Initialize` belongs before the clips. The clips run in coroutines through `PlayClipAndWait`,
 * which is handed the caller's `onEnd`. Neither component hides its content again after the
 * closing clip.
 */
#include "rhythm_game/ui/cut_in/skill_cut_in_ui.h"

#include "content/localize/localize_manager.h"
#include "engine/anim/animation.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/text/text.h"
#include "rhythm_game/ui/cut_in/cut_in_clip.h"

namespace TAVRO::RhythmGame::UI {

COMPONENT(SkillCutInUI)
COMPONENT(SkillCutInTextUI)

namespace {

constexpr const char* kCutInIn = "CharaSkill_Cutin_In";
constexpr const char* kCutInOut = "CharaSkill_Cutin_Out";
constexpr const char* kTextIn = "CharaSkill_Cutin_Text_In";
constexpr const char* kTextOut = "CharaSkill_Cutin_Text_Out";
/// Written as it stands: the subscriber's character has no localised skill name.
constexpr const char* kVipSkillName = "VIPキャラ用のスキル名";

}  // namespace

void SkillCutInUI::Awake() { imageCutIn->gameObject()->SetActive(false); }

void SkillCutInUI::Initialize(const Shared<Network::Response::MasterCharaCard::List>& /*card*/,
                              bool /*isVip*/) {
  imageCutIn->gameObject()->SetActive(true);
}

void SkillCutInUI::SetCutInTexture(const Ref<Texture>& texture) { imageCutIn->texture = texture; }

void SkillCutInUI::PlayCutInAnimation(Action<> onEnd) {
  StartCoroutine(PlayClipAndWait(animationMain, kCutInIn, std::move(onEnd), true));
}

void SkillCutInUI::PlayFadeOutAnimation(Action<> onEnd) {
  StartCoroutine(PlayClipAndWait(animationMain, kCutInOut, std::move(onEnd), true));
}

void SkillCutInTextUI::Awake() { rootSkillNameText->SetActive(false); }

std::string SkillCutInTextUI::SkillNameKey(int charaId) {
  switch (charaId) {
    case 1:
      return "OPENTEST_SKILL_DELMIRE";
    case 2:
      return "OPENTEST_SKILL_CORVASH";
    case 3:
      return "OPENTEST_SKILL_AUREND";
    default:
      return "";
  }
}

void SkillCutInTextUI::Initialize(const Shared<Network::Response::MasterCharaCard::List>& card,
                                  bool isVip) {
  rootSkillNameText->SetActive(true);
  // The subscriber's branch returns before `card` is read; on the other path `card` must not be
  // null, because the key comes from its `chara_id`.
  if (isVip) {
    textSkillName->text = kVipSkillName;
    return;
  }
  const std::string key = SkillNameKey(card->chara_id);
  // A character without a key skips the lookup: id 2 asks for the text of
  // `OPENTEST_SKILL_CORVASH`, while id 4 falls to the default case and never reaches
  // `LocalizeManager`.
  textSkillName->text = key.empty() ? "" : Localize::LocalizeManager::Get(key);
}

void SkillCutInTextUI::FadeIn(Action<> onEnd) {
  StartCoroutine(PlayClipAndWait(animationMain, kTextIn, std::move(onEnd), false));
}

void SkillCutInTextUI::FadeOut(Action<> onEnd) {
  StartCoroutine(PlayClipAndWait(animationMain, kTextOut, std::move(onEnd), false));
}

}  // namespace TAVRO::RhythmGame::UI
