#pragma once

// Pages may use storage's records: this include goes the right way.
#include "storage/store.hpp"
