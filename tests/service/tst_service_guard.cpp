// Who may use the service and how much: the names it answers under, where
// form posts may come from, one-time form tokens shared by instances, and
// the rate limits per client.

#include "http_client.hpp"
#include "service_process.hpp"

#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using tessarine::testing::DatabaseProbe;
using tessarine::testing::HttpHeaders;
using tessarine::testing::HttpReply;
using tessarine::testing::httpRequest;
using tessarine::testing::readingTarget;
using tessarine::testing::ServiceProcess;

namespace {

// The same bytes are written to the key file and used by signedToken, so tokens signed here are
// valid for the service; the key is longer than the 32 bytes that tooShortAKeyFileStopsTheStart
// shows a key file needs.
const QByteArray kKey = "0123456789abcdef0123456789abcdef-test-key";

QByteArray tokenOf(const HttpReply &form)
{
    // The regular expression takes the hex value of the form's hidden token field; with no match,
    // captured(1) is empty, so a page without a form gives an empty token.
    static const QRegularExpression re("name=\"token\" value=\"([0-9a-f]+)\"");
    return re.match(QString::fromUtf8(form.body)).captured(1).toUtf8();
}

// A token made as the service makes them, for tokens it would never issue.
QByteArray signedToken(const QByteArray &key, qint64 expiresAt)
{
    // The signed part is 32 'a' bytes and then the expiry in seconds, as 16 zero-padded hex
    // digits; the HMAC-SHA256 over "tessarine-form:" plus that part adds 64 hex characters, so a
    // token is 112 characters long.
    const QByteArray signedPart =
        QByteArray(32, 'a') + QByteArray::number(expiresAt, 16).rightJustified(16, '0');
    return signedPart + QMessageAuthenticationCode::hash("tessarine-form:" + signedPart, key,
                                                         QCryptographicHash::Sha256)
                            .toHex();
}

} // namespace

