/*
 * Tests how the program settles on its reading service address, in three layers.
 * normaliseServiceAddress, chooseServiceAddress and applyServiceAddress are called directly:
 * addresses must be http or https with a host and no query or fragment, and trailing slashes are
 * dropped. The --service-url option comes before TESSARINE_SERVICE_URL, which comes before the
 * built-in default. run() then starts the built tessarine program with a controlled environment,
 * and the tests check exit codes and the exact output lines for bad addresses, usage errors,
 * --help, --version and a missing display. The chosen address is process-wide state, so cleanup
 * puts the default back after every test function.
 */
#include "fixture.h"
#include "reading/serviceaddress.h"

#include <QCommandLineParser>
#include <QProcess>
#include <QTemporaryDir>

// QTest runs the private slots in the order they are declared; each _data slot supplies the rows
// for the slot of the same name.
class TestReadingAddress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void normalise_data();
    void normalise();
    void choice_data();
    void choice();
    void commandLine_data();
    void commandLine();
    void badAddressStopsTheProgram_data();
    void badAddressStopsTheProgram();
    void helpAndVersion();
    void withoutDisplay_data();
    void withoutDisplay();

private:
    // Starts tessarine and returns without waiting; the process is parented to the test object,
    // which deletes it. A null environmentValue leaves TESSARINE_SERVICE_URL unset, while any
    // non-null value, even an empty one, sets it.
    QProcess *run(const QStringList &arguments, const QString &environmentValue,
                  bool display = true);
    // Given to every child as XDG_RUNTIME_DIR; QTemporaryDir removes the folder when the test
    // object is destroyed.
    QTemporaryDir m_runtime;
};

void TestReadingAddress::initTestCase()
{
    // The process tests start the program from the test's own folder, so a missing build stops the
    // whole run here, with one clear message.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/tessarine");
    QVERIFY2(QFile::exists(program), qPrintable(program + QStringLiteral(" is not built")));
}

void TestReadingAddress::cleanup()
{
    // commandLine stores its applied address globally; without this reset, a later test function
    // would start from that address.
    reading::setServiceBaseAddress(reading::defaultServiceAddress());
}

void TestReadingAddress::normalise_data()
{
    // For an invalid row, normalised stays empty, because the test then checks that the output was
    // left as it was.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("normalised");
    QTest::newRow("default") << "http://127.0.0.1:8411" << true << "http://127.0.0.1:8411";
    QTest::newRow("https, trailing slash")
        << "https://example.org/" << true << "https://example.org";
    // Every trailing slash goes, doubled ones too, but the path prefix itself is kept.
    QTest::newRow("path prefix") << "http://host:8080/proxy//" << true << "http://host:8080/proxy";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("other scheme") << "ftp://example.org" << false << "";
    QTest::newRow("file") << "file:///tmp/service" << false << "";
    QTest::newRow("no scheme") << "127.0.0.1:8411" << false << "";
    QTest::newRow("no host") << "http://" << false << "";
    QTest::newRow("no host, path") << "http:///vorelane" << false << "";
    QTest::newRow("query") << "http://host/?a=1" << false << "";
    QTest::newRow("fragment") << "http://host/#top" << false << "";
    QTest::newRow("space in host") << "http://ho st" << false << "";
}

void TestReadingAddress::normalise()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, normalised);
    // Seeded with a marker, so a failing call that writes anything to result is caught. On success
    // error must stay empty; on failure it must hold a message.
    QString result = QStringLiteral("untouched");
    QString error;
    QCOMPARE(reading::normaliseServiceAddress(text, &result, &error), valid);
    if (valid) {
        QCOMPARE(result, normalised);
        QVERIFY(error.isEmpty());
    } else {
        QCOMPARE(result, QStringLiteral("untouched"));
        QVERIFY(!error.isEmpty());
    }
}

void TestReadingAddress::choice_data()
{
    QTest::addColumn<bool>("optionSet");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("source");
    // A set option wins even when it is empty. An empty environment value is treated as unset,
    // unlike an empty option, so "neither" falls back to the default.
    QTest::newRow("option over environment") << true << "http://a"
                                             << "http://b"
                                             << "http://a"
                                             << "--service-url";
    QTest::newRow("empty option still counts") << true << ""
                                               << "http://b"
                                               << ""
                                               << "--service-url";
    QTest::newRow("environment") << false << ""
                                 << "http://b"
                                 << "http://b"
                                 << "TESSARINE_SERVICE_URL";
    // source is the label the error messages use, as in "from --service-url" in
    // badAddressStopsTheProgram.
    QTest::newRow("neither") << false << ""
                             << "" << reading::defaultServiceAddress() << "the built-in default";
}

