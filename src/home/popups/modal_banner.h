#pragma once

#include "data/home/popup_data_manager.h"
#include "ui_common/modal/modal_base.h"

namespace TAVRO::Modal {

/// An announcement of the home data as a banner: a picture, a close button and, by the popup's
/// kind, a button to the shop, to a web page or to the app that the announcement is about.
class ModalBanner : public ModalBase {
 public:
  /// Lays the dialog out; it opens by itself once this has run.
  void Init(Shared<Data::PopupData> popupData, Action<> onMoveScene, bool bViewHideBar);
  /// Reports a hidden popup, closes and destroys the dialog.
  Step Finish();
  /// The back key, the shade and the close buttons.
  void CloseAction() { bFinished = true; }

  /// Where the event button leads.
  struct EventTarget;

  /// The part of the main quest at which the quest app opens for a chapter and mode: the one
  /// played last, else the mode's first; 0 when the chapter is not open to the player.
  static int GetLastPartIdFromChapterId(int chapterNo, int modeType);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetEvent(const Data::PopupData& popupData);
  void ToShopScene(int lineupId);
  /// Prepares the quest app for a chapter target before it opens.
  void PrepareQuestChapter(int chapterNo, int modeType);
  void OpenURL(const std::string& url);
  /// Opens the showcase of the popup's featured cards over the banner.
  void OpenPickupModal(Shared<Network::Response::AppealCard> appealCard);
  /// Opens the app of `target` when it is part of the game; otherwise says that it is not.
  void OpenTarget(const EventTarget& target, int targetId);
  /// The dialog closes on the game's own object, as the scene that opened it may be leaving.
  void LeaveForScene();
  void SendClosePopup();
  Step Run();

  OptionalRef<RawImage> imageBanner;
  OptionalRef<GameObject> imageBannerDefault;
  OptionalRef<Button> buttonCloseOnly;
  OptionalRef<Button> buttonClose;
  OptionalRef<Button> buttonShop;
  OptionalRef<Button> buttonWeb;
  OptionalRef<Button> buttonEvent;
  OptionalRef<Button> buttonPickup;
  OptionalRef<HideFilter> hideFilter;
  bool bInitialized = false;
  bool bFinished = false;
  /// A close tapped while a scene button's finish runs would report the hidden popup twice and
  /// close the dialog a second time.
  bool bFinishing = false;
  Action<> onMoveScene;
  Action<> backAction;
  int popupId = 0;
  FIELDS(ModalBanner, imageBanner, imageBannerDefault, buttonCloseOnly, buttonClose, buttonShop,
         buttonWeb, buttonEvent, buttonPickup, hideFilter)
};

}  // namespace TAVRO::Modal
