// Requests that two readers of HTTP/1.1 could frame differently (the shapes
// of request smuggling) are refused with 400, or 501 for a transfer coding
// the service does not know, and the connection is closed: nothing sent
// after them is answered. Requests framed plainly are served as before,
// however their bytes are split.

#include "http_client.hpp"
#include "service_process.hpp"

#include <QtTest>

#include <thread>

using tessarine::testing::HttpConnection;
using tessarine::testing::httpRequest;
using tessarine::testing::ServiceProcess;

namespace {

// The bytes of a literal, NULs included.
template <std::size_t N> QByteArray raw(const char (&bytes)[N])
{
    // N counts the literal's terminating NUL, so N - 1 keeps every written byte, embedded NULs
    // included, where constructing from a plain char pointer would stop at the first NUL; for
    // "X-A: a\0b\r\n\r\n", N is 13 and all 12 bytes are kept.
    return QByteArray(bytes, N - 1);
}

} // namespace

// All slots share one service instance, started once and stopped once, so every refusal test ends
// by checking on a fresh connection that the service still serves.
class TestServiceFraming : public QObject
{
    Q_OBJECT

    ServiceProcess service_;

    // The Host value carries the port, which is only known once service_ has started, so the data
    // functions that build rows from it must run after initTestCase.
    QByteArray host() const { return "Host: 127.0.0.1:" + QByteArray::number(service_.port()); }

    // A plain request for the help page, as a smuggled one would be.
    QByteArray follower() const
    {
        // A complete, valid request with its own Host: if the server kept parsing after a refusal,
        // it would answer this with 200, so its silence shows that the connection was dropped.
        return "GET /vorelane/en/index.php HTTP/1.1\r\n" + host() + "\r\n\r\n";
    }

private slots:
    void initTestCase() { QVERIFY(service_.start()); }

    void cleanupTestCase() { QVERIFY(service_.stop()); }

