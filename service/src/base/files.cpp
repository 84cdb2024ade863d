/*
 * Creates a folder path one prefix at a time, accepting prefixes that already exist.
 */
#include "base/files.hpp"

#include <cerrno>
#include <sys/stat.h>

namespace tessarine::service {

bool makeFolders(const std::string &path)
{
    // Starting at 1 skips an empty prefix for an absolute path; "a/b" makes "a", then "a/b".
    for (std::size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos == path.size() || path[pos] == '/') {
            const std::string part = path.substr(0, pos);
            if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
                return false;
            }
        }
    }
    return true;
}

} // namespace tessarine::service
