#pragma once

#include "engine/step/step.h"
#include "net/api/card.h"

namespace TAVRO::SceneContacts {

/// The card app's requests as steps. Replies change the card and item stores themselves; a caller
/// that needs more reads the stores, or the reply cache, once the step has ended. All go on the
/// foreground queue, one at a time in the order started.
class ContactsApiManager {
 public:
  /// Every page of the player's cards.
  static engine::Step CardGet(bool isLoadingView);
  /// Keeps the request so that paging on or backing out can drop it.
  static engine::Step CardGetTree(int cardId, bool isLoadingView);
  /// Drops the last tree request: a step waiting on it never resumes.
  static void CardGetTreeCancel();
  /// Tells the server that a new card has been seen; a refusal goes unreported.
  static engine::Step CardSelect(int cardId);
  /// Keeps the picture the card shows; a refusal goes unreported.
  static engine::Step CardSetImage(int cardId, int imageNo);
  /// Raises a card by `lv_count` levels. The other figures travel for the server's log.
  static engine::Step CardUpLv(int cardId, int lv_count, int currentCoinNum, int needCoin, int exp,
                               int expUpSc);
  static engine::Step CardComposeFragment(int cardId);

  /// The last tree request started, kept until the app's statics are reset.
  static Ref<Network::Api::CardGetTree>& cardGetTreeApi();
  /// The outcome of the last level-up request; Success before any.
  static Network::Status& lastUpLvStatus();
  static void Reset();
};

}  // namespace TAVRO::SceneContacts