    void ambiguousRequestsAreRefusedAndClosed_data()
    {
        // The head and the rest are sent as one buffer; they are split only so that each row can
        // pair a framing header with the body bytes it would claim.
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("rest");
        QTest::addColumn<int>("status");

        const QByteArray h = host() + "\r\n";
        const QByteArray post = "POST /vorelane/en/ecriture.php HTTP/1.1\r\n" + h;
        // Unlike post, get carries no Host line, so rows can place it themselves, put a space
        // before it, repeat it or leave it out.
        const QByteArray get = "GET /vorelane/en/index.php HTTP/1.1\r\n";
        // Both framing headers together are refused, whichever of the two comes first.
        QTest::newRow("Content-Length and Transfer-Encoding")
            << post + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n"
            << QByteArray("0\r\n\r\n") << 400;
        QTest::newRow("Transfer-Encoding, then Content-Length")
            << post + "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\n"
            << QByteArray("0\r\n\r\n") << 400;
        // Differing Content-Length values are refused; the same value twice is accepted, as the
        // "same Content-Length twice" row in plainFramingIsServed_data checks.
        QTest::newRow("two different Content-Lengths")
            << post + "Content-Length: 0\r\nContent-Length: 5\r\n\r\n"
            << QByteArray("") << 400;
        QTest::newRow("Content-Length not a number") << post + "Content-Length: 5x\r\n\r\n"
                                                     << QByteArray("abcde") << 400;
        QTest::newRow("Content-Length as a list") << post + "Content-Length: 5, 6\r\n\r\n"
                                                  << QByteArray("abcde") << 400;
        // A header line that begins with a space continues the previous header (obsolete line
        // folding), and that is refused.
        QTest::newRow("obs-fold") << get + h + "X-Folded: a\r\n b\r\n\r\n" << QByteArray("") << 400;
        QTest::newRow("space before the first header") << get + " " + h + "\r\n"
                                                       << QByteArray("") << 400;
        // A CR not followed by LF is refused both inside a value and where it would end a line.
        QTest::newRow("bare CR in a header") << get + h + "X-A: a\rb\r\n\r\n"
                                             << QByteArray("") << 400;
        QTest::newRow("bare CR ending a header") << get + h + "X-A: a\rX-B: b\r\n\r\n"
                                                 << QByteArray("") << 400;
        QTest::newRow("NUL in a header")
            << get + h + raw("X-A: a\0b\r\n\r\n") << QByteArray("") << 400;
        QTest::newRow("control byte in a header") << get + h +
                                                         "X-A: a\x01"
                                                         "b\r\n\r\n"
                                                  << QByteArray("") << 400;
        QTest::newRow("space in a header name") << get + h + "X A: b\r\n\r\n"
                                                << QByteArray("") << 400;
        QTest::newRow("space before the colon") << post + "Content-Length : 5\r\n\r\n"
                                                << QByteArray("abcde") << 400;
        QTest::newRow("empty header name") << get + h + ": b\r\n\r\n" << QByteArray("") << 400;
        QTest::newRow("header without a colon") << get + h + "X-A\r\n\r\n" << QByteArray("") << 400;
        // The same Host line twice is refused even though both lines carry one value.
        QTest::newRow("two Host headers") << get + h + h + "\r\n" << QByteArray("") << 400;
        QTest::newRow("no Host in HTTP/1.1") << get + "\r\n" << QByteArray("") << 400;
        // The target needs raw(), because a plain literal would end at the NUL.
        QTest::newRow("NUL in the target")
            << raw("GET /vorelane/en/index.php\0/../x HTTP/1.1\r\n") + h + "\r\n"
            << QByteArray("") << 400;
        QTest::newRow("two spaces in the request line")
            << QByteArray("GET  /vorelane/en/index.php HTTP/1.1\r\n") + h + "\r\n"
            << QByteArray("") << 400;
        QTest::newRow("tab in the target")
            << QByteArray("GET /vorelane/en/\tindex.php HTTP/1.1\r\n") + h + "\r\n"
            << QByteArray("") << 400;
        // A coding the service does not know gives 501, whether it stands alone or before chunked;
        // chunked applied twice is known but malformed, so it gives 400.
        QTest::newRow("unknown transfer coding") << post + "Transfer-Encoding: gzip\r\n\r\n"
                                                 << QByteArray("") << 501;
        QTest::newRow("coding before chunked") << post + "Transfer-Encoding: gzip, chunked\r\n\r\n"
                                               << QByteArray("0\r\n\r\n") << 501;
        QTest::newRow("chunked twice") << post + "Transfer-Encoding: chunked, chunked\r\n\r\n"
                                       << QByteArray("0\r\n\r\n") << 400;
        // HTTP/1.0 with Transfer-Encoding is refused, and the body below would otherwise be read
        // as a chunked end.
        QTest::newRow("Transfer-Encoding in HTTP/1.0")
            << QByteArray(
                   "POST /vorelane/en/ecriture.php HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n")
            << QByteArray("0\r\n\r\n")
            << 400;
        QTest::newRow("chunk size not hex") << post + "Transfer-Encoding: chunked\r\n\r\n"
                                            << QByteArray("zz\r\nab\r\n0\r\n\r\n") << 400;
        QTest::newRow("chunk longer than its size") << post + "Transfer-Encoding: chunked\r\n\r\n"
                                                    << QByteArray("2\r\nabc\r\n0\r\n\r\n") << 400;
        // Seventeen hex digits: a 1 followed by sixteen zeros is 16^16, that is 2^64, a chunk size
        // larger than 2^60.
        QTest::newRow("chunk size past 2^60") << post + "Transfer-Encoding: chunked\r\n\r\n"
                                              << QByteArray("10000000000000000\r\n") << 400;
        // Past the connection's memory, where the library once answered a
        // bare 500 that no log showed.
        QTest::newRow("endless chunk extension")
            << post + "Transfer-Encoding: chunked\r\n\r\n"
            << QByteArray("1;") + QByteArray(100000, 'x') + "\r\na\r\n0\r\n\r\n"
            << 400;
    }

