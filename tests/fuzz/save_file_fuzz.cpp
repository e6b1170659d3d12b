// Save files on any bytes: the check must refuse what is not a whole save
// with a reason, and what it takes must write back to a file of its own
// length that reads again to the same bytes.
#include <memory>

#include "tests/fuzz/fuzz_support.h"
#include "ui/save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes = Bytes(data, size);
  SaveFileCheck check;
  std::string problem;
  const bool whole = CheckSaveFile(bytes, check, problem);
  if (whole != problem.empty()) __builtin_trap();
  auto image = std::make_unique<SaveImage>();
  if (DecodeSaveFile(bytes, *image, problem) != whole) __builtin_trap();
  if (!whole) return 0;
  const std::vector<uint8_t> written = EncodeSaveFile(*image);
  if (written.size() != size || written.size() != SaveFileLength(check.actorCount, check.objectCount)) __builtin_trap();
  auto again = std::make_unique<SaveImage>();
  if (!DecodeSaveFile(written, *again, problem) || EncodeSaveFile(*again) != written) __builtin_trap();
  return 0;
}
