#pragma once

#include <string_view>
#include <vector>

#include "home/popups/ranking_user.h"
#include "net/api/ranking.h"
#include "net/master/master_event.h"
#include "net/records/event.h"
#include "ui_common/modal/modal_base.h"

namespace TAVRO::Modal::Ranking {

/// The final ranking of an event: its top players, under the event's banner and points item.
class ModalRanking : public ModalBase {
 public:
  static constexpr std::string_view kTemplatePath = "Modal/Modal_Ranking";

  using ReleaseEvent = Shared<Network::Response::ReleaseEvent::List>;
  using Ranking = Shared<Network::Response::Ranking>;

  using ModalBase::Open;
  /// Runs the whole dialog and ends once it is destroyed; it tells the server it was seen.
  Step Open(ReleaseEvent releaseEvent, Ranking ranking);
  /// Fills the rows from the first band that starts at rank 1.
  void SetUsers(const Ranking& ranking, const Ref<Texture>& texItemIcon);
  void closeAction() { bClose = true; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Tells the server the ranking was shown; the dialog waits for it before it closes.
  static Ref<Network::Api::RankingViewPopup> CallViewPopup(int eventId);
  Step LoadEventTex(Shared<Network::Response::MasterEvent::List> masterEvent);
  void ShowLanguageRoot();
  void TintRankings(const Shared<Network::Response::MasterEvent::List>& masterEvent);

  std::vector<Ref<RankingUser>> users;
  OptionalRef<RawImage> imageEventBanner;
  OptionalRef<RawImage> imageEventIcon;
  std::vector<Ref<GameObject>> goLanguageRoots;
  OptionalRef<Button> buttonClose;
  std::vector<Ref<Image>> imageRankings;
  bool bClose = false;
  Action<> backAction;
  FIELDS(ModalRanking, users, imageEventBanner, imageEventIcon, goLanguageRoots, buttonClose,
         imageRankings)
};

}  // namespace TAVRO::Modal::Ranking
