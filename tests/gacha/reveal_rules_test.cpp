// The rules of a reveal that need no screen: the board's text, the odds of fake-outs and hints,
// the planchette's timing, the cut-ins' counts and voices, and the refill and bonus counts.
#include <set>

#include "data/cards/card_data_manager.h"
#include "data/events/user_birthday_event_data_manager.h"
#include "data/items/item_data_manager.h"
#include "data/service/server_setting_manager.h"
#include "engine/base/random.h"
#include "gacha/animation/gacha_animation.h"
#include "gacha/cutin/card_cutin_controller.h"
#include "gacha/direction/direction_data.h"
#include "gacha/direction/direction_top.h"
#include "gacha/direction/promotion_controller.h"
#include "gacha/direction/text_generator.h"
#include "gacha/draw/gacha_controller.h"
#include "gacha/result/gacha_result.h"
#include "gacha/top/gacha_view_controller.h"
#include "gacha/voice_manager.h"
#include "tests/data/store_test.h"

namespace TAVRO::Data {
namespace {

using Gacha::Direction::DirectionData;
using Gacha::Direction::TextGenerator;
using Effect = DirectionData::RareEffectType;

// A single draw proves little about a random rule, so the letter board test and the rarity test
// repeat their draws this many times. An ASSERT that fails in any run ends that test at once.
constexpr int kRuns = 400;

// Tells whether a digit 1 or 2 stands at position at, followed by a listed word and a second such
// digit. For "1greed2abc" at 0, the word fills positions 1 to 5 and the closing digit is at 6.
// word is written on a match and otherwise left alone. Keep at below text.size(), because compare
// throws when its start lies past the end.
bool IsSinWordAt(const std::string& text, size_t at, std::string& word) {
  for (const char* sin : {"pride", "greed", "envy", "wrath", "lust"}) {
    const std::string candidate = sin;
    if (text.compare(at + 1, candidate.size(), candidate) != 0) continue;
    const size_t after = at + 1 + candidate.size();
    const auto digit = [&](size_t i) { return text[i] == '1' || text[i] == '2'; };
    // The two digits need not be equal. A word that runs to the very end of the text has no room
    // for its closing digit and does not count.
    if (digit(at) && after < text.size() && digit(after)) {
      word = candidate;
      return true;
    }
  }
  return false;
}

TEST(TextGeneratorTest, OnePrizeSpellsOneLetterAndTenSpellAWordBetweenDigitsNearTheStart) {
  engine::Random::Seed(7);
  std::set<char> singles;
  for (int run = 0; run < kRuns; ++run) {
    const std::string one = TextGenerator::Generate(1);
    ASSERT_EQ(one.size(), 1u);
    ASSERT_TRUE(one[0] >= 'a' && one[0] <= 'y') << one;
    singles.insert(one[0]);

    const std::string ten = TextGenerator::Generate(10);
    ASSERT_EQ(ten.size(), 10u) << ten;
    EXPECT_EQ(ten.find('z'), std::string::npos) << ten;
    std::string word;
    // The search tries starts 0, 1 and 2. If none matches, start leaves the loop as 3 and the next
    // assertion fails. A five-letter word with its digits takes seven characters, so even from 2
    // it ends at index 8 of a ten-character text.
    size_t start = 0;
    while (start <= 2 && !IsSinWordAt(ten, start, word)) ++start;
    ASSERT_LE(start, 2u) << "no word with digits at 0-2 in " << ten;
  }
  // There are 25 possible letters, a to y. With 400 draws, missing more than a few of them would
  // mean the choice is badly skewed.
  EXPECT_GT(singles.size(), 20u) << "every letter but z turns up";
}

TEST(TextGeneratorTest, CountsTheWordCannotFitGiveLettersAndLongOnesRepeatThem) {
  engine::Random::Seed(3);
  // Zero must give an empty text. 26 and 40 exceed the 25 letters in use, so a generator that
  // refused to repeat a letter could not fill them.
  for (const int count : {0, 2, 5, 7, 26, 40}) {
    const std::string text = TextGenerator::Generate(count);
    EXPECT_EQ(static_cast<int>(text.size()), count) << text;
    // Seven is exactly the length of a five-letter word with both digits, yet it must still come
    // back without digits. For 26 and 40 nothing but the length is checked.
    if (count > 1 && count <= 7)
      EXPECT_EQ(text.find_first_of("12"), std::string::npos) << "letters alone: " << text;
  }
  // The result holds zero-based positions of characters already seen earlier in the text. Here the
  // second e is at 4. In the next text the closing 1 at 5 repeats the opening one, so digits count
  // as well as letters.
  EXPECT_EQ(TextGenerator::GetDuplicateIndex("1greed2abc"), std::vector<int>{4});
  EXPECT_EQ(TextGenerator::GetDuplicateIndex("1envy1qxgb"), std::vector<int>{5});
}

TEST(RevealOddsTest, FakeOutsAndBoardHintsFollowTheirTables) {
  engine::Random::Seed(11);
  using Change = Gacha::PromotionController::ResultChangePromotion;
  using Board = Gacha::PromotionController::VillaBoardPromotion;
  // With 20000 draws the standard deviation of a 50 percent share is about 0.35 points, so the
  // tolerance of 1.5 leaves room for chance but still catches a changed table.
  constexpr int kDraws = 20000;
  std::map<Change, int> changes;
  std::map<Board, int> ssr;
  std::map<Board, int> sr;
  for (int i = 0; i < kDraws; ++i) {
    ++changes[Gacha::PromotionController::GetResultChangePromotion(4)];
    ++ssr[Gacha::PromotionController::GetVillaBoardPromotionContainSSR()];
    ++sr[Gacha::PromotionController::GetVillaBoardPromotionContainSR()];
  }
  // Turns a count into a percentage, so 17000 draws give 85. The 100.0 keeps the division in
  // floating point.
  const auto share = [](int count) { return 100.0 * count / kDraws; };
  EXPECT_NEAR(share(changes[Change::None]), 85, 1.5);
  EXPECT_NEAR(share(changes[Change::SR]), 10, 1.5);
  EXPECT_NEAR(share(changes[Change::R]), 5, 1.5);
  // The two shares checked for a board with an SSR add up to 75, and the two for an SR to 45. The
  // remaining outcomes are not pinned here, so a shift among them would pass.
  EXPECT_NEAR(share(ssr[Board::PlanchetteAndSkull]), 25, 1.5);
  EXPECT_NEAR(share(ssr[Board::Skull]), 50, 1.5);
  EXPECT_NEAR(share(sr[Board::PlanchetteAndSkull]), 15, 1.5);
  EXPECT_NEAR(share(sr[Board::None]), 30, 1.5);
}

TEST(PlanchetteTimingTest, TheTablesGiveTenStepsAndLongerTextsKeepTheLast) {
  EXPECT_FLOAT_EQ(Gacha::Direction::DirectionTop::MoveDuration(0), 0.6f);
  EXPECT_FLOAT_EQ(Gacha::Direction::DirectionTop::MoveDelay(0), 0.0f);
  EXPECT_FLOAT_EQ(Gacha::Direction::DirectionTop::MoveDelay(2), 0.9f);
  EXPECT_FLOAT_EQ(Gacha::Direction::DirectionTop::MoveDuration(9), 0.15f);
  // Steps count from zero, so 9 is the tenth and last entry. An index of 25 must yield that same
  // entry instead of reading past the table.
  EXPECT_FLOAT_EQ(Gacha::Direction::DirectionTop::MoveDuration(25), 0.15f);
  EXPECT_FLOAT_EQ(Gacha::Direction::DirectionTop::MoveDelay(25), 0.1f);
}

TEST(GachaVoiceTest, SomeCharactersHaveLinesOfTheirOwn) {
  using Voice = Gacha::VoiceManager::GachaVoiceId;
  // The same voice id leads to different endings for characters 2 and 3, so a name cannot be built
  // from the voice id alone. The character number appears as three digits after vo.
  const struct {
    int chara;
    Voice voice;
    const char* file;
  } cases[] = {{2, Voice::CHARA_COMMON, "vo002_meeting002"},
               {3, Voice::CHARA_COMMON, "vo003_menu008"},
               {4, Voice::CHARA_SR, "vo004_menu009"},
               {8, Voice::MEMORY_COMMON, "vo008_menu010"},
               {8, Voice::MEMORY_SR, "vo008_menu012"}};
  for (const auto& test : cases)
    EXPECT_EQ(Gacha::VoiceManager::VoiceFileName(test.chara, test.voice), test.file);
}

TEST(RevealClipsTest, AClipWhoseComponentIsGoneFinishesAtOnce) {
  int finished = 0;
  // The callback counts into a local variable by reference, and the total is read right after the
  // four calls. Each call must therefore run it before returning; a deferred callback would fail
  // the test.
  const Action<> count{kNoOwner, [&finished] { ++finished; }};
  Gacha::Animation::GachaAnimation::Call_GachaStart(count, false);
  Gacha::Animation::GachaAnimation::Call_GachaResult(count, false);
  Gacha::Animation::GachaAnimation::Call_GachaBack(count, false);
  Gacha::Animation::NoiseAnimation::Call_Noise(count, false);
  EXPECT_EQ(finished, 4) << "no reveal waits for a clip that cannot play";
}

class RevealRecordTest : public StoreTest {
 protected:
  // Cards 1 and 2 have both a master row and a held copy, while card 3 is held without a master
  // row. The reward thresholds are listed out of order, which lets the bonus test see them being
  // sorted.
  RevealRecordTest() {
    SetMaster(R"({'master_chara_card':{'list':[
        {'card_id':1,'chara_id':1,'rarity':5,'card_code':'c1'},
        {'card_id':2,'chara_id':2,'rarity':3,'card_code':'c2'}]},
      'master_item':{'list':[{'item_id':21,'item_type':7,'item_code':'bun'},
                             {'item_id':4,'item_type':3,'item_code':'stub'}]},
      'master_gacha':{'list':[{'gacha_id':7,'count_reward':[
        {'need_count':10},{'need_count':50},{'need_count':30}]}]}})");
    CardDataManager::SetCard(Parse<Response::CharaCard>(R"({'list':[
      {'card_id':1,'level':1,'skill_level':5},{'card_id':2,'level':1,'skill_level':1},
      {'card_id':3,'level':1,'skill_level':1}]})"));
    ItemDataManager::Set(
        Parse<Response::Item>("{'list':[{'id':21,'paid_count':0,'free_count':120},{'id':4,'paid_"
                              "count':0,'free_count':30}]}"));
  }

  // Collects the parsed lots into the list type that BuildRecords takes, in reply order. The
  // entries remain usable after the parsed reply goes out of scope.
  static CardCutin::CardCutinController::Lots Lots(const std::string& json) {
    auto result = Parse<Response::GachaResult>(json);
    CardCutin::CardCutinController::Lots lots;
    for (const auto& lot : result.lot) lots.push_back(lot);
    return lots;
  }
};

