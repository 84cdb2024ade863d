#pragma once

#include <array>

namespace session {

// Declared for the platform only: nothing opens, saves or filters files.
struct FileType
{
    const char *name;
    const char *extensions;
    const char *typeCode;
    const char *creatorCode;
};

const std::array<FileType, 3> &FileTypes();

} // namespace session
