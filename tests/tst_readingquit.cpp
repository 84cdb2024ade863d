#include "fixture.h"
#include "reading/serviceaddress.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTimer>

// The quit command ends the application's event loop, so it runs inside one
// here, in a program of its own.
class TestReadingQuit : public QObject
{
    Q_OBJECT

private slots:
    void quitEndsTheProgram_data();
    void quitEndsTheProgram();
};

void TestReadingQuit::quitEndsTheProgram_data()
{
    QTest::addColumn<bool>("french");
    QTest::newRow("Quitter") << true;
    QTest::newRow("Quit") << false;
}

void TestReadingQuit::quitEndsTheProgram()
{
    QFETCH(bool, french);
    reading::setServiceBaseAddress(QStringLiteral("http://127.0.0.1:9"));
    platform::ScriptedRandom random({}, 0.5);
    fixture::start(&random);
    Lecture *window = Lecture::instance();
    QComboBox *menu = french ? window->PopFrancais() : window->PopEnglish();

    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    bool chosen = false;
    QTimer::singleShot(0, menu, [menu, &chosen] {
        menu->showPopup();
        menu->view()->setCurrentIndex(menu->model()->index(9, 0));
        QTest::keyClick(menu->view(), Qt::Key_Return);
        chosen = true;
    });
    // Only reached if the command fails to end the loop.
    QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(99); });
    const int status = QCoreApplication::exec();
    QVERIFY(chosen);
    QCOMPARE(status, 0);
    QCOMPARE(quitting.count(), 1);

    fixture::closeAllWindows();
    platform::setRandomSource(nullptr);
}

TESSARINE_TEST_MAIN(TestReadingQuit)
#include "tst_readingquit.moc"
