#include "engine/core/log.h"

int main() {
  engine::Log::Info("tarvek");
  return 0;
}
