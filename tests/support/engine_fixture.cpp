#include "support/engine_fixture.h"
