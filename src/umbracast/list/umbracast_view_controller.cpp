/*
 * Runs the movie list: it filters and sorts the movies, lays them out in two columns and creates
 * cells only for those in view. InitItems rebuilds the whole list, and is used for the first
 * build, a new category, an ended publication and the return from the player. Selecting a movie
 * reports the start to the server and then opens the player, whose events WirePlayer ties back to
 * this screen. The list is torn down once the player has opened and rebuilt at the remembered
 * scroll position when it closes.
 */
#include "umbracast/list/umbracast_view_controller.h"

#include "content/localize/localize_manager.h"
#include "content/sound/sound_manager.h"
#include "core/app/app_scene_manager.h"
#include "core/fade/fade.h"
#include "core/input/event_system_instance.h"
#include "core/scroll/scroll_rect_extension.h"
#include "data/service/user_manager.h"
#include "net/api/movie.h"
#include "net/network_manager.h"
#include "ui_common/header/header_common.h"
#include "ui_common/header/title_base.h"
#include "ui_common/loading/loading_manager.h"
#include "ui_common/modal/modal_manager.h"
#include "umbracast/entry.h"
#include "umbracast/player/umbracast_player.h"
#include "umbracast/public_limit_modal.h"

namespace TAVRO::SceneUmbracast {
namespace {

using Common::Header::CurrencyType;
using Common::Loading::LoadingManager;
using Data::MovieData;
using Data::MovieDataManager;
using Data::Rows;
using Localize::LocalizeManager;

// Tolerance for scroll positions and heights, which are floats and seldom compare exactly equal.
constexpr float kEpsilon = 0.001f;
constexpr float kBgmFadeSeconds = 0.5f;
constexpr int kColumns = 2;

// A missing movie or master row counts as out of its period.
bool IsInPeriod(const Shared<MovieData>& data) {
  const auto master = data ? data->Master() : nullptr;
  return master && master->IsInPeriod();
}

/// The order of the list apart from the watched movies: recommended, new, being watched and
/// unwatched first, then by number. Each key is a stable sort of its own, applied last to first.
void SortUnwatched(Rows<MovieData>& movies) {
  using Data::SortBy;
  // False sorts before true, so each negated key brings its matches to the front. A recommended
  // movie numbered 9 therefore stands before a new one numbered 2, because the last sort weighs
  // most. The rows need both data and master, which GetFilteredMovies ensures.
  SortBy(movies, [](const MovieData& movie) { return movie.Data->sort_no; });
  SortBy(movies, [](const MovieData& movie) { return movie.Data->status != 0; });
  SortBy(movies, [](const MovieData& movie) { return movie.Data->status != 1; });
  SortBy(movies, [](const MovieData& movie) { return !movie.Master()->IsNew(); });
  SortBy(movies, [](const MovieData& movie) { return !movie.Master()->IsRecommended(); });
}

}  // namespace

COMPONENT(::TAVRO::SceneUmbracast::UmbracastViewController)

void UmbracastViewController::Awake() {
  UIBase::Awake();
  SetText(textNone, LocalizeManager::Get("UMBRACAST_TEXT_NONE"));
  SetActive(cellTemplate, false);
  // The list places its cells itself, so that only those in view need exist.
  if (gridLayoutGroup) gridLayoutGroup->SetEnabled(false);
  lazyScrollController = New<::UI::LazyScrollController>(scrollRect, 0, 0, true);
  // All cells are made from the hidden template and reused as the list scrolls.
  pool = OrbisUtil::ObjectPool<MovieBar>(cellTemplate->gameObject());
  currentCategoryId = MovieDataManager::CategoryId_All;
}

void UmbracastViewController::Start() {
  UIBase::Start();
  SetActive(umbracastPlayer, false);
}

void UmbracastViewController::OnEnable() {
  UIBase::OnEnable();
  OrbisUtil::MoviePlayer::SetSecure(true);
}

void UmbracastViewController::OnDisable() {
  LeaveSecureMode();
  UIBase::OnDisable();
}

void UmbracastViewController::OnDestroy() {
  // OnDisable may have done this already; a second call sets the same values again.
  LeaveSecureMode();
  if (lazyScrollController) lazyScrollController->Dispose();
  pool.Dispose();
  UIBase::OnDestroy();
}

void UmbracastViewController::LeaveSecureMode() {
  OrbisUtil::MoviePlayer::SetSecure(false);
  ::UI::Fade::SetRaycastTarget(false);
}

void UmbracastViewController::Update() {
  const Rect view = scrollRect->viewRect()->rect();
  const Rect content = scrollRect->content->rect();
  // The button shows only if the content is taller than the view and the list is not at its top,
  // which is position 1.
  SetActive(goScrollTop, view.height < content.height &&
                             scrollRect->verticalNormalizedPosition() < 1 - kEpsilon);
}

void UmbracastViewController::Prepare(Ref<SceneUmbracast> scene) {
  // Set before the list is built, since each new cell is handed the scene for its VIP dialog.
  sceneUmbracast = scene;
  InitItems(1);
  if (titleBase) {
    titleBase->SetTitle(LocalizeManager::Get("HOME_APP_UMBRACAST"));
    titleBase->SetBackAppMode(
        SceneHome::App::AppSceneManager::PrevSceneNameToLocalized(SceneId::SceneUmbracast),
        {scene, &SceneUmbracast::SetReturnPrevApp}, true);
  }
  if (headerCommon) {
    headerCommon->SetHomeButton({scene, &SceneUmbracast::SetReturnHome}, true);
    headerCommon->SetCurrencyVisible(CurrencyType::Billing, true);
    // Counted again on each build: after a visit to the shop the header would show the old count.
    headerCommon->UpdateHeaderInfo();
  }
  filterWindow->OnSelectCategory = {this, &UmbracastViewController::OnSelectCategory};
  // The chosen category outlives a rebuild of the screen, so the window opens with the same toggle
  // on.
  filterWindow->Init(currentCategoryId);
  buttonFilter->Init(filterWindow);
  SetFilterText();
  SetButtonListener(buttonScrollTop, {this, [this] { StartCoroutine(ResetScrollPos()); }});
}

Step UmbracastViewController::ResetScrollPos() {
  const Ref<UmbracastViewController> self = this;
  // Input is off during the movement, so that a drag or tap cannot interfere with it, and comes
  // back when it ends.
  EventSystemInstance::SetEnabled(false);
  co_await ScrollRectExtension::MoveVertical(scrollRect, 1);
  EventSystemInstance::SetEnabled(true);
}

Rows<MovieData> UmbracastViewController::GetFilteredMovies(int categoryId) {
  Rows<MovieData> movies =
      Data::FilterRows(MovieDataManager::AllMovies(), [](const MovieData& movie) {
        return movie.Data && movie.Master() && movie.Master()->IsInPeriod();
      });
  // The history takes any movie with an update time, finished or not, and leaves out the sorting
  // used for the other categories.
  if (categoryId == MovieDataManager::CategoryId_History) {
    std::erase_if(movies, [](const Shared<MovieData>& movie) {
      return movie->Data->update_datetime.empty();
    });
    // Newest first; equal times keep the store's order.
    std::ranges::stable_sort(movies, std::greater{}, [](const Shared<MovieData>& movie) {
      return movie->Data->UpdateDatetime();
    });
    return movies;
  }
  if (categoryId != MovieDataManager::CategoryId_All) {
    std::erase_if(movies, [&](const Shared<MovieData>& movie) {
      return movie->Data->category_id != categoryId;
    });
  }
  // Finished movies are set apart and added at the end, ordered by number alone, so even a
  // recommended one comes after all the unfinished ones.
  Rows<MovieData> watched;
  std::erase_if(movies, [&](const Shared<MovieData>& movie) {
    const bool done = movie->Data->Status() == Network::MovieStatus::Played;
    if (done) watched.push_back(movie);
    return done;
  });
  SortUnwatched(movies);
  Data::SortBy(watched, [](const MovieData& movie) { return movie.Data->sort_no; });
  movies.insert(movies.end(), watched.begin(), watched.end());
  return movies;
}

Vec2 UmbracastViewController::CellSize() const {
  // The grid component is disabled, but its cell size, spacing and padding still define the
  // layout.
  if (gridLayoutGroup) return gridLayoutGroup->cellSize;
  return cellTemplate->transform()->rect().size();
}

void UmbracastViewController::InitItems(float initNormalizePosition) {
  DestroyAllItems();
  const Vec2 cell = CellSize();
  const float w = cell.x, h = cell.y;
  const Vec2 spacing = gridLayoutGroup ? gridLayoutGroup->spacing : Vec2();
  const auto padding = gridLayoutGroup ? gridLayoutGroup->padding : ::engine::Padding();
  const Rows<MovieData> movies = GetFilteredMovies(currentCategoryId);
  const int n = static_cast<int>(movies.size());

  Array<Shared<::UI::LazyScrollItem>> items;
  // Stays 0 if the wanted movie is not in the list.
  float initMovieY = 0;
  for (int i = 0; i < n; ++i) {
    const int column = i % kColumns, row = i / kColumns;
    // Y runs downwards as negative numbers. With cells of 300 by 200, spacing 10 and no padding,
    // index 3 is column 1, row 1: its centre is (460, -310), and the position given to the lazy
    // list is (310, -210).
    const Vec2 centre{w / 2 + w * column + spacing.x * column + padding.left,
                      -h / 2 - h * row - spacing.y * row - padding.top};
    if (movies[i]->Data->movie_id == SceneUmbracast::InitMovieId()) initMovieY = centre.y;
    auto item = MakeShared<::UI::LazyScrollItem>();
    // The lazy list measures from an entry's top edge.
    item->pos = {centre.x - w / 2, centre.y + h / 2, 0};
    item->size = {w, h};
    const Shared<MovieData> movie = movies[i];
    // Only the first entry gets the moving preview, so the list plays no more than one.
    const bool first = i == 0;
    // Runs when the entry scrolls into view, long after this loop, so it holds its own copies of
    // the movie and position.
    item->onEnter = {this, [this, movie, centre, first](Vec3) -> Ref<Component> {
                       return AddItem(movie, centre, first);
                     }};
    item->onExit = {this, [this](Ref<Component> cell) {
                      const Ref<MovieBar> bar = cell.As<MovieBar>();
                      if (!bar) return;
                      // The preview must be stopped and the movie dropped before the pool can hand
                      // the cell out again.
                      bar->ReturnPoolProc();
                      pool.Return(bar);
                    }};
    items.Add(std::move(item));
  }
  // Rounded up: five movies take three rows.
  const int rows = (n + kColumns - 1) / kColumns;
  const float height = h * rows + padding.top + padding.bottom + (n > 0 ? spacing.y * (n / 2) : 0);
  scrollRect->content->SetHeight(height);
  SetActive(textNone, n == 0);
  lazyScrollController->SetItem(std::move(items));

  const float viewHeight = scrollRect->viewRect()->rect().height;
  // Equal heights would make the division below divide by zero, and there is nothing to scroll
  // then.
  if (SceneUmbracast::InitMovieId() > 0 && std::abs(height - viewHeight) > kEpsilon) {
    // Puts the movie's centre one cell height below the top of the view. With a cell height of
    // 200, a centre at -310, content of 1000 and a view of 400, this is (200 - 310 + 600) / 600,
    // about 0.82, which scrolls down by 110. A movie in the first row gives more than 1 and is
    // clamped to the top.
    const float position = (h + initMovieY + height - viewHeight) / (height - viewHeight);
    // Kept within the list: the scroll view takes any value, and one past the top (a movie not in
    // the list) or a list shorter than the view would leave the rows out of place.
    scrollRect->SetVerticalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
  } else {
    scrollRect->SetVerticalNormalizedPosition(initNormalizePosition);
  }
  // Shown at once, also when the position did not change and so sends no notice.
  lazyScrollController->OnScrollValueChanged();
}

void UmbracastViewController::DestroyAllItems() {
  if (lazyScrollController) lazyScrollController->SetItem({});
  pool.Clear();
}

std::vector<Ref<MovieBar>> UmbracastViewController::Cells() const {
  std::vector<Ref<MovieBar>> cells;
  for (const auto& item : lazyScrollController->Items()) {
    // Entries outside the view have no cell to report.
    const Ref<MovieBar> bar = item->bIn ? item->param.As<MovieBar>() : nullptr;
    if (bar && bar->gameObject()->activeSelf()) cells.push_back(bar);
  }
  return cells;
}

Ref<MovieBar> UmbracastViewController::AddItem(Shared<MovieData> data, Vec2 position, bool bFirst) {
  const Ref<MovieBar> bar = pool.Get(scrollRect->content);
  bar->gameObject()->name = fmt::format("Movie{}", data->Data->movie_id);
  // A pooled cell may come from another movie, so its content, position and handlers are all set
  // anew.
  bar->Init(data, sceneUmbracast, bFirst);
  bar->transform()->anchoredPosition = position;
  bar->OnSelect = {this, &UmbracastViewController::OnSelect};
  // The rebuild filters by period again, which removes the movie that has ended.
  bar->OnPeriodOver = {this, [this] { InitItems(1); }};
  return bar;
}

void UmbracastViewController::OnSelect(Shared<MovieData> data) {
  // The period may run out while the list is open, so it is checked again at the tap.
  if (!IsInPeriod(data)) {
    OpenPublicLimitModal({this, [this] { InitItems(1); }});
    return;
  }
  // Kept for WillClose, as the list does not exist while the player is open. Going on to the next
  // movie leaves it unchanged.
  selectedVerticalPosition = scrollRect->verticalNormalizedPosition();
  // A finished movie starts from the beginning; one left at 40 resumes at 40.
  const bool watched = data->Data->Status() == Network::MovieStatus::Played;
  StartCoroutine(OnSelectMovie(data, watched ? 0 : data->Data->progress));
}

void UmbracastViewController::OnSelectCategory(int categoryId) {
  // Choosing the current category again keeps the list and its scroll position.
  if (categoryId == currentCategoryId) return;
  currentCategoryId = categoryId;
  buttonFilter->SetFilterOn(categoryId != MovieDataManager::CategoryId_All);
  SetFilterText();
  InitItems(1);
}

void UmbracastViewController::SetFilterText() {
  const auto category = MovieDataManager::GetCategory(currentCategoryId);
  buttonFilter->SetText(category ? category->title : "");
}

Step UmbracastViewController::OnSelectMovie(Shared<MovieData> data, int startProgress) {
  const Ref<UmbracastViewController> self = this;
  if (!data || !data->Data) co_return;
  // A retry, a change of quality or the next movie also comes through here, when the music is
  // already paused.
  if (Sound::Manager::CurrentBgmSource() && Sound::Manager::CurrentBgmSource()->isPlaying())
    Sound::Manager::PauseBGM(kBgmFadeSeconds);
  LoadingManager::SetSimpleLoading(true, false, true, false);
  const auto request = New<Network::Api::InfoStartMovie>();
  request->post_data.movie_id = data->Data->movie_id;
  request->post_data.progress = startProgress;
  co_await request->Send(Network::QueueType::Sync);
  LoadingManager::SetSimpleLoading(false, false, true, false);
  EventSystemInstance::SetEnabled(false);
  // Wired before opening, so that the handlers are in place for whatever the player reports while
  // it opens.
  WirePlayer(data, startProgress);
  co_await umbracastPlayer->Open(data, startProgress);
}

void UmbracastViewController::WirePlayer(const Shared<MovieData>& data, int startProgress) {
  UmbracastPlayer& player = *umbracastPlayer;
  // Each start replaces all handlers, so none keeps the previous movie or its starting point.
  player.DidOpen = {this, &UmbracastViewController::DestroyAllItems};
  player.WillClose = {this, [this] {
                        InitItems(selectedVerticalPosition);
                        Sound::Manager::UnPauseBGM(kBgmFadeSeconds);
                      }};
  player.OnError = {this, [this, data, startProgress](bool retry) {
                      if (retry) {
                        // A retry repeats the whole start, including the report to the server,
                        // from the same progress.
                        StartCoroutine(OnSelectMovie(data, startProgress));
                      } else {
                        umbracastPlayer->Close();
                      }
                    }};
  player.OnNextMovie = {this, &UmbracastViewController::OnNextMovie};
  player.OnChangeQuality = {this, [this, data](int progress) {
                              // A new quality means opening the movie again at the current
                              // progress, which is allowed only within its period; otherwise the
                              // notice leads to closing the player.
                              if (IsInPeriod(data)) {
                                StartCoroutine(OnSelectMovie(data, progress));
                              } else {
                                OpenPublicLimitModal({umbracastPlayer, &UmbracastPlayer::Close});
                              }
                            }};
}

void UmbracastViewController::OnNextMovie(Shared<MovieData> next) {
  // VIP movies need a VIP user; others start at once from the beginning. The dialog's cancel
  // button has no action of its own, while its OK button opens the scene's VIP dialog.
  if (!next->Data->IsVip() || Data::UserManager::IsVipUser()) {
    StartCoroutine(OnSelectMovie(next, 0));
    return;
  }
  const auto master = next->Master();
  Modal::ModalManager::Open2Button(
      Modal::Size::L, "",
      Format(LocalizeManager::Get("UMBRACAST_MODAL_NEEDVIP_TEXT"), master ? master->title : ""),
      LocalizeManager::Get("UMBRACAST_MODAL_NEEDVIP_CANCEL"), nullptr,
      LocalizeManager::Get("UMBRACAST_MODAL_NEEDVIP_OK"),
      {sceneUmbracast, &SceneUmbracast::OpenModalVip});
}

}  // namespace TAVRO::SceneUmbracast