void TestReadingAddress::choice()
{
    QFETCH(bool, optionSet);
    QFETCH(QString, option);
    QFETCH(QString, environment);
    QFETCH(QString, text);
    QFETCH(QString, source);
    // Choosing does not validate: the empty option comes back as "", and rejecting it is left to
    // normalising.
    const reading::ServiceAddressChoice chosen =
        reading::chooseServiceAddress(optionSet, option, environment);
    QCOMPARE(chosen.text, text);
    QCOMPARE(chosen.source, source);
}

void TestReadingAddress::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("address");
    // The applied address is normalised, so the trailing slash is gone. In the next row the
    // environment holds an ftp address, yet applying succeeds because the option hides it.
    QTest::newRow("option") << QStringList{"--service-url", "https://reading.example/"} << ""
                            << "https://reading.example";
    QTest::newRow("option with =")
        << QStringList{"--service-url=http://10.0.0.2:9000"} << "ftp://ignored"
        << "http://10.0.0.2:9000";
    QTest::newRow("environment") << QStringList{} << "http://env.example:81/"
                                 << "http://env.example:81";
    QTest::newRow("default") << QStringList{} << ""
                             << "http://127.0.0.1:8411";
}

void TestReadingAddress::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(QString, address);
    // A fresh parser that knows only the service option, parsed as if argv[0] were tessarine. The
    // environment value is passed in directly rather than read from this process.
    QCommandLineParser parser;
    reading::addServiceAddressOption(parser);
    QVERIFY(parser.parse(QStringList{QStringLiteral("tessarine")} + arguments));
    QString error;
    QVERIFY(reading::applyServiceAddress(parser, environment, &error));
    // applyServiceAddress stores the result where serviceBaseAddress() reads it; cleanup resets it
    // afterwards.
    QCOMPARE(reading::serviceBaseAddress(), address);
    QVERIFY(error.isEmpty());
}

QProcess *TestReadingAddress::run(const QStringList &arguments, const QString &environmentValue,
                                  bool display)
{
    auto *process = new QProcess(this);
    // Starts from the test's own environment and forces the offscreen platform, so the child needs
    // no real screen.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // With display false, the platform choice and both display variables are removed, so the child
    // finds no display at all, as withoutDisplay needs.
    if (!display) {
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
    }
    // Keeps Qt's own note about a missing runtime folder off stderr.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    // The variable is removed first so that a value in the test's own environment cannot sway the
    // child; only a non-null argument puts it back.
    environment.remove(QString::fromLatin1(reading::ServiceAddressVariable));
    if (!environmentValue.isNull())
        environment.insert(QString::fromLatin1(reading::ServiceAddressVariable), environmentValue);
    process->setProcessEnvironment(environment);
    // start() returns at once; every caller waits with waitForFinished before reading output.
    process->start(QCoreApplication::applicationDirPath() + QStringLiteral("/tessarine"),
                   arguments);
    return process;
}

void TestReadingAddress::badAddressStopsTheProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("message");
    // Each message must match exactly: the program name, the quoted text, where it came from, the
    // reason and an example address.
    QTest::newRow("option, other scheme")
        << QStringList{"--service-url", "ftp://example.org"} << QString()
        << "tessarine: invalid service address \"ftp://example.org\" from --service-url: its "
           "scheme is not http or https; give an http or https address such as "
           "http://127.0.0.1:8411";
    QTest::newRow("option, empty")
        << QStringList{"--service-url", ""} << QString()
        << "tessarine: invalid service address \"\" from --service-url: it is empty; give an http "
           "or https address such as http://127.0.0.1:8411";
    // A bad option is not rescued by a valid environment address, since the option is chosen
    // first.
    QTest::newRow("bad option wins over a good environment")
        << QStringList{"--service-url", "http://"} << "http://127.0.0.1:8411"
        << "tessarine: invalid service address \"http://\" from --service-url: it has no host; "
           "give an http or https address such as http://127.0.0.1:8411";
    QTest::newRow("environment, no scheme")
        << QStringList{} << "localhost:8411"
        << "tessarine: invalid service address \"localhost:8411\" from TESSARINE_SERVICE_URL: its "
           "scheme is not http or https; give an http or https address such as "
           "http://127.0.0.1:8411";
    // Any usage error is status 2 with one line; 1 is for a missing display.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << QString()
                                    << "tessarine: Unknown option 'bogus'. (see tessarine --help)";
    QTest::newRow("load timeout not a number")
        << QStringList{"--load-timeout", "soon"} << QString()
        << "tessarine: --load-timeout takes seconds from 0 to 3600, not \"soon\"";
    QTest::newRow("load timeout zero") << QStringList{"--load-timeout", "0"} << QString()
                                       << "tessarine: --load-timeout takes seconds from 0 to "
                                          "3600, not \"0\"";
}

