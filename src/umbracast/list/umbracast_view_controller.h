#pragma once

#include <vector>

#include "core/scroll/lazy_scroll_controller.h"
#include "core/util/object_pool.h"
#include "data/videos/movie_data_manager.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "umbracast/list/filter_window.h"
#include "umbracast/list/movie_bar.h"

namespace TAVRO::Common::Header {
class HeaderCommon;
class TitleBase;
}  // namespace TAVRO::Common::Header

namespace TAVRO::SceneUmbracast {

class SceneUmbracast;
class UmbracastPlayer;

/// The video app's list: movies in two columns under the header, filtered by category, with a
/// button back to the top. A chosen movie is started on the server and opened in the player.
class UmbracastViewController : public UIBase {
 public:
  /// Builds the list and the header, scrolled to the movie the app was opened for.
  void Prepare(Ref<SceneUmbracast> scene);
  void InitItems(float initNormalizePosition);
  void DestroyAllItems();
  /// The movies of the category in the list's order: the watched ones last, except in the
  /// history, which is the order of viewing, newest first.
  static Data::Rows<Data::MovieData> GetFilteredMovies(int categoryId);
  void SetFilterText();
  void OnSelectCategory(int categoryId);
  Step OnSelectMovie(Shared<Data::MovieData> data, int startProgress);
  Step ResetScrollPos();

  int CurrentCategoryId() const { return currentCategoryId; }
  /// The cells in view, in the list's order.
  std::vector<Ref<MovieBar>> Cells() const;
  Ref<UmbracastPlayer> Player() const { return umbracastPlayer; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  Ref<MovieBar> AddItem(Shared<Data::MovieData> data, Vec2 position, bool bFirst);
  void OnSelect(Shared<Data::MovieData> data);
  void WirePlayer(const Shared<Data::MovieData>& data, int startProgress);
  void OnNextMovie(Shared<Data::MovieData> next);
  void LeaveSecureMode();
  Vec2 CellSize() const;

  Ref<MovieBar> cellTemplate;
  Ref<Text> textNone;
  Ref<ScrollRect> scrollRect;
  OptionalRef<GridLayoutGroup> gridLayoutGroup;
  Ref<GameObject> goScrollTop;
  Ref<Button> buttonScrollTop;
  Ref<FilterWindow> filterWindow;
  OptionalRef<Common::Header::TitleBase> titleBase;
  Ref<FilterButton> buttonFilter;
  OptionalRef<Common::Header::HeaderCommon> headerCommon;
  Ref<UmbracastPlayer> umbracastPlayer;
  FIELDS(UmbracastViewController, cellTemplate, textNone, scrollRect, gridLayoutGroup, goScrollTop,
         buttonScrollTop, filterWindow, titleBase, buttonFilter, headerCommon, umbracastPlayer)

  int currentCategoryId = Data::MovieDataManager::CategoryId_All;
  Ref<SceneUmbracast> sceneUmbracast;
  Ref<::UI::LazyScrollController> lazyScrollController;
  OrbisUtil::ObjectPool<MovieBar> pool;
  float selectedVerticalPosition = 1;
};

}  // namespace TAVRO::SceneUmbracast
