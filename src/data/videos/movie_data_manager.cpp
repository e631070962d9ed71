/*
 * Stores the player's videos with their watch progress, and the category tabs derived from them.
 * Set updates entries in place and then rebuilds the tabs through SetCategories, which asks each
 * video for its master category. Entries cache their master rows, so new master data has to be
 * followed by MovieDataManager::Reset, which forgets those rows before it rebuilds the tabs.
 */
#include "data/videos/movie_data_manager.h"

#include "content/localize/localize_manager.h"
#include "data/save/save_data.h"
#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

struct MovieStore {
  KeyedList<MovieData> movies;
  Rows<MovieCategory> categories;
  bool isIgnoreSet = false;
};

MovieStore& Movies() { return Global<MovieStore>(); }

// Puts the quality mark right after the name inside the address: with name "abc", "abc.mp4"
// becomes "abc_hi.mp4" or "abc_lo.mp4". Other quality settings get the address unchanged.
std::string UrlInChosenQuality(const MovieData& movie,
                               std::string Response::MasterMovie::List::*nameField) {
  using enum UserData::UmbracastQuality;
  const std::string url = FieldOf(movie.Data, &MovieData::Row::url);
  const std::string name = FieldOf(movie.Master(), nameField);
  const auto quality = SaveData::Instance().userData.UmbracastMovieQuality();
  // An empty name would put the suffix between every letter of the address.
  if (name.empty() || (quality != High && quality != Low)) return url;
  return Replace(url, name, name + (quality == High ? "_hi" : "_lo"));
}

// The title is resolved here, so a change of language shows in the tabs after the next
// SetCategories.
Shared<MovieCategory> FixedCategory(int id, const std::string& titleKey) {
  return MakeShared<MovieCategory>(
      {.id = id, .title = Localize::LocalizeManager::Get(titleKey), .sort_no = id});
}

}  // namespace

RESET_ON_RESTART(MovieData, MovieDataManager::Clear)

Shared<Response::MasterMovie::List> MovieData::Master() const {
  return master.Get([&] { return Data ? CurrentMaster().GetMovie(Data->movie_id) : nullptr; });
}

Shared<MovieCategory> MovieData::Category() const {
  return masterCategoryList.Get([&] {
    return Data ? FindFirst(CurrentMaster().master_movie.category_list, &MovieCategory::id,
                            Data->category_id)
                : nullptr;
  });
}

std::string MovieData::UrlWithQuality() const {
  return UrlInChosenQuality(*this, &Response::MasterMovie::List::movie_code);
}

std::string MovieData::UrlWithQualityUseFileName() const {
  return UrlInChosenQuality(*this, &Response::MasterMovie::List::file_name);
}

void MovieData::SetProgress(double currentTime, double movieTime) {
  // 45 of 180 seconds gives 25, and fractions are cut off. A length of 0, as before a video's
  // length is known, keeps the old progress and avoids dividing by zero.
  if (Data && movieTime > 0)
    Data->progress = static_cast<int>(std::clamp(currentTime * 100 / movieTime, 0.0, 100.0));
}

void MovieData::Reset() {
  master.Forget();
  masterCategoryList.Forget();
}

void MovieDataManager::Set(const Response::Movie& record) {
  if (record.list.IsNull() || IsIgnoreSet()) return;
  // Videos absent from the record stay. The reset matters for entries already held, since the new
  // row may name another category than the cached one.
  for (const auto& row : NonNullRows(record.list))
    Movies().movies.Upsert(row->movie_id, row)->Reset();
  SetCategories();
}

// This also drops the categories and turns the ignore flag off, so records are accepted again
// afterwards.
void MovieDataManager::Clear() { Movies() = {}; }

void MovieDataManager::Reset() {
  // Every entry forgets its rows first; SetCategories would otherwise collect categories of the
  // old master data.
  for (const auto& movie : AllMovies()) movie->Reset();
  SetCategories();
}

bool MovieDataManager::IsIgnoreSet() { return Movies().isIgnoreSet; }
void MovieDataManager::SetIsIgnoreSet(bool value) { Movies().isIgnoreSet = value; }

const Rows<MovieData>& MovieDataManager::AllMovies() { return Movies().movies.All(); }
Shared<MovieData> MovieDataManager::Get(int movieId) { return Movies().movies.Find(movieId); }

bool MovieDataManager::IsNeedApi() {
  return AllMovies().empty() || FindFirst(CurrentMaster().master_movie.list, [](const auto& movie) {
           return !Get(movie.movie_id) && movie.IsInPeriod();
         });
}

const Rows<MovieCategory>& MovieDataManager::Categories() { return Movies().categories; }

Shared<MovieCategory> MovieDataManager::GetCategory(int categoryId) {
  return FindFirst(Categories(), &MovieCategory::id, categoryId);
}

void MovieDataManager::SetCategories() {
  Rows<MovieCategory> categories;
  for (const auto& movie : AllMovies()) {
    const auto category = movie->Category();
    // Videos without a master category add no tab, and a category shared by several videos is
    // listed once.
    if (category && !Contains(categories, category)) categories.push_back(category);
  }
  SortBy(categories, &MovieCategory::sort_no);
  // Inserted after sorting, so the fixed tabs lead whatever the sort numbers are: categories
  // numbered 5 and 2 come out as All, History, 2, 5.
  categories.insert(categories.begin(),
                    {FixedCategory(CategoryId_All, "UMBRACAST_CATEGORY_ALL"),
                     FixedCategory(CategoryId_History, "UMBRACAST_CATEGORY_HISTORY")});
  Movies().categories = std::move(categories);
}

}  // namespace TAVRO::Data
