#include "app/screen_report.h"

#include <fmt/format.h>

#include <csignal>

#include "engine/base/files.h"
#include "engine/driver/screen_survey.h"
#include "engine/render/screen.h"
#include "engine/step/frame.h"

namespace {

volatile std::sig_atomic_t asked = 0;

extern "C" void AskForScreenReport(int) { asked = 1; }

/// Screen points run from the bottom left and window pixels from the top left; the line says how
/// one maps onto the other.
std::string Placement() {
  using engine::Screen;
  const engine::Rect shown = Screen::rectInWindow();
  return fmt::format("screen {} {} shown {:.0f} {:.0f} {:.0f} {:.0f} window {:.0f} {:.0f}\n",
                     Screen::width(), Screen::height(), shown.x, shown.y, shown.width, shown.height,
                     Screen::windowSize().x, Screen::windowSize().y);
}

/// Writes the report when one was asked for since the last frame. Every frame ends here, the
/// play file's frames too, so that a signal meant for a report never falls to its default, which
/// ends the game.
void ReportScreenIfAsked() {
  if (!asked) return;
  asked = 0;
  // Written whole and renamed into place, so a reader never sees half of it.
  engine::WriteFile(engine::DataDir() / "screen.txt",
                    Placement() + engine::ScreenSurvey().Describe());
}
FRAME_SYSTEM(engine::Phase::EndOfFrame, ReportScreenIfAsked)

}  // namespace

void ListenForScreenReports() { std::signal(SIGUSR1, AskForScreenReport); }
