// The short-video app. A video, a comment word or an effect is the player's when they own its
// collection; a new account owns those of sample/glintly/server/flickreel_starter.tsv. What a
// player watched and marked lives in their "flickreel" document, and what they posted is read by
// every other player's timeline.
#include "net/api/flickreel.h"

#include "devserver/api/operation.h"
#include "devserver/player/collections.h"
#include "devserver/player/flickreel_posts.h"
#include "devserver/player/friends.h"
#include "devserver/player/profile.h"

namespace devserver {
namespace {

using Api::FlickreelSendComment;
using MovieRow = Response::FlickreelMovie::List;
using TimelineRow = Response::FlickreelComment::List;
using AuthorRow = Response::FlickreelComment::Users;

/// Watched through: the app then drops the video's "new" mark.
constexpr int kStarted = 1, kWatched = 2;
// Stored progress stays within 0 and this value, whatever the client sends.
constexpr int kFullProgress = 100;
constexpr int kMaxWordsInComment = 2;

// A row of the table whose collections SeedStarterCollections grants.
struct StarterCollection {
  int collection_id = 0;
  FIELDS(StarterCollection, collection_id)
};

// A row of the recommended videos, which FillList sends in table order whether or not the player
// owns them.
struct RecommendedVideo {
  int flickreel_id = 0;
  FIELDS(RecommendedVideo, flickreel_id)
};

/// A line an account says on a video's timeline.
struct AccountComment {
  int flickreel_id = 0;
  int flickreel_account_id = 0;
  std::string message;
  int effect_id = 0;
  int start_msec = 0;
  FIELDS(AccountComment, flickreel_id, flickreel_account_id, message, effect_id, start_msec)
};

// Collection 0 stands for no condition: a video, word or effect that carries it belongs to
// everyone.
bool Owns(Call& call, int collectionId) {
  return collectionId == 0 || call.Get<Collections>().Find(collectionId) != nullptr;
}

// Null when the master table has no such video; callers test it before they read the row.
Shared<Response::MasterFlickreel::List> MasterVideo(Call& call, int flickreelId) {
  return call.master().master_flickreel.list.Find(
      [&](auto& row) { return row->flickreel_id == flickreelId; });
}

/// Refuses the operation unless the video exists and is the player's.
void RequireUnlocked(Call& call, int flickreelId) {
  // Existence is checked first because the ownership check reads the video's row. Operations that
  // write to a video's state go through here before they touch the document.
  const auto video = MasterVideo(call, flickreelId);
  Require(video != nullptr, "no such video");
  Require(Owns(call, video->collection_id), "the video is locked");
}

int CommentLimit(Call& call) {
  for (const auto& setting : call.Table<Response::ServerSetting::List>("server_setting")) {
    if (setting.id == ToInt(ServerSettingType::FlickreelCommentLimit)) return setting.value;
  }
  // Without the setting the limit is 0, and SendComment then refuses every posting that holds a
  // comment.
  return 0;
}

void FillList(Call& call, Response::Flickreel& record) {
  for (const auto& video : call.Table<RecommendedVideo>("flickreel_recommend")) {
    record.recommend.Add(
        MakeShared<Response::Flickreel::Recommend>({.recommend_flickreel_id = video.flickreel_id}));
  }
  // Only the words the player owns are listed. RequireWordsOwned checks the same ownership again
  // on posting, since the client's choice is not bound to this list.
  for (const auto& word : call.master().master_flickreel_comment.list) {
    if (Owns(call, word->collection_id))
      record.comment.Add(MakeShared<Response::Flickreel::Comment>({word->flickreel_comment_id}));
  }
  for (const auto& effect : call.master().master_flickreel_effect.list) {
    if (Owns(call, effect->collection_id))
      record.effect.Add(MakeShared<Response::Flickreel::Effect>({effect->flickreel_effect_id}));
  }
}
REGISTER(RecordSource, Supply<FillList>())

void FillFlickreelMovies(Call& call, Response::FlickreelMovie& record) {
  auto& document = call.Get<FlickreelDocument>();
  // Every video of the master table gets a row, a locked one with is_get 0, so the app can tell
  // locked videos from missing ones.
  for (const auto& video : call.master().master_flickreel.list) {
    const auto state = document.StateOf(video->flickreel_id);
    // The comment count is the player's own on that video, the same figure that SendComment holds
    // against the limit.
    record.list.Add(
        MakeShared<MovieRow>({.flickreel_id = video->flickreel_id,
                              .is_get = Owns(call, video->collection_id) ? 1 : 0,
                              .status = state.status,
                              .progress = state.progress,
                              .is_favorite = state.is_favorite,
                              .comment_count = document.CommentsOn(video->flickreel_id)}));
  }
}
REGISTER(RecordSource, Supply<FillFlickreelMovies>())

void SeedStarterCollections(Call& call) {
  for (const auto& starter : call.Table<StarterCollection>("flickreel_starter"))
    GrantCollection(call, starter.collection_id);
}
REGISTER(Seed, SeedStarterCollections)

/// Another player as a timeline shows them, and how they stand to the caller.
Shared<AuthorRow> AuthorOf(Call& call, Account& author) {
  // Name, icons and favorites come from the author's account, but friend_status comes from the
  // caller's Friends, so the same author can look different to two readers.
  const auto& user = author.Get<Profile>().user;
  auto row =
      MakeShared<AuthorRow>({.usr_player_id = author.id(),
                             .name = user.name,
                             .introduction = user.introduction,
                             .icon_id = user.set_icon_collection_id,
                             .frame_id = user.set_frame_collection_id,
                             .friend_status = ToInt(call.Get<Friends>().StatusOf(author.id()))});
  // A favorite that was turned off keeps its row with is_favorite 0, so the rows have to be
  // filtered.
  for (const auto& video : author.Get<FlickreelDocument>().videos) {
    if (video->is_favorite == 1)
      row->favorite.Add(MakeShared<AuthorRow::Favorite>({.flickreel_id = video->id}));
  }
  return row;
}

/// One video's timeline: what every player posted on it and what the accounts say.
void FillTimeline(Call& call, int flickreelId, Response::FlickreelComment& record) {
  auto timeline = MakeShared<TimelineRow>({.flickreel_id = flickreelId});
  for (const int id : call.accounts.Ids()) {
    // For the caller's own id the account at hand is used, which makes the pointer comparison
    // below reliable.
    Account* author = id == call.player->id() ? call.player : call.accounts.Find(id);
    if (!author) continue;
    // Noted once per player, so an author with five posts on the video still appears a single time
    // among the users.
    bool posted = false;
    for (const auto& post : author->Get<FlickreelDocument>().posts) {
      if (post->flickreel_id != flickreelId) continue;
      posted = true;
      // A post is either an effect or a comment of words, and a non-zero effect_id tells which.
      // The effect's id travels in the field named comment_id.
      if (post->effect_id != 0) {
        timeline->user_effect.Add(MakeShared<TimelineRow::UserEffect>(
            {.usr_player_id = id, .comment_id = post->effect_id, .start_msec = post->start_msec}));
        continue;
      }
      auto comment = MakeShared<TimelineRow::UserComment>(
          {.usr_player_id = id, .start_msec = post->start_msec});
      // Words are stored and sent as ids in the order they were chosen; no text is put together
      // here.
      for (const int word : post->words)
        comment->message.Add(MakeShared<TimelineRow::UserComment::Message>({word}));
      timeline->user_comment.Add(comment);
    }
    // The caller's posts are in the timeline, but the caller is not listed among the users, who
    // are the other players.
    if (posted && author != call.player) record.users.Add(AuthorOf(call, *author));
  }
  // These lines come from a table and are the same for every reader.
  for (const auto& line : call.Table<AccountComment>("flickreel_account_comments")) {
    if (line.flickreel_id != flickreelId) continue;
    timeline->master_comment.Add(
        MakeShared<TimelineRow::MasterComment>({.flickreel_account_id = line.flickreel_account_id,
                                                .message = line.message,
                                                .effect_id = line.effect_id,
                                                .start_msec = line.start_msec}));
  }
  // Added even when nobody has posted, so the reply has a row for the requested video in any case.
  record.list.Add(timeline);
}

void GetComment(CallOf<Api::FlickreelGetComment>& call) {
  // Reading asks only that the video exists. Posting, marking and watching also ask that it is
  // unlocked.
  Require(MasterVideo(call, call.body.flickreel_id) != nullptr, "no such video");
  FillTimeline(call, call.body.flickreel_id, *call.reply.flickreel_comment);
  call.KeepAsIs(call.reply.flickreel_comment);
}
REGISTER(Operation, Serve<GetComment>())

void RequireWordsOwned(Call& call, const FlickreelSendComment::Comment& comment) {
  // A comment without words is refused as well, so a stored comment has at least one.
  const auto count = comment.post_comment.size();
  Require(count >= 1 && count <= kMaxWordsInComment, "a comment is one or two words");
  for (const auto& word : comment.post_comment) {
    const auto row = call.master().master_flickreel_comment.list.Find(
        [&](auto& item) { return item->flickreel_comment_id == word.comment_id; });
    // An unknown word id is refused with the same message as a locked one; the test for the row
    // must come first, because the second half reads it.
    Require(row && Owns(call, row->collection_id), "the word is locked");
  }
}

/// Takes the whole posting or none of it: every word and effect must be the player's, and the
/// comments must stay within the limit for one video.
void SendComment(CallOf<FlickreelSendComment>& call) {
  const int id = call.body.flickreel_id;
  RequireUnlocked(call, id);
  auto& document = call.Get<FlickreelDocument>();
  // Earlier comments and those of this posting count together: with 3 stored and 2 sent the total
  // is 5, which a limit of 5 allows and a limit of 4 refuses. The effects sent along are not
  // added.
  const int total = document.CommentsOn(id) + static_cast<int>(call.body.comment.size());
  Require(total <= CommentLimit(call), "over the comment limit");
  for (const auto& comment : call.body.comment) {
    RequireWordsOwned(call, comment);
    // No effect is named for a post of words, since FillTimeline tells the two kinds apart by
    // effect_id.
    auto post =
        MakeShared<FlickreelDocument::Post>({.flickreel_id = id, .start_msec = comment.start_msec});
    for (const auto& word : comment.post_comment) post->words.push_back(word.comment_id);
    document.posts.Add(post);
  }
  // Each effect becomes a post of its own, without words, and needs the same ownership as a word.
  for (const auto& effect : call.body.effect) {
    const auto row = call.master().master_flickreel_effect.list.Find(
        [&](auto& item) { return item->flickreel_effect_id == effect.effect_id; });
    Require(row && Owns(call, row->collection_id), "the effect is locked");
    document.posts.Add(MakeShared<FlickreelDocument::Post>(
        {.flickreel_id = id, .effect_id = effect.effect_id, .start_msec = effect.start_msec}));
  }
  // The client keeps its own echo of what it sent; the reply brings no timeline to replace it.
  call.KeepAsIs(call.reply.flickreel_comment);
}
REGISTER(Operation, Serve<SendComment>())

void SetFavorite(Call& call, int flickreelId, int on) {
  // Stands before the write so that a locked or unknown video gets no mark.
  RequireUnlocked(call, flickreelId);
  // Of gives a reference into the player's document, so the assignment is the whole update.
  // Setting the same value again changes nothing.
  call.Get<FlickreelDocument>().Of(flickreelId).is_favorite = on;
}

void OnFavorite(CallOf<Api::FlickreelOnFavorite>& call) {
  SetFavorite(call, call.body.flickreel_id, 1);
}
REGISTER(Operation, Serve<OnFavorite>())

void OffFavorite(CallOf<Api::FlickreelOffFavorite>& call) {
  SetFavorite(call, call.body.flickreel_id, 0);
}
REGISTER(Operation, Serve<OffFavorite>())

void StartFlickreelMovie(CallOf<Api::FlickreelStartMovie>& call) {
  RequireUnlocked(call, call.body.flickreel_id);
  auto& video = call.Get<FlickreelDocument>().Of(call.body.flickreel_id);
  // The larger status wins, so starting a watched video again keeps it watched: max(2, 1) is 2,
  // while a status of 0 becomes 1.
  video.status = std::max(video.status, kStarted);
  // The client's figure is forced into range: 130 is stored as 100 and -5 as 0. Unlike the status
  // it may go down, as on a second viewing.
  video.progress = std::clamp(call.body.progress, 0, kFullProgress);
}
REGISTER(Operation, Serve<StartFlickreelMovie>())

void BreakFlickreelMovie(CallOf<Api::FlickreelBreakMovie>& call) {
  RequireUnlocked(call, call.body.flickreel_id);
  // Only the position is kept when the player stops midway; the status stays as
  // StartFlickreelMovie or an earlier full viewing left it.
  call.Get<FlickreelDocument>().Of(call.body.flickreel_id).progress =
      std::clamp(call.body.progress, 0, kFullProgress);
}
REGISTER(Operation, Serve<BreakFlickreelMovie>())

void EndFlickreelMovie(CallOf<Api::FlickreelEndMovie>& call) {
  RequireUnlocked(call, call.body.flickreel_id);
  auto& video = call.Get<FlickreelDocument>().Of(call.body.flickreel_id);
  // The end sets both values outright, with no regard to the progress reported before, so a
  // finished video always stands at 2 and 100.
  video.status = kWatched;
  video.progress = kFullProgress;
}
REGISTER(Operation, Serve<EndFlickreelMovie>())

void GetMovieInfo(CallOf<Api::FlickreelGetMovieInfo>& call) {
  // Only confirms that the video exists; the handler itself changes no state and fills no record.
  Require(MasterVideo(call, call.body.flickreel_id) != nullptr, "no such video");
}
REGISTER(Operation, Serve<GetMovieInfo>())

}  // namespace
}  // namespace devserver
