// What both sale offers share: the dialog an offer shows in, and how an offer ends.
#pragma once

#include "content/sound/se_player.h"
#include "core/behaviour/behaviour_singleton.h"
#include "core/input/event_system_instance.h"
#include "core/scene/scene_manager.h"
#include "shop/sale/modal_sale.h"
#include "shop/sale/sale_offer_parts.h"
#include "shop/sale/sale_utility.h"
#include "ui_common/modal/modal_manager.h"

namespace TAVRO::Sale {

/// The state of one kind of offer, shared by every caller: a persistent component, since its
/// steps outlive the dialog they serve. `Offer` re-arms its own buttons in ResetButtonEvents.
///
/// An offer lasts until it is bought or its dialog closes: after a purchase that failed or was
/// cancelled the dialog stays with its buttons armed again. Were the offer to end with its dialog
/// still up, the caller would go on with the dialog left on screen, and the next offer would be set
/// up in that same dialog, adding its goods to the icons already there beside its own price and
/// buy button: the player would be shown goods the button does not buy.
template <class Offer>
class SaleOffer : public BehaviourSingleton<Offer> {
 public:
  /// Closes the dialog and ends the offer.
  Step Finish() {
    co_await ModalOut();
    isExecuting = false;
  }
  /// The dialog is let go before it plays its way out: a close that comes while it does (the back
  /// key as a purchase's success closes it) finds none, where a second finish of the same dialog
  /// would send its pop-up's close request twice and play its out-animation over again.
  Step ModalOut() {
    if (const Ref<Modal::ModalSale> dialog = std::exchange(modalSale, nullptr))
      co_await dialog->Finish(true);
  }
  void OnPurchase_Failed() {
    isFailed = true;
    Self().ResetButtonEvents();
  }
  /// The purchase flow has ended: only a purchase, or a dialog gone, ends the offer.
  void OnFinish() {
    Self().ResetButtonEvents();
    if (isSucceeded || !modalSale) isExecuting = false;
    isFailed = false;
  }

  bool isExecuting = false;
  bool isLauncherEnabled = false;
  bool isNoticeWidToastEnabled = false;

 protected:
  /// Starts an offer in the dialog held from an earlier one, else in a new one; false when none
  /// could be opened, which ends the offer.
  bool BeginOffer() {
    isExecuting = true;
    isFailed = false;
    isSucceeded = false;
    EventSystemInstance::SetEnabled(true);
    if (!modalSale) modalSale = TAVRO::Modal::ModalManager::OpenSale<Modal::ModalSale>();
    if (!modalSale) isExecuting = false;
    return static_cast<bool>(modalSale);
  }
  /// Buys or trades for the lineup and waits until that flow has ended.
  Step Purchase(Shared<Network::Response::Shop::List::Lineup> lineup,
                Shared<Network::Response::MasterShop::List::Lineup> lineupMaster,
                Action<bool> onPurchase) {
    const auto finished = MakeShared<bool>(false);
    StartPurchase(modalSale, lineup, lineupMaster,
                  {this,
                   [this, finished] {
                     *finished = true;
                     OnFinish();
                   }},
                  std::move(onPurchase));
    co_await Until([finished] { return *finished; });
  }
  /// The player cannot pay for the lineup: the shortage flow, after which the buttons are armed
  /// again and the offer stays.
  void OfferShortage(int lineupId) {
    OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(
        Utility::ShortageProcess(lineupId, {&Self(), &Offer::ResetButtonEvents}));
    Util::Sound::SePlayer::PlaySE(Util::Sound::SeId::Select);
  }
  void MarkSucceeded() {
    isSucceeded = true;
    // The sale dialog closes while the purchase's result shows.
    OrbisUtil::Scene::SceneManager::StartCoroutineByInstance(ModalOut());
  }

  Ref<Modal::ModalSale> modalSale;
  bool isFailed = false;
  bool isSucceeded = false;

 private:
  Offer& Self() { return static_cast<Offer&>(*this); }
};

}  // namespace TAVRO::Sale