TEST_F(RevealRecordTest, DuplicatesCountUpStepByStepFromWhatTheStoresHoldNow) {
  // The stores already hold the state after the draw, so the earlier values must be worked out
  // backwards. Card 1 stands at skill 5 and appears three times, so its first copy starts at 2.
  // Item 21 stands at 120 after two gains of 10, so it starts at 100.
  const auto records = CardCutin::CardCutinController::BuildRecords(Lots(R"({'lot':[
    {'lot_type':2,'card_result':{'card_id':1,'card_type':1,'result_type':2}},
    {'lot_type':1,'item_id':21,'get_count':10},
    {'lot_type':2,'card_result':{'card_id':1,'card_type':1,'result_type':2}},
    {'lot_type':2,'card_result':{'card_id':2,'card_type':1,'result_type':3,'item':[{'id':99,'count':5}]}},
    {'lot_type':1,'item_id':21,'get_count':10},
    {'lot_type':2,'card_result':{'card_id':1,'card_type':1,'result_type':2}}]})"),
                                                                    false);
  ASSERT_EQ(records.size(), 5u) << "a duplicate turned into an unknown item makes no cut-in";
  std::vector<std::pair<int, int>> skills;
  std::vector<std::pair<int, int>> items;
  for (const auto& record : records) {
    // As gives a null result when the record is of another kind, which lets one loop sort cards
    // and items into separate lists while keeping the order of the lots.
    if (const auto card = record.As<CardCutin::CardCutinData>()) {
      EXPECT_TRUE(card->IsSkillUP);
      EXPECT_FALSE(card->IsNew);
      skills.emplace_back(card->PrevSkillLV, card->NextSkillLV);
    } else if (const auto item = record.As<CardCutin::ItemCutinData>()) {
      items.emplace_back(item->PrevCount, item->NextCount);
    }
  }
  EXPECT_EQ(skills, (std::vector<std::pair<int, int>>{{2, 3}, {3, 4}, {4, 5}}));
  EXPECT_EQ(items, (std::vector<std::pair<int, int>>{{100, 110}, {110, 120}}));
}

