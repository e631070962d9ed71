/*
 * Builds the dialog that lists the skills of a team's cards and closes it again. Init stores both
 * teams and calls TeamView, which empties the scroll root and adds one block per listed card; a
 * block then fills a row for each skill it shows. The root stays hidden until LoadWait sees the
 * card loader idle. The tab handlers go back through TeamView, with isViewPlayer recording the
 * side on display. The buttons and the back action all lead to closeAction, which lets Close run
 * once.
 */
#include "dance_battle/skill_list/battle_skill_info_modal_ui.h"

#include "content/localize/localize_manager.h"
#include "content/sound/se_player.h"
#include "core/input/back_button_manager.h"
#include "data/cards/passive_skill_controller.h"
#include "ui_common/card/card_loader.h"
#include "ui_common/card/card_s_ui.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/tabs/tab_toggle.h"

namespace TAVRO::SceneBattle::UI {

COMPONENT(BattleSkillInfoModalUI)
COMPONENT(BattleSkillInfoCardRootUI)
COMPONENT(BattleSkillInfoUI)
COMPONENT(BattleSkillInfoTitleUI)

namespace {

using Localize::LocalizeManager;
using Util::Sound::SeId;
using Util::Sound::SePlayer;

constexpr int kOwnTab = 0;
constexpr int kEnemyTab = 1;
// These values select the row's text and look and are also passed to GetSkillIconNo, so
// renumbering them would change the icon lookup too.
constexpr int kTieChara = 0;
constexpr int kTieMemory = 1;
constexpr int kTieActive = 2;
/// The generic rival pictures of memory cards follow those of character cards.
constexpr int kMemorySilhouetteBase = 100000;

// The dialog's fixed labels, through the text tables: the Japanese reads as the labels always
// have ("タイトル", "プレイヤースキル", "キャラカード", "メモリーカード" and the three kinds), and
// the other languages say the same. The close label is the one word in every language.
constexpr std::string_view kTitle = "BATTLE_SKILL_LIST_TITLE";
constexpr std::string_view kOwnTabLabel = "BATTLE_SKILL_LIST_OWN";
constexpr std::string_view kCloseLabel = "Close";
constexpr std::string_view kCharaHeading = "BATTLE_SKILL_LIST_CHARA_CARDS";
constexpr std::string_view kMemoryHeading = "BATTLE_SKILL_LIST_MEMORY_CARDS";

// The views point at string literals, which live as long as the program, so a RowLook can be
// returned and kept freely.
struct RowLook {
  std::string_view color;
  std::string_view kindKey;
};

RowLook LookOf(int tieType) {
  switch (tieType) {
    case kTieActive:
      return {"#FF6DA2", "BATTLE_SKILL_KIND_ACTIVE"};
    case kTieMemory:
      return {"#79DBAE", "BATTLE_SKILL_KIND_MEMORY"};
    default:
      return {"#FFA46E", "BATTLE_SKILL_KIND_CHARA"};
  }
}

/// A card is listed with its master row and an active skill, or a passive one with its record.
bool HasSkills(const Data::CharaCardData& card) {
  // The master row is tested first because the active row reads its name from it without a further
  // check.
  if (!card.master_charaCard()) return false;
  const auto passive = card.passive();
  return card.active() || (passive && passive->passiveSkill);
}

// A missing passive or one without a record gives an empty string, so the result can be appended
// to other text unconditionally.
std::string LongInfo(const Shared<Data::PassiveSkillData>& passive) {
  return passive && passive->passiveSkill ? passive->passiveSkill->long_info : std::string();
}

}  // namespace

// charaNo indexes the team's own list for the kind: memory() for memory cards, sortedChara() for
// the other two. The slot must be filled, since the card is dereferenced unchecked; TeamView skips
// empty slots before it gets here.
void BattleSkillInfoUI::Init(int charaNo, int tieType, const Shared<Data::TeamData>& team) {
  std::string name;
  std::string info;
  int level = 0;
  int cardId = 0;
  if (tieType == kTieMemory) {
    const auto& card = team->memory().at(charaNo);
    cardId = card->master().card_id;
    name = card->master().passive_skill_name;
    info = LongInfo(card->passive());
    level = card->row().skill_level;
  } else {
    const auto& card = team->sortedChara().at(charaNo);
    cardId = card->master().card_id;
    level = card->row().skill_level;
    if (tieType == kTieActive) {
      name = card->master_charaCard()->active_skill_name;
      // The stored value is a hundred times the one displayed: 15000 is handed to the text as 150.
      // The text of the passive tied to the active skill follows directly, or nothing if there is
      // none.
      info =
          Format(LocalizeManager::Get("CONTACTS_SKILL_VALUE"), card->active()->skill_value / 100) +
          LongInfo(card->passive_inActive());
    } else {
      name = card->master().passive_skill_name;
      info = LongInfo(card->passive());
    }
  }
  const auto icon = PassiveSkillController::GetSkillIconNo(cardId, tieType);
  // Only the other team's rows lose the maximum level; for the own team the label keeps the text
  // it already has.
  if (!team->isPlayer) SetText(skillLevelMaxText, "");
  const RowLook look = LookOf(tieType);
  SetText(skillNameText, std::move(name));
  SetText(skillLevelText, Format("{0}", level));
  SetText(skillInfoText, std::move(info));
  SetText(skillTitleText, LocalizeManager::Get(look.kindKey));
  Color band = colorImage->color;
  // band starts as the current colour and is applied only if parsing succeeds, so a malformed
  // colour leaves the image as it was.
  if (TryParseHtmlColor(look.color, band)) SetColor(colorImage, band);
  if (const auto sprite = Resources::Load<Sprite>(PassiveSkillController::IconPath(icon)))
    SetSprite(skillIcon, sprite);
}

// Fills one card's block. A character can need two rows, so they are cloned from skillInfo; a
// memory card has exactly one and uses skillInfo itself.
void BattleSkillInfoCardRootUI::Init(bool isPlayer, bool isChara, int charaNo,
                                     const Shared<Data::TeamData>& team) {
  // The cast gives both branches the common base type, so the reference binds to the stored card
  // whichever list it comes from.
  const Data::CardData& card =
      isChara ? static_cast<const Data::CardData&>(*team->sortedChara().at(charaNo))
              : *team->memory().at(charaNo);
  const auto& master = card.master();
  // Own cards are drawn from their full card data. The other side's cards are drawn from an image
  // code alone, and those without a code get the silhouette further down.
  if (isPlayer) {
    if (isChara) {
      cardS->Init(team->sortedChara().at(charaNo)->charaCard);
    } else {
      cardS->Init(team->memory().at(charaNo)->memoryCard);
    }
  } else if (!master.skill_card_code.empty()) {
    cardS->SetImage(master.skill_card_code, 0);
  }
  cardS->ViewSetting(false, false, false, false, false, false, false, false, false, false,
                     !isChara);
  cardS->SetNewMark(false);
  if (isChara) {
    const auto& chara = *team->sortedChara().at(charaNo);
    if (chara.active()) {
      // The active row is created before the passive one, which puts it above in the list.
      const auto row = Instantiate<BattleSkillInfoUI>(skillInfo->gameObject(), root);
      row->Init(charaNo, kTieActive, team);
      SetActive(row->gameObject(), true);
    }
    const auto passive = chara.passive();
    if (passive && passive->passiveSkill) {
      const auto row = Instantiate<BattleSkillInfoUI>(skillInfo->gameObject(), root);
      row->Init(charaNo, kTieChara, team);
      SetActive(row->gameObject(), true);
    }
    // Here skillInfo served only as the template, so it is hidden to keep an unfilled row from
    // showing.
    SetActive(skillInfo->gameObject(), false);
  } else {
    skillInfo->Init(charaNo, kTieMemory, team);
    SetActive(skillInfo->gameObject(), true);
  }
  const bool silhouette = !isPlayer && master.skill_card_code.empty();
  SetActive(enemyObj, silhouette);
  if (silhouette) {
    // The number is padded to six digits: attribute 3 loads Enemy_S_000003 for a character card
    // and Enemy_S_100003 for a memory card.
    const int number = card.GoodSin() + (isChara ? 0 : kMemorySilhouetteBase);
    if (const auto sprite =
            Resources::Load<Sprite>(Format("Battle/02_Enemy_S/Enemy_S_{0:D6}", number)))
      SetSprite(enemyImage, sprite);
  }
}

void BattleSkillInfoModalUI::Init(bool isPlayer, Shared<Data::TeamData> myTeam,
                                  Shared<Data::TeamData> enemyTeam, Action<> closeAction) {
  // The block template is hidden for good; AddCard switches on the copies it makes.
  SetActive(skillInfo->gameObject(), false);
  myTeamData = std::move(myTeam);
  enemyTeamData = std::move(enemyTeam);
  endAction = std::move(closeAction);
  SetText(titleText, LocalizeManager::Get(kTitle));
  SetText(teamTitleText.at(kOwnTab), LocalizeManager::Get(kOwnTabLabel));
  SetText(CloseBtnText, std::string(kCloseLabel));
  SetButtonListener(CloseBtn, {this, &BattleSkillInfoModalUI::closeAction});
  SetButtonListener(backGroundButton, {this, &BattleSkillInfoModalUI::closeAction});
  teamTab.at(kOwnTab)->OnToggleChange = {this, &BattleSkillInfoModalUI::MyTeamView};
  teamTab.at(kEnemyTab)->OnToggleChange = {this, &BattleSkillInfoModalUI::EnemyTeamView};
  const int shown = isPlayer ? kOwnTab : kEnemyTab;
  teamTab.at(shown)->SetOn(true, true);
  teamTab.at(shown)->SetIsInteractable(false);
  // The plain title appears only when there is no own team; otherwise the own team's tab takes its
  // place.
  SetActive(titleText, !myTeamData);
  SetActive(teamTab.at(kOwnTab)->gameObject(), static_cast<bool>(myTeamData));
  SetActive(teamTab.at(kEnemyTab)->gameObject(), false);
  TeamView(isPlayer);
}

// The selected tab is locked so that it cannot be tapped off. The isViewPlayer test avoids
// rebuilding a list already on display, and TeamView updates that flag before the other tab is
// switched off.
void BattleSkillInfoModalUI::MyTeamView(bool value) {
  teamTab.at(kOwnTab)->SetIsInteractable(!value);
  if (value && !isViewPlayer) {
    TeamView(true);
    teamTab.at(kEnemyTab)->SetOn(false, true);
  }
}

// Mirror of MyTeamView: it rebuilds only when the own team is on display.
void BattleSkillInfoModalUI::EnemyTeamView(bool value) {
  teamTab.at(kEnemyTab)->SetIsInteractable(!value);
  if (value && isViewPlayer) {
    TeamView(false);
    teamTab.at(kOwnTab)->SetOn(false, true);
  }
}

void BattleSkillInfoModalUI::TeamView(bool isPlayer) {
  isViewPlayer = isPlayer;
  // Hidden first so that the old list and half-loaded card images are not seen during the rebuild.
  SetActive(root, false);
  const Shared<Data::TeamData> team = isPlayer ? myTeamData : enemyTeamData;
  // The loop walks a separate vector, so destroying objects cannot disturb the iteration.
  const std::vector<Ref<Transform>> children = root->children();
  // The first heading and the block template are spared because they are reused on each rebuild.
  // The cloned memory heading is removed with the cards and made again.
  for (const Ref<Transform>& child : children)
    if (child->gameObject() != titleUI->gameObject() &&
        child->gameObject() != skillInfo->gameObject())
      Destroy(child->gameObject());
  // Without a team the old entries are already gone, and no LoadWait is started to show the root.
  if (!team) return;
  bar->SetValue(1);
  titleUI->Init(LocalizeManager::Get(kCharaHeading));
  const auto& chara = team->sortedChara();
  // Cards left out do not shift the numbering: i is the position in the team's list, and the block
  // uses it to look the card up again.
  for (int i = 0; i < static_cast<int>(chara.size()); ++i)
    if (chara[i] && HasSkills(*chara[i])) AddCard(isPlayer, true, i, team);
  const auto& memory = team->memory();
  // The memory heading is created only when the list has entries, and after the character blocks,
  // so that it stands between the two groups.
  if (!memory.empty()) {
    const auto heading = Instantiate<BattleSkillInfoTitleUI>(titleUI->gameObject(), root);
    heading->Init(LocalizeManager::Get(kMemoryHeading));
    for (int i = 0; i < static_cast<int>(memory.size()); ++i)
      if (memory[i] && memory[i]->master_memoryCard()) AddCard(isPlayer, false, i, team);
  }
  StartCoroutine(LoadWait());
}

void BattleSkillInfoModalUI::AddCard(bool isPlayer, bool isChara, int charaNo,
                                     const Shared<Data::TeamData>& team) {
  const auto block = Instantiate<BattleSkillInfoCardRootUI>(skillInfo->gameObject(), root);
  block->Init(isPlayer, isChara, charaNo, team);
  // The copy is made from a hidden template and must be switched on explicitly.
  SetActive(block->gameObject(), true);
}

Step BattleSkillInfoModalUI::LoadWait() {
  // A rebuild during loading needs no second wait: the step already running keeps polling the
  // loader and then shows the same root with its new content.
  if (isWait) co_return;
  isWait = true;
  co_await While([] { return Common::Card::CardLoader::isloading(); });
  SetActive(root, true);
  isWait = false;
  // Lets a frame pass with the root visible before the scroll view is switched off and on.
  co_await NextFrame();
  // Switching the scroll view off and on lays the new list out again.
  scrollRect->SetEnabled(false);
  scrollRect->SetEnabled(true);
}

void BattleSkillInfoModalUI::closeAction() {
  // The flag is never reset, so repeated taps during the closing animation cannot start Close
  // again or run the callback twice.
  if (isClosing) return;
  isClosing = true;
  // The step runs on the modal manager because it destroys this dialog's own object and still has
  // the callback to call afterwards.
  Modal::ModalManager::StartCoroutineByInstance(Close());
}

Step BattleSkillInfoModalUI::Close() {
  SePlayer::PlaySE(SeId::Cancel);
  const Ref<BattleSkillInfoModalUI> self = this;
  if (anim) co_await anim->Out();
  // Copied to a local because it is called after the object that holds endAction has been
  // destroyed. Calling it last means the dialog is already being removed when the caller's code
  // runs.
  Action<> after = endAction;
  if (self) Destroy(gameObject());
  if (after) after();
}

void BattleSkillInfoModalUI::OnEnable() {
  UIBase::OnEnable();
  // Registered on enable and removed on disable with the same object and method, so the back
  // button reaches this dialog only while it is active.
  BackButtonManager::SetBackAction({this, &BattleSkillInfoModalUI::closeAction});
}

void BattleSkillInfoModalUI::OnDisable() {
  UIBase::OnDisable();
  BackButtonManager::DelBackAction({this, &BattleSkillInfoModalUI::closeAction});
}

}  // namespace TAVRO::SceneBattle::UI
