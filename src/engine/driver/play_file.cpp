#include "engine/driver/play_file.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>

#include "engine/driver/driver.h"

namespace engine {
namespace {

using PlayCommand = std::function<void(Driver&, std::ostream&)>;

/// The words of one line. A quoted word may hold blanks, \" and \\; a bare # starts a comment.
class PlayWords {
 public:
  explicit PlayWords(const std::string& line) {
    std::istringstream stream(line);
    while (stream >> std::ws && !stream.eof() && stream.peek() != '#') {
      Word word{.quoted = stream.peek() == '"'};
      if (!(stream >> std::quoted(word.text))) throw std::invalid_argument("a quote is not closed");
      words_.push_back(std::move(word));
    }
  }

  bool empty() const { return next_ == words_.size(); }
  bool AtNumber() const { return PeekNumber().has_value(); }

  std::string TakeText(std::string_view what) { return Take(what).text; }

  Target TakeTarget() {
    const Word& word = Take("a name or a \"visible text\"");
    return word.quoted ? ByText(word.text) : Target(word.text);
  }

  float TakeNumber() {
    const std::optional<float> number = PeekNumber();
    if (!number) throw std::invalid_argument("expected a number");
    ++next_;
    return *number;
  }

  Vec2 TakePoint() { return {TakeNumber(), TakeNumber()}; }

 private:
  struct Word {
    std::string text;
    bool quoted = false;
  };

  const Word& Take(std::string_view what) {
    if (empty()) throw std::invalid_argument(fmt::format("expected {}", what));
    return words_[next_++];
  }

  std::optional<float> PeekNumber() const {
    if (empty() || words_[next_].quoted) return std::nullopt;
    const std::string& text = words_[next_].text;
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && std::isfinite(number) ? std::optional(number) : std::nullopt;
  }

  std::vector<Word> words_;
  size_t next_ = 0;
};

/// Calls the driver's `operation` with arguments read when the file is parsed.
template <class Operation, class... Args>
PlayCommand DriverCall(Operation operation, Args... args) {
  return [=](Driver& driver, std::ostream&) { (driver.*operation)(args...); };
}

PlayCommand ParsePlayCommand(PlayWords& words) {
  const std::string verb = words.TakeText("a command");
  if (verb == "tap") {
    return words.AtNumber() ? DriverCall(&Driver::TapAt, words.TakePoint())
                            : DriverCall(&Driver::Tap, words.TakeTarget());
  }
  if (verb == "hold") {
    const Target target = words.TakeTarget();
    return DriverCall(&Driver::Hold, target,
                      words.empty() ? Driver::kHoldSeconds : words.TakeNumber());
  }
  if (verb == "drag") {
    const Target target = words.TakeTarget();
    const Vec2 offset = words.TakePoint();
    return DriverCall(&Driver::Drag, target, offset,
                      words.empty() ? Driver::kDragSeconds : words.TakeNumber());
  }
  if (verb == "type") return DriverCall(&Driver::Type, words.TakeText("a \"text\""));
  if (verb == "back") return DriverCall(&Driver::Back);
  if (verb == "wait") return DriverCall(&Driver::WaitFor, words.TakeTarget());
  if (verb == "seconds") return DriverCall(&Driver::Seconds, words.TakeNumber());
  if (verb == "shot") return DriverCall(&Driver::Shot, words.TakeText("a file name"));
  if (verb == "dump") return [](Driver& driver, std::ostream& out) { out << driver.Dump(); };
  throw std::invalid_argument(
      "unknown command; use tap, hold, drag, type, back, wait, seconds, shot or dump");
}

}  // namespace

PlayFile PlayFile::Load(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error(fmt::format("Cannot read the play file {}.", path.string()));
  std::ostringstream text;
  text << file.rdbuf();
  return Parse(text.str(), path.string());
}

PlayFile PlayFile::Parse(std::string_view text, const std::string& name) {
  PlayFile file;
  std::istringstream stream{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(stream, line);) {
    if (line.ends_with('\r')) line.pop_back();
    const std::string place = fmt::format("{}:{}: {}", name, ++number, line);
    try {
      PlayWords words(line);
      if (words.empty()) continue;
      file.lines_.push_back({place, ParsePlayCommand(words)});
      if (!words.empty()) throw std::invalid_argument("too many words; put texts in quotes");
    } catch (const std::invalid_argument& error) {
      throw std::runtime_error(fmt::format("{}: {}.", place, error.what()));
    }
  }
  return file;
}

void PlayFile::Run(Driver& driver, std::ostream& out) const {
  for (const Line& line : lines_) {
    try {
      line.run(driver, out);
    } catch (const std::exception& error) {
      throw DriverError(fmt::format("{}\n{}", line.place, error.what()));
    }
  }
}

}  // namespace engine
