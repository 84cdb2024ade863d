#pragma once

#include <string>

namespace tessarine::service {

// Creates the folder and those above it that are missing, readable by
// their owner only. False with errno set when one cannot be made.
bool makeFolders(const std::string &path);

} // namespace tessarine::service