// A single service with a public host name and a key file serves most slots, and a probe on its
// database lets them check whether a request stored a row.
class TestServiceGuard : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    // Kept so that instancesSharingAKeyAcceptEachOthersTokensOnce can start other instances with
    // the same key.
    QString keyFile_;
    ServiceProcess service_{QString()};
    // Created only in initTestCase, because the database path is read from the started service.
    std::unique_ptr<DatabaseProbe> db_;

    // Every post sends the same name and text, so the token, Host and Origin alone decide the
    // outcome.
    HttpReply post(const ServiceProcess &service, const QByteArray &token,
                   HttpHeaders headers = {}) const
    {
        headers.append(
            qMakePair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")));
        // An Origin given by the caller is kept as it is, so the origin tests can send a foreign
        // one without a second Origin header being added.
        if (std::none_of(headers.begin(), headers.end(),
                         [](const auto &h) { return h.first == "Origin"; })) {
            // By default the Origin is the service's own base URL, which makes a valid token
            // enough for a 303.
            headers.append(qMakePair(QByteArray("Origin"), service.baseUrl().toUtf8()));
        }
        return httpRequest(service.port(), "POST", "/vorelane/en/ecriture.php", headers,
                           "token=" + token + "&name=Ana&text=hello");
    }

    QByteArray freshToken(const ServiceProcess &service) const
    {
        // Each GET of the form page issues a new token, so every call gives one that has not been
        // used yet.
        return tokenOf(httpRequest(service.port(), "GET", "/vorelane/en/ecriture.php"));
    }

private slots:
    void initTestCase()
    {
        keyFile_ = dir_.filePath("token.key");
        QFile key(keyFile_);
        QVERIFY(key.open(QIODevice::WriteOnly));
        key.write(kKey);
        key.close();
        // The key file is made readable and writable only by its owner before the service is
        // pointed at it.
        key.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(service_.start({"--public-host", "tessarine.example", "--token-key-file", keyFile_,
                                "--message-rate", "0", "--signup-rate", "0"}));
        // The probe opens the same database the service writes, so row counts show what each
        // request stored.
        db_ = std::make_unique<DatabaseProbe>(service_.databasePath());
    }

    void cleanupTestCase() { QVERIFY(service_.stop()); }

    void requestsMustNameTheService_data()
    {
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<int>("status");
        // PORT is replaced with the service's port when the row runs; rows without a port test
        // names that carry none or carry another one.
        QTest::newRow("listen address") << QByteArray("127.0.0.1:PORT") << 200;
        QTest::newRow("localhost") << QByteArray("localhost:PORT") << 200;
        QTest::newRow("case and trailing dot") << QByteArray("LocalHost.:PORT") << 200;
        QTest::newRow("IPv6 loopback") << QByteArray("[::1]:PORT") << 200;
        QTest::newRow("other loopback address") << QByteArray("127.0.0.2") << 200;
        QTest::newRow("public host") << QByteArray("tessarine.example") << 200;
        QTest::newRow("public host, other port") << QByteArray("Tessarine.Example:8443") << 200;
        QTest::newRow("foreign name") << QByteArray("attacker.example:PORT") << 421;
        QTest::newRow("loopback name inside a foreign one")
            << QByteArray("127.0.0.1.attacker.example") << 421;
        QTest::newRow("public host as a suffix") << QByteArray("eviltessarine.example") << 421;
        QTest::newRow("not a name") << QByteArray("a b") << 421;
    }

    void requestsMustNameTheService()
    {
        QFETCH(QByteArray, host);
        QFETCH(int, status);
        host.replace("PORT", QByteArray::number(service_.port()));
        const int before = db_->count("readings");
        const HttpReply reply = httpRequest(
            service_.port(), "GET",
            readingTarget("en", "host-" + QByteArray::number(qHash(host)), "EXIST", "180"),
            {{"Host", host}});
        QCOMPARE(reply.status, status);
        // A refused name stores nothing: the count rises by exactly one, and only on 200.
        QCOMPARE(db_->count("readings"), before + (status == 200 ? 1 : 0));
    }

    void requestWithoutAHostIsRefused()
    {
        tessarine::testing::HttpConnection c(service_.port());
        // With no Host at all the answer is 400, not the 421 given for a name the service does not
        // answer under.
        c.send("GET /vorelane/en/index.php HTTP/1.1\r\n\r\n");
        QCOMPARE(c.read().status, 400);
    }

    void formPostsMustComeFromTheServiceItself_data()
    {
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<QByteArray>("origin");
        QTest::addColumn<int>("status");
        // A foreign Host gets 421 even when the Origin matches it; for the public host, only an
        // https Origin with the same name is accepted and answered with a redirect.
        QTest::newRow("rebound name, matching origin")
            << QByteArray("attacker.example") << QByteArray("http://attacker.example") << 421;
        QTest::newRow("public host over TLS")
            << QByteArray("tessarine.example") << QByteArray("https://tessarine.example") << 303;
        QTest::newRow("public host, foreign origin")
            << QByteArray("tessarine.example") << QByteArray("https://attacker.example") << 403;
        QTest::newRow("other scheme")
            << QByteArray("tessarine.example") << QByteArray("ftp://tessarine.example") << 403;
    }

    void formPostsMustComeFromTheServiceItself()
    {
        QFETCH(QByteArray, host);
        QFETCH(QByteArray, origin);
        QFETCH(int, status);
        const int before = db_->count("messages");
        const HttpReply reply =
            post(service_, freshToken(service_), {{"Host", host}, {"Origin", origin}});
        QCOMPARE(reply.status, status);
        // Only the 303 stores a message; 421 and 403 store none.
        QCOMPARE(db_->count("messages"), before + (status == 303 ? 1 : 0));
    }

    void aTokenIsGoodForOnePost()
    {
        const QByteArray token = freshToken(service_);
        const int before = db_->count("messages");
        QCOMPARE(post(service_, token).status, 303);
        // A used token is refused, and the count shows that only the first post stored a message.
        QCOMPARE(post(service_, token).status, 403);
        QCOMPARE(db_->count("messages"), before + 1);
    }

    void aRefusedFormComesBackWithAFreshToken()
    {
        const QByteArray token = freshToken(service_);
        HttpHeaders headers{{"Content-Type", "application/x-www-form-urlencoded"},
                            {"Origin", service_.baseUrl().toUtf8()}};
        const HttpReply refused = httpRequest(service_.port(), "POST", "/vorelane/en/ecriture.php",
                                              headers, "token=" + token + "&name=&text=hi");
        QCOMPARE(refused.status, 400);
        // The refusal's page carries a new form whose token differs from the one sent and can be
        // used once.
        const QByteArray fresh = tokenOf(refused);
        QVERIFY(!fresh.isEmpty() && fresh != token);
        QCOMPARE(post(service_, fresh).status, 303);
    }

    void badTokensAreRefused_data()
    {
        QTest::addColumn<QByteArray>("token");
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // This control row proves that signedToken matches the service's format, so the other rows
        // fail for their own flaw; badTokensAreRefused finds it by its tag.
        QTest::newRow("signed, still valid (the control)") << signedToken(kKey, now + 600);
        QTest::newRow("expired") << signedToken(kKey, now - 1);
        QTest::newRow("signed with another key")
            << signedToken("another key of 32 bytes or more!", now + 600);
        QByteArray tampered = signedToken(kKey, now - 1);
        // The 16 expiry digits at offset 32 of an expired token are replaced with a future expiry
        // while its old MAC is kept, so only the signature check can catch the change.
        tampered.replace(32, 16, QByteArray::number(now + 600, 16).rightJustified(16, '0'));
        QTest::newRow("expiry moved on") << tampered;
        QTest::newRow("empty") << QByteArray();
        // Upper-casing changes the hex of the expiry and the MAC, so an exact match of the
        // lower-case form is required.
        QTest::newRow("upper case") << signedToken(kKey, now + 600).toUpper();
    }

    void badTokensAreRefused()
    {
        QFETCH(QByteArray, token);
        // The control row is known by its tag prefix, so renaming that row would turn it into a
        // 403 case.
        const bool control = QByteArray(QTest::currentDataTag()).startsWith("signed, still");
        const int before = db_->count("messages");
        QCOMPARE(post(service_, token).status, control ? 303 : 403);
        QCOMPARE(db_->count("messages"), before + (control ? 1 : 0));
    }

    void instancesSharingAKeyAcceptEachOthersTokensOnce()
    {
        // A second instance on the same database, as behind a proxy.
        ServiceProcess other(service_.databasePath());
        // The second instance gets the same key file but not the public host or the rate options.
        QVERIFY(other.start({"--token-key-file", keyFile_}));
        const QByteArray token = freshToken(service_);
        QCOMPARE(post(other, token).status, 303);
        // A token issued by service_ and used through the other instance is refused when used
        // again on service_, so the record of a used token reaches both instances.
        QCOMPARE(post(service_, token).status, 403);

        // Without the key file, an instance's tokens are its own.
        ServiceProcess stranger(service_.databasePath());
        QVERIFY(stranger.start());
        // The stranger has no key file, so service_ cannot verify the tokens it issues.
        QCOMPARE(post(service_, freshToken(stranger)).status, 403);
        QVERIFY(other.stop());
        QVERIFY(stranger.stop());
    }

    void tooShortAKeyFileStopsTheStart()
    {
        const QString path = dir_.filePath("short.key");
        QFile key(path);
        QVERIFY(key.open(QIODevice::WriteOnly));
        key.write("short");
        key.close();
        ServiceProcess service;
        // A five-byte key file makes the start fail, and the log gives the minimum length.
        QVERIFY(!service.start({"--token-key-file", path}));
        QVERIFY(service.stderrText().contains("at least 32 bytes"));
    }

    void burstsPastTheRateGet429_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("forwardedFor");
        // ownBucket says whether the fifth request, which claims another client, is counted apart
        // from the first client.
        QTest::addColumn<bool>("ownBucket");
        // The second burst claims another client: believed only from a
        // trusted proxy.
        QTest::newRow("direct") << QStringList{} << QByteArray("198.51.100.7") << false;
        // The range covers the loopback address the test connects from, so the proxy's header is
        // believed.
        QTest::newRow("behind a trusted proxy")
            << QStringList{"--trusted-proxy", "127.0.0.0/8"} << QByteArray("198.51.100.7") << true;
        // A client that claims to be the first one: the proxy appends the
        // address it really came from, and the right-most address counts.
        QTest::newRow("trusted proxy, claim on the left")
            << QStringList{"--trusted-proxy", "127.0.0.1"} << QByteArray("192.0.2.1, 198.51.100.7")
            << true;
    }

    void burstsPastTheRateGet429()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, forwardedFor);
        QFETCH(bool, ownBucket);
        ServiceProcess service;
        QVERIFY(
            service.start(options + QStringList{"--reading-rate", "0.01", "--reading-burst", "3"}));
        DatabaseProbe db(service.databasePath());
        auto reading = [&](int i, const HttpHeaders &headers) {
            return httpRequest(service.port(), "GET",
                               readingTarget("en", "rate-" + QByteArray::number(i), "EXIST", "180"),
                               headers);
        };
        // The proxy names the first client too, as a proxy names them all.
        const HttpHeaders first{{"X-Forwarded-For", "192.0.2.1"}};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(reading(i, first).status, 200);
        }
        const HttpReply limited = reading(3, first);
        QCOMPARE(limited.status, 429);
        QVERIFY(limited.header("Retry-After").toInt() >= 1);
        // The limited request stored no reading.
        QCOMPARE(db.count("readings"), 3);
        QCOMPARE(reading(4, {{"X-Forwarded-For", forwardedFor}}).status, ownBucket ? 200 : 429);
        QVERIFY(service.stop());
    }

    // A private key cannot be guessed at speed: every try, found or not,
    // costs one from the client's own bucket.
    void privateLinkTriesAreRateLimited()
    {
        ServiceProcess service;
        QVERIFY(service.start({"--link-rate", "0.01", "--link-burst", "3"}));
        auto open = [&](const QByteArray &key) {
            return httpRequest(service.port(), "GET", "/vorelane/reponse/en/orbex.php?key=" + key);
        };
        for (int i = 0; i < 3; ++i) {
            // Keys of 32 'a', 'b' and 'c' characters match nothing and get 404, yet each try still
            // uses one unit of the burst of 3.
            QCOMPARE(open(QByteArray(32, 'a' + i)).status, 404);
        }
        const HttpReply limited = open(QByteArray(32, 'f'));
        // The fourth try is refused before any lookup, whatever its key.
        QCOMPARE(limited.status, 429);
        QVERIFY(limited.header("Retry-After").toInt() >= 1);
        // Lists and readings by idd are no tries.
        QCOMPARE(httpRequest(service.port(), "GET", "/vorelane/reponse/en/orbex.php").status, 200);
        QVERIFY(service.stop());
    }
};

QTEST_GUILESS_MAIN(TestServiceGuard)
#include "tst_service_guard.moc"
