/*
 * Parses the command line and exits with 2 on an error, 0 after --help, or else RunApp's result.
 */
#include <cstdio>

#include "app/app.h"
#include "app/command_line.h"

int main(int argc, char** argv) {
  app::ParseResult parsed = app::ParseCommandLine(argc, argv);
  if (!parsed.ok()) {
    std::fprintf(stderr, "tarvek: %s\n\n%s", parsed.error.c_str(), app::Usage());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(app::Usage(), stdout);
    return 0;
  }
  return app::RunApp(parsed.options);
}
