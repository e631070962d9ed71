// A chat left and opened again is drawn from its log by the chat's own lines, in the reader's
// language: as it read when it was played, the chat before it above it. The logs are kept for the
// run with the local save, and never in its file.
#include <gmock/gmock.h>

#include "chat_phone/chat/room/talk_item.h"
#include "data/save/save_data.h"
#include "data/scenario/chat_data.h"
#include "engine/reflect/json.h"
#include "tests/chat_phone/chat_test.h"
#include "tests/support/languages.h"

namespace ChatRestore {
namespace {

using TAVRO::Adv::Data::ChatData;
using TAVRO::Network::LanguageId;

/// What the sample room of Aurend says and is answered, in one language.
struct Lines {
  const char* stay;  // the first chat's second answer
  const char* last;  // the first chat's last line
  const char* next;  // the second chat's first line
  const char* ours;  // the second chat's line after its first stamp
};

const Lines& LinesIn(LanguageId language) {
  static const Lines english{"Stay there, I'm coming.",
                             "Sleep well afterwards. I'll keep the lamp lit.",
                             "Look up, if you can. The bridge is lit again.",
                             "That one is ours now. I checked the wick twice."};
  static const Lines japanese{
      "そこにいて、今行く。", "そのあとはよく眠って。ランプは僕が灯しておく。",
      "見上げてごらん。橋にまた灯りがともった。", "あれはもう僕たちの灯だ。芯を二回確かめたよ。"};
  return language == LanguageId::Japanese ? japanese : english;
}

class ChatRestoreTest : public ChatTest, public testing::WithParamInterface<GameLanguage> {
 protected:
  /// The player logs in in that language, which the master data's names are then in.
  void SetUp() override {
    PlayIn(GetParam());
    ChatTest::SetUp();
  }
  void TearDown() override {
    ChatTest::TearDown();
    PlayIn(kGameLanguages[0]);
  }

  /// The timeline's entries top to bottom, by kind: the side of each bubble and what it shows
  /// besides text (a stamp, or the path of a picture), and the separators.
  std::vector<std::string> Entries() const {
    std::vector<std::string> kinds;
    const Ref<GameObject> room = GameObject::Find("Room");
    const Ref<Transform> content =
        room ? room->transform()->Find("Talk/Timeline/Viewport/Content") : nullptr;
    if (!content) return kinds;
    for (int at = 0; at < content->childCount(); ++at) {
      const Ref<GameObject> entry = content->GetChild(at)->gameObject();
      if (!entry->name.starts_with("Item") || !entry->activeSelf()) continue;
      const auto item = entry->GetComponent<TAVRO::Chat::Room::TalkItem>();
      if (!item) {
        kinds.push_back("separator");
        continue;
      }
      const Ref<Transform> stamp = entry->transform()->Find("Column/Stamp");
      const std::string shows =
          stamp && stamp->gameObject()->activeSelf() ? "stamp" : item->ImagePath;
      kinds.push_back(fmt::format("{} {}", EnumName(item->side), shows));
    }
    return kinds;
  }

  /// Waits until the room's timeline ends on that line.
  void ReadUntil(const std::string& line) {
    driver.WaitUntil([&] { return !Timeline().empty() && Timeline().back() == line; }, line);
  }

  void Leave() {
    driver.Tap("Header/Back");
    WaitForRoomList();
    WaitForNetwork();
  }

  std::string Tag() const { return GetParam().id == LanguageId::English ? "en" : "ja"; }
};

TEST_P(ChatRestoreTest, AChatOpenedAgainReadsAsItWasReadWithTheOneBeforeAboveIt) {
  const Lines& lines = LinesIn(GetParam().id);
  OpenChat();
  driver.Tap("Room1");
  Reply(lines.stay);
  ReadUntil(lines.last);
  // A line is logged once its pause is over.
  driver.Seconds(2);
  const std::vector<std::string> first = Timeline();
  const std::vector<std::string> firstEntries = Entries();
  Leave();

  // The chat read to its end stands above the next one, a separator between them.
  driver.Tap("Room1");
  WaitForRoomOpened();
  ReadUntil(lines.next);
  std::vector<std::string> expected = first;
  expected.push_back(lines.next);
  EXPECT_EQ(Timeline(), expected);
  // Its closing separator is the one the earlier chat is put above.
  std::vector<std::string> kinds = firstEntries;
  kinds.push_back("Left ");
  EXPECT_EQ(Entries(), kinds);
  driver.Seconds(0.5f);  // for the picture, once the bubbles have settled
  Shot("chat_restored_earlier_" + Tag());

  driver.Tap("InputForm/Stamps/Rows/Answer1");
  driver.Tap("InputForm/Send");
  ReadUntil(lines.ours);
  driver.Seconds(2);
  const std::vector<std::string> read = Timeline();
  const std::vector<std::string> entries = Entries();
  Leave();

  // Broken off, the chat comes back whole, its stamp too, and goes on after its last line.
  driver.Tap("Room1");
  WaitForRoomOpened();
  const std::vector<std::string> shown = Timeline();
  ASSERT_GE(shown.size(), read.size());
  EXPECT_TRUE(std::equal(read.begin(), read.end(), shown.begin()));
  const std::vector<std::string> kindsShown = Entries();
  ASSERT_GE(kindsShown.size(), entries.size());
  EXPECT_TRUE(std::equal(entries.begin(), entries.end(), kindsShown.begin()));
  driver.Seconds(0.5f);
  Shot("chat_restored_" + Tag());

  // The two logs are the run's, filed under their chats, and the save's file holds neither.
  const auto& cached = TAVRO::Data::SaveData::Instance().chatData.datas;
  ASSERT_TRUE(cached.contains("ch010001") && cached.contains("ch010002"));
  EXPECT_EQ(cached.at("ch010001")->logs.size(), first.size() + 1) << "its lines and its picture";
  const auto& logs = cached.at("ch010002")->logs;
  EXPECT_EQ(std::ranges::count(logs, ChatData::LogType::Stamp, &ChatData::LogBase::type), 1);
  const std::string file = engine::ToJson(TAVRO::Data::SaveData::Instance());
  EXPECT_THAT(file, testing::Not(testing::HasSubstr(lines.last)));
  EXPECT_THAT(file, testing::Not(testing::HasSubstr("Stamp/lamp")));
}

INSTANTIATE_TEST_SUITE_P(Languages, ChatRestoreTest,
                         testing::Values(kGameLanguages[0], kGameLanguages[1]),
                         [](const auto& info) { return info.index == 0 ? "English" : "Japanese"; });

}  // namespace
}  // namespace ChatRestore
