// The rules behind the guards, without HTTP: which address a request speaks
// for, which host it names, how a token bucket fills, what a form must hold.

#include "http/address_set.hpp"
#include "http/http_support.hpp"
#include "site/form_tokens.hpp"
#include "site/rate_limiter.hpp"
#include "views/forms.hpp"

#include <QtTest>

using namespace tessarine::service;

// Checks the guard rules as plain functions and classes. The rate limiter and form tokens are
// given explicit times, so no slot waits on a real clock.
class TestServiceGuardRules : public QObject
{
    Q_OBJECT

private slots:
    void clientAddress_data()
    {
        QTest::addColumn<QString>("peer");
        QTest::addColumn<QStringList>("forwardedFor");
        QTest::addColumn<QString>("client");
        const QStringList none;
        QTest::newRow("no proxy header") << "10.0.0.5" << none << "10.0.0.5";
        QTest::newRow("untrusted peer's header ignored")
            << "192.0.2.9" << QStringList{"198.51.100.1"} << "192.0.2.9";
        QTest::newRow("trusted peer names the client")
            << "10.0.0.5" << QStringList{"198.51.100.1"} << "198.51.100.1";
        QTest::newRow("right-most untrusted wins")
            << "10.0.0.5" << QStringList{"203.0.113.7, 198.51.100.1"} << "198.51.100.1";
        QTest::newRow("trusted hops skipped")
            << "10.0.0.5" << QStringList{"198.51.100.1, 10.0.0.6"} << "198.51.100.1";
        QTest::newRow("headers joined in order")
            << "10.0.0.5" << QStringList{"203.0.113.7", "198.51.100.1"} << "198.51.100.1";
        QTest::newRow("garbage stops the walk")
            << "10.0.0.5" << QStringList{"198.51.100.1, not-an-address"} << "10.0.0.5";
        // Surrounding spaces are dropped and the address comes back in lower-case, compressed
        // form.
        QTest::newRow("IPv6 canonical")
            << "10.0.0.5" << QStringList{" 2001:DB8:0::1 "} << "2001:db8::1";
        // Both hops are trusted, so the walk runs off the left end and takes the left-most entry.
        QTest::newRow("all trusted: the left-most")
            << "10.0.0.5" << QStringList{"10.0.0.7, 10.0.0.6"} << "10.0.0.7";
    }

    // Builds the trusted set and turns the row's Qt strings into the std::string forms that
    // clientAddressOf takes.
    void clientAddress()
    {
        QFETCH(QString, peer);
        QFETCH(QStringList, forwardedFor);
        QFETCH(QString, client);
        AddressSet trusted;
        // The QVERIFY fails the row if the CIDR text is refused, so every row starts from the same
        // trusted set.
        QVERIFY(trusted.add("10.0.0.0/8"));
        std::vector<std::string> headers;
        for (const QString &h : forwardedFor) {
            headers.push_back(h.toStdString());
        }
        QCOMPARE(QString::fromStdString(clientAddressOf(peer.toStdString(), headers, trusted)),
                 client);
    }

    void networksAndRateKeys()
    {
        AddressSet set;
        QVERIFY(set.add("192.168.0.0/16"));
        QVERIFY(set.add("2001:db8::/32"));
        // A /33 prefix is longer than an IPv4 address, and a host name is not a network, so add
        // reports false for both.
        QVERIFY(!set.add("192.168.0.0/33"));
        QVERIFY(!set.add("example.org"));
        QVERIFY(set.contains("192.168.200.1"));
        QVERIFY(set.contains("::ffff:192.168.1.1"));
        QVERIFY(!set.contains("192.169.0.1"));
        QVERIFY(set.contains("2001:db8:ffff::1"));
        QVERIFY(!set.contains("2001:db9::1"));
        // One IPv6 host holds a whole /64, so that is what is counted.
        QCOMPARE(rateKeyOf("2001:db8:1:2:3:4:5:6"), std::string("2001:db8:1:2::/64"));
        // An IPv4 address is its own key, unchanged.
        QCOMPARE(rateKeyOf("198.51.100.1"), std::string("198.51.100.1"));
    }

