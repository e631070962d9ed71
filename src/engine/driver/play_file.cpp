#include "engine/driver/play_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>

#include "engine/base/strings.h"
#include "engine/driver/driver.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

using PlayCommand = std::function<void(Driver&, std::ostream&)>;

/// Longer waits are typing mistakes: a play would seem to hang.
constexpr float kLongestSeconds = 24 * 60 * 60;

/// The line as it may be shown on a terminal: control characters and bytes that are not UTF-8 are
/// written as \xNN, so a line of random bytes cannot move the cursor or change the terminal.
std::string Printable(std::string_view line) {
  std::string shown;
  for (size_t at = 0; at < line.size();) {
    const auto byte = static_cast<unsigned char>(line[at]);
    const size_t length = byte < 0x80         ? 1
                          : byte >> 5 == 0x6  ? 2
                          : byte >> 4 == 0xE  ? 3
                          : byte >> 3 == 0x1E ? 4
                                              : 0;
    const bool continues =
        length > 0 && at + length <= line.size() &&
        std::all_of(line.begin() + at + 1, line.begin() + at + length,
                    [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; });
    if (length == 1 ? byte >= 0x20 && byte != 0x7F : continues) {
      shown.append(line.substr(at, length));
      at += length;
    } else {
      shown += fmt::format("\\x{:02X}", byte);
      ++at;
    }
  }
  return shown;
}

float CheckedSeconds(float seconds) {
  if (seconds < 0 || seconds > kLongestSeconds) {
    throw std::invalid_argument(
        fmt::format("{} seconds is outside 0 to {} (a day)", seconds, kLongestSeconds));
  }
  return seconds;
}

/// A point off the screen would press nothing and hide the mistake.
Vec2 OnScreen(Vec2 point) {
  if (point.x < 0 || point.y < 0 || point.x >= Screen::width() || point.y >= Screen::height()) {
    throw std::invalid_argument(fmt::format("{} {} is off the screen of {} by {} pixels", point.x,
                                            point.y, Screen::width(), Screen::height()));
  }
  return point;
}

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
    const bool consumed = end == text.data() + text.size();
    // Read as a name, a number too large for a float would leave its partner as a stray word.
    if (consumed && error == std::errc::result_out_of_range) {
      throw std::invalid_argument(fmt::format("the number {} is out of range", Printable(text)));
    }
    const bool whole = error == std::errc() && consumed;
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

/// `drag TARGET|X Y DX DY [DX DY ...] [SECONDS]`. From a point, the finger may start on what no
/// widget covers, such as a character's head. The offsets, each from the start, come in pairs, so
/// a number left over is how long each move takes.
PlayCommand ParseDrag(PlayWords& words) {
  std::optional<Target> target;
  std::optional<Vec2> start;
  if (words.AtNumber())
    start = words.TakePoint();
  else
    target = words.TakeTarget();
  std::vector<float> numbers;
  while (words.AtNumber()) numbers.push_back(words.TakeNumber());
  const float seconds =
      numbers.size() % 2 == 1 ? CheckedSeconds(numbers.back()) : Driver::kDragSeconds;
  std::vector<Vec2> offsets;
  for (size_t at = 0; at + 1 < numbers.size(); at += 2)
    offsets.emplace_back(numbers[at], numbers[at + 1]);
  if (offsets.empty()) throw std::invalid_argument("expected an offset DX DY");
  return [=](Driver& driver, std::ostream&) {
    driver.DragAt(start ? OnScreen(*start) : driver.Locate(*target), offsets, seconds);
  };
}

PlayCommand ParsePlayCommand(PlayWords& words) {
  const std::string verb = words.TakeText("a command");
  if (verb == "tap") {
    if (!words.AtNumber()) return DriverCall(&Driver::Tap, words.TakeTarget());
    return [point = words.TakePoint()](Driver& driver, std::ostream&) {
      driver.TapAt(OnScreen(point));
    };
  }
  if (verb == "hold") {
    const Target target = words.TakeTarget();
    return DriverCall(&Driver::Hold, target,
                      words.empty() ? Driver::kHoldSeconds : CheckedSeconds(words.TakeNumber()));
  }
  if (verb == "drag") return ParseDrag(words);
  if (verb == "type") return DriverCall(&Driver::Type, words.TakeText("a \"text\""));
  if (verb == "back") return DriverCall(&Driver::Back);
  if (verb == "wait") return DriverCall(&Driver::WaitFor, words.TakeTarget());
  if (verb == "seconds") return DriverCall(&Driver::Seconds, CheckedSeconds(words.TakeNumber()));
  if (verb == "shot") return DriverCall(&Driver::Shot, words.TakeText("a file name"));
  if (verb == "dump") {
    // Texts and names on the screen may hold bytes that a terminal would obey.
    return [](Driver& driver, std::ostream& out) {
      std::istringstream dump(driver.Dump());
      for (std::string line; std::getline(dump, line);) out << Printable(line) << '\n';
    };
  }
  throw std::invalid_argument(
      "unknown command; use tap, hold, drag, type, back, wait, seconds, shot or dump");
}

}  // namespace

PlayFile PlayFile::Load(const std::filesystem::path& path) {
  // A folder opens as a stream that reads nothing, which would play nothing and call it done.
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    throw std::runtime_error(
        fmt::format("The play file {} is a folder, not a file of commands.", path.string()));
  }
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
    const std::string place = fmt::format("{}:{}: {}", Printable(name), ++number, Printable(line));
    try {
      // A NUL would end the name that a command passes on, and the rest would be lost unseen.
      if (const size_t nul = line.find('\0'); nul != std::string::npos) {
        throw std::invalid_argument(fmt::format("a NUL byte at column {}", nul + 1));
      }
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
      // The message may quote a name from the file.
      std::string message;
      for (const std::string& part : SplitLines(error.what())) message += "\n" + Printable(part);
      throw DriverError(line.place + message);
    }
  }
}

}  // namespace engine
