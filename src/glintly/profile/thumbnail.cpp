#include "glintly/profile/thumbnail.h"

#include "glintly/glintly_manager.h"
#include "glintly/unlocked_lists.h"
#include "net/response_cache.h"

namespace TAVRO::Glintly {
namespace {

/// The status of a video the player has watched through.
constexpr int kWatchedStatus = 2;

}  // namespace

COMPONENT(::TAVRO::Glintly::Thumbnail)

void Thumbnail::Awake() {
  SetToggleListener(m_favToggle, {this, &Thumbnail::OnSwitchFav});
  SetButtonListener(m_button, {this, &Thumbnail::OnOpenMovie});
}

void Thumbnail::Init(int movieId) {
  m_movieId = movieId;
  const auto row = CachedMovieRow(movieId);
  if (!row) {
    // Without the player's row the video is shown as locked: a reused thumbnail would otherwise
    // keep the marks of the video it showed before.
    m_favToggle->SetIsOnWithoutNotify(false);
    m_lockMark->SetActive(true);
    m_newMark->SetActive(false);
    m_noticeMark->SetActive(false);
    return;
  }
  m_favToggle->SetIsOnWithoutNotify(row->is_favorite == 1);
  m_lockMark->SetActive(row->is_get == 0);
  m_newMark->SetActive(row->status != kWatchedStatus);
  m_noticeMark->SetActive(row->is_get == 1 && row->status == 0);
}

void Thumbnail::OnOpenMovie() {
  if (IsLocked()) return;
  if (const auto manager = GlintlyManager::Instance()) manager->OpenMovie(m_movieId);
}

// Unlike the video page, the thumbnail leaves the cached row as it was.
void Thumbnail::OnSwitchFav(bool flg) {
  if (const auto manager = GlintlyManager::Instance()) manager->SendFav(m_movieId, flg);
}

}  // namespace TAVRO::Glintly
