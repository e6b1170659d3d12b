#pragma once
// What `info` says about a file, kept as data so that it prints either as
// indented lines or as JSON: each line is a list of shown parts with the
// values behind them by name, and the lines below it.
#include <string>
#include <vector>

struct SummaryValue {
  std::string key;
  std::string json;  // already written as JSON
};

struct Summary {
  std::string label;               // shown before the parts ("frame   3"); may be empty
  std::vector<std::string> parts;  // shown joined by ", "
  std::vector<SummaryValue> values;
  std::vector<Summary> items;      // the lines below, indented

  // A shown part, printf-style.
  Summary& Say(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Values for JSON only.
  Summary& Num(const char* key, long long value);
  Summary& Str(const char* key, const std::string& value);
  // A count shown as "N WHAT" and kept under `key`.
  Summary& Count(const char* key, long long n, const char* what);
  // "W x H", kept as width and height.
  Summary& Size(long long width, long long height);
  Summary& Item(const std::string& label);
};

// One file's summary: the top line is "PATH: FORMAT, parts"; a problem the
// summary found (a damaged save) follows as "damaged: PROBLEM".
struct FileSummary {
  std::string path;
  std::string format;  // empty: of no known format
  std::string problem;
  bool read = false;  // false: the problem is that it could not be read at all
  Summary top;
};

void PrintSummaryText(const FileSummary& file);
// The summary as one JSON object: file, format, the values, problem and items.
std::string SummaryJson(const FileSummary& file);
std::string JsonString(const std::string& text);
