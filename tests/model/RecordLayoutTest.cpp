// The records a host reads field by field: the checks of RecordLayoutChecks.h
// (field order, standard layout, exact offsets and sizes) are compile-time
// checks, so this suite builds them; the host of tests/windows/host builds them
// for each Windows target too.
#include "RecordLayoutChecks.h"

using namespace pfdtest;
