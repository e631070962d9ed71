#include "data/videos/flickreel_data_manager.h"

#include "data/service/user_manager.h"
#include "data/store_support.h"

namespace TAVRO::Data {

namespace {

using MovieRow = FlickreelDataManager::MovieRow;
using CommentRow = FlickreelDataManager::CommentRow;
using UserRow = FlickreelDataManager::UserRow;

struct FeedStore {
  KeyedList<MovieRow> movies;
  KeyedList<CommentRow> comments;
  KeyedList<UserRow> users;
  bool moviesReceived = false;  ///< a feed that came back empty is still the feed
};

FeedStore& Feed() { return Global<FeedStore>(); }

/// The player's own posts carry their id, not 0: the timeline takes a post without a player's id
/// for one of the feed's own accounts, and would show the player's post under an unknown name.
int OwnId() {
  const auto own = UserManager::GetCurrentUser();
  return own ? own->id : 0;
}

/// The list is replaced, not extended, because the feed may be playing through the old one.
template <class Post>
void AppendOwnPost(int flickreelId, Array<Shared<Post>> CommentRow::*list, Post post) {
  if (!Feed().comments.Find(flickreelId))
    Feed().comments.Put(flickreelId, MakeShared<CommentRow>({.flickreel_id = flickreelId}));
  Array<Shared<Post>>& posts = (*Feed().comments.Find(flickreelId)).*list;
  posts = posts.Clone();
  posts.Add(MakeShared<Post>(std::move(post)));
}

}  // namespace

void FlickreelDataManager::Set(const Response::FlickreelMovie& record) {
  Feed().movies.PutAll(record.list, &MovieRow::flickreel_id);
  Feed().moviesReceived = true;
}

void FlickreelDataManager::Set(const Response::FlickreelComment& record) {
  Feed().comments.PutAll(record.list, &CommentRow::flickreel_id);
  Feed().users.PutAll(record.users, &UserRow::usr_player_id);
}

void FlickreelDataManager::Reset() { Feed() = {}; }

bool FlickreelDataManager::HasMovieTable() { return Feed().moviesReceived; }

const Rows<MovieRow>& FlickreelDataManager::Movie() { return Feed().movies.All(); }
const Rows<CommentRow>& FlickreelDataManager::Comment() { return Feed().comments.All(); }
const Rows<UserRow>& FlickreelDataManager::Users() { return Feed().users.All(); }

Shared<MovieRow> FlickreelDataManager::GetMovie(int flickreelId) {
  return Feed().movies.Find(flickreelId);
}

Shared<CommentRow> FlickreelDataManager::GetComment(int flickreelId) {
  return Feed().comments.Find(flickreelId);
}

Shared<UserRow> FlickreelDataManager::GetUser(int playerId) { return Feed().users.Find(playerId); }

void FlickreelDataManager::AddPostCount(int movieId, int commentCount) {
  if (const auto movie = GetMovie(movieId)) movie->comment_count += commentCount;
}

void FlickreelDataManager::AddUserComment(int flickreelId, int msec,
                                          const std::vector<int>& comment) {
  CommentRow::UserComment post{.usr_player_id = OwnId(), .start_msec = msec};
  for (int id : comment)
    post.message.Add(MakeShared<CommentRow::UserComment::Message>({.comment_id = id}));
  AppendOwnPost(flickreelId, &CommentRow::user_comment, post);
}

void FlickreelDataManager::AddUserEffect(int flickreelId, int msec, int effectId) {
  AppendOwnPost(flickreelId, &CommentRow::user_effect,
                {.usr_player_id = OwnId(), .comment_id = effectId, .start_msec = msec});
}

}  // namespace TAVRO::Data
