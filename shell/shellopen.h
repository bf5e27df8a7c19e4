#pragma once
// Hands a document, a web address or a "mailto:" address to the desktop, which
// opens it with the user's program for it. Nothing is shown when that fails.
// Tests replace the opener to see the addresses without starting programs.

#include <functional>

class QUrl;

namespace kestrane {

using UrlOpener = std::function<void(const QUrl&)>;

// Installs an opener and gives back the previous one; an empty one restores the desktop's.
UrlOpener SetUrlOpener(UrlOpener opener);

void OpenWithShell(const QUrl& url);

} // namespace kestrane
