// The reading over HTTP: the same interpretation as a page and as JSON, both
// stored alike; a stored reading opened again; the list's counts and its
// unfinished draws.

#include "service_process.hpp"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

using tessarine::testing::DatabaseProbe;
using tessarine::testing::readingTarget;
using tessarine::testing::ServiceProcess;

namespace {

struct Reply
{
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};

QString escaped(const QString &text)
{
    QString out = text.toHtmlEscaped();
    return out.replace('\'', QStringLiteral("&#39;"));
}

// The interpretation part of a page: from the synthesis to the cards.
QByteArray interpretationOf(const QByteArray &html)
{
    const int from = html.indexOf("<section class=\"synthesis");
    const int to = html.indexOf("<p class=\"hint\">");
    return from < 0 || to < from ? QByteArray() : html.mid(from, to - from);
}

std::array<QByteArray, 32> completeDraw()
{
    std::array<QByteArray, 32> v = {
        "CONSCI", "PATIE-", "-PATI-", "PATIEN", "",       "PEUR",   "-KARMA", "NOEUD+",
        "NOEUD",  "AIDE",   "-AIDE",  "JEU",    "MERE",   "PERE",   "VOYAGE", "REVE",
        "SOURIR", "CONFIA", "VERTU",  "AFFIRM", "-RESP-", "EGOIS-", "PEUR-",  "-CAPTU",
        "DEFAU-", "COLER-", "TRIST-", "-POUVO", "SALUT",  "ORDRE",  "-EXIST", "EXIST"};
    return v;
}

} // namespace

class TestServiceReadingHttp : public QObject
{
    Q_OBJECT

    ServiceProcess service_;
    std::unique_ptr<DatabaseProbe> db_;
    QNetworkAccessManager net_;

    Reply get(const QByteArray &target, const QByteArray &accept = {},
              const ServiceProcess *service = nullptr)
    {
        const QString base = (service != nullptr ? service : &service_)->baseUrl();
        QNetworkRequest request(QUrl::fromEncoded(base.toUtf8() + target, QUrl::StrictMode));
        if (!accept.isEmpty()) {
            request.setRawHeader("Accept", accept);
        }
        QNetworkReply *reply = net_.get(request);
        QEventLoop loop;
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        Reply r{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()};
        reply->deleteLater();
        return r;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(service_.start());
        db_ = std::make_unique<DatabaseProbe>(service_.databasePath());
        QVERIFY(db_->isOpen());
    }

    void cleanupTestCase() { QVERIFY(service_.stop()); }

    void jsonAndPageSayTheSameAndAreStoredAlike_data()
    {
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<int>("drawn");
        QTest::newRow("fr complete") << QByteArray("fr") << 32;
        QTest::newRow("en complete") << QByteArray("en") << 32;
        QTest::newRow("en unfinished") << QByteArray("en") << 9;
    }

