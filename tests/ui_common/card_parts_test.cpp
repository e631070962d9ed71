/*
 * Checks the icon for card pieces and the detail dialog it opens. The fixture describes one card,
 * its piece item and the ten pieces it needs; Hold then sets how many the player has. The icon can
 * be given its counts through Init, whereas the dialog works from the held count, so the dialog
 * tests call Hold before opening it. Expected texts are built from the same localized formats the
 * game uses, which keeps the checks free of fixed wording.
 */
#include <gmock/gmock.h>

#include "content/localize/localize_manager.h"
#include "data/cards/card_data_manager.h"
#include "data/items/item_data_manager.h"
#include "net/api/meta.h"
#include "net/response_cache.h"
#include "tests/support/engine_test.h"
#include "tests/support/languages.h"
#include "tests/support/text_fit.h"
#include "ui_common/card/card_parts_l_ui.h"
#include "ui_common/card/card_parts_s_ui.h"
#include "ui_common/card/modal_card_parts.h"
#include "ui_common/modal/modal_manager.h"

namespace {

using TAVRO::Common::Card::CardPartsSUI;
using TAVRO::Data::CardDataManager;
using TAVRO::Localize::LocalizeManager;
using TAVRO::Modal::ModalCardParts;
using TAVRO::Modal::ModalManager;
namespace Api = TAVRO::Network::Api;
namespace Response = TAVRO::Network::Response;

constexpr int kPartsOfCard = 11016;  // The pieces of "The Lead Forgets His Line", ten make it.

class CardPartsTest : public EngineTest {
 protected:
  CardPartsTest() {
    Stage();
    LocalizeManager::LoadFromResources();
    // The records are joined by id: item 11016 is both the fragment entry that points to card 1016
    // and the item that supplies the title. The item manager is refreshed once they are stored.
    auto master = New<Api::MetaGetData>();
    *master->response_data = *FromJson<Api::MetaGetData::ResponseData>(R"({
      "master_chara_card":{"list":[{"card_id":1016,"card_code":"c016","chara_id":1,"rarity":4,
          "type_pride":1,"param_pride":300,"param_greed":20,"is_movie_still":1}]},
      "master_fragment":{"list":[{"item_id":11016,"card_id":1016,"card_type":1,"need_num":10}]},
      "master_item":{"list":[{"item_id":11016,"item_code":"fragment","item_type":9,
          "title":"Pieces: The Lead Forgets His Line","detail":"Ten of them make the card."}]}})");
    TAVRO::Network::ResponseCache::Set(master);
    TAVRO::Data::ItemDataManager::Refresh();
  }

  void Hold(int count) {
    CardDataManager::SetFragment(*FromJson<Response::Fragment>(
        fmt::format(R"({{"list":[{{"item_id":{},"have_num":{}}}]}})", kPartsOfCard, count)));
  }
  static std::string TextOf(std::string_view name) { return Find<Text>(name)->text; }
  static bool Shown(std::string_view name) { return static_cast<bool>(GameObject::Find(name)); }
  Ref<CardPartsSUI> Icon() { return Show<CardPartsSUI>("Card/CardPartsS"); }
};

TEST_F(CardPartsTest, TheIconShowsTheCardAndCountsEvenOfPartsNotHeld) {
  struct Case {
    int get, have, need;
    bool red;
    std::string getText, haveText;
  };
  const auto format = [](std::string_view key, auto... values) {
    return Format(LocalizeManager::Get(key), values...);
  };
  // A get count of -1 hides that text, while 0 is shown as a real amount. The warning format is
  // used for 0 of 10 but not for 10 of 10, although red is on in both. Without a needed number
  // only the held count appears, and 120000000 is cut to 99999999.
  const Case cases[] = {
      {-1, 0, 10, true, "", format("CARDPARTS_HAVE_NEED_WARNING_TEXT", 0, 10)},
      {0, 10, 10, true, format("CARDPARTS_GET_TEXT", "0"),
       format("CARDPARTS_HAVE_NEED_TEXT", 10, 10)},
      {3, 120000000, 0, false, format("CARDPARTS_GET_TEXT", "3"),
       format("CARDPARTS_HAVE_TEXT", 99999999)},
  };
  // One icon serves every case, so each Init also has to undo the last: the get text hidden by the
  // first case must return in the second.
  const auto icon = Icon();
  for (const Case& c : cases) {
    icon->Init(kPartsOfCard, nullptr, nullptr, nullptr, c.get, c.have, c.need, c.red);
    EXPECT_TRUE(Shown("attrImage"));
    EXPECT_TRUE(Shown("rareImage"));
    EXPECT_TRUE(Shown("MovieStill"));
    EXPECT_EQ(Shown("numGetText") ? TextOf("numGetText") : "", c.getText);
    EXPECT_EQ(TextOf("numHaveText"), c.haveText);
  }
  driver.Frames(10);
  Shot("card_parts_icon");
}