TEST_F(RevealRecordTest, TheRevealShowsURAsSSRAndItemsAsItems) {
  engine::Random::Seed(5);
  int promoted = 0;
  for (int run = 0; run < kRuns; ++run) {
    // The list returned by Lots is a temporary that lives until the end of this declaration, so
    // the lot is valid while the constructor reads it.
    const DirectionData ur(
        *Lots("{'lot':[{'lot_type':2,'card_result':{'card_id':1,'card_type':1}}]}")[0]);
    ASSERT_EQ(ur.RarityEffectType(), Effect::SSR);
    // A promotion changes what is shown first, not the final effect, which was just checked to be
    // SSR in either case. The earlier effect must be a lower one.
    if (ur.IsPromotion()) {
      ++promoted;
      EXPECT_TRUE(ur.PrevRarityEffectType() == Effect::SR ||
                  ur.PrevRarityEffectType() == Effect::R);
    }
    const DirectionData sr(
        *Lots("{'lot':[{'lot_type':2,'card_result':{'card_id':2,'card_type':1}}]}")[0]);
    ASSERT_FALSE(sr.IsPromotion()) << "an SR never pretends";
  }
  // Without at least one promotion in the 400 runs, the check inside the branch would never have
  // been tried.
  EXPECT_GT(promoted, 0);
  const DirectionData item(*Lots("{'lot':[{'lot_type':1,'item_id':21}]}")[0]);
  EXPECT_EQ(item.RarityEffectType(), Effect::Item);
  EXPECT_EQ(item.SinsType(), 0);
  EXPECT_FALSE(item.IsPromotion());
  // Card 77 is in neither the master nor the held cards, so the lookup finds nothing and the
  // effect keeps its Item value.
  const DirectionData unknown(
      *Lots("{'lot':[{'lot_type':2,'card_result':{'card_id':77,'card_type':1}}]}")[0]);
  EXPECT_EQ(unknown.RarityEffectType(), Effect::Item) << "a card the stores lack stays as made";
  const DirectionData unlisted(
      *Lots("{'lot':[{'lot_type':2,'card_result':{'card_id':3,'card_type':1}}]}")[0]);
  EXPECT_EQ(unlisted.RarityEffectType(), Effect::Item)
      << "a held card without its master row stays as made";
}

