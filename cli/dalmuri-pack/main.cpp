// dalmuri-pack: map bundles from text POT files and ZS sources, and the
// conversions between the text and the binary POT forms.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "common/command_line.h"
#include "dalmuri-pack/pack.h"

namespace fs = std::filesystem;

namespace {

// Returns the exit status, so a command can end with `return Fail(error)`.
int Fail(const std::string& error) {
  std::fprintf(stderr, "dalmuri-pack: %s\n", error.c_str());
  return 1;
}

// Success is judged by `error` being empty, so it must come in empty; the callers reach this only
// after steps that left no message.
bool Write(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  std::error_code ec;
  // A folder that cannot be made is not reported here: the save below then fails and names the
  // path. A bare file name has no parent and skips this.
  if (fs::path(path).has_parent_path()) fs::create_directories(fs::path(path).parent_path(), ec);
  ByteWriter w;
  w.Bytes(bytes.data(), bytes.size());
  if (!w.Save(path)) error = "cannot write " + path;
  return error.empty();
}

// A map or phase number.
int Number(const CommandLine& line, const std::string& name, const std::string& text) {
  // The upper bound keeps each number within the three digits that the file names give it.
  return line.NumberOf(name, text, 0, 999);
}

struct Options {
  std::vector<std::string> positional;
  std::string root = ".", pot, script, decl, out, map;
};

// Every command takes every option; each uses its own.
Options Parse(CommandLine& line) {
  Options o;
  while (line.Next()) {
    // Picks the string that the option fills. Null means no known option: the word is then
    // rejected if it looks like one, else kept as positional. An option given twice keeps its last
    // value.
    std::string* target = line.Is("--root") ? &o.root : line.Is("--pot") ? &o.pot : line.Is("--script") ? &o.script
                          : line.Is("--decl") ? &o.decl : line.Is("--out") ? &o.out : line.Is("--map") ? &o.map
                          : nullptr;
    if (target) *target = line.Value();
    else if (line.IsOption()) line.Reject();
    else o.positional.push_back(line.Word());
  }
  return o;
}

// A path given on the command line wins and is used as it stands, not under the root. Otherwise
// the name is built from the numbers: map 12 and phase 3 with "Bn%03d%03d.pot" give
// ROOT/POT/Bn012003.pot.
std::string Named(const Options& o, const std::string& given, const char* folder, const char* format, int map, int phase) {
  if (!given.empty()) return given;
  char name[32];
  std::snprintf(name, sizeof name, format, map, phase);
  return (fs::path(o.root) / folder / name).string();
}

int RunBundle(CommandLine& line) {
  const Options o = Parse(line);
  if (o.positional.size() != 2) line.Fail("give MAP and PHASE");
  const int map = Number(line, "MAP", o.positional[0]), phase = Number(line, "PHASE", o.positional[1]);
  const std::string pot = Named(o, o.pot, "POT", "Bn%03d%03d.pot", map, phase);
  const std::string script = Named(o, o.script, "SCRIPT", "Bn%03d%03d.z", map, phase);
  // Named is not used here because the declarations have one fixed name for all maps and phases.
  const std::string decl = o.decl.empty() ? (fs::path(o.root) / "SCRIPT" / "Zs.Dat").string() : o.decl;
  const std::string out = Named(o, o.out, "ALL", "BN%03d%03d.All", map, phase);
  PotData data;
  std::vector<uint8_t> bundle;
  std::string error;
  // The chain stops at the first failure with its message in `error`. Writing comes last, so a
  // script that does not compile leaves an existing bundle untouched.
  if (!ReadTextPotFile(pot, data, error) || !PackBundle(data, script, decl, bundle, error) || !Write(out, bundle, error))
    return Fail(error);
  std::printf("dalmuri-pack: %s: %zu objects, %zu characters, %zu event boxes\n", out.c_str(), data.objects.size(),
              data.placements.size(), data.events.size());
  return 0;
}

int RunToBinary(CommandLine& line) {
  const Options o = Parse(line);
  if (o.positional.size() != 2) line.Fail("give IN.pot and OUT.po_");
  PotData data;
  std::string error;
  if (!ReadTextPotFile(o.positional[0], data, error) || !Write(o.positional[1], EncodeBinaryPot(data), error))
    return Fail(error);
  return 0;
}

int RunToText(CommandLine& line) {
  const Options o = Parse(line);
  if (o.positional.size() != 2) line.Fail("give IN.po_ and OUT.pot");
  std::string map = o.map;
  const std::string name = fs::path(o.positional[0]).filename().string();
  // Skips the name's first two characters and needs three digits after them: "Bn012003.po_" gives
  // "012". The size test comes first so that the pointer offset stays within the string. A number
  // from --map takes precedence.
  if (map.empty() && name.size() >= 5 && std::strspn(name.c_str() + 2, "0123456789") >= 3) map = name.substr(2, 3);
  if (map.empty()) line.Fail("give --map N: the map number is not in '" + name + "'");
  PotData data;
  std::string error;
  if (!ReadBinaryPotFile(o.positional[0], data, error)) return Fail(error);
  char mapName[16];
  // The number goes through the range check whether it came from --map or from the name; 7 gives
  // "m007.map".
  std::snprintf(mapName, sizeof mapName, "m%03d.map", Number(line, "--map", map));
  data.mapFileName = mapName;
  data.hasFlags = true;  // the text form keeps the colour-cycling flag only there
  const std::string text = EncodeTextPot(data);
  if (!Write(o.positional[1], std::vector<uint8_t>(text.begin(), text.end()), error)) return Fail(error);
  return 0;
}

// The table is passed without a count, so the row of nulls must stay last to mark its end.
const SubCommand kCommands[] = {
    {"bundle", "[--root DIR] MAP PHASE [--pot FILE] [--script FILE] [--decl FILE] [--out FILE]",
     "packs map MAP in phase PHASE: DIR/POT/BnMMMPPP.pot and DIR/SCRIPT/BnMMMPPP.z, compiled with\n"
     "      DIR/SCRIPT/Zs.Dat, into DIR/ALL/BNMMMPPP.All (DIR defaults to the current folder)",
     RunBundle},
    {"to-binary", "IN.pot OUT.po_", "the editor's binary POT from the text form", RunToBinary},
    {"to-text", "IN.po_ OUT.pot [--map N]",
     "the text POT from the editor's binary form (the map number from --map or IN's name)", RunToText},
    {nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

int main(int argc, char** argv) { return RunSubCommand("dalmuri-pack", kCommands, argc, argv); }
