#pragma once

#include <string_view>
#include <vector>

#include "data/events/event_data.h"
#include "data/home/event_icon_manager.h"
#include "ui_common/modal/modal_base.h"

namespace TAVRO::Modal {

/// An anniversary: its artwork, its period, its effect and the icons of the events it groups.
/// Notice toasts stay off while it is open.
class ModalAnniversary : public ModalBase {
 public:
  static constexpr int kImageCount = 5;

  using ModalBase::Open;
  /// Runs the whole dialog; it destroys itself at the end. With `bSetNotice` the notices come back
  /// on afterwards; otherwise they return to how they were. The dialog service opens it.
  Step Open(int eventId, bool bSetNotice);
  Step LoadImages(Shared<Network::Response::MasterEvent::List> master);
  void SetIcons(const Shared<Data::EventIconData>& iconData, int eventId);
  void SetPeriod(int eventId, const Shared<Data::EventData>& eventData);
  /// Effect `effectType` counts from 1; 0, one beyond the templates, or effects switched off in
  /// the settings show none.
  void SetEffect(int effectType, const std::string& texName);
  void closeAction();

  const Ref<GameObject>& Particle() const { return particle; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  /// The player is leaving for another screen or closing: the home need not bring it back.
  void Finish();
  void RestoreNotices();
  /// Brings the dialog back when the hub of one of its event-top icons closes; one per dialog.
  const Action<>& ReopenAction(int eventId);
  static Step ReopenOnceClosed(int eventId);

  OptionalRef<Transform> goFxRoot;
  Ref<Button> buttonClose;
  Ref<Transform> transButtonRoot;
  Ref<Text> textPeriod;
  std::vector<Ref<RawImage>> imageStarAs;
  std::vector<Ref<RawImage>> imageStarBs;
  Ref<RawImage> imageFlagL;
  Ref<RawImage> imageFlagR;
  Ref<RawImage> imageBg;
  Ref<GameObject> goBgDefault;
  std::vector<Ref<GameObject>> effectPrefabs;
  OptionalRef<GameObject> particle;
  bool bFinished = false;
  bool bSetNotice = false;
  bool bPrevNoticeToast = false;
  Action<> backAction;
  Action<> reopenAction;
  FIELDS(ModalAnniversary, goFxRoot, buttonClose, transButtonRoot, textPeriod, imageStarAs,
         imageStarBs, imageFlagL, imageFlagR, imageBg, goBgDefault, effectPrefabs)
};

}  // namespace TAVRO::Modal
