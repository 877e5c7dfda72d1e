#include "tests/support/tempdir.h"
