/*
 * Fills the shared two-button dialog with localized texts and the caller's two callbacks, then
 * writes the time left into a text of its own.
 */
#include "ui_common/modal/modal_movie_skip.h"

#include "content/localize/localize_manager.h"

namespace TAVRO::Modal {

using Localize::LocalizeManager;

COMPONENT(ModalMovieSkip)

std::string ModalMovieSkip::FormatRemainingTime(int remainingTimeSec) {
  // Minutes are not folded into hours: 3725 gives 3725 / 60 = 62 and 3725 % 60 = 5, so "62:05".
  return fmt::format("{:02}:{:02}", remainingTimeSec / 60, remainingTimeSec % 60);
}

void ModalMovieSkip::Open(int remainingTimeSec, Action<> onCancel, Action<> onSkip) {
  Init2Button("", LocalizeManager::Get("MODAL_MOVIESKIP_TEXT"),
              LocalizeManager::Get("MODAL_MOVIESKIP_CANCEL"), std::move(onCancel),
              LocalizeManager::Get("MODAL_MOVIESKIP_SKIP"), std::move(onSkip));
  SetText(textTime, Format(LocalizeManager::Get("MODAL_MOVIESKIP_REMAININGTIME"),
                           FormatRemainingTime(remainingTimeSec)));
}

}  // namespace TAVRO::Modal
