// The built-in data that lets the rhythm game run without a server: the practice team, and the
// fuller set of stages, charts, cards and skills that the developers' debug start plays with.
#include "data/cards/card_data_manager.h"
#include "net/api/meta.h"
#include "net/response_cache.h"
#include "rhythm_game/rhythm_game_option.h"

namespace TAVRO::RhythmGame {

namespace {

namespace Response = Network::Response;
using Response::MasterCard;

/// A card's seven parameters, in the order of the sin numbers (pride, greed, envy, wrath, lust,
/// gluttony, sloth).
using SinValues = std::array<int, 7>;

/// The fields of a master card that hold a sin's base, cap and highest-cap parameter and rank.
struct SinFields {
  int MasterCard::*param;
  int MasterCard::*maxParam;
  int MasterCard::*allMaxParam;
  int MasterCard::*type;
};

// The entries must follow the same sin order as SinValues, because SetTestSins and SinsOf use one
// index for both. Swapping two entries would still compile but put a sin's value in another sin's
// fields. They are member pointers, so one table serves both for writing and for reading a card.
constexpr SinFields kTestSinFields[] = {
    {&MasterCard::param_pride, &MasterCard::max_param_pride, &MasterCard::all_max_param_pride,
     &MasterCard::type_pride},
    {&MasterCard::param_greed, &MasterCard::max_param_greed, &MasterCard::all_max_param_greed,
     &MasterCard::type_greed},
    {&MasterCard::param_envy, &MasterCard::max_param_envy, &MasterCard::all_max_param_envy,
     &MasterCard::type_envy},
    {&MasterCard::param_wrath, &MasterCard::max_param_wrath, &MasterCard::all_max_param_wrath,
     &MasterCard::type_wrath},
    {&MasterCard::param_lust, &MasterCard::max_param_lust, &MasterCard::all_max_param_lust,
     &MasterCard::type_lust},
    {&MasterCard::param_glutony, &MasterCard::max_param_glutony, &MasterCard::all_max_param_glutony,
     &MasterCard::type_glutony},
    {&MasterCard::param_sloth, &MasterCard::max_param_sloth, &MasterCard::all_max_param_sloth,
     &MasterCard::type_sloth},
};

/// Each test character card holds 1000 to 7000 once, in an order of its own.
constexpr SinValues kTestCharaSins[] = {
    {7000, 6000, 5000, 4000, 3000, 2000, 1000},
    {2000, 7000, 6000, 1000, 5000, 4000, 3000},
    {4000, 3000, 1000, 7000, 6000, 5000, 2000},
};
/// Gluttony 3000, lust 4000, greed 7000, wrath 5000, sloth 2000, pride 1000, envy 6000.
constexpr SinValues kTestMemorySins = {1000, 7000, 6000, 5000, 4000, 3000, 2000};
/// A strengthened card has ten times the parameters of its base card.
constexpr int kTestStrengthened = 10;
// Added to a base card's id to get its strengthened twin: 1 to 3 become 4 to 6, and 101 to 103
// become 104 to 106. It must not be smaller than the three base cards, or the two ranges of ids
// would overlap.
constexpr int kTestStrengthenedIdOffset = 3;
// Multiplies the already scaled parameter, so a base 7000 gets a cap of 70000 and its strengthened
// twin, at 70000, a cap of 700000.
constexpr int kTestCaps = 10;
// First id of both the memory cards and their passive skills, so the passive rows 101 to 103 in
// CreateTestMasterDatas have to move along with it.
constexpr int kTestMemoryFirstId = 101;
constexpr int kTestLevels = 30;
constexpr int kTestExpPerLevel = 100;
constexpr int kTestCardMaxLevel = 10;

/// A sin's rank among the battle types: the stronger the parameter, the better its rate.
int TestSinRank(int value) {
  // Checked from the strongest down, with inclusive bounds: 7000 and 6000 give 1, 5000 and 4000
  // give 2, 3000 and 2000 give 3, and 1000 gives 4. The results are the sin_rank_id keys of the
  // battle type rows that CreateTestMasterDatas builds, so a new rank needs a row there.
  if (value >= 6000) return 1;
  if (value >= 4000) return 2;
  if (value >= 2000) return 3;
  return 4;
}

// Writes all seven sins of one card. `values` are the unscaled parameters; `scale` is 1 for a base
// card and kTestStrengthened for a strong one.
void SetTestSins(MasterCard& card, const SinValues& values, int scale) {
  for (size_t i = 0; i < values.size(); ++i) {
    const SinFields& fields = kTestSinFields[i];
    const int value = values[i] * scale;
    card.*fields.param = value;
    card.*fields.maxParam = value * kTestCaps;
    card.*fields.allMaxParam = value * kTestCaps;
    // Ranked by the unscaled value, so a strengthened card keeps the ranks of its base card.
    // Ranked by the scaled one, even its weakest sin, 1000 * 10 = 10000, would pass the 6000 bound
    // and every sin would get rank 1.
    card.*fields.type = TestSinRank(values[i]);
  }
}

/// The cached master data, made when none is cached yet.
Response::MasterTables& TestMasterTables() {
  if (!Network::ResponseCache::MetaGetData())
    Network::ResponseCache::Set(New<Network::Api::MetaGetData>());
  // Handed out by reference, so the tables the callers assign land directly in the cached data.
  return *Network::ResponseCache::MetaGetData();
}

// `charaId` must be 1 to 3, as it picks the row of kTestCharaSins. `cardId` is separate, so that a
// strengthened card can have its own id and still share its character's skills.
Shared<Response::MasterCharaCard::List> TestCharaCardRow(int cardId, int charaId,
                                                         const std::string& code, int scale) {
  auto row = MakeShared<Response::MasterCharaCard::List>();
  row->card_id = cardId;
  row->chara_id = charaId;
  row->card_code = code;
  row->card_name = fmt::format("テストカード{}", cardId);
  row->rarity = 1;
  // The active skill, its text and the passive skill all use the character's number as their id;
  // CreateTestMasterDatas makes rows 1 to 3 of each to match.
  row->active_skill_id = charaId;
  row->active_skill_text_id = charaId;
  row->passive_skill_id = charaId;
  row->active_skill_name = fmt::format("テストスキル{}", charaId);
  row->passive_skill_name = fmt::format("テストパッシブ{}", charaId);
  row->skill_card_code = std::to_string(charaId);
  row->sort_no = cardId;
  // Card 5, for example, is character 2 at scale 10: it takes the second row, so its pride is
  // 20000 and its greed 70000.
  SetTestSins(*row, kTestCharaSins[charaId - 1], scale);
  return row;
}

/// Character cards 1 to 3 of characters 1 to 3 with the given codes, and with `strengthened`
/// cards 4 to 6 as well: the same characters, skills and codes, ten times as strong.
Response::MasterCharaCard TestCharaCards(const std::array<const char*, 3>& codes,
                                         bool strengthened) {
  Response::MasterCharaCard table;
  for (int chara = 1; chara <= 3; ++chara)
    table.list.Add(TestCharaCardRow(chara, chara, codes[chara - 1], 1));
  // The strong cards come after the base ones and reuse the same code and character: character 2
  // gives card 2 and then card 5, both with codes[1].
  if (strengthened) {
    for (int chara = 1; chara <= 3; ++chara)
      table.list.Add(TestCharaCardRow(chara + kTestStrengthenedIdOffset, chara, codes[chara - 1],
                                      kTestStrengthened));
  }
  return table;
}

/// Memory cards 101 to 103 with passive skills 101 to 103, and 104 to 106 ten times as strong.
Response::MasterMemoryCard TestMemoryCards() {
  constexpr const char* kCodes[] = {"204054", "204055", "204056"};
  Response::MasterMemoryCard table;
  // The first pass makes the base cards and the second the strengthened ones; the scale also
  // decides whether the id offset applies.
  for (const int scale : {1, kTestStrengthened}) {
    for (int i = 0; i < 3; ++i) {
      auto row = MakeShared<Response::MasterMemoryCard::List>();
      // The third card of the second pass gets 101 + 2 + 3 = 106.
      row->card_id = kTestMemoryFirstId + i + (scale == 1 ? 0 : kTestStrengthenedIdOffset);
      row->card_code = kCodes[i];
      row->card_name = fmt::format("テストメモリー{}", row->card_id);
      row->rarity = 1;
      // Leaves out the id offset on purpose of the shared skill: cards 101 and 104 both point to
      // passive 101.
      row->passive_skill_id = kTestMemoryFirstId + i;
      row->sort_no = row->card_id;
      SetTestSins(*row, kTestMemorySins, scale);
      table.list.Add(row);
    }
  }
  return table;
}

// One row of the passive skill table in short form. The rows are written as bare positional lists,
// so reordering these fields would silently change the meaning of the integer columns.
struct TestPassive {
  int id;
  int trigger;
  int triggerValue;
  int effect;
  int value;
  float effectTime;
};

Response::MasterPassiveSkill TestPassiveSkills(std::initializer_list<TestPassive> skills) {
  Response::MasterPassiveSkill table;
  for (const TestPassive& skill : skills) {
    auto row = MakeShared<Response::MasterPassiveSkill::List>();
    row->passive_skill_id = skill.id;
    // Each listed skill gets a single row, for level 1.
    row->level = 1;
    row->name = fmt::format("テストパッシブ{}", skill.id);
    row->info = "テスト用のスキルです";
    row->long_info = row->info;
    row->trigger_type = skill.trigger;
    row->trigger_value = skill.triggerValue;
    row->effect_type = skill.effect;
    row->value = skill.value;
    row->effect_time = skill.effectTime;
    table.list.Add(row);
  }
  return table;
}

Response::MasterBattleStage TestBattleStages() {
  // The chart of each stage, by stage id less one: stages 2 and 3 share chart 2, and stage 4 plays
  // chart 3. The values must be among the ids 1 to 3 of the test charts.
  constexpr int kScores[] = {1, 2, 2, 3};
  // Pride and lust in the sin numbering, the same pair the practice charts use.
  constexpr int kTestSins[] = {1, 5};
  Response::MasterBattleStage table;
  for (int id = 1; id <= 4; ++id) {
    auto row = MakeShared<Response::MasterBattleStage::List>();
    row->id = id;
    row->cost_ap = 0;
    row->is_boss = id == 4 ? 1 : 0;
    row->music_score_id = kScores[id - 1];
    for (const int sin : kTestSins) {
      auto entry = MakeShared<Response::MasterBattleStage::List::SinsList::List>();
      entry->sin = sin;
      row->sins_list->list.Add(entry);
    }
    row->music_score_rate = 100;
    row->damage_rate = 100;
    row->value_lv1 = 1;
    row->value_lv2 = 2;
    row->value_lv3 = 3;
    row->value_lv4 = 4;
    row->value_lv5 = 5;
    row->lv5_coef = 1000;
    table.list.Add(row);
  }
  return table;
}

// Builds one quest from the inside out: four parts in one mode, in one chapter.
Response::MasterQuest TestQuest() {
  using Part = Response::MasterQuest::List::Chapter::Mode::Part;
  struct TestPart {
    float x, y;
    int prev;
    int type;
  };
  // Position, preceding part and part type. `prev` holds a part id, not an index: part 1 has none,
  // part 2 follows 1, and parts 3 and 4 both follow 2, so the path forks there.
  constexpr TestPart kParts[] = {
      {481, 480, Part::kNoPart, 1}, {620, 548, 1, 1}, {780, 370, 2, 1}, {780, 660, 2, 2}};
  auto mode = MakeShared<Response::MasterQuest::List::Chapter::Mode>();
  mode->mode_type = 1;
  mode->limit_count = 0;
  mode->battle_type = 1;
  for (int i = 0; i < 4; ++i) {
    auto part = MakeShared<Part>();
    // Ids count from 1 so that they agree with the `prev` column above.
    part->id = i + 1;
    part->code = i + 1;
    part->part_code = fmt::format("100100100{}", i + 1);
    part->part_name = fmt::format("1-{}", i + 1);
    part->part_type = kParts[i].type;
    part->image_no = 1;
    part->pos_x = kParts[i].x;
    part->pos_y = kParts[i].y;
    part->prev_id_1 = kParts[i].prev;
    part->prev_id_2 = Part::kNoPart;
    part->prev_id_3 = Part::kNoPart;
    mode->part.Add(part);
  }
  auto chapter = MakeShared<Response::MasterQuest::List::Chapter>();
  chapter->no = 1;
  chapter->chapter_name = "テストチャプター";
  chapter->mode.Add(mode);
  auto quest = MakeShared<Response::MasterQuest::List>();
  quest->quest_id = 1;
  quest->quest_type = 1;
  quest->quest_code = "001";
  quest->quest_name = "テストクエスト";
  quest->chapter.Add(chapter);
  Response::MasterQuest table;
  table.list.Add(quest);
  return table;
}

template <class Table>
Table TestLevels() {
  Table table;
  // Every step carries the same 100, not a running total. LevelStep is filled by position, level
  // first.
  for (int lv = 1; lv <= kTestLevels; ++lv)
    table.list.Add(MakeShared<Response::LevelStep>(Response::LevelStep{lv, kTestExpPerLevel}));
  return table;
}

// Reads the base parameters back in SinValues order, with any strengthening included: card 5
// yields 20000 for pride.
SinValues SinsOf(const MasterCard& card) {
  SinValues values{};
  for (size_t i = 0; i < values.size(); ++i) values[i] = card.*kTestSinFields[i].param;
  return values;
}

/// An owned card row of level 1 of the master row, with the given parameters.
template <class Row, class Master>
Shared<Row> TestOwnedCard(const Master& master, const SinValues& sins) {
  auto row = MakeShared<Row>();
  // The owned row takes the master card's id as its own, which stays unique only while there is
  // one owned row per master card.
  row->id = master.card_id;
  row->card_id = master.card_id;
  row->card_code = master.card_code;
  row->level = 1;
  row->max_level = kTestCardMaxLevel;
  row->skill_level = 1;
  row->exp = 0;
  // These literal indexes repeat the SinValues order by hand, so a change to that order has to be
  // made here as well as in kTestSinFields.
  row->param_pride = sins[0];
  row->param_greed = sins[1];
  row->param_envy = sins[2];
  row->param_wrath = sins[3];
  row->param_lust = sins[4];
  row->param_glutony = sins[5];
  row->param_sloth = sins[6];
  return row;
}

}  // namespace

// Replaces whole tables rather than adding to them, so a second call leaves no duplicate rows. The
// ids have to agree across tables: stages name charts, charts name the music, and cards name
// skills.
void RhythmGameOption::CreateTestMasterDatas() {
  using Trigger = Data::CardEnums::SkillTriggerType;
  using Effect = Data::CardEnums::SkillEffectType;
  Response::MasterTables& tables = TestMasterTables();
  tables.master_battle_stage = TestBattleStages();
  tables.master_battle_stage.Cache();

  auto music = MakeShared<Response::MasterMusic::List>();
  music->music_id = 1;
  music->music_code = "0001";
  music->title = "テスト楽曲";
  music->introduction = "リズムゲームの確認用の楽曲です";
  // Option::stageType is this value less one, so the test song gets stage look 0.
  music->battle_stage_type = 1;
  tables.master_music = {};
  tables.master_music.list.Add(music);

  tables.master_music_score = {};
  // Three charts of the one song, with the id doubling as the difficulty type.
  for (int id = 1; id <= 3; ++id) {
    auto score = MakeShared<Response::MasterMusicScore::List>();
    score->music_score_id = id;
    score->music_id = 1;
    score->difficulty_type = id;
    score->title = fmt::format("譜面{}", id);
    tables.master_music_score.list.Add(score);
  }

  tables.master_chara_card = TestCharaCards({"134011", "125016", "164011"}, true);
  tables.master_memory_card = TestMemoryCards();

  tables.master_active_skill = {};
  tables.master_active_skill_text = {};
  for (int id = 1; id <= 3; ++id) {
    auto skill = MakeShared<Response::MasterActiveSkill::List>();
    skill->active_skill_id = id;
    skill->level = 1;
    // Active skill and character card point to the same passive row, so changing passive 1 affects
    // both.
    skill->passive_skill_id = id;
    skill->skill_name = fmt::format("テストスキル{}", id);
    tables.master_active_skill.list.Add(skill);
    auto text = MakeShared<Response::MasterActiveSkillText::List>();
    text->active_skill_text_id = id;
    text->text = fmt::format("テストスキル{}のセリフ", id);
    tables.master_active_skill_text.list.Add(text);
  }

  const int elapsed = ToInt(Trigger::ElapsedTime);
  const int allNotes = ToInt(Effect::NotesScoreUpAtAllNotes);
  const int plus = ToInt(Effect::ScorePlus);
  // Rows 1 to 3 belong to the characters and 101 to 103 to the memory cards. Row 3 reads: trigger
  // value 20, effect value 40, effect time 4.
  tables.master_passive_skill = TestPassiveSkills({
      {1, elapsed, 15, allNotes, 30, 5},
      {2, elapsed, 15, allNotes, 30, 5},
      {3, elapsed, 20, allNotes, 40, 4},
      {101, ToInt(Trigger::AchievedCombos), 15, plus, 1500, 0},
      {102, ToInt(Trigger::AchievedCombos), 30, plus, 5000, 0},
      {103, ToInt(Trigger::AchievedPerfects), 30, plus, 9999, 0},
  });

  tables.master_quest = TestQuest();
  tables.master_quest.Cache();

  // The main, sub and other rates of each sin rank, in percent.
  constexpr int kRates[][3] = {{200, 150, 100}, {175, 125, 100}, {130, 110, 100}, {100, 100, 100}};
  tables.master_battle_type = {};
  // One row per result of TestSinRank; rank 2, for example, gets the rates 175, 125 and 100.
  for (int rank = 1; rank <= 4; ++rank) {
    auto row = MakeShared<Response::MasterBattleType::List>();
    row->id = rank;
    row->sin_rank_id = rank;
    row->main_rate = kRates[rank - 1][0];
    row->sub_rate = kRates[rank - 1][1];
    row->other_rate = kRates[rank - 1][2];
    tables.master_battle_type.list.Add(row);
  }

  tables.master_player_lv = TestLevels<Response::MasterPlayerLv>();
  tables.master_card_lv = TestLevels<Response::MasterCardLv>();
}

// Makes one owned card per master row found in the cached tables, so CreateTestMasterDatas has to
// run first for cards 1 to 6 and 101 to 106 to appear.
void RhythmGameOption::CreateTestCardDatas() {
  const Response::MasterTables& tables = TestMasterTables();
  Response::CharaCard charaCards;
  for (const auto& master : tables.master_chara_card.list) {
    if (master)
      charaCards.list.Add(TestOwnedCard<Response::CharaCard::List>(*master, SinsOf(*master)));
  }
  charaCards.Cache();
  // Owned memory cards all hold the base parameters, the strengthened ones too.
  Response::MemoryCard memoryCards;
  for (const auto& master : tables.master_memory_card.list) {
    if (master)
      memoryCards.list.Add(TestOwnedCard<Response::MemoryCard::List>(*master, kTestMemorySins));
  }
  memoryCards.Cache();
}

// Replaces just the character card, memory card and passive skill tables; the other master tables
// stay as they were cached. SetOptionForOpenTest calls it before building a team from the same ids
// 1 to 3.
void RhythmGameOption::CreateTestCardDataForOpenTest() {
  using Trigger = Data::CardEnums::SkillTriggerType;
  using Effect = Data::CardEnums::SkillEffectType;
  Response::MasterTables& tables = TestMasterTables();
  // Without the strengthened cards, so the table holds cards 1 to 3 only.
  tables.master_chara_card = TestCharaCards({"135018", "125016", "115020"}, false);
  tables.master_memory_card = TestMemoryCards();
  const int elapsed = ToInt(Trigger::ElapsedTime);
  const int allNotes = ToInt(Effect::NotesScoreUpAtAllNotes);
  tables.master_passive_skill = TestPassiveSkills({
      {1, elapsed, 30, allNotes, 0, 5},
      {2, elapsed, 35, allNotes, 0, 5},
      {3, elapsed, 25, allNotes, 0, 5},
  });
  // Only the card ids: the store fills the rest from the master rows.
  Response::CharaCard owned;
  for (int card = 1; card <= 3; ++card) {
    auto row = MakeShared<Response::CharaCard::List>();
    row->card_id = card;
    owned.list.Add(row);
  }
  // Has to come after the master tables are replaced, since the store completes these rows from
  // them.
  Data::CardDataManager::SetCard(owned);
}

}  // namespace TAVRO::RhythmGame