    // Each row sends the ambiguous request and the follower in one write, so the server has every
    // byte at hand when it decides.
    void ambiguousRequestsAreRefusedAndClosed()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, rest);
        QFETCH(int, status);
        HttpConnection c(service_.port());
        // One packet, with a plain request after it that must go unanswered.
        QVERIFY(c.send(head + rest + follower()));
        // The refusal is the only reply expected, with the status given by the row.
        const auto reply = c.read();
        QCOMPARE(reply.status, status);
        // The refusal must announce the close, compared in lower case because header values may
        // vary in case.
        QCOMPARE(reply.header("Connection").toLower(), QByteArray("close"));
        // A refusal carries a body, not a bare status line.
        QVERIFY(!reply.body.isEmpty());
        // A status of 0 means no reply arrived within one second, so the follower went unanswered.
        QCOMPARE(c.read(1000).status, 0);
        // The server, not the client, must end the connection.
        QVERIFY(c.closedByServer(5000));
        // A new connection still gets 200, so a refusal does not harm the service.
        QCOMPARE(httpRequest(service_.port(), "GET", "/vorelane/en/index.php").status, 200);
    }

    // Requests before the refused one are answered, in order, and the
    // refusal follows them.
    void requestsBeforeARefusalAreAnswered()
    {
        HttpConnection c(service_.port());
        // Two plain requests and one with a bare CR, all pipelined in one write, followed by a
        // follower that must never be answered.
        QVERIFY(c.send(follower() + follower() + "GET /vorelane/en/index.php HTTP/1.1\r\n" +
                       host() + "\r\nX-A: a\rb\r\n\r\n" + follower()));
        QCOMPARE(c.read().status, 200);
        QCOMPARE(c.read().status, 200);
        // Replies arrive in request order, so the third one read belongs to the bad request.
        QCOMPARE(c.read().status, 400);
        QCOMPARE(c.read(1000).status, 0);
        QVERIFY(c.closedByServer(5000));
    }

    // What is accepted: lower-case names, a chunked body with an extension
    // and a trailer, Content-Length repeated with one value, a bare LF as a
    // line end, an empty line before the request; and every split of the
    // bytes, sent one at a time.
    void plainFramingIsServed_data()
    {
        // Each row gives a request that must be framed correctly and the status its page gives;
        // the status comes from the page, not from the framing.
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        const QByteArray h = host() + "\r\n";
        const QByteArray form = "Content-Type: application/x-www-form-urlencoded\r\n";
        // A form without its token is refused by the page, not the framing.
        QTest::newRow("chunked with an extension and a trailer")
            << "POST /vorelane/en/ecriture.php HTTP/1.1\r\n" + h + form +
                   "transfer-encoding: Chunked\r\n\r\n3;name=\"v\"\r\nabc\r\n0\r\nX-Sum: 1\r\n\r\n"
            << 403;
        // Repeated with one value and in different letter case, so names are matched without
        // regard to case.
        QTest::newRow("same Content-Length twice")
            << "POST /vorelane/en/ecriture.php HTTP/1.1\r\n" + h + form +
                   "Content-Length: 3\r\ncontent-length: 3\r\n\r\nabc"
            << 403;
        QTest::newRow("bare LF line ends")
            << "GET /vorelane/en/index.php HTTP/1.1\n" + host() + "\n\n"
            << 200;
        QTest::newRow("empty line first")
            << "\r\nGET /vorelane/en/index.php HTTP/1.1\r\n" + h + "\r\n"
            << 200;
        // HTTP/1.0 may omit Host, unlike the "no Host in HTTP/1.1" row, which gets 400.
        QTest::newRow("HTTP/1.0 without Host")
            << QByteArray("GET /vorelane/en/index.php HTTP/1.0\r\n\r\n") << 200;
    }

    void plainFramingIsServed()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        // Each row is sent twice on new connections, first in one write and then one byte per
        // write, so the parser must handle a head, a chunk size or a trailer that ends anywhere.
        for (bool byteByByte : {false, true}) {
            HttpConnection c(service_.port());
            if (byteByByte) {
                for (char byte : request) {
                    QVERIFY(c.send(QByteArray(1, byte)));
                    // The pause makes it likely, though not certain, that each byte arrives on its
                    // own.
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                }
            } else {
                QVERIFY(c.send(request));
            }
            QCOMPARE(c.read().status, status);
        }
    }

    // Decoded, they would change the path asked for; they reach no page.
    void escapedSlashOrNulReachesNoPage_data()
    {
        QTest::addColumn<QByteArray>("target");
        // Encoded slashes in either case of the hex, and an encoded NUL followed by a path climb.
        QTest::newRow("%2F") << QByteArray("/vorelane%2Fen%2Findex.php");
        QTest::newRow("%2f") << QByteArray("/vorelane/en%2findex.php");
        QTest::newRow("%00") << QByteArray("/vorelane/en/index.php%00/../x");
    }

    void escapedSlashOrNulReachesNoPage()
    {
        QFETCH(QByteArray, target);
        // Each escaped target gets 404, so decoding does not lead it to a real page.
        QCOMPARE(httpRequest(service_.port(), "GET", target).status, 404);
    }
};

QTEST_GUILESS_MAIN(TestServiceFraming)
#include "tst_service_framing.moc"
