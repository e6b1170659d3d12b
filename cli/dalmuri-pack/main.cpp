// dalmuri-pack: map bundles from text POT files and ZS sources, and the
// conversions between the text and the binary POT forms.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "dalmuri-pack/pack.h"

namespace fs = std::filesystem;

namespace {

const char* kUsage =
    "usage: dalmuri-pack bundle [--root DIR] MAP PHASE [--pot FILE] [--script FILE] [--decl FILE] [--out FILE]\n"
    "           packs map MAP in phase PHASE: DIR/POT/BnMMMPPP.pot and DIR/SCRIPT/BnMMMPPP.z, compiled with\n"
    "           DIR/SCRIPT/Zs.Dat, into DIR/ALL/BNMMMPPP.All (DIR defaults to the current folder)\n"
    "       dalmuri-pack to-binary IN.pot OUT.po_\n"
    "       dalmuri-pack to-text IN.po_ OUT.pot [--map N]\n"
    "           the editor's binary POT from the text form, and back (the map number from --map or IN's name)\n";

[[noreturn]] void Usage(const std::string& problem) {
  std::fprintf(stderr, "dalmuri-pack: %s\n%s", problem.c_str(), kUsage);
  std::exit(2);
}

int Fail(const std::string& error) {
  std::fprintf(stderr, "dalmuri-pack: %s\n", error.c_str());
  return 1;
}

bool Write(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  std::error_code ec;
  if (fs::path(path).has_parent_path()) fs::create_directories(fs::path(path).parent_path(), ec);
  ByteWriter w;
  w.Bytes(bytes.data(), bytes.size());
  if (!w.Save(path)) error = "cannot write " + path;
  return error.empty();
}

// A number from 0 to 999.
int Number(const std::string& text, const char* what) {
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end || v < 0 || v > 999) Usage(std::string(what) + " '" + text + "' is not a number from 0 to 999");
  return static_cast<int>(v);
}

struct Options {
  std::vector<std::string> positional;
  std::string root = ".", pot, script, decl, out, map;
};

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    std::string* target = a == "--root" ? &o.root : a == "--pot" ? &o.pot : a == "--script" ? &o.script
                          : a == "--decl" ? &o.decl : a == "--out" ? &o.out : a == "--map" ? &o.map : nullptr;
    if (target) {
      if (i + 1 >= argc) Usage(a + " needs a value");
      *target = argv[++i];
    } else if (a.size() > 1 && a[0] == '-') {
      Usage("unknown option '" + a + "'");
    } else {
      o.positional.push_back(a);
    }
  }
  return o;
}

std::string Named(const Options& o, const std::string& given, const char* folder, const char* format, int map, int phase) {
  if (!given.empty()) return given;
  char name[32];
  std::snprintf(name, sizeof name, format, map, phase);
  return (fs::path(o.root) / folder / name).string();
}

int RunBundle(const Options& o) {
  if (o.positional.size() != 2) Usage("bundle takes MAP and PHASE");
  const int map = Number(o.positional[0], "MAP"), phase = Number(o.positional[1], "PHASE");
  const std::string pot = Named(o, o.pot, "POT", "Bn%03d%03d.pot", map, phase);
  const std::string script = Named(o, o.script, "SCRIPT", "Bn%03d%03d.z", map, phase);
  const std::string decl = o.decl.empty() ? (fs::path(o.root) / "SCRIPT" / "Zs.Dat").string() : o.decl;
  const std::string out = Named(o, o.out, "ALL", "BN%03d%03d.All", map, phase);
  PotData data;
  std::vector<uint8_t> bundle;
  std::string error;
  if (!ReadTextPotFile(pot, data, error) || !PackBundle(data, script, decl, bundle, error) || !Write(out, bundle, error))
    return Fail(error);
  std::printf("dalmuri-pack: %s: %zu objects, %zu characters, %zu event boxes\n", out.c_str(), data.objects.size(),
              data.placements.size(), data.events.size());
  return 0;
}

int RunToBinary(const Options& o) {
  if (o.positional.size() != 2) Usage("to-binary takes IN.pot and OUT.po_");
  PotData data;
  std::string error;
  if (!ReadTextPotFile(o.positional[0], data, error) || !Write(o.positional[1], EncodeBinaryPot(data), error))
    return Fail(error);
  return 0;
}

int RunToText(const Options& o) {
  if (o.positional.size() != 2) Usage("to-text takes IN.po_ and OUT.pot");
  std::string map = o.map;
  const std::string name = fs::path(o.positional[0]).filename().string();
  if (map.empty() && name.size() >= 5 && std::strspn(name.c_str() + 2, "0123456789") >= 3) map = name.substr(2, 3);
  if (map.empty()) Usage("give --map N: the map number is not in '" + name + "'");
  PotData data;
  std::string error;
  if (!ReadBinaryPotFile(o.positional[0], data, error)) return Fail(error);
  char mapName[16];
  std::snprintf(mapName, sizeof mapName, "m%03d.map", Number(map, "--map"));
  data.mapFileName = mapName;
  data.hasFlags = true;  // the text form keeps the colour-cycling flag only there
  const std::string text = EncodeTextPot(data);
  if (!Write(o.positional[1], std::vector<uint8_t>(text.begin(), text.end()), error)) return Fail(error);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) Usage("no command");
  const std::string command = argv[1];
  if (command == "--help" || command == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  const Options o = Parse(argc, argv);
  if (command == "bundle") return RunBundle(o);
  if (command == "to-binary") return RunToBinary(o);
  if (command == "to-text") return RunToText(o);
  Usage("unknown command '" + command + "'");
}
