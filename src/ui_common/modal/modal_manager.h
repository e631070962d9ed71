#pragma once

#include <string>
#include <vector>

#include "core/behaviour/behaviour_singleton.h"
#include "data/cards/card_fragment_data.h"
#include "data/items/item_data_manager.h"
#include "net/master/master_collection.h"
#include "net/master/master_shop.h"
#include "net/records/notice.h"
#include "net/records/target_access.h"
#include "ui_common/modal/modal_common.h"

namespace TAVRO::Modal {

class ModalDetailItem;
class ModalCardParts;
class ModalWebView;
class ModalNotification;
class ModalBase;
}  // namespace TAVRO::Modal

namespace TAVRO::Option::Modal {
class ModalHelp;
class ModalNoctaPoint;
}  // namespace TAVRO::Option::Modal

namespace TAVRO::SceneContacts {
class ConfirmationFragmentModal;
}  // namespace TAVRO::SceneContacts

namespace TAVRO::Modal {

/// The size of the text dialog, which picks its template.
ENUM(Size, S = 0, M = 1, L = 2)

/// The one place through which the client opens dialogs. They live below its object, which
/// survives scene loads, until they destroy themselves or RemoveAllModalObjects throws them all
/// away. Every opener appends the dialog to ObjectList, which nothing else shortens, so readers of
/// the list skip dead entries.
class ModalManager : public BehaviourSingleton<ModalManager> {
 public:
  /// No button and no back-key action: only Finish or destruction ends it.
  static Ref<ModalCommon> OpenNoButton(Size size, std::string title, std::string sentence);
  static Ref<ModalCommon> OpenNoButtonM(std::string title, std::string sentence);
  /// With a picture when the template can show one and a texture is given.
  static Ref<ModalCommon> Open1Button(Size size, std::string title, std::string sentence,
                                      std::string buttonText, Action<> action, bool bOneShot = true,
                                      Ref<Texture> texture = nullptr);
  static Ref<ModalCommon> Open1ButtonM(std::string title, std::string sentence,
                                       std::string buttonText, Action<> action,
                                       bool bOneShot = true);
  /// The picture form always binds the back key to the negative button.
  static Ref<ModalCommon> Open2Button(Size size, std::string title, std::string sentence,
                                      std::string buttonTextNegative, Action<> actionNegative,
                                      std::string buttonTextPositive, Action<> actionPositive,
                                      bool bOneShotNegative = true, bool bOneShotPositive = true,
                                      Ref<Texture> texture = nullptr,
                                      bool isBackButtonPositive = false);
  static Ref<ModalCommon> Open2ButtonM(std::string title, std::string sentence,
                                       std::string buttonTextNegative, Action<> actionNegative,
                                       std::string buttonTextPositive, Action<> actionPositive,
                                       bool bOneShotNegative = true, bool bOneShotPositive = true);

  /// Draws the dialog over every canvas now shown on its sorting layer, as over a screen that
  /// draws itself at the front (the card's full view), and so gives it the taps there.
  static void BringToFront(const Ref<ModalCommon>& dialog);

  /// A feature dialog from its template, appended to the list; null when the template or its
  /// component `T` is missing. `parent` defaults to the service's object.
  template <class T>
  static Ref<T> OpenFeature(std::string_view path, const Ref<Transform>& parent = nullptr) {
    const Ref<T> component = CreateFeature<T>(path, parent);
    if (component) Append(component->gameObject());
    return component;
  }

  /// Asks whether to skip a movie with `timeSec` left; the back key cancels. Null without its
  /// template.
  static Ref<ModalCommon> OpenMovieSkipModal(int timeSec, Action<> actionNegative,
                                             Action<> actionPositive);

  /// The details of an item; null without the template.
  static Ref<ModalDetailItem> OpenItemDetail(Shared<Data::ItemData> itemData);
  static Ref<ModalDetailItem> OpenItemDetail(int itemId);
  /// The details of a collection reward, or of a shop lineup; null without the template.
  static Ref<ModalDetailItem> OpenCollectionDetail(
      Shared<Network::Response::MasterCollection::List> collection);
  static Ref<ModalDetailItem> OpenItemDetailByLineup(
      Shared<Network::Response::MasterShop::List::Lineup> lineup, bool bCollection = false);

  /// Where a collection reward can be had, under `parent` or the service; ends when the dialog is
  /// gone, at once for a collection the master data lack. A `sortingOrder` above 0 puts the
  /// dialog just over it.
  static Step OpenHowToGetReward(int collectionId,
                                 Shared<Network::Response::TargetAccess> targetAccess,
                                 Ref<Transform> parent, bool bDestroyBySelect = false,
                                 int sortingOrder = 0, int charaId = 0,
                                 Action<> onMoveScene = nullptr);
  /// Where a card can be had; with `bDestroyBySelect` a jump closes the dialog.
  static Step OpenHowToGetCard(int cardId, Shared<Network::Response::TargetAccess> targetAccess,
                               Ref<Transform> parent = nullptr, int sortingOrder = 0,
                               bool bDestroyBySelect = false, Action<> onMoveScene = nullptr);
  /// Where a card's fragments can be had, from `accessList`; null without the template, or for a
  /// card that has no fragments.
  static Ref<SceneContacts::ConfirmationFragmentModal> OpenHowToGetCardFragment(
      int cardId, Array<Shared<Network::Response::AccessRow>> accessList,
      Ref<Transform> parent = nullptr, int sortingOrder = 0, bool bDestroyBySelect = true,
      Action<> onMoveScene = nullptr);

