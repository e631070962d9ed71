// The card app over a bare home, against the local server and the veteran's cards.
#pragma once

#include "core/scene/scene_id.h"
#include "data/cards/card_data.h"
#include "tests/support/game_test.h"

class CardsTest : public GameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// The home, then the card app over it, settled.
  void OpenCards();
  /// Until the app's views and header have stopped moving and take input again.
  void WaitForViews();
  static std::string TextOf(std::string_view name);
  /// Taps the list's cell of the card, by the start of its name, which a long one shortens.
  void TapCard(const TAVRO::Data::CardData& card);
  /// From now on the server answers every tree request with the card's tree closed, as it does
  /// for a card that has none; `server.Recover()` ends that.
  void AnswerTreeClosed(int cardId);
  /// Closes the app at once, whatever it is doing, lets a stalled request end, and checks that
  /// the app left nothing behind: no loading overlay, no blurred dialog, input on and the back
  /// key free.
  void LeaveAndExpectNothingHeld();
};
