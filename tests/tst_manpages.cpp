// Both manual pages list every option that their program's --help lists,
// and no other: the pages are written by hand, so this is what keeps them
// up to date.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Collects capture group 1 of every match, with each roff escape "\-" turned into a plain hyphen;
// a set, so an option mentioned twice counts once.
QSet<QString> options(const QString &text, const QRegularExpression &pattern)
{
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.insert(match.captured(1).replace(QLatin1String("\\-"), QLatin1String("-")));
    return found;
}

// Sorted and joined with spaces, so a failure names the options in a stable order; an empty set
// gives an empty string.
QString listed(QSet<QString> names)
{
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted.join(QLatin1Char(' '));
}

} // namespace

class TestManPages : public QObject
{
    Q_OBJECT
private slots:
    void pageListsWhatHelpLists_data();
    void pageListsWhatHelpLists();
    void serviceVersion();
};

void TestManPages::pageListsWhatHelpLists_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("tessarine") << QStringLiteral("tessarine");
    QTest::newRow("tessarine-service") << QStringLiteral("tessarine-service");
}

void TestManPages::pageListsWhatHelpLists()
{
    QFETCH(QString, program);
    // The programs are looked for next to the test executable, which is where the build puts them.
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(program);
    if (!QFileInfo::exists(path))
        QSKIP("the program is not part of this build");
    QProcess help;
    help.start(path, {QStringLiteral("--help")});
    QVERIFY(help.waitForFinished(60000));
    QCOMPARE(help.exitCode(), 0);
    const QSet<QString> helped =
        options(QString::fromUtf8(help.readAllStandardOutput()),
                QRegularExpression(QStringLiteral("(?:^|[\\s,])(--[a-z][a-z-]*)")));
    // Shows that the output was parsed at all: a page with no options would otherwise agree with
    // an empty set.
    QVERIFY(helped.contains(QStringLiteral("--help")));

    QFile page(QStringLiteral(TESSARINE_MAN_DIR "/%1.1.in").arg(program));
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
    // The OPTIONS section only: the rest may quote other programs' options.
    const QString text = QString::fromUtf8(page.readAll());
    const qsizetype start = text.indexOf(QLatin1String("\n.SH OPTIONS\n"));
    QVERIFY(start >= 0);
    const QString section =
        text.mid(start, text.indexOf(QLatin1String("\n.SH "), start + 1) - start);
    const QSet<QString> documented =
        options(section, QRegularExpression(QStringLiteral("(\\\\-\\\\-[a-z](?:[a-z]|\\\\-)*)")));

    // Both differences must be empty: an option that only --help lists, or only the page lists,
    // fails and is named in the message.
    QVERIFY2(helped - documented == QSet<QString>(),
             qPrintable(QStringLiteral("not in the manual page: ") + listed(helped - documented)));
    QVERIFY2(documented - helped == QSet<QString>(),
             qPrintable(QStringLiteral("not in --help: ") + listed(documented - helped)));
}

void TestManPages::serviceVersion()
{
    const QString path =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tessarine-service"));
    if (!QFileInfo::exists(path))
        QSKIP("the service is not part of this build");
    QProcess version;
    version.start(path, {QStringLiteral("--version")});
    QVERIFY(version.waitForFinished(10000));
    QCOMPARE(version.exitCode(), 0);
    // The whole standard output must be exactly the program name, the build's version and one
    // newline.
    QCOMPARE(QString::fromUtf8(version.readAllStandardOutput()),
             QStringLiteral("tessarine-service " TESSARINE_VERSION "\n"));
}

QTEST_GUILESS_MAIN(TestManPages)
#include "tst_manpages.moc"
