#pragma once

#include <string>

#include "data/rows.h"
#include "net/master/master_movie.h"
#include "net/records/movie.h"

namespace TAVRO::Data {

using MovieCategory = Response::MasterMovie::CategoryList;

class MovieData : public RowView<Response::Movie::List> {
 public:
  using RowView::RowView;

  Shared<Response::MasterMovie::List> Master() const;
  Shared<MovieCategory> Category() const;
  /// The address in the player's chosen quality, which is marked after the video's code or, in the
  /// second form, after its file name.
  std::string UrlWithQuality() const;
  std::string UrlWithQualityUseFileName() const;
  /// Keeps the share watched, as a percentage.
  void SetProgress(double currentTime, double movieTime);
  /// Forgets the master rows.
  void Reset();

 private:
  CachedRow<Response::MasterMovie::List> master;
  CachedRow<MovieCategory> masterCategoryList;
};

/// The videos of the video app. An entry keeps its identity when a new row arrives.
class MovieDataManager {
 public:
  static constexpr int CategoryId_All = -999;
  static constexpr int CategoryId_History = -998;

  static void Set(const Response::Movie& record);
  /// Empties the store.
  static void Clear();
  /// Call after master data has been loaded.
  static void Reset();

  /// While set, records are ignored.
  static bool IsIgnoreSet();
  static void SetIsIgnoreSet(bool value);

  static const Rows<MovieData>& AllMovies();
  static Shared<MovieData> Get(int movieId);
  /// The store is empty, or lacks a video that the master data says is showing.
  static bool IsNeedApi();

  /// The two fixed entries, then the categories of the held videos.
  static const Rows<MovieCategory>& Categories();
  static Shared<MovieCategory> GetCategory(int categoryId);
  static void SetCategories();
};

}  // namespace TAVRO::Data
