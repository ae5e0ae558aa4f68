// The tarvek command line: the input is the arguments after the program name, one per line.
// Any line must be understood or refused with a message naming an argument.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args = {"tarvek"};
  std::string current;
  for (char c : fuzz::AsText(data, size)) {
    if (c == '\n') {
      args.push_back(current);
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  if (!current.empty()) args.push_back(current);
  app::ParseResult result = app::ParseCommandLine(args);
  if (!result.ok() && result.error.find("argument") == std::string::npos) std::abort();
  return 0;
}
