// The small helpers that the whole game leans on: ciphers, digests, texts, numbers and containers.
#include <gmock/gmock.h>

#include <map>

#include "core/crypt/md5.h"
#include "core/crypt/triple_des.h"
#include "core/extensions/extensions.h"
#include "core/extensions/locale_info.h"
#include "core/extensions/string_extension.h"
#include "core/save/json_utility.h"
#include "core/util/double_buffer.h"
#include "core/util/lru_cache.h"
#include "core/util/price.h"
#include "core/util/probability_calc.h"
#include "core/util/tuple.h"
#include "tests/support/engine_test.h"

namespace {

// The cast matters for bytes above 0x7f, which are negative where char is signed; as unsigned
// values they give exactly two digits.
std::string Hex(std::string_view bytes) {
  std::string hex;
  for (const char byte : bytes) hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
  return hex;
}

// The passphrase is repeated to the wanted length and each byte has its position added. From "A"
// come 0x41 + 0, + 1, + 2 and + 3, hence 41424344. An empty passphrase has no byte to repeat and
// throws.
TEST(TripleDES, DerivesItsKeyFromThePassphraseAndMeetsOtherImplementations) {
  EXPECT_EQ(Hex(Crypt::TripleDES::GenerateKey("A", 4)), "41424344");
  EXPECT_EQ(Hex(Crypt::TripleDES::GenerateKey("tavro", 24)),
            "746278757379677d7a787e6c827f7d837187848288768c89");
  EXPECT_THROW(Crypt::TripleDES::GenerateKey("", 8), std::out_of_range);
  // As `openssl enc -des-ede3-cbc` gives it, with that key and its first 8 bytes as the vector.
  EXPECT_EQ(Hex(Crypt::TripleDES::Encrypt("tavro", "Hello, world")),
            "1149fadf09af5b26195612a30556107b");
}

TEST(TripleDES, PadsToWholeBlocksAndRejectsDamage) {
  // Padding adds at least one byte, so a text that already fills a block gains a whole one: 7
  // bytes give 8, but 8 give 16. The empty text gives one block of padding.
  for (const auto& [length, enciphered] : {std::pair{0, 8}, {7, 8}, {8, 16}, {17, 24}}) {
    const std::string plain(length, 'x');
    const std::string cipher = Crypt::TripleDES::Encrypt("key", plain);
    EXPECT_EQ(std::ssize(cipher), enciphered) << length;
    EXPECT_EQ(Crypt::TripleDES::Decrypt("key", cipher), plain);
  }
  const std::string cipher = Crypt::TripleDES::Encrypt("key", "a text of some length");
  // Thirteen bytes are not a whole number of 8-byte blocks, which is reported as an error. Without
  // its first block the cipher text is still whole blocks and its last block still ends in valid
  // padding, so Decrypt returns, but with another text.
  EXPECT_THROW(Crypt::TripleDES::Decrypt("key", cipher.substr(0, 13)), Crypt::CipherError);
  EXPECT_NE(Crypt::TripleDES::Decrypt("key", cipher.substr(8)), "a text of some length");
}

TEST(MD5, GivesLowerCaseHexadecimal) {
  EXPECT_EQ(Crypt::MD5::Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Crypt::MD5::Hash("save_data"), Crypt::MD5::Hash(std::string("save_data")));
  EXPECT_THAT(Crypt::MD5::Hash("日本語"), testing::MatchesRegex("[0-9a-f]{32}"));
}

TEST(JsonUtility, PairsKeysWithValuesByPosition) {
  using Map = std::map<std::string, int>;
  const std::vector<std::string> keys = {"a", "b", "c"};
  // The shorter list sets the number of pairs: the key c has no value and is left out, and below
  // it a surplus value is left out likewise. A repeated key throws instead of overwriting the
  // first value.
  EXPECT_EQ((Json::Utility::ListToDictionary<Map>(keys, std::vector{1, 2})),
            (Map{{"a", 1}, {"b", 2}}));
  EXPECT_EQ(
      (Json::Utility::ListToDictionary<Map>(std::vector<std::string>{"a"}, std::vector{1, 2})),
      (Map{{"a", 1}}));
  EXPECT_THROW(
      (Json::Utility::ListToDictionary<Map>(std::vector<std::string>{"a", "a"}, std::vector{1, 2})),
      std::invalid_argument);
  std::vector<std::string> keyList;
  std::vector<int> valueList;
  // The two lists are filled in the same order, so joining them by position must give the map
  // back.
  Json::Utility::DictionaryToList(Map{{"x", 7}, {"y", 8}}, keyList, valueList);
  EXPECT_EQ((Json::Utility::ListToDictionary<Map>(keyList, valueList)), (Map{{"x", 7}, {"y", 8}}));
}

TEST(StringExtension, ReadsColoursDigitsAndPieces) {
  // The second argument is where the digits start, here 1 to step over the hash sign. The pair 80
  // is 128, and 128 / 255 is about 0.502. A text too short for three pairs throws.
  const Color orange = StringExtension::ParseColor("#FF8000", 1);
  EXPECT_EQ(orange.r, 1);
  EXPECT_NEAR(orange.g, 0.502f, 0.001f);
  EXPECT_EQ(orange.b, 0);
  EXPECT_EQ(orange.a, 1);
  EXPECT_THROW(StringExtension::ParseColor("FF", 0), std::out_of_range);
  EXPECT_EQ(StringExtension::HexToDecimal('b'), 11);
  // A letter beyond f is not refused but counts as 15.
  EXPECT_EQ(StringExtension::HexToDecimal('g'), 15);
  // An empty piece between two separators keeps its place, so index 1 is empty and index 2 is b.
  // An index below 0 or past the last piece also gives an empty text, which a caller cannot tell
  // from an empty piece.
  EXPECT_EQ(StringExtension::GetSplitString("a,,b", ',', 1), "");
  EXPECT_EQ(StringExtension::GetSplitString("a,,b", ',', 2), "b");
  EXPECT_EQ(StringExtension::GetSplitString("a,b", ',', -1), "");
  EXPECT_EQ(StringExtension::GetSplitString("a,b", ',', 2), "");
}

TEST(StringExtension, AnUnreadableDateIsNow) {
  const DateTime before = DateTime::UtcNow();
  // The T between date and time is what makes this text unreadable. The result is held between two
  // readings of the clock, since the exact moment cannot be known.
  const DateTime read = StringExtension::ToDateTime("2021-04-01T12:00:00 +09:00");
  EXPECT_GE(read, before);
  EXPECT_LE(read, DateTime::UtcNow());
  // With a blank instead of the T the text is read and turned into UTC: 05:00 less 9 hours is
  // 20:00 on the day before, here also in the year before.
  EXPECT_EQ(StringExtension::ToDateTime("2021-01-01 05:00:00 +09:00").ToString(),
            "2020-12-31 20:00:00 +00:00");
}

TEST(Extensions, CutsNumbersTowardZeroAndCountsDigits) {
  EXPECT_FLOAT_EQ(Extensions::Floor(1.259f, 2), 1.25f);
  // Cutting goes toward zero, so -1.25 becomes -1.2, where a mathematical floor would give -1.3.
  EXPECT_FLOAT_EQ(Extensions::Floor(-1.25f, 1), -1.2f);
  // Zero counts as no digits and the sign is not counted. INT_MIN is listed because its positive
  // counterpart does not fit an int.
  const std::pair<int, int> digits[] = {{0, 0}, {9, 1}, {-10, 2}, {-123, 3}, {INT_MIN, 10}};
  for (const auto& [value, count] : digits) EXPECT_EQ(Extensions::GetDigit(value), count) << value;
}

TEST(LocaleInfo, NamesTheZoneAndTheRegionOfTheLanguage) {
  using OrbisUtil::Locale::LocaleInfo;
  // Copied into a string before setenv, which may invalidate the pointer that getenv returned. An
  // empty copy means that TZ is unset again afterwards.
  const std::string saved = std::getenv("TZ") ? std::getenv("TZ") : "";
  setenv("TZ", ":Asia/Tokyo", 1);
  // The leading colon that TZ may carry is not part of the zone's name.
  EXPECT_EQ(LocaleInfo::GetCurrentTimeZoneString(), "Asia/Tokyo");
  saved.empty() ? unsetenv("TZ") : setenv("TZ", saved.c_str(), 1);
  EXPECT_FALSE(LocaleInfo::GetCurrentTimeZoneString().empty());
  EXPECT_EQ(LocaleInfo::GetCountryCode(), "US") << "a run without a host is in en_US";
}

TEST(DoubleBuffer, SwapsWhichSlotIsShownAndWhichWaits) {
  TAVRO::SceneCardStory::DoubleBuffer<std::string> pages;
  pages.Buffer = {"list", "detail"};
  const auto shown = [&pages] { return pages.Current() + "/" + pages.Back(); };
  EXPECT_EQ(shown(), "list/detail");
  pages.Swap();
  EXPECT_EQ(shown(), "detail/list");
  // Writing through Back reaches the slot that is not shown, here the one holding list, and the
  // new text appears after the next Swap.
  pages.Back() = "other list";
  pages.Swap();
  EXPECT_EQ(shown(), "other list/detail");
  pages.Index = 2;
  EXPECT_THROW(pages.Current(), std::out_of_range);
}

TEST(Price, UndoesADiscountExactlyInWholeUnits) {
  using OrbisUtil::CostBeforeDiscount;
  // The result is cost x 100 / (100 - percent), cut to whole units: 9900 / 67 gives 147. At 100
  // percent the divisor would be 0 and beyond it negative, so there the cost comes back unchanged.
  const std::tuple<int64_t, int, int64_t> costs[] = {
      {99, 33, 147},  // floor(147.76...), where 99 / 0.67 in floating point gives 147.76119...
      {80, 20, 100},
      {800, 20, 1000},
      {70, 30, 100},
      {5, 0, 5},
      {5, 100, 5},
      {5, 120, 5},
      {3'000'000'000, 50, 6'000'000'000},  // 32 bits would overflow at count x price
  };
  for (const auto& [cost, percentOff, before] : costs) {
    EXPECT_EQ(CostBeforeDiscount(cost, percentOff), before) << cost << " at " << percentOff;
  }
}

TEST(Price, StorePricesKeepTheirDecimalsAndSigns) {
  using OrbisUtil::Price;
  const auto price = [](std::string_view text) { return Price::Parse(text).value(); };
  struct Case {
    const char* text;
    int percentOff;
    bool whole;
    const char* shown;
    const char* before;
  };
  for (const Case& test :
       {Case{"1200", 20, true, "1,200", "1,500"}, Case{"9.99", 0, false, "9.99", "9.99"},
        Case{"9.99", 50, false, "9.99", "19.98"},
        Case{"9.99", 20, false, "9.99", "12.49"},  // 12.4875, rounded up
        Case{"1234567.5", 10, false, "1,234,567.50", "1,371,741.67"},
        Case{"1200", 100, true, "1,200", "1,200"}}) {
    // Whole prices are rounded to units, the others to two decimals: 1234567.5 / 0.9 =
    // 1371741.666..., shown as 1,371,741.67.
    const int decimals = test.whole ? 0 : 2;
    EXPECT_EQ(price(test.text).ToGrouped(decimals), test.shown) << test.text;
    EXPECT_EQ(
        PriceBeforeDiscount(price(test.text), test.percentOff, test.whole).ToGrouped(decimals),
        test.before)
        << test.text << " at " << test.percentOff;
  }
  EXPECT_EQ(price("9.99").Scaled(1, 4).ToString(), "2.4975") << "a weekly price, exact";
  EXPECT_EQ(price("2000").Scaled(1, 4).ToGrouped(0), "500");
  // A quotient that does not end is kept to eight decimals, the same limit that makes Parse refuse
  // a text with nine.
  EXPECT_EQ(price("1").Scaled(1, 3).ToString(), "0.33333333");
  // Half a unit rounds away from zero. Floor goes down rather than toward zero, so -2.5 becomes -3
  // both ways.
  EXPECT_EQ(price("-2.5").Rounded(0).ToString(), "-3");
  EXPECT_EQ(price("-2.5").Floor().ToString(), "-3");
  EXPECT_EQ(price("2.50"), price("2.5"));
  // Parse takes plain digits with an optional sign and fraction. A point needs digits on both
  // sides, and grouping commas, currency signs and exponents are refused, so a text from ToGrouped
  // may not be readable again.
  for (const char* text : {"", "-", "1.", ".5", "1,200", "¥1200", "1e3", "0.123456789"}) {
    EXPECT_FALSE(Price::Parse(text)) << text;
  }
  EXPECT_THROW(price("1").Scaled(1, 0), std::invalid_argument);

  EXPECT_EQ(OrbisUtil::CurrencyOf("¥1,200"), "¥");
  EXPECT_EQ(OrbisUtil::CurrencyOf("$9.99"), "$");
  EXPECT_EQ(OrbisUtil::CurrencyOf("１２００ 円"), " 円") << "a sign after the number, blank kept";
}

TEST(Tuple, ComparesItemByItemAndHashesTheSameEveryRun) {
  const auto pair = MathUtil::Create(3, true);
  EXPECT_EQ(pair, MathUtil::Create(3, true));
  EXPECT_NE(pair, MathUtil::Create(3, false));
  // The hash starts at 17 and for each item is multiplied by 23 before the item is added, with
  // true as 1: 17 x 23 + 3 = 394, and 394 x 23 + 1 = 9063, which equals 8993 + 69 + 1.
  EXPECT_EQ(pair.GetHashCode(), 8993 + 23 * 3 + 1);
  EXPECT_EQ(MathUtil::Create(1, 2, 3).GetHashCode(), 206839 + 529 + 46 + 3);
  EXPECT_EQ(pair.ToString(), "Tuple(3,True)");
  int number = 0;
  bool flag = false;
  MathUtil::Unpack(pair, number, flag);
  EXPECT_EQ(number, 3);
  EXPECT_TRUE(flag);
}

class LruTest : public EngineTest {};

TEST_F(LruTest, DropsTheOldestAndTellsOfIt) {
  OrbisUtil::LRUCache<std::string> cache(2);
  std::vector<std::string> dropped;
  cache.OnRemoveCache = {kNoOwner, [&dropped](std::string entry) { dropped.push_back(entry); }};
  // With room for two, C pushes A out; adding B again finds it present and drops nothing.
  for (const char* name : {"A", "B", "C", "B"}) cache.Add(name);
  EXPECT_EQ(dropped, std::vector<std::string>{"A"});
  // Remove makes no callback, so C never enters the list. It leaves room for D, and then E pushes
  // out B.
  cache.Remove("C");
  cache.Add("D");
  cache.Add("E");
  EXPECT_EQ(dropped, (std::vector<std::string>{"A", "B"}));
  EXPECT_THROW(OrbisUtil::LRUCache<int>(0), std::invalid_argument);
}

class ProbabilityTest : public EngineTest {
 protected:
  // A fixed seed makes the draws the same on each run, so the tolerances below cannot fail by
  // chance.
  ProbabilityTest() { Random::Seed(7); }
};

TEST_F(ProbabilityTest, DrawsKeysInProportionToTheirWeights) {
  const std::vector<std::pair<std::string, int>> weights = {{"A", 1}, {"B", 0}, {"C", 3}};
  std::map<std::string, int> drawn;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) ++drawn[OrbisUtil::ProbabilityCalc::DetermineFromDict(weights)];
  EXPECT_FALSE(drawn.contains("B"));
  // A holds 1 of the total weight of 4, so about 1000 of the 4000 draws, give or take 100.
  EXPECT_NEAR(drawn["A"], kDraws / 4, kDraws / 40);
  // When the weights add up to 0 the first key is taken; with no keys at all there is nothing to
  // return, and the call throws.
  const std::vector<std::pair<std::string, float>> none = {{"first", 0}, {"second", 0}};
  EXPECT_EQ(OrbisUtil::ProbabilityCalc::DetermineFromDict(none), "first");
  EXPECT_THROW(OrbisUtil::ProbabilityCalc::DetermineFromDict(std::vector<std::pair<int, int>>()),
               std::out_of_range);
}

TEST_F(ProbabilityTest, DecidesPercentagesToTheirShownDecimals) {
  const auto rate = [](float percent) {
    int happened = 0;
    for (int i = 0; i < 20000; ++i)
      happened += OrbisUtil::ProbabilityCalc::DetectFromPercent(percent);
    return happened / 20000.0f;
  };
  EXPECT_EQ(rate(0), 0);
  EXPECT_EQ(rate(-5), 0);
  EXPECT_EQ(rate(100), 1);
  EXPECT_NEAR(rate(12.5f), 0.125f, 0.01f);
  // Half a percent would come out as 0 or 0.01 if percentages were cut or rounded to whole
  // numbers, and both lie outside this tolerance.
  EXPECT_NEAR(rate(0.5f), 0.005f, 0.002f);
}

}  // namespace
