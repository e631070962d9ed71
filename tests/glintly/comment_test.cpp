// Comments on a video: two stock words posted at the current time, queued, and sent when the
// player leaves the window; the limit per video; the player's own comments when the timeline is
// built again from the store.
#include "glintly/comments/comment.h"

#include <gmock/gmock.h>

#include "data/service/user_manager.h"
#include "data/videos/flickreel_data_manager.h"
#include "glintly/comments/comment_post_window.h"
#include "tests/glintly/glintly_test.h"
#include "ui_common/loading/toast_common.h"

namespace {

namespace Api = TAVRO::Network::Api;
using TAVRO::Data::FlickreelDataManager;

// The feed opens on this video, so OpenShownVideo reaches it with no swipe through the list. The
// checks by id and the lookups in the store all rely on that.
constexpr int kCommentedVideo = 1;
// sample/glintly/master/master_flickreel_comment.tsv
constexpr int kLovely = 1, kTonight = 7, kBravo = 2;

class CommentTest : public GlintlyTest {
 protected:
  // Keeps one inner list per comment, even for a comment without words. The nesting tells one
  // comment of two words, {{1, 7}}, from two comments of one word, {{1}, {7}}.
  static std::vector<std::vector<int>> WordsOf(const Api::FlickreelSendComment::PostData& body) {
    std::vector<std::vector<int>> words;
    for (const auto& comment : body.comment) {
      words.emplace_back();
      for (const auto& word : comment.post_comment) words.back().push_back(word.comment_id);
    }
    return words;
  }
  // A snapshot of the rows under the open window's page. Rows made later are not in it, so take a
  // new one after playback moves on or the window is opened again. It needs the video window to
  // exist, since WindowPage() is null without it.
  static std::vector<Ref<Glintly::Comment>> ShownRows() {
    std::vector<Ref<Glintly::Comment>> rows;
    for (const auto& row : WindowPage()->GetComponentsInChildren<Glintly::Comment>())
      rows.push_back(row);
    return rows;
  }
  static int OwnId() { return TAVRO::Data::UserManager::GetCurrentUser()->id; }
};

TEST_F(CommentTest, TwoWordsShowAtOnceInPinkAndAreSentOnLeaving) {
  OpenApp();
  OpenShownVideo();
  // Posting after the first second keeps the start time away from zero, so a body that lost its
  // time could not pass the comparison made after leaving.
  driver.WaitUntil([] { return WindowPage()->CurrentMsec() > 1000; }, "a second of the video");
  PostWords({kLovely, kTonight});
  // Read from the queue and not from the clock, because PostWords goes on waiting after its last
  // tap. It has to be read before Back(), which empties the queue.
  const int postedAt = Manager()->PendingComments().at(0)->post_data.comment.at(0).start_msec;
  Shot("glintly_comment_posted");
  const auto posted = ShownRows();
  // The timeline mixes in other accounts' lines, so the player's row is found by its user id and
  // not by its position.
  const auto own = std::ranges::find_if(posted, [](auto& row) { return row->UserId() == OwnId(); });
  ASSERT_NE(own, posted.end());
  EXPECT_THAT((*own)->Message(), testing::HasSubstr("Lovely tonight"));
  Color pink;
  TryParseHtmlColor(Glintly::Comment::csPLAYER_COLOR, pink);
  EXPECT_EQ((*own)->GetComponentInChildren<Text>()->color, pink);
  EXPECT_EQ(server.Count("flickreel/sendComment"), 0) << "nothing goes before the window changes";

  Back();
  // Back() returns only after WaitForNetwork(), so the send that leaving starts has already been
  // counted here.
  ASSERT_EQ(server.Count("flickreel/sendComment"), 1);
  const auto body = Bodies<Api::FlickreelSendComment>()[0];
  EXPECT_EQ(body.flickreel_id, kCommentedVideo);
  EXPECT_THAT(WordsOf(body), testing::ElementsAre(testing::ElementsAre(kLovely, kTonight)));
  EXPECT_EQ(body.comment[0].start_msec, postedAt);
  EXPECT_TRUE(Manager()->PendingComments().empty());
  // Two words make one comment, so the count goes up by one and not by two.
  EXPECT_EQ(FlickreelDataManager::GetMovie(kCommentedVideo)->comment_count, 1);

  // Built again from the store, the timeline shows the comment as the player's.
  OpenShownVideo();
  // The 200 ms give playback time to pass the comment and show its row: one posted at 1900 is
  // looked for after 2100.
  driver.WaitUntil([&] { return WindowPage()->CurrentMsec() > postedAt + 200; },
                   "the comment's time");
  const auto rows = ShownRows();
  const auto again = std::ranges::find_if(rows, [](auto& row) { return row->UserId() == OwnId(); });
  ASSERT_NE(again, rows.end());
  const std::string name = TAVRO::Data::UserManager::GetCurrentUser()->name;
  EXPECT_THAT((*again)->Message(), testing::HasSubstr(name));
  EXPECT_FALSE(driver.IsVisible(ByText("Nameless")));
  // Waited for rather than checked at once, as the icon may arrive after the row's text.
  driver.WaitUntil([&] { return static_cast<bool>((*again)->ShownIcon()); }, "the player's icon");
}

// What is posted while a send travels waits for the next one instead of being dropped with it.
TEST_F(CommentTest, ACommentPostedWhileASendTravelsGoesInTheNextSend) {
  OpenApp();
  OpenShownVideo();
  PostWords({kBravo});
  // Set before leaving, because leaving is what starts the send that has to hang.
  server.Fail("flickreel/sendComment", Fault::Stall());
  // Tapped directly instead of through Back(), which ends by waiting for the network while this
  // send is still stalled.
  driver.Tap("Header/Back");
  driver.Seconds(0.5f);
  OpenShownVideo();
  PostWords({kLovely});
  server.Recover();
  WaitForNetwork();
  ASSERT_EQ(server.Count("flickreel/sendComment"), 1);
  EXPECT_THAT(WordsOf(Bodies<Api::FlickreelSendComment>()[0]),
              testing::ElementsAre(testing::ElementsAre(kBravo)));
  // The answer to the first send clears only what that send carried; the comment queued in the
  // meantime stays.
  ASSERT_EQ(Manager()->PendingComments().size(), 1u);

  Back();
  ASSERT_EQ(server.Count("flickreel/sendComment"), 2);
  EXPECT_THAT(WordsOf(Bodies<Api::FlickreelSendComment>()[1]),
              testing::ElementsAre(testing::ElementsAre(kLovely)));
  EXPECT_TRUE(Manager()->PendingComments().empty());
}

// The timeline shows its entries as playback reaches them, oldest first; a comment of the player's
// own shows once when posted and takes its place in the next pass, after the video looped.
TEST_F(CommentTest, TheTimelineShowsEachEntryOncePerPassInTheOrderOfItsTimes) {
  OpenApp();
  OpenShownVideo();
  // sample/glintly/server/flickreel_account_comments.tsv: 600, 1800 and 3200 ms.
  const auto messages = [] {
    // Collects the rows again at each call, so the same lambda serves both passes.
    std::vector<std::string> shown;
    for (const auto& row : ShownRows()) shown.push_back(row->Message());
    return shown;
  };
  using testing::HasSubstr;
  // After 1000 ms the 600 ms line is already up and the 1800 ms one is still to come, which puts
  // the player's line second of four.
  driver.WaitUntil([] { return WindowPage()->CurrentMsec() > 1000; }, "the first line");
  PostWords({kLovely});
  driver.WaitUntil([] { return WindowPage()->CurrentMsec() > 3500; }, "the last line");
  EXPECT_THAT(messages(), testing::ElementsAre(HasSubstr("wings"), HasSubstr("Lovely"),
                                               HasSubstr("brass"), HasSubstr("next time")));

  // A time below 500 after one above 3500 means that the video has wrapped. It is also before the
  // first entry at 600 ms, so no row may be left.
  driver.WaitUntil([] { return WindowPage()->CurrentMsec() < 500; }, "the video to loop");
  EXPECT_THAT(messages(), testing::IsEmpty()) << "a new pass starts from a clear timeline";
  driver.WaitUntil([] { return WindowPage()->CurrentMsec() > 3500; }, "the last line again");
  // Four rows again and not five: the posted comment is shown from its place in the timeline,
  // without a second copy.
  EXPECT_THAT(messages(), testing::ElementsAre(HasSubstr("wings"), HasSubstr("Lovely"),
                                               HasSubstr("brass"), HasSubstr("next time")));
}

// Two words at most, numbered in the order chosen; taking one back renumbers the other.
TEST_F(CommentTest, WordsAreNumberedAsChosenAndATakenBackOneRenumbersTheRest) {
  OpenApp();
  OpenShownVideo();
  driver.Tap("MovieWindow/Page/Overlay/Side/PostComment");
  driver.WaitFor("CommentPost/Sheet/Post");
  driver.Seconds(0.4f);
  const Ref<Glintly::CommentPostWindow> dialog =
      GameObject::Find("CommentPost")->GetComponent<Glintly::CommentPostWindow>();
  // Relative to the dialog, so the path serves both Find() on its transform and, with
  // "CommentPost/" in front, the driver's taps.
  const auto word = [](int id) { return fmt::format("Sheet/Words/Viewport/Content/Word{}", id); };
  const auto tap = [&](int id) { driver.Tap("CommentPost/" + word(id)); };
  const auto part = [&](std::string_view path) { return dialog->transform()->Find(path); };
  const auto counter = [&] { return part("Sheet/Preview/Counter")->GetComponent<Text>()->text; };
  EXPECT_FALSE(part("Sheet/Reset")->gameObject()->activeSelf());

  for (const int id : {kLovely, kTonight, kBravo}) tap(id);
  EXPECT_THAT(dialog->SelectIds(), testing::ElementsAre(kLovely, kTonight)) << "a third is ignored";
  EXPECT_EQ(counter(), "2/2");

  // Tapping a chosen word takes it back. The other word moves from second to first, so its badge
  // has to change although it was not touched itself.
  tap(kLovely);
  EXPECT_THAT(dialog->SelectIds(), testing::ElementsAre(kTonight));
  EXPECT_EQ(part(word(kTonight) + "/Selected/Badge/No")->GetComponent<Text>()->text, "①");
  EXPECT_FALSE(part(word(kLovely))->GetComponent<Glintly::Word>()->IsSelect());
  EXPECT_EQ(counter(), "1/2");

  driver.Tap("CommentPost/Sheet/Reset");
  EXPECT_TRUE(dialog->SelectIds().empty());
  EXPECT_EQ(counter(), "0/2");
}

// Only a send that got no answer waits for the next window change; a refused one is done with.
TEST_F(CommentTest, ARefusedSendIsNotSentAgain) {
  OpenApp();
  OpenShownVideo();
  PostWords({kBravo});
  // A status is an answer, unlike the stall in the test above, so the queue must let go of the
  // comment.
  server.Fail("flickreel/sendComment", Fault::Status(TAVRO::Network::AppStatus::Ignore));
  Back();
  ASSERT_EQ(server.Count("flickreel/sendComment"), 1);
  EXPECT_TRUE(Manager()->PendingComments().empty());

  // A second visit that posts nothing: a comment left in the queue would go out on this way back
  // and raise the count to 2.
  OpenShownVideo();
  Back();
  EXPECT_EQ(server.Count("flickreel/sendComment"), 1);
}

// The limit is ten: nine comments come from the server, the tenth is accepted and the eleventh
// brings the toast.
TEST_F(CommentTest, PastTheLimitAToastSaysSoAndNothingIsKept) {
  ReachTitle();
  // Nine comments of the player's own are on the server already.
  for (int i = 0; i < 9; ++i) {
    // Each send carries one comment, at 0, 100 and so on up to 800 ms. They go out between the
    // title and EnterApp(), so that the app finds them when it loads its data.
    auto request = New<Api::FlickreelSendComment>();
    request->post_data.flickreel_id = kCommentedVideo;
    request->post_data.comment.push_back({.post_comment = {{kBravo}}, .start_msec = 100 * i});
    Send(request);
  }
  EnterApp();
  OpenShownVideo();
  ASSERT_EQ(FlickreelDataManager::GetMovie(kCommentedVideo)->comment_count, 9);

  PostWords({kLovely});
  const auto stored = [] {
    return FlickreelDataManager::GetComment(kCommentedVideo)->user_comment.size();
  };
  // Taken after the tenth comment, so only the refused eleventh could make a difference.
  const auto before = stored();
  PostWords({kLovely, kTonight});
  EXPECT_TRUE(driver.IsVisible(ByText("You can't leave any more comments on this video.")));
  Shot("glintly_comment_limit");
  EXPECT_EQ(stored(), before);
  ASSERT_EQ(Manager()->PendingComments().size(), 1u);
  EXPECT_EQ(Manager()->PendingComments()[0]->post_data.comment.size(), 1u);
  Back();
  // Nine sends made by the loop and one for the tenth comment.
  EXPECT_EQ(server.Count("flickreel/sendComment"), 10);
}

}  // namespace
