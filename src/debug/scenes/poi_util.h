#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The spreadsheet reader of the developers' tools. This system reads no spreadsheets, so every
/// look-up answers with nothing; the names are kept for the tools that ask.
class POIUtil {
 public:
  struct Book {};
  struct Sheet {};
  struct Cell {};

  static std::optional<Book> Open(std::string_view /*path*/) { return std::nullopt; }
  static std::vector<Sheet> GetAllSheets(const Book& /*book*/) { return {}; }
  static std::optional<Sheet> GetSheetByName(const Book& /*book*/, std::string_view /*sheetName*/) {
    return std::nullopt;
  }
  static std::vector<Cell> FindCellAll(const Sheet& /*sheet*/, std::string_view /*text*/) {
    return {};
  }
  static std::optional<Cell> GetCell(const Sheet& /*sheet*/, int /*row*/, int /*column*/) {
    return std::nullopt;
  }
  static std::optional<std::string> GetCellValue(const Sheet& /*sheet*/, int /*row*/,
                                                 int /*column*/) {
    return std::nullopt;
  }
};