    void hostNames_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("name");
        // The port is cut off and the name is lower-cased.
        QTest::newRow("with port") << "Example.ORG:8080"
                                   << "example.org";
        QTest::newRow("trailing dot") << "localhost."
                                      << "localhost";
        QTest::newRow("IPv6") << "[::1]:8411"
                              << "::1";
        // Without brackets, an IPv6 literal cannot be told apart from a name with a port, so the
        // empty string marks it as refused.
        QTest::newRow("IPv6 unbracketed") << "::1"
                                          << "";
        // After the closing bracket only a port may follow; anything else refuses the whole
        // header.
        QTest::newRow("junk after bracket") << "[::1]x"
                                            << "";
        QTest::newRow("space") << "a b"
                               << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void hostNames()
    {
        QFETCH(QString, header);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(hostNameOf(header.toStdString())), name);
    }

    // Every call passes a fixed time point, so refills depend only on the offsets given.
    void tokenBucket()
    {
        using Clock = RateLimiter::Clock;
        // One {rate per second, burst} pair per kind. The results below fit the order Reading,
        // SignUp, Message: Reading refills 2 a second with a burst of 3, SignUp has rate 0, and
        // Message refills 0.5 a second with a burst of 1.
        RateLimiter limiter({{{2, 3}, {0, 1}, {0.5, 1}}});
        const Clock::time_point t0 = Clock::now();
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(limiter.take(RateLimiter::Reading, "a", t0), 0);
        }
        // The returned number fits the wait in whole seconds, rounded up. With the burst of 3
        // spent, one token at 2 a second is 0.5 s away, which shows as 1.
        QCOMPARE(limiter.take(RateLimiter::Reading, "a", t0), 1);
        // Another client, another kind: buckets of their own.
        QCOMPARE(limiter.take(RateLimiter::Reading, "b", t0), 0);
        QCOMPARE(limiter.take(RateLimiter::Message, "a", t0), 0);
        // At 0.5 a second the next token is 2 s away.
        QCOMPARE(limiter.take(RateLimiter::Message, "a", t0), 2);
        // Two a second: half a second brings one back, and no more.
        const auto later = t0 + std::chrono::milliseconds(500);
        QCOMPARE(limiter.take(RateLimiter::Reading, "a", later), 0);
        // The one token earned in 500 ms was spent by the call before, so this call waits again.
        QCOMPARE(limiter.take(RateLimiter::Reading, "a", later), 1);
        // A rate of 0 is no limit.
        for (int i = 0; i < 100; ++i) {
            QCOMPARE(limiter.take(RateLimiter::SignUp, "a", t0), 0);
        }
    }

    void theClientTableIsBounded()
    {
        using Clock = RateLimiter::Clock;
        // The second argument caps the client table at two entries; every kind allows 1 a second
        // with a burst of 1.
        RateLimiter limiter({{{1, 1}, {1, 1}, {1, 1}}}, 2);
        const Clock::time_point t0 = Clock::now();
        QCOMPARE(limiter.take(RateLimiter::Reading, "a", t0), 0);
        QCOMPARE(limiter.take(RateLimiter::Reading, "b", t0), 0);
        QCOMPARE(limiter.take(RateLimiter::Reading, "b", t0), 1);
        // A third client pushes out the one seen longest ago ("a"), which
        // then starts afresh; "b" is still remembered.
        QCOMPARE(limiter.take(RateLimiter::Reading, "c", t0), 0);
        // "a" is new again and gets a full bucket. Entering it pushes out "b", by then the one
        // seen longest ago, while "c" keeps its spent bucket and must wait.
        QCOMPARE(limiter.take(RateLimiter::Reading, "a", t0), 0);
        QCOMPARE(limiter.take(RateLimiter::Reading, "c", t0), 1);
    }

    void tokens()
    {
        // Times are plain integers passed to issue and check. The key is 32 bytes and a token
        // lives 60 of those units.
        const FormTokens tokens(std::string(32, 'k'), 60);
        const std::string token = tokens.issue(1000);
        QCOMPARE(tokens.check(token, 1000).verdict, FormTokens::Verdict::Valid);
        // 1000 + 60 = 1060 is still valid, so the lifetime bound is inclusive; 1061 is the first
        // expired instant.
        QCOMPARE(tokens.check(token, 1060).verdict, FormTokens::Verdict::Valid);
        QCOMPARE(tokens.check(token, 1061).verdict, FormTokens::Verdict::Expired);
        QCOMPARE(tokens.check(token, 1000).expiresAt, std::int64_t(1060));
        // Two tokens issued at the same instant still differ.
        QVERIFY(tokens.issue(1000) != token);
        const FormTokens other(std::string(32, 'j'), 60);
        // A token is bound to the key it was issued with, so another key reports Forged rather
        // than Expired.
        QCOMPARE(other.check(token, 1000).verdict, FormTokens::Verdict::Forged);
        std::string flipped = token;
        // Changing only the last character keeps the length, so the check must notice a
        // one-character change.
        flipped.back() = flipped.back() == '0' ? '1' : '0';
        QCOMPARE(tokens.check(flipped, 1000).verdict, FormTokens::Verdict::Forged);
    }

    // One name and one second field per row; signUp decides whether the second field fills the
    // e-mail or the message text.
    void forms_data()
    {
        QTest::addColumn<bool>("signUp");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("second"); // e-mail or text
        QTest::addColumn<int>("status");
        QTest::newRow("message") << false << " Ana "
                                 << "hello\nthere" << 200;
        QTest::newRow("empty message") << false << "Ana"
                                       << "   " << 400;
        // 1001 characters of text are over the message cap and get 413, not 400.
        QTest::newRow("message too long") << false << "Ana" << QString(1001, 'x') << 413;
        // 81 copies of é are 162 UTF-8 bytes but 81 code points. The cap counts code points, so 81
        // is over and 80 passes.
        QTest::newRow("name too long, in code points")
            << false << QString(81, QChar(0xE9)) << "hi" << 413;
        QTest::newRow("name at its cap") << false << QString(80, QChar(0xE9)) << "hi" << 200;
        QTest::newRow("line break in a name") << false << "A\nna"
                                              << "hi" << 400;
        QTest::newRow("sign-up") << true << "Ana"
                                 << "ana+x@example.org" << 200;
        // A domain without a dot is refused with 400.
        QTest::newRow("e-mail without a dot") << true << "Ana"
                                              << "ana@localhost" << 400;
        QTest::newRow("e-mail with two @") << true << "Ana"
                                           << "a@b@example.org" << 400;
        // 2 + 260 + 4 = 266 characters: an over-long address gets 413 rather than 400.
        QTest::newRow("e-mail too long") << true << "Ana"
                                         << "a@" + QString(260, 'b') + ".org" << 413;
    }

    // Fills only the field the row names, then expects checkForm's status and the form's errors to
    // agree: no errors on 200, some otherwise.
    void forms()
    {
        QFETCH(bool, signUp);
        QFETCH(QString, name);
        QFETCH(QString, second);
        QFETCH(int, status);
        FormState form;
        form.name = name.toStdString();
        (signUp ? form.email : form.text) = second.toStdString();
        QCOMPARE(checkForm(Lang::English, signUp ? FormKind::SignUp : FormKind::Message, form),
                 status);
        QCOMPARE(form.errors.empty(), status == 200);
        if (status == 200) {
            // On success the name is kept trimmed, so " Ana " comes back as "Ana".
            QCOMPARE(QString::fromStdString(form.name), name.trimmed());
        }
    }

    // "+" becomes a space and %26 an ampersand. The unknown key "other" is dropped without marking
    // the post malformed.
    void formBodies()
    {
        const FormPost post = readFormPost("token=abc&name=A+B&text=x%26y&other=1");
        QVERIFY(!post.malformed);
        QCOMPARE(post.token, std::string("abc"));
        QCOMPARE(post.form.name, std::string("A B"));
        QCOMPARE(post.form.text, std::string("x&y"));
        // A field given twice, or an escape that is not two hex digits, marks the whole body
        // malformed.
        QVERIFY(readFormPost("name=a&name=b").malformed);
        QVERIFY(readFormPost("name=%zz").malformed);
    }
};

QTEST_GUILESS_MAIN(TestServiceGuardRules)
#include "tst_service_guard_rules.moc"
