/*
 * Returns three fixed file types from a static built on first call, so the returned reference
 * stays valid until exit.
 */
#include "session/filetypes.h"

namespace session {

const std::array<FileType, 3> &FileTypes()
{
    static const std::array<FileType, 3> types = {{
        {"text/plain", ".txt", "TEXT", "DIEU"},
        {"VTPro", ".exe", "appl", "DIEU"},
        {"text/html", ".htm;.html;.html", "TEXT", "????"},
    }};
    return types;
}

} // namespace session