void TestReadingAddress::badAddressStopsTheProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(QString, message);
    QProcess *process = run(arguments, environment);
    // Up to 60 seconds. A normal exit with status 2 means the program reported the usage error
    // itself; stderr must be that one line plus a newline, and stdout must stay empty.
    QVERIFY(process->waitForFinished(60000));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 2);
    QCOMPARE(QString::fromUtf8(process->readAllStandardError()), message + QLatin1Char('\n'));
    QVERIFY(process->readAllStandardOutput().isEmpty());
}

void TestReadingAddress::helpAndVersion()
{
    // A null environment value, so the variable is unset for this run.
    QProcess *help = run({QStringLiteral("--help")}, QString());
    QVERIFY(help->waitForFinished(60000));
    QCOMPARE(help->exitCode(), 0);
    const QString text = QString::fromUtf8(help->readAllStandardOutput());
    // The help must name both ways of giving the address; on failure the whole text is printed.
    QVERIFY2(text.contains(QStringLiteral("--service-url <URL>")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("TESSARINE_SERVICE_URL")));

    // A bad address does not stand in the way of --version.
    QProcess *version = run({QStringLiteral("--version")}, QStringLiteral("ftp://x"));
    // The child was given an invalid ftp address in the variable, yet --version is expected to
    // exit 0 and print only its version line.
    QVERIFY(version->waitForFinished(60000));
    QCOMPARE(version->exitCode(), 0);
    // TESSARINE_VERSION is a macro supplied by the build, so the expected text follows the version
    // being built.
    QCOMPARE(QString::fromUtf8(version->readAllStandardOutput()).trimmed(),
             QStringLiteral("tessarine ") + QStringLiteral(TESSARINE_VERSION));
}

void TestReadingAddress::withoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");
    // Status 1 goes with this message; the usage errors below use status 2.
    const QString noDisplay = QStringLiteral(
        "tessarine: no display found (DISPLAY is not set); run it on a desktop, or headless "
        "with: xvfb-run -a tessarine\n");
    QTest::newRow("version") << QStringList{"--version"} << QString() << 0
                             << "tessarine " TESSARINE_VERSION "\n"
                             << QString();
    // With no arguments and no bad address, the program gets as far as looking for a display, so
    // it exits with status 1.
    QTest::newRow("no arguments") << QStringList{} << QString() << 1 << QString() << noDisplay;
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << QString() << 2 << QString()
        << "tessarine: Unknown option 'bogus'. (see tessarine --help)\n";
    // The address is checked before the display: an invalid TESSARINE_SERVICE_URL gives status 2
    // and the address message, not the display message.
    QTest::newRow("bad address first")
        << QStringList{} << "localhost:8411" << 2 << QString()
        << "tessarine: invalid service address \"localhost:8411\" from TESSARINE_SERVICE_URL: "
           "its scheme is not http or https; give an http or https address such as "
           "http://127.0.0.1:8411\n";
}

void TestReadingAddress::withoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, message);
    // display false: no platform or display variables reach the child.
    QProcess *process = run(arguments, environment, false);
    QVERIFY(process->waitForFinished(60000));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), status);
    QCOMPARE(QString::fromUtf8(process->readAllStandardOutput()), output);
    QCOMPARE(QString::fromUtf8(process->readAllStandardError()), message);

    // --help is also expected to work with no display and to list the service option.
    QProcess *help = run({QStringLiteral("--help")}, QString(), false);
    QVERIFY(help->waitForFinished(60000));
    QCOMPARE(help->exitCode(), 0);
    QVERIFY(help->readAllStandardOutput().contains("--service-url"));
}

// Program entry for this test class; the .moc include after it supplies the Q_OBJECT code for a
// class declared in a .cpp file.
TESSARINE_TEST_MAIN(TestReadingAddress)
#include "tst_readingaddress.moc"
