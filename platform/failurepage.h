#pragma once

#include <QString>
#include <QUrl>

namespace platform {

// Why a page could not be shown; each has its own words for the user.
enum class FailureKind
{
    // Nothing accepts a connection at the address: the service is not running.
    NothingAnswers,
    // Something holds the address but does not speak HTTP, hangs up, or has
    // not answered within the load deadline.
    NotTheService,
};

// The page a web view shows in place of one that could not be loaded from
// `address`: which server failed, how, and how to bring it back, in French
// for the language code "FR" and in English for any other. It needs no
// script and nothing from the network; its one link tries the address again.
QString failurePage(const QUrl &address, const QString &languageCode,
                    FailureKind kind = FailureKind::NothingAnswers);

} // namespace platform
