/*
 * Tests how fetched text becomes something a dialog can show, then the dialogs themselves.
 * WebPage::Parse turns markup or plain text into a flat list of blocks and ResolveLink decides
 * which links keep an address; ModalNotification::SplitBody cuts a notice into text and picture
 * pieces of limited length. These run as plain tests on literals. The WebViewTest cases load
 * documents from the local server into ModalWebView, follow a link, and check what a missing
 * document shows and how pictures in a notice are sized.
 */
#include <gmock/gmock.h>

#include "content/localize/localize_manager.h"
#include "data/save/save_data.h"
#include "data/service/server_setting_manager.h"
#include "engine/base/strings.h"
#include "engine/host/application.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/layout/layout_element.h"
#include "tests/support/game_test.h"
#include "ui_common/modal/modal_manager.h"
#include "ui_common/modal/modal_notification.h"
#include "ui_common/modal/modal_web_view.h"

namespace {

using TAVRO::Modal::ModalManager;
using TAVRO::Modal::ModalWebView;
using TAVRO::Modal::WebPage;
using testing::ElementsAre;
using testing::HasSubstr;
using Kind = WebPage::Kind;

}  // namespace

namespace TAVRO::Modal {
// gtest finds PrintTo through the namespace of the printed type, so these two must stand in
// TAVRO::Modal; in the unnamed namespace they would not be picked up for failure messages.
void PrintTo(const WebPage::Block& block, std::ostream* out) {
  *out << static_cast<int>(block.kind) << " \"" << block.text << "\" " << block.href;
}
// The first 60 bytes are enough to tell pieces apart without filling the message with a whole
// block.
void PrintTo(const ModalNotification::Piece& piece, std::ostream* out) {
  *out << (piece.isImage ? "picture " : "text ") << piece.content.substr(0, 60);
}
}  // namespace TAVRO::Modal

namespace {

// The base for relative links. Its last path part and its query matter: both must be dropped when
// a bare name such as terms is resolved against it.
constexpr std::string_view kHelpAddress = "http://127.0.0.1:8091/web/help?language_id=2";

TEST(WebPageTest, ReadsHeadingsParagraphsItemsAndSafeLinks) {
  const WebPage page =
      WebPage::Parse(R"html(<!DOCTYPE html><html><head><title>Help &amp; FAQ</title>
      <style>p { color: red }</style><script>document.write("<p>no</p>")</script></head>
      <body><h2>Cards</h2><p>Level   them up<br>in the
      <b>card</b> app &lt;3 &#x263A;</p><!-- <p>hidden</p> -->
      <ul><li>One</li><li>Two</li></ul>
      <p>See <a href="terms?language_id=2">the terms</a>, <a href='/web/privacy'>privacy</a>,
      <a href="https://other.example/x">elsewhere</a>, <a href="javascript:alert(1)">a trick</a>
      and <a href="file:///etc/passwd">a file</a>.</p></div></span></body></html>)html",
                     kHelpAddress);
  EXPECT_EQ(page.title, "Help & FAQ");
  // Runs of blanks and line breaks in the source shrink to one space, while a br tag gives a real
  // break. Style, script and comment contents leave no block. A link that keeps its address cuts
  // the paragraph around it, hence the blocks holding a lone comma; the javascript and file links
  // lose their address and stay as words in the running text. The stray closing div and span are
  // passed over.
  EXPECT_THAT(
      page.blocks,
      ElementsAre(
          WebPage::Block{Kind::Heading, "Cards", ""},
          WebPage::Block{Kind::Paragraph, "Level them up\nin the card app <3 \u263A", ""},
          WebPage::Block{Kind::ListItem, "One", ""}, WebPage::Block{Kind::ListItem, "Two", ""},
          WebPage::Block{Kind::Paragraph, "See", ""},
          WebPage::Block{Kind::Link, "the terms", "http://127.0.0.1:8091/web/terms?language_id=2"},
          WebPage::Block{Kind::Paragraph, ",", ""},
          WebPage::Block{Kind::Link, "privacy", "http://127.0.0.1:8091/web/privacy"},
          WebPage::Block{Kind::Paragraph, ",", ""},
          WebPage::Block{Kind::Link, "elsewhere", "https://other.example/x"},
          WebPage::Block{Kind::Paragraph, ", a trick and a file.", ""}));
}

TEST(WebPageTest, PlainTextBecomesParagraphsAndBrokenMarkupEnds) {
  // In plain text an empty line, even one holding blanks, parts two paragraphs, while a single
  // line break stays inside its paragraph.
  EXPECT_THAT(WebPage::Parse("First line\nstill first\n\n  \nSecond", kHelpAddress).blocks,
              ElementsAre(WebPage::Block{Kind::Paragraph, "First line\nstill first", ""},
                          WebPage::Block{Kind::Paragraph, "Second", ""}));
  // The unfinished tag is dropped along with the blank before it, and the text read so far is
  // kept.
  EXPECT_THAT(WebPage::Parse("<p>cut off <a href=\"x", kHelpAddress).blocks,
              ElementsAre(WebPage::Block{Kind::Paragraph, "cut off", ""}));
  // A script that never closes swallows the rest of the input, the paragraph inside it included.
  EXPECT_TRUE(WebPage::Parse("<script>never closed <p>x</p>", kHelpAddress).blocks.empty());
}

