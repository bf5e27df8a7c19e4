#include "shell/shellopen.h"

#include <QDesktopServices>
#include <QUrl>

namespace kestrane {
namespace {

void OpenOnDesktop(const QUrl& url)
{
    // The result is not checked: a missing file or browser shows nothing of ours.
    QDesktopServices::openUrl(url);
}

UrlOpener& CurrentOpener()
{
    static UrlOpener opener = OpenOnDesktop;
    return opener;
}

} // namespace

UrlOpener SetUrlOpener(UrlOpener opener)
{
    UrlOpener previous = std::move(CurrentOpener());
    CurrentOpener() = opener ? std::move(opener) : UrlOpener(OpenOnDesktop);
    return previous;
}

void OpenWithShell(const QUrl& url)
{
    CurrentOpener()(url);
}

} // namespace kestrane