// The birthday gacha's draws are counted whether or not the reply lists the history.
TEST_F(RevealRecordTest, ABirthdayDrawIsCountedWithOrWithoutAHistoryInTheReply) {
  constexpr int kBirthdayGacha = 7;
  const std::string birthday = "{'id':5,'gacha_id':7,'gacha_count':0,'gacha_max':3}";
  // The handle is kept so that the later checks see the changes KeepHistory makes to this same
  // listing.
  const auto list = Hold<Api::GachaGetList>(
      "{'gacha':{'list':[],'history':[{'gacha_id':7,'sort_no':1}]},'event_birth_day':" + birthday +
      "}");
  UserBirthdayEventDataManager::Set(Parse<Response::EventBirthDay>(birthday));
  Gacha::GachaController::KeepHistory(Parse<Api::GachaBuy::ResponseData>("{}"), kBirthdayGacha);
  EXPECT_EQ(UserBirthdayEventDataManager::Get()->gacha_count, 1);
  EXPECT_EQ(list->gacha->history.size(), 1u) << "no history in the reply keeps the listed one";
  // An empty history in the reply differs from an absent one: it clears the listed entry, where
  // the previous call left it in place. Both calls raise the count by one.
  Gacha::GachaController::KeepHistory(
      Parse<Api::GachaBuy::ResponseData>("{'gacha':{'history':[]}}"), kBirthdayGacha);
  EXPECT_EQ(UserBirthdayEventDataManager::Get()->gacha_count, 2);
  EXPECT_TRUE(list->gacha->history.empty()) << "the reply's history replaces it";
  // Gacha 8 does not match the event's gacha_id of 7, so the count stays at 2.
  Gacha::GachaController::KeepHistory(Parse<Api::GachaBuy::ResponseData>("{}"), kBirthdayGacha + 1);
  EXPECT_EQ(UserBirthdayEventDataManager::Get()->gacha_count, 2) << "another gacha's draw";
}

