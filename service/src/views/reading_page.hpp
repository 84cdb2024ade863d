#pragma once

#include "domain/vocabulary.hpp"

#include <string>

namespace tessarine::service {

// The expert page's account of how a reading is made: the colours, the
// onde's bands with their real shares of draws, and how the places are read.
std::string expertOnReadings(Lang lang);

} // namespace tessarine::service