TEST(WebPageTest, OnlyWebAddressesComeOutOfLinks) {
  // An empty result means that the link leads nowhere: a bare fragment, a mailto or javascript
  // scheme, an address with a line break inside, or a name resolved against a file base.
  const struct {
    std::string_view base, href, resolved;
  } cases[] = {
      {kHelpAddress, "terms", "http://127.0.0.1:8091/web/terms"},
      {kHelpAddress, "/cdn/x", "http://127.0.0.1:8091/cdn/x"},
      {kHelpAddress, "//cdn.example/a", "http://cdn.example/a"},
      {"https://a.example", "b", "https://a.example/b"},
      {kHelpAddress, " HTTPS://A.example/ ", "HTTPS://A.example/"},
      {kHelpAddress, "#top", ""},
      {kHelpAddress, "mailto:a@b.example", ""},
      {kHelpAddress, "JavaScript:alert(1)", ""},
      {kHelpAddress, "https://a.example/\nx", ""},
      {"file:///etc/", "passwd", ""},
  };
  // Two leading slashes take only the scheme from the base, one slash keeps host and port as well,
  // and a bare name replaces what follows the last slash. Blanks around the address are trimmed
  // and the scheme is matched in either case, yet the letters come back as they were written.
  for (const auto& [base, href, resolved] : cases) {
    EXPECT_EQ(WebPage::ResolveLink(base, href), resolved) << href;
  }
}

TEST(NoticeBodyTest, PicturesStandBetweenTextBlocksAndLongTextIsCut) {
  using TAVRO::Modal::ModalNotification;
  using Piece = ModalNotification::Piece;
  // Only an img tag with a src becomes a picture, stored without its angle brackets. The bare img
  // stays as text and opens the next text block.
  EXPECT_THAT(
      ModalNotification::SplitBody(
          R"(Hello <b>there</b><img src="a.png" width="600" height="300"><img>Bye<img src="b">)"),
      ElementsAre(Piece{false, "Hello <b>there</b>"},
                  Piece{true, R"(img src="a.png" width="600" height="300")"},
                  Piece{false, "<img>Bye"}, Piece{true, R"(img src="b")"}));
  // A tag that never closes is no picture, so it remains in the text.
  EXPECT_THAT(ModalNotification::SplitBody("cut <img src="),
              ElementsAre(Piece{false, "cut <img src="}));

  // The blank comes right after kPreferredBlock letters, so the block ends there and keeps it,
  // which is the + 1 below; the next block starts at the word itself.
  const std::string words = std::string(ModalNotification::kPreferredBlock, 'a') + " tail";
  EXPECT_THAT(ModalNotification::SplitBody(words),
              ElementsAre(Piece{false, words.substr(0, ModalNotification::kPreferredBlock + 1)},
                          Piece{false, "tail"}));
  // With no blank to end at, the block runs on to the hard limit kMaxBlock and the 5 letters left
  // over form the second piece.
  const std::string solid(ModalNotification::kMaxBlock + 5, 'b');
  const auto pieces = ModalNotification::SplitBody(solid);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].content.size(), size_t{ModalNotification::kMaxBlock});
}

TEST(NoticeBodyTest, BlocksCountCharactersNotBytes) {
  using TAVRO::Modal::ModalNotification;
  // A Japanese notice is three bytes a character: counted in bytes it would be cut at a third.
  std::string body;
  // The character takes three bytes in UTF-8 but one UTF-16 unit, so the body is 30 units over the
  // limit.
  for (int i = 0; i < ModalNotification::kMaxBlock + 30; ++i) body += "灯";
  const auto pieces = ModalNotification::SplitBody(body);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(engine::Utf16Length(pieces[0].content), ModalNotification::kMaxBlock);
  EXPECT_EQ(engine::Utf16Length(pieces[1].content), 30);

  // A wide blank past the preferred length ends a block as a plain one does.
  const std::string words = body.substr(0, 3 * ModalNotification::kPreferredBlock) + "\u3000tail";
  EXPECT_EQ(ModalNotification::SplitBody(words).size(), 2u);

  // A character of two UTF-16 units that would straddle the end goes whole to the next block.
  const std::string emoji = std::string(ModalNotification::kMaxBlock - 1, 'a') + "\U0001F319z";
  const auto split = ModalNotification::SplitBody(emoji);
  ASSERT_EQ(split.size(), 2u);
  // The first block stays one unit under the limit; it holds plain letters only, so its size in
  // bytes equals its length in units.
  EXPECT_EQ(split[0].content.size(), size_t{ModalNotification::kMaxBlock - 1});
  EXPECT_EQ(split[1].content, "\U0001F319z");
}

class WebViewTest : public GameTest {
 protected:
  WebViewTest() {
    Stage();
    StartSession();
  }