    void jsonAndPageSayTheSameAndAreStoredAlike()
    {
        QFETCH(QByteArray, folder);
        QFETCH(int, drawn);
        std::array<QByteArray, 32> values = completeDraw();
        static const char *labels[] = {"Opening", "Obstacle", "Reason", "Answer"};
        for (int i = drawn; i < 32; ++i) {
            values[static_cast<std::size_t>(i)] = labels[i % 4];
        }
        const QByteArray tag = folder + QByteArray::number(drawn);
        const Reply page = get(readingTarget(folder, "page-" + tag, values, "187"));
        const Reply json =
            get(readingTarget(folder, "json-" + tag, values, "187"), "application/json");
        QCOMPARE(page.status, 200);
        QCOMPARE(json.status, 200);
        QVERIFY(json.contentType.startsWith("application/json"));

        // Stored exactly alike.
        const auto fromPage = db_->reading("page-" + tag);
        const auto fromJson = db_->reading("json-" + tag);
        QVERIFY(fromPage && fromJson);
        QCOMPARE(*fromJson, *fromPage);

        QJsonParseError error;
        const QJsonObject o = QJsonDocument::fromJson(json.body, &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(o["idd"].toString(), QString::fromUtf8("json-" + tag));
        QCOMPARE(o["language"].toString(), QString::fromUtf8(folder));
        QCOMPARE(o["drawn"].toInt(), drawn);
        QCOMPARE(o["unfinished"].toBool(), drawn < 32);
        QCOMPARE(o["slots"].toArray().size(), 32);
        QCOMPARE(o["dimensions"].toArray().size(), 8);
        const QJsonObject onde = o["onde"].toObject();
        QCOMPARE(onde["value"].toInt(), 187);
        QCOMPARE(onde["interpreted"].toBool(), drawn == 32);

        // Every text of the JSON is in the page, word for word.
        const QString html = QString::fromUtf8(page.body);
        QStringList texts;
        for (const auto &s : o["synthesis"].toArray()) {
            texts << s.toString();
        }
        for (const auto &s : o["slots"].toArray()) {
            if (!s.toObject()["sentence"].isNull()) {
                QVERIFY(html.contains(escaped(s.toObject()["sentence"].toString())));
            }
        }
        for (const auto &d : o["dimensions"].toArray()) {
            texts << d.toObject()["paragraph"].toString();
        }
        for (const auto &r : o["remarks"].toArray()) {
            texts << r.toObject()["text"].toString();
        }
        if (onde["interpreted"].toBool()) {
            texts << onde["text"].toString();
        }
        for (const QString &t : texts) {
            QVERIFY2(html.contains(escaped(t)), qPrintable(t));
        }
        const QJsonObject first = o["slots"].toArray().at(0).toObject();
        QCOMPARE(first["code"].toString(), QStringLiteral("CONSCI"));
        QCOMPARE(first["index"].toInt(), 360);
        QCOMPARE(first["band"].toString(), QStringLiteral("green"));
        QCOMPARE(first["mark"].toString(), QStringLiteral("full"));
    }

    void badRequestAskedAsJsonAnswersJson()
    {
        const Reply r = get("/vorelane/traitement/en/orbex.php?idd=x&onde=1", "application/json");
        QCOMPARE(r.status, 400);
        QVERIFY(r.contentType.startsWith("application/json"));
        QVERIFY(QJsonDocument::fromJson(r.body).object()["error"].toString().contains("missing"));
    }

    void storedReadingOpensAsItWasMade()
    {
        const Reply made = get(readingTarget("fr", "again-1", completeDraw(), "187"));
        QCOMPARE(made.status, 200);
        // Opened from the English list, still in the language it was made in.
        const Reply opened = get("/vorelane/reponse/en/orbex.php?idd=again-1");
        QCOMPARE(opened.status, 200);
        QVERIFY(!interpretationOf(made.body).isEmpty());
        QCOMPARE(interpretationOf(opened.body), interpretationOf(made.body));
        const Reply json = get("/vorelane/reponse/fr/orbex.php?idd=again-1", "application/json");
        QCOMPARE(QJsonDocument::fromJson(json.body).object()["idd"].toString(),
                 QStringLiteral("again-1"));
    }

    void listCountsInWordsAndMarksUnfinishedDraws()
    {
        ServiceProcess fresh;
        QVERIFY(fresh.start());
        std::array<QByteArray, 32> values = completeDraw();
        QCOMPARE(get(readingTarget("en", "whole", values, "187"), {}, &fresh).status, 200);
        QVERIFY(
            get("/vorelane/reponse/en/orbex.php", {}, &fresh).body.contains("1 stored reading."));
        QVERIFY(get("/vorelane/reponse/fr/orbex.php", {}, &fresh)
                    .body.contains("1 tirage enregistré."));

        for (int i = 12; i < 32; ++i) {
            values[static_cast<std::size_t>(i)] =
                i % 4 == 3 ? QStringLiteral("Réponse").toUtf8() : QByteArray("Raison");
        }
        QCOMPARE(get(readingTarget("fr", "half", values, "187"), {}, &fresh).status, 200);
        const QByteArray en = get("/vorelane/reponse/en/orbex.php", {}, &fresh).body;
        QVERIFY(en.contains("2 stored readings, newest first."));
        QVERIFY(get("/vorelane/reponse/fr/orbex.php", {}, &fresh)
                    .body.contains("2 tirages enregistrés, du plus récent au plus ancien."));
        // Only the unfinished draw carries the mark, with its count.
        QCOMPARE(en.count("unfinished, "), 1);
        const int half = en.indexOf("?idd=half\"");
        QVERIFY(half > 0 && en.indexOf("unfinished, 12/32") > half);
        QVERIFY(en.indexOf("unfinished, 12/32") < en.indexOf("?idd=whole\""));
        QVERIFY(fresh.stop());
    }
};

QTEST_GUILESS_MAIN(TestServiceReadingHttp)
#include "tst_service_reading_http.moc"