// Turned off, the icon's button stops taking taps without greying the tile.
TEST_F(CardPartsTest, AnIconWhoseButtonIsOffKeepsItsOwnColour) {
  const auto icon = Icon();
  icon->Init(kPartsOfCard);
  icon->ButtonEnabled(false);
  driver.Frames(10);
  // The button component is off, yet the graphic's tint must stay white.
  EXPECT_FALSE(icon->GetComponent<ButtonExtention>()->enabled());
  EXPECT_EQ(icon->GetComponent<Graphic>()->tint, Color::White());
}

// The shortage is told by its own text, coloured in the text itself, and fits the tile.
TEST_F(CardPartsTest, AShortageReadsInEveryLanguage) {
  const auto icon = Icon();
  for (const GameLanguage& language : kGameLanguages) {
    SCOPED_TRACE(EnumName(language.id));
    PlayIn(language);
    // The texts are loaded again after the switch and before Init, which writes them into the
    // icon. Holding 3 of 10 gives the shortage text in each language.
    LocalizeManager::LoadFromResources();
    icon->Init(kPartsOfCard, nullptr, nullptr, nullptr, 2, 3, 10, true);
    driver.Frames(10);
    Shot(fmt::format("card_parts_short_{}", EnumName(language.id)));
    EXPECT_THAT(TextsOutOfTheirBoxes(), testing::IsEmpty());
  }
}

TEST_F(CardPartsTest, ATapOpensTheDetailsWhichTheBackKeyCloses) {
  // Four of the ten needed pieces give the progress text its 4 and 10, and the slider its 0.4.
  Hold(4);
  const auto icon = Icon();
  int closed = 0;
  icon->OnCloseViewCardPartsDetailAction = {kNoOwner, [&closed] { ++closed; }};
  icon->Init(kPartsOfCard);
  driver.Tap("CardPartsS");
  driver.WaitFor("Modal_Card_Parts/Close");
  EXPECT_EQ(TextOf("textNameCardParts"), "Pieces: The Lead Forgets His Line");
  EXPECT_EQ(TextOf("textProgress"),
            Format(LocalizeManager::Get("GACHA_MODAL_CARDPARTS_PROGRESS"), 4, 10));
  EXPECT_FLOAT_EQ(Find<Slider>("slider")->normalizedValue(), 0.4f);
  driver.Seconds(0.6f);
  Shot("card_parts_detail");
  driver.Back();
  driver.WaitUntilGone("Modal_Card_Parts");
  driver.Frames(2);
  EXPECT_EQ(closed, 1);

  icon->SetDetailViewEnabled(false);
  // The same tap that opened the dialog before must now do nothing, and ten frames give a dialog
  // time to appear.
  driver.Tap("CardPartsS");
  driver.Frames(10);
  EXPECT_FALSE(ModalManager::IsOpen<ModalCardParts>()) << "the details are turned off";
}

TEST_F(CardPartsTest, TheComposeButtonShowsOnlyWithEnoughPartsAndAnswersOnce) {
  // 9 and 10 lie on either side of the needed ten, so a comparison that is off by one would fail
  // here.
  for (const int held : {9, 10}) {
    Hold(held);
    int composed = 0;
    const Ref<ModalCardParts> dialog = ModalManager::OpenCompositeCardPartsDetail(
        CardDataManager::GetCardFragmentByItemId(kPartsOfCard), nullptr,
        {kNoOwner, [&composed] { ++composed; }});
    driver.WaitFor("Modal_Card_Parts/Cancel");
    EXPECT_EQ(driver.IsTappable("Modal_Card_Parts/Composite"), held == 10) << held;
    if (held == 10) {
      driver.Tap("Modal_Card_Parts/Composite");
      // Both handlers are called directly after the tap, as if further presses arrived while the
      // dialog was closing. Only the first answer may count, so composed stays at 1.
      dialog->OnClick_Close();
      dialog->OnClick_Composite(kPartsOfCard);
      // The reference turns false once the dialog has been destroyed, so this waits for its real
      // end.
      driver.WaitUntil([&] { return !dialog; }, "the dialog to go");
      EXPECT_EQ(composed, 1);
    } else {
      driver.Tap("Modal_Card_Parts/Cancel");
      driver.WaitUntil([&] { return !dialog; }, "the dialog to go");
      EXPECT_EQ(composed, 0);
    }
  }
}

}  // namespace