  // Returns once the page has at least one block, then lets some frames pass before the caller
  // looks at it. The view is tested before its page is read, as the wait may begin before there is
  // one. A document that fails to load also ends the wait, because its error text is a block too.
  Ref<ModalWebView> OpenPage(std::string url, bool bgClose = true) {
    const Ref<ModalWebView> dialog = ModalManager::OpenWebView(std::move(url), bgClose);
    EXPECT_TRUE(dialog);
    driver.WaitUntil([&] { return dialog->View() && !dialog->View()->Page().blocks.empty(); },
                     "the page");
    driver.Frames(20);
    return dialog;
  }
};

TEST_F(WebViewTest, TheLocalServersTermsShowWithTheirLinksInsideTheDialog) {
  // The language is chosen before the address is asked for and the page loaded, as the titles
  // checked below are the English ones.
  TAVRO::Data::SaveData::Instance().userData.SetLanguageId(TAVRO::Network::LanguageId::English);
  const std::string terms = TAVRO::Data::ServerSettingManager::GetUrl(
      TAVRO::Network::ServerSettingType::TermsOfServiceURL);
  // Cutting the content address before its cdn/ part leaves the server's root, so this shows that
  // the terms come from the same local server.
  EXPECT_THAT(terms,
              testing::StartsWith(server.contentUrl().substr(0, server.contentUrl().find("cdn/"))));
  const Ref<ModalWebView> dialog = OpenPage(terms);
  EXPECT_EQ(dialog->View()->Page().title, "Terms of Use");
  EXPECT_TRUE(driver.IsVisible(ByText("Your account")));
  Shot("web_view_terms");

  driver.Wheel("PageScroll", -20);
  driver.Frames(30);
  Shot("web_view_terms_end");
  driver.Tap(ByText("Privacy Policy"));
  // The link is followed inside the same dialog: the title changes while the Ref stays valid, and
  // the empty openedUrls below shows that nothing was passed on to be opened outside.
  driver.WaitUntil([&] { return dialog->View()->Page().title == "Privacy Policy"; }, "the policy");
  driver.Frames(20);
  Shot("web_view_privacy");
  EXPECT_TRUE(Application::openedUrls().empty());

  int closed = 0;
  dialog->OnClose = {kNoOwner, [&closed] { ++closed; }};
  // One back press closes the dialog outright, although a second page was opened in it; it doesn't
  // step back to the terms.
  driver.Back();
  driver.WaitUntil([&] { return !dialog; }, "the dialog to close");
  EXPECT_EQ(closed, 1);
}

TEST_F(WebViewTest, ADocumentInThePlayersLanguageAndAMissingOneSaySo) {
  TAVRO::Localize::LocalizeManager::LoadFromResources();
  TAVRO::Data::SaveData::Instance().userData.SetLanguageId(TAVRO::Network::LanguageId::Japanese);
  const std::string privacy = TAVRO::Data::ServerSettingManager::GetUrl(
      TAVRO::Network::ServerSettingType::PrivacyPolicyURL);
  // Opened without closing by the background, so SetClose ends it; the second dialog keeps the
  // default and goes with a tap on the shade.
  const Ref<ModalWebView> dialog = OpenPage(privacy, false);
  EXPECT_EQ(dialog->View()->Page().title, "プライバシーポリシー");
  Shot("web_view_japanese");
  dialog->SetClose();
  driver.WaitUntil([&] { return !dialog; });

  // Keeps the address up to its query and asks for another file name, one that is expected to
  // fail.
  const std::string other = privacy.substr(0, privacy.find("?f=")) + "?f=Rules.txt&env=prd";
  const Ref<ModalWebView> missing = OpenPage(other);
  EXPECT_EQ(missing->View()->Page().blocks[0].text,
            TAVRO::Localize::LocalizeManager::Get("WEBVIEW_LOAD_FAILED"));
  driver.Tap("Shade");
  driver.WaitUntil([&] { return !missing; }, "a tap beside it to close it");
}

TEST_F(WebViewTest, ANoticePictureWithoutASizeIsAHundredSquare) {
  auto notice = MakeShared<TAVRO::Network::Response::Info::List>();
  notice->title = "Lanterns";
  notice->update_time = "2026-12-01 10:00:00";
  notice->message = R"(Look<img src="a.png"><img src="b.png" width="50" height="60">)";
  // OpenNotification is a coroutine, so an object has to run it; the wait for the Close button
  // then makes sure the dialog stands before its parts are searched.
  OrbisUtil::Scene::SceneManager::Instance()->StartCoroutine(
      ModalManager::OpenNotification(notice));
  driver.WaitFor("Modal_Notification/Close");
  std::vector<Vec2> sizes;
  for (const Ref<LayoutElement>& size :
       GameObject::Find("Modal_Notification")->GetComponentsInChildren<LayoutElement>()) {
    // Layout elements with no picture below them are skipped, so only the frames of the two
    // pictures are collected.
    if (size->GetComponentInChildren<RawImage>(true)) {
      sizes.push_back({size->preferredWidth, size->preferredHeight});
    }
  }
  // The first picture gives no size and gets 100 by 100; the second keeps its own 50 by 60.
  EXPECT_THAT(sizes, ElementsAre(Vec2(100, 100), Vec2(50, 60)));
}

}  // namespace
