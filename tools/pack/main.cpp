/*
 * Reads the command line into options, makes one packing run and turns its report into printed
 * lines and an exit code. Errors and warnings go to stderr, the count of written files to stdout.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/pack/run.h"

namespace {

// Keeps warnings from burying the rest of a build's output.
constexpr size_t kWarningsShown = 8;

void Print(const pack::Report& report, bool strict) {
  for (const std::string& line : report.errors) fmt::print(stderr, "{}\n", line);
  const size_t total = report.warnings.size();
  // With 11 warnings, a plain run prints 8 and then says that 3 more exist; a strict one prints
  // all 11.
  const size_t shown = strict ? total : std::min(total, kWarningsShown);
  for (size_t i = 0; i < shown; ++i) fmt::print(stderr, "{}\n", report.warnings[i]);
  if (shown < total) {
    fmt::print(stderr, "pack: {} more warnings; --strict lists them all\n", total - shown);
  }
  if (report.written > 0) fmt::print("pack: wrote {} files\n", report.written);
}

}  // namespace

int main(int argc, char** argv) {
  pack::Options options;
  bool strict = false;
  CLI::App app("Turns assets/ and sample/ into what the game and the local server read.");
  app.add_option("--source", options.source, "The project's folder")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--output", options.output, "The folder to bring up to date")->required();
  app.add_option("--cache", options.cache, "Where costly results are kept")->capture_default_str();
  app.add_option("--stamp", options.stamp,
                 "Write FILE when done, and FILE.d, which names what the run depends on");
  app.add_flag("--strict", strict, "Fail on warnings too");
  // Returns from main by itself on a bad argument or a call for help, so the run starts only with
  // complete options.
  CLI11_PARSE(app, argc, argv);

  try {
    const pack::Report report = pack::Run(options);
    Print(report, strict);
    // Two warnings and no errors give 0, or 1 when strict.
    return report.errors.empty() && (!strict || report.warnings.empty()) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pack: {}\n", error.what());
    return 1;
  }
}
