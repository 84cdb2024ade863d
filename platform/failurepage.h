#pragma once

#include <QString>
#include <QUrl>

namespace platform {

// The page a web view shows in place of one that could not be loaded from
// `address`: which server did not answer and how to bring it back, in French
// for the language code "FR" and in English for any other. It needs no
// script and nothing from the network.
QString failurePage(const QUrl &address, const QString &languageCode);

} // namespace platform
