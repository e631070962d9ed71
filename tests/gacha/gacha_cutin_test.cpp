#include "data/cards/card_data_manager.h"
#include "gacha/cutin/card_cutin_controller.h"
#include "gacha/cutin/card_cutin_loader.h"
#include "gacha/entry.h"
#include "tests/gacha/gacha_test.h"
#include "ui_common/card/card_parts_l_ui.h"

namespace {

using TAVRO::CardCutin::CardCutinController;
using TAVRO::CardCutin::CardCutinView;
using Lot = TAVRO::Network::Response::GachaResult::Lot;

constexpr int kItemLot = 1;
constexpr int kCardLot = 2;
constexpr int kNewCard = 1;
constexpr int kCharaCard = 1;
constexpr int kFragmentsWon = 3;
/// Frames between taps: long enough for a cut-in's clip to move on.
constexpr int kFramesBetweenTaps = 15;
constexpr int kTapLimit = 60;

/// A new character card and then fragments, as one draw gives them.
CardCutinController::Lots CardThenFragment(int cardId, int fragmentItemId) {
  auto card = MakeShared<Lot>();
  card->lot_type = kCardLot;
  card->card_result = MakeShared<TAVRO::Network::Response::CardResult>();
  card->card_result->card_id = cardId;
  card->card_result->card_type = kCharaCard;
  card->card_result->result_type = kNewCard;
  auto fragment = MakeShared<Lot>();
  fragment->lot_type = kItemLot;
  fragment->item_id = fragmentItemId;
  fragment->get_count = kFragmentsWon;
  return {card, fragment};
}

struct FragmentCase {
  const char* what;
  int fragmentItemId;
  const char* madeCard;  ///< The card the fragments make, not the item's own title.
  const char* chara;     ///< Null: the character's name is hidden.
};

// A fragment's cut-in that follows a card's shows the card the fragment makes, that card's
// character (none for a memory card) and its sin, none of them left from the card before.
TEST_F(GachaTest, AFragmentsCutInAfterACardsShowsTheCardItMakesItsCharacterAndItsSin) {
  constexpr int kCard = 1001;
  constexpr const char* kCardName = "Half-Hour Call";
  const FragmentCase cases[] = {
      {"a character card's fragment", 11020, "Not for Sale", "Corvash"},
      {"a memory card's fragment", 12007, "Masquerade at Midnight", nullptr},
  };
  OpenGacha();
  const Ref<TAVRO::SceneGacha::SceneGacha> scene =
      GameObject::Find("Gacha")->GetComponent<TAVRO::SceneGacha::SceneGacha>();
  const Ref<CardCutinView> view = scene->CardCutinView();
  const auto shows = [&](const char* name) {
    return view->gameObject()->activeInHierarchy() && view->textCardName->text == name;
  };
  const auto tapUntil = [&](const std::function<bool()>& done) {
    for (int tap = 0; tap < kTapLimit && !done(); ++tap) {
      driver.TapAt({960, 540});
      driver.Frames(kFramesBetweenTaps);
    }
    return done();
  };
  for (const FragmentCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Coroutine run = scene->StartCoroutine(
        CardCutinController::Proc(view, CardThenFragment(kCard, c.fragmentItemId), false, false));
    driver.WaitUntil([&] { return shows(kCardName); }, "the card's cut-in");
    ASSERT_TRUE(tapUntil([&] { return shows(c.madeCard); })) << "the fragment's cut-in";
    EXPECT_TRUE(view->cardPartsL->gameObject()->activeInHierarchy());
    EXPECT_EQ(view->textCharaName->gameObject()->activeSelf(), c.chara != nullptr);
    if (c.chara) EXPECT_EQ(view->textCharaName->text, c.chara);
    const auto fragment = TAVRO::Data::CardDataManager::GetCardFragmentByItemId(c.fragmentItemId);
    EXPECT_TRUE(view->imageAttribute->gameObject()->activeSelf());
    EXPECT_EQ(view->imageAttribute->sprite,
              TAVRO::CardCutin::Loader::CardCutinLoader::GetAttributeSprite(fragment->GoodSin()));
    Shot(std::string("gacha_fragment_cutin_") + std::to_string(c.fragmentItemId));
    EXPECT_TRUE(tapUntil([&] { return !run.IsRunning(); })) << "the run ends on a tap";
  }
}

}  // namespace
