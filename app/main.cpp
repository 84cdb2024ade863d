#include "app/startup.h"
#include "platform/servicelauncher.h"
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
    parser.addHelpOption();
    parser.addVersionOption();
    reading::addServiceAddressOption(parser);
    parser.process(app);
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

    App app(argc, argv);
    nameApplication();
    App::setApplicationDisplayName(QStringLiteral("Tessarine"));

    // Before any window: a bad service address must stop the program while
    // nothing is on screen yet.
    if (const int status = readCommandLine(app))
        return status;

    // Installed from a package, nothing else starts the service.
    platform::ServiceLauncher service;
    service.start(reading::serviceBaseAddress(), reading::defaultServiceAddress(),
                  platform::ServiceLauncher::besideApplication());
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &service,
                     &platform::ServiceLauncher::stop);

    startup::start(app);
    return app.exec();
}
