#pragma once

#include "core/ui/ui_base.h"
#include "home/pickup/card_data.h"

namespace TAVRO::Modal::Pickup {

/// Where the chosen card can be obtained: the app or event with its icon, marked as coming soon or
/// as ended; or, for a card with no source, that it cannot be obtained yet.
class EventInfo : public UIBase {
 public:
  void Init(const Shared<ICardData>& cardData, bool bRevival);
  /// A re-run (`bRevival`) is never shown as ended.
  void SetEvent(int eventId, bool bRevival);
  void SetGacha();

 protected:
  void Awake() override;

 private:
  /// "Get it at" the app, named by `nameKey`.
  void SetApp(Network::HomeIcon app, std::string_view nameKey);
  /// Shows the icon picture once it has come; `dropsMark` takes the plain mark away then.
  Action<bool> IconShown(bool dropsMark);
  void ShowNone();

  OptionalRef<GameObject> goEventInfoRoot;
  Ref<Image> imageIconEvent;
  /// The app's mark over its icon; app pictures carry none of their own.
  OptionalRef<Text> textIconGlyph;
  Ref<Text> textEventInfo;
  Ref<GameObject> goEventEndRoot;
  Ref<Text> textEventEnd;
  Ref<GameObject> goEventComingSoonRoot;
  Ref<Text> textComingSoon;
  Ref<GameObject> goEventExistRoot;
  Ref<GameObject> goEventNoneRoot;
  Ref<Text> textEventNone;
  FIELDS(EventInfo, goEventInfoRoot, imageIconEvent, textIconGlyph, textEventInfo, goEventEndRoot,
         textEventEnd, goEventComingSoonRoot, textComingSoon, goEventExistRoot, goEventNoneRoot,
         textEventNone)

  /// Counts the cards shown, so that a picture knows whether its card is still the one shown.
  int iconRequest = 0;
};

}  // namespace TAVRO::Modal::Pickup
