/*
 * Builds a file's summary as a tree and writes it as indented text or as one JSON object. Text and
 * JSON draw on separate lists, so a part added with Say alone is absent from the JSON, and a value
 * added with Num or Str alone is absent from the text. Values become JSON as they are added, which
 * leaves the writers only joining strings and recursing through the items.
 */
#include "cli/dalmuri-data/summary.h"

#include <cstdarg>
#include <cstdio>

#include "common/format.h"

Summary& Summary::Say(const char* format, ...) {
  va_list args;
  va_start(args, format);
  parts.push_back(FormatArgs(format, args));
  va_end(args);
  return *this;
}

Summary& Summary::Num(const char* key, long long value) {
  values.push_back({key, std::to_string(value)});
  return *this;
}

Summary& Summary::Str(const char* key, const std::string& value) {
  values.push_back({key, JsonString(value)});
  return *this;
}

Summary& Summary::Count(const char* key, long long n, const char* what) {
  Say("%lld %s", n, what);
  return Num(key, n);
}

Summary& Summary::Size(long long width, long long height) {
  Say("%lld x %lld", width, height);
  return Num("width", width).Num("height", height);
}

// Returns the new child, so calls chained after it fill the child and not its parent. The
// reference points into a vector: the next Item on the same parent may move the children, so
// finish one before adding another.
Summary& Summary::Item(const std::string& itemLabel) {
  items.emplace_back();
  items.back().label = itemLabel;
  return items.back();
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      out += Format("\\u%04x", c);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

namespace {

std::string Joined(const std::vector<std::string>& parts) {
  std::string line;
  for (const std::string& p : parts) line += (line.empty() ? "" : ", ") + p;
  return line;
}

void PrintItems(const std::vector<Summary>& items, int depth) {
  for (const Summary& s : items) {
    const std::string parts = Joined(s.parts);
    // The empty string padded to 2 * depth makes the indent: four spaces at depth 2.
    std::printf("%*s%s%s%s\n", 2 * depth, "", s.label.c_str(), s.label.empty() || parts.empty() ? "" : ": ",
                parts.c_str());
    PrintItems(s.items, depth + 1);
  }
}

// Each member brings its own leading comma, so the result must follow a member already written,
// here the label or the format.
std::string Members(const Summary& s) {
  std::string out;
  for (const SummaryValue& v : s.values) out += ", " + JsonString(v.key) + ": " + v.json;
  if (!s.items.empty()) {
    out += ", \"items\": [";
    for (size_t i = 0; i < s.items.size(); ++i) {
      const Summary& item = s.items[i];
      out += (i ? ", {" : "{") + std::string("\"label\": ") + JsonString(item.label) + Members(item) + "}";
    }
    out += "]";
  }
  return out;
}

}  // namespace

void PrintSummaryText(const FileSummary& file) {
  const std::string parts = Joined(file.top.parts);
  std::printf("%s: %s%s%s\n", file.path.c_str(), file.format.c_str(), parts.empty() ? "" : ", ", parts.c_str());
  PrintItems(file.top.items, 1);
  if (!file.problem.empty()) std::printf("  damaged: %s\n", file.problem.c_str());
}

std::string SummaryJson(const FileSummary& file) {
  std::string out = "{\"file\": " + JsonString(file.path) + ", \"format\": ";
  out += file.format.empty() ? "null" : JsonString(file.format);
  out += Members(file.top);
  if (!file.problem.empty()) out += ", \"problem\": " + JsonString(file.problem);
  return out + "}";
}