  /// The details of a card's parts, with a close button; null without the template.
  static Ref<ModalCardParts> OpenCardPartsDetail(Shared<Data::CardFragmentData> fragmentData,
                                                 Action<> onClose = nullptr,
                                                 bool isMovieStillMark = true);
  /// The same with cancel and compose.
  static Ref<ModalCardParts> OpenCompositeCardPartsDetail(
      Shared<Data::CardFragmentData> fragmentData, Action<> onCancel, Action<> onComposite);

  /// A web page in a dialog (see WebView for what it follows); with `bBgClose` a tap beside it
  /// closes it. Null without the template.
  static Ref<ModalWebView> OpenWebView(std::string url, bool bBgClose = true);

  /// One notice in its dialog; ends once the dialog is fully shown. Nothing without the template.
  static Step OpenNotification(Shared<Network::Response::Info::List> info);
  /// The help topics, already opening; null without the template. The dialog hides itself when
  /// closed unless the caller sets its IsAutoDelete.
  static Ref<Option::Modal::ModalHelp> OpenHelp();
  /// The player's paid and free currency, already opening; null without the template.
  static Ref<Option::Modal::ModalNoctaPoint> OpenViewNoctaPoints();

  // The dialogs below belong to features: the caller names the dialog's class `T`, and the
  // service makes it from its template, so that it needs to know no feature's screens.

  /// An announcement's banner, for the caller to fill; null without the template.
  template <class T>
  static Ref<T> OpenBanner() {
    return OpenFeature<T>(kBannerPath);
  }
  /// The promotion of the video app, for the caller to fill.
  template <class T>
  static Ref<T> OpenUmbracastModal() {
    return OpenFeature<T>(kUmbracastPath);
  }
  /// A sale's dialog, for the caller to fill.
  template <class T>
  static Ref<T> OpenSale() {
    return OpenFeature<T>(kSalePath);
  }
  /// The VIP course, already filled by its Init.
  template <class T>
  static Ref<T> OpenVip() {
    const Ref<T> dialog = CreateFeature<T>(kVipPath);
    if (!dialog) return nullptr;
    dialog->Init();
    Append(dialog->gameObject());
    return dialog;
  }
  // The notice, the ranking and the anniversary are in the list before their step runs: a step
  // starts only when awaited, so appended after it they would join the list once closed, and
  // IsOpen would deny them while they show.

  /// An event's final ranking; ends when the dialog has closed, at once without the template.
  template <class T, class ReleaseEvent, class Ranking>
  static Step OpenRanking(ReleaseEvent releaseEvent, Ranking ranking) {
    if (const Ref<T> dialog = OpenFeature<T>(kRankingPath))
      co_await dialog->Open(std::move(releaseEvent), std::move(ranking));
  }
  /// An anniversary's greeting; ends when the dialog has closed.
  template <class T>
  static Step OpenAnniversary(int eventId, bool bSetNotice = false) {
    if (const Ref<T> dialog = OpenFeature<T>(kAnniversaryPath))
      co_await dialog->Open(eventId, bSetNotice);
  }

  static constexpr std::string_view kBannerPath = "Modal/Modal_Banner";
  static constexpr std::string_view kUmbracastPath = "Modal/Modal_Umbracasv";
  static constexpr std::string_view kSalePath = "Modal/Modal_Sale";
  static constexpr std::string_view kVipPath = "Modal/Modal_VIP";
  static constexpr std::string_view kRankingPath = "Modal/Modal_Ranking";
  static constexpr std::string_view kAnniversaryPath = "Modal/Modal_Anniversary";

  /// A live dialog carries a `T`.
  template <class T>
  static bool IsOpen() {
    for (const Ref<GameObject>& dialog : ObjectList()) {
      if (dialog && dialog->GetComponent<T>()) return true;
    }
    return false;
  }
  /// The list itself, dead entries included.
  static std::vector<Ref<GameObject>>& ObjectList() { return Instance()->objectList; }
  static void RemoveAllModalObjects();

 protected:
  void Awake() override;

 private:
  static Ref<GameObject> CreateFromTemplate(std::string_view path, const Ref<Transform>& parent);
  /// The dialog's component `T`, not yet in the list; null when the template or `T` is missing.
  /// A copy without `T` stays where it was made unless `destroyLeftover` is set.
  template <class T>
  static Ref<T> CreateFeature(std::string_view path, const Ref<Transform>& parent = nullptr,
                              bool destroyLeftover = false) {
    const Ref<GameObject> dialog = CreateFromTemplate(path, parent);
    const Ref<T> component = dialog ? dialog->GetComponent<T>() : nullptr;
    if (dialog && !component && destroyLeftover) Destroy(dialog);
    return component;
  }
  static Ref<ModalCommon> CreateCommon(Size size);
  static void Append(const Ref<GameObject>& dialog) { ObjectList().push_back(dialog); }

  std::vector<Ref<GameObject>> objectList;
  FIELDS(ModalManager, objectList)
};

}  // namespace TAVRO::Modal
