#include "app/startup.h"
#include "platform/servicelauncher.h"
#include "platform/singleinstance.h"
#include "platform/webview.h"
#include "reading/serviceaddress.h"
#include "session/app.h"

#include <QByteArray>
#include <QCommandLineParser>

#include <cstdio>
#include <unistd.h>

namespace {

// Qt aborts with a long message when no display can be opened; say it in
// one line instead, with the way out.
bool displayAvailable()
{
#if defined(Q_OS_LINUX)
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("tessarine"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TESSARINE_VERSION));
}

// Reads the command line: --help and --version answer and end the program, a
// bad service address stops it with status 2 and a one-line reason.
int readCommandLine(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Symbolic card divination; readings come from a web service."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    reading::addServiceAddressOption(parser);
    const QCommandLineOption loadTimeout(
        QStringLiteral("load-timeout"),
        QStringLiteral("Seconds a page may take to load before the app says why it did not "
                       "(default 10)."),
        QStringLiteral("seconds"));
    parser.addOption(loadTimeout);
    // A usage error is status 2, as for other command-line programs; 1 is
    // for a missing display.
    if (!parser.parse(app.arguments())) {
        std::fprintf(stderr, "tessarine: %s (see tessarine --help)\n",
                     qPrintable(parser.errorText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(app); // prints Qt's own options too, and exits
    if (parser.isSet(help))
        parser.showHelp(0);
    if (parser.isSet(version))
        parser.showVersion();
    if (parser.isSet(loadTimeout)) {
        bool ok = false;
        const double seconds = parser.value(loadTimeout).toDouble(&ok);
        if (!ok || !(seconds > 0 && seconds <= 3600)) {
            std::fprintf(stderr,
                         "tessarine: --load-timeout takes seconds from 0 to 3600, not "
                         "\"%s\"\n",
                         qPrintable(parser.value(loadTimeout)));
            return 2;
        }
        platform::WebView::setLoadDeadline(int(seconds * 1000));
    }
    QString error;
    if (!reading::applyServiceAddress(parser, qEnvironmentVariable(reading::ServiceAddressVariable),
                                      &error)) {
        std::fprintf(stderr, "tessarine: %s\n", qPrintable(error));
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        // The command line still answers without a display, over SSH say.
        QCoreApplication probe(argc, argv);
        nameApplication();
        if (const int status = readCommandLine(probe))
            return status;
        std::fprintf(stderr, "tessarine: no display found (DISPLAY is not set); run it on a "
                             "desktop, or headless with: xvfb-run -a tessarine\n");
        return 1;
    }
    // Chromium refuses to start its sandbox as root; everyone else keeps it.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The app says it stores nothing locally; shader caches would be the
    // exception.
    startup::keepNothingOnDisk();

    App app(argc, argv);
    nameApplication();
    App::setApplicationDisplayName(QStringLiteral("Tessarine"));

    // Before any window: a bad service address must stop the program while
    // nothing is on screen yet.
    if (const int status = readCommandLine(app))
        return status;

    // One app at a time for this user and display: a second start brings
    // the first one's window to the front instead of a board on top of it.
    platform::SingleInstance instance(platform::SingleInstance::currentName());
    const QString front =
        platform::SingleInstance::currentName().isEmpty() ? QString() : instance.handOverOrListen();
    if (!front.isNull()) {
        std::fprintf(stderr,
                     "tessarine: already running on this display; brought \"%s\" to "
                     "the front\n",
                     qPrintable(front));
        return 0;
    }
    instance.setBringToFront(startup::bringRunningWindowToFront);

    // Installed from a package, nothing else starts the service.
    platform::ServiceLauncher service;
    startup::startBundledService(service, reading::defaultServiceAddress());
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &service,
                     &platform::ServiceLauncher::stop);

    startup::start(app);
    return app.exec();
}
