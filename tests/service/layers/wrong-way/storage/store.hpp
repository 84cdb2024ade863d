#pragma once

// Storage reaching up to a page: the service's build must refuse this.
#include "views/pages.hpp"