TEST_F(RevealRecordTest, TheBonusLineCountsRewardsReachedAndOrdersTheMasterMostFirst) {
  const auto master = Network::ResponseCache::Tables().GetGacha(7);
  // A threshold counts as reached when the total equals it. A total of 40 passes 10 and 30, 5
  // passes none, and 50 reaches all three.
  EXPECT_EQ(Gacha::UI::ResultBonusInfo::RewardsReached(*master, 40), 2);
  EXPECT_EQ(Gacha::UI::ResultBonusInfo::RewardsReached(*master, 5), 0);
  EXPECT_EQ(Gacha::UI::ResultBonusInfo::RewardsReached(*master, 50), 3);
  std::vector<int> order;
  // Read after the calls above, because they leave the shared master list sorted from the largest
  // threshold down. Code that reads count_reward later sees that order, not the one it was loaded
  // in.
  for (const auto& reward : master->count_reward) order.push_back(reward->need_count);
  EXPECT_EQ(order, (std::vector<int>{50, 30, 10})) << "the master's own list, reordered";
}

TEST_F(RevealRecordTest, ARefillCoversTheShortageEvenWhenTheSettingIsZero) {
  // This check has to come before the first Set, while no setting is stored.
  EXPECT_EQ(Gacha::GachaViewController::SoftCurrencyPayCount(250), 250) << "no setting: 1 each";
  ServerSettingManager::Set(Parse<Response::ServerSetting>("{'list':[{'id':3,'value':100}]}"));
  // At 100 per unit, 250 needs 2.5 units and is rounded up to 3, since 2 would cover just 200.
  EXPECT_EQ(Gacha::GachaViewController::SoftCurrencyPayCount(250), 3);
  ServerSettingManager::Set(Parse<Response::ServerSetting>("{'list':[{'id':3,'value':0}]}"));
  // A value of zero cannot serve as a divisor, so it is treated like a missing setting and gives
  // one unit for each missing one.
  EXPECT_EQ(Gacha::GachaViewController::SoftCurrencyPayCount(250), 250);
}

}  // namespace
}  // namespace TAVRO::Data
