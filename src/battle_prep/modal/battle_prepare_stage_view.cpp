// Page 1 of the battle preparation dialog: what the stage is and what it gives.
#include "battle_prep/modal/battle_prepare_modal_ui.h"
#include "battle_prep/widgets/drop_item_ui.h"
#include "battle_prep/widgets/require_type_icon.h"
#include "content/localize/localize_manager.h"
#include "dance_battle/character_loader.h"
#include "data/cards/card_data_manager.h"
#include "data/cards/passive_skill_controller.h"
#include "data/characters/character_manager.h"
#include "data/quests/quest_clear_data_manager.h"
#include "data/teams/team_data.h"
#include "engine/base/random.h"
#include "net/api/quest.h"
#include "net/response_cache.h"
#include "quest/map/coma_data_manager.h"
#include "quest/ui/battle_result_star_ui.h"
#include "rhythm_game/music_score_util.h"

namespace TAVRO::SceneQuest::UI {

using RhythmGame::MusicScoreUtil;

namespace {

// SetExpectedRank draws the score between half of this and the whole, and scales the rank borders
// by the same number. Changing it therefore moves score and borders together and leaves the odds
// of each rank much as they were.
constexpr float kExpectedMaxScore = 99999.0f;
// Added to chara_id times kCharaImageFactor: character 12 gives picture 120001, or 120002 on a
// secret map.
constexpr int kPlayableBossImage = 1;
constexpr int kPlayableBossImageSecret = 2;
constexpr int kEnemyImageBase = 9070001;
constexpr int kCharaImageFactor = 10000;
constexpr const char* kBossPictureSuffix = "_dance011_1";
// With the end excluded, the largest score SetScoreForRankS can draw is 199999.
constexpr int kRankSScoreMin = 50000;
/// Not included.
constexpr int kRankSScoreEnd = 200000;
constexpr int kRankSScoreDigits = 9;
constexpr const char* kRankSScoreColor = "#FF21ED";

Ref<Sprite> BuiltInSprite(const std::string& path) { return Resources::Load<Sprite>(path); }

}  // namespace

// The texts, stars and icons are filled in first and the boss picture is awaited last, so a slow
// load holds back nothing but the picture. comaFixedInfo has to be set before the call, and
// enemyTeamData too if the rival icons are to change.
Step BattlePrepareModalUI::SetStageInfo() {
  SetText(stageName, comaFixedInfo.stageName);
  SetMissionStars();
  SetRequireTypes();
  SetBossMarks();
  SetRivalSkillIcons();
  // An empty translation leaves the title already in the layout.
  for (const auto& title : requireAPTitle) {
    const std::string text =
        Localize::LocalizeManager::Get("QUEST_BATTLE_PREPARE_MODAL_USED_AP_TITLE");
    if (!text.empty()) SetText(title, text);
  }
  // The format groups thousands, so 1200 reads "1,200", and a free stage still shows "0".
  for (const auto& text : requireAPText) {
    SetActive(text, true);
    SetText(text, Format("{0:#,0}", comaFixedInfo.requireAP));
  }
  co_await SetBossCharaImage();
}

// The star count is read as "missions 1 to n are done": a count of 2 lights the stars keyed 1 and
// 2. All stars go off first, so a part without a record, or one whose is_play is 0, shows none
// even if the same widgets were lit for another stage. A mission number without a widget is passed
// over.
void BattlePrepareModalUI::SetMissionStars() {
  for (const auto& [mission, star] : missionClearList) star->SetStarOnOffChange(false);
  const auto progress = Data::QuestClearDataManager::GetPartClearInfo(comaFixedInfo.stageID);
  if (!progress || progress->is_play == 0) return;
  for (int mission = 1; mission <= progress->star; ++mission)
    if (const auto star = missionClearList.find(mission); star != missionClearList.end())
      star->second->SetStarOnOffChange(true);
}

// Hiding every icon first clears what a stage with more types left behind. Types then fill the
// icons from the front, and types beyond the last icon are not shown.
void BattlePrepareModalUI::SetRequireTypes() {
  for (const auto& icon : normalRequireTypeList) SetActive(icon, false);
  const auto& sins = comaFixedInfo.requireTypeList;
  for (size_t i = 0; i < sins.size() && i < normalRequireTypeList.size(); ++i) {
    const Ref<RequireTypeIcon>& icon = normalRequireTypeList[i];
    // An empty slot uses up its type: icon i goes with type i, and the type does not move on to
    // the next icon.
    if (!icon) continue;
    SetActive(icon, true);
    // The number is padded to two digits, so type 3 loads icon_attribute_s_03. If that picture is
    // missing, the icon stays visible with the picture it had.
    if (const auto picture =
            BuiltInSprite(Format("Contacts/icon_attribute/icon_attribute_s_{0:D2}", sins[i])))
      icon->SetIconTexture(picture);
    icon->VisibleMatchEffect(true);
  }
}

void BattlePrepareModalUI::SetBossMarks() {
  const bool isBoss = comaFixedInfo.isBoss;
  SetActive(boss_Mark, isBoss);
  SetActive(imageBossIcon, isBoss);
  // Aura i stands for difficulty i + 1, so difficulty 2 lights index 1. At most one aura is on,
  // and a stage without a boss turns them all off.
  for (size_t i = 0; i < rootBossEnemyAures.size(); ++i)
    SetActive(rootBossEnemyAures[i], isBoss && Difficulty() == static_cast<int>(i) + 1);
  SetColor(imageBossIconColor, MusicScoreUtil::GetColorImageDifficulty(
                                   static_cast<MusicScoreUtil::DifficultyType>(Difficulty())));
}

// Rival i in the team belongs to the icon with key i + 1. Without an enemy team the icons are left
// untouched; an empty place in the team hides its icon.
void BattlePrepareModalUI::SetRivalSkillIcons() {
  if (!enemyTeamData) return;
  const auto& charas = enemyTeamData->chara();
  for (int i = 0; i < static_cast<int>(charas.size()); ++i) {
    const auto icon = rivalSkillIconList.find(i + 1);
    if (!charas[i]) {
      if (icon != rivalSkillIconList.end()) SetActive(icon->second, false);
      continue;
    }
    const auto number =
        SceneBattle::PassiveSkillController::GetSkillIconNo(charas[i]->row().card_id, 2);
    // Category 1 with skill 12 loads icon_skill_01_012.
    const auto picture = Resources::Load<Texture>(
        Format("Battle/icon_skill_{0:D2}_{1:D3}", number.categoryNo, number.skillNo));
    if (picture && icon != rivalSkillIconList.end()) SetTexture(icon->second, picture);
  }
}

// A number set in the card's master record wins over both formulas, so a single card can be given
// its own picture without touching the rest.
int BattlePrepareModalUI::GetCharaBattleImageID(const Data::CharaCardData& card) const {
  const auto master = card.master_charaCard();
  if (master->battle_image_no != 0) return master->battle_image_no;
  // A chara_id without a character record is treated as an enemy, whose picture depends on the
  // card's GoodSin value alone: 3 gives 3 * 10000 + 9070001 = 9100001.
  if (!Data::CharacterManager::GetById(master->chara_id))
    return card.GoodSin() * kCharaImageFactor + kEnemyImageBase;
  const bool secret =
      Coma::ComaDataManager::MapTypeInfo() == Network::Response::MasterQuest::MapType::SECRET;
  return master->chara_id * kCharaImageFactor +
         (secret ? kPlayableBossImageSecret : kPlayableBossImage);
}

// Only the first character in the battle's list is pictured. Each early exit leaves the image as
// it was.
Step BattlePrepareModalUI::SetBossCharaImage() {
  if (!masterBattle || !comaFixedInfo.isBoss || masterBattle->chara_id_list->list.empty())
    co_return;
  const int cardId = masterBattle->chara_id_list->list.front()->card_id;
  const auto card = Data::CardDataManager::GetCharaCardByCardID_NoUser(cardId, 1);
  const auto master = card ? card->master_charaCard() : nullptr;
  // GetCharaBattleImageID reads the master record without a check, so this exit has to stay ahead
  // of that call.
  if (!master) co_return;
  // The id is padded to seven digits: 120001 becomes ch0120001, and the picture asked for is
  // ch0120001_dance011_1.
  const std::string name = Format("ch{0:0000000}", GetCharaBattleImageID(*card));
  // A picture that cannot be loaded leaves the place empty.
  const Ref<Texture> picture =
      co_await Battle::CharacterLoader::LoadTexture(name, name + kBossPictureSuffix, "");
  if (picture) SetTexture(bossCharaImage, picture);
}

// Each slider covers the band between two neighbouring rank borders, and all of them are handed
// the same score. With borders at 20000, 40000 and 60000 and a score of 50000, the bands are
// 0-20000, 20000-40000 and 40000-60000, and index ends at 2.
void BattlePrepareModalUI::SetExpectedRank() {
  // The expected rank is a guess drawn afresh each time the dialog opens.
  const float maxScore = masterBattle ? kExpectedMaxScore : 0;
  const int value = static_cast<int>(std::floor(Random::Range(maxScore * 0.5f, maxScore)));
  int index = 0;
  int previous = 0;
  // Rank i + 1 is looked up in the body, so the loop has to stop one short of the border table's
  // size.
  for (size_t i = 0;
       i < sliderScoreList.size() && i + 1 < MusicScoreUtil::ResultRankBorderRates().size(); ++i) {
    const int border = static_cast<int>(std::floor(
        maxScore * MusicScoreUtil::BorderRate(static_cast<MusicScoreUtil::ResultRank>(i + 1))));
    // The band is set before the score, so the score meets its own range and not the slider's
    // earlier one. A missing slider is skipped, but its border still counts towards the rank.
    if (const Ref<Slider>& slider = sliderScoreList[i]) {
      slider->minValue = static_cast<float>(previous);
      slider->maxValue = static_cast<float>(border);
      SetSliderValue(slider, static_cast<float>(value));
    }
    if (value >= border) index = static_cast<int>(i) + 1;
    previous = border;
  }
  // Index 0 means that no border was reached, so the texture list needs one entry more than there
  // are borders checked. An index beyond the list keeps the current picture.
  if (index < static_cast<int>(testRankTextures.size()))
    SetTexture(imageExpectationRank, testRankTextures[index]);
  SetActive(fxClearRank, index > 0);
}

void BattlePrepareModalUI::SetMusicInfo() {
  SetButtonListener(buttonCDJacket, {this, &BattlePrepareModalUI::OnMusicInfoButton});
  if (masterMusic) SetText(textMusicTitle, masterMusic->title);
  const int difficulty = Difficulty();
  // A difficulty outside 1 to 3 blanks the label, so no earlier text stays on it.
  SetText(textDifficultyMusicScore, difficulty == 3   ? "VERYHARD"
                                    : difficulty == 2 ? "HARD"
                                    : difficulty == 1 ? "NORMAL"
                                                      : "");
  const Color color = MusicScoreUtil::GetColorImageDifficulty(
      static_cast<MusicScoreUtil::DifficultyType>(difficulty));
  SetColor(imageDifficultyMusicScore, color);
  SetColor(imageBossIcon, color);
}

// Like the expected rank, a guess drawn afresh each time the dialog opens.
void BattlePrepareModalUI::SetScoreForRankS() {
  const int score = Random::Range(kRankSScoreMin, kRankSScoreEnd);
  SetText(textScoreForRankS,
          MusicScoreUtil::CreateNumberText(score, kRankSScoreDigits, kRankSScoreColor, true));
}

// Icons appear in the order full combo, rank, then ordinary rewards, and the two flags tell each
// icon which group it belongs to. The data comes from the cached battle info reply, so that
// request has to be answered before this runs.
void BattlePrepareModalUI::CreateRewardIcons() {
  // Cleared ahead of the checks, so that without a reply SetInteractableAllDropItem finds an empty
  // list and not icons from an earlier fill.
  dropItemUIList.clear();
  const auto reply = Network::ResponseCache::Get<Network::Api::QuestGetBattleInfo>();
  if (!reply || !reply->battle_stage || !rewardItemTemplate || !dropItemParent) return;
  const auto& reward = reply->battle_stage->reward;
  const auto add = [this](int itemId, bool isComboFinish, bool isRankS) {
    const Ref<DropItemUI> icon = Instantiate<DropItemUI>(rewardItemTemplate, dropItemParent);
    if (!icon) return;
    icon->gameObject()->SetActive(true);
    icon->Initialize(itemId, isComboFinish, isRankS, false);
    dropItemUIList.push_back(icon);
  };
  for (const auto& row : reward->fullcombo) add(row->item_id, true, false);
  for (const auto& row : reward->rank) add(row->item_id, false, true);
  for (const auto& row : reward->list) add(row->item_id, false, false);
}

}  // namespace TAVRO::SceneQuest::UI
