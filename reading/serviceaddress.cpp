/*
 * Holds one process-wide service base address and builds page addresses from it by plain
 * concatenation, adding no separator. The address lives in a function-local static, filled on
 * first use from the built-in default, normalised when that passes the checks. After command-line
 * parsing, applyServiceAddress picks the option, the environment value or the default, and
 * replaces the stored address only when normaliseServiceAddress accepts the choice. A rejected
 * choice leaves the previous address in place.
 */
#include "reading/serviceaddress.h"

#include <QCommandLineParser>
#include <QUrl>

namespace reading {

namespace {

const QString OptionName = QStringLiteral("service-url");

QString &currentAddress()
{
    // A function-local static, so it is initialised on the first call from any function here, and
    // setServiceBaseAddress writes into the same object.
    static QString address = [] {
        QString normalised;
        QString error;
        // A bad built-in default is caught by main() before any page loads;
        // until then the raw text is as good as anything.
        return normaliseServiceAddress(defaultServiceAddress(), &normalised, &error)
                   ? normalised
                   : defaultServiceAddress();
    }();
    return address;
}

} // namespace

QString serviceBaseAddress()
{
    return currentAddress();
}

void setServiceBaseAddress(const QString &address)
{
    currentAddress() = address;
}

QString serviceAddress(const QString &path)
{
    return currentAddress() + path;
}

QString defaultServiceAddress()
{
    return QStringLiteral(TESSARINE_DEFAULT_SERVICE_URL);
}

bool normaliseServiceAddress(const QString &text, QString *normalised, QString *error)
{
    // StrictMode makes QUrl reject text it would otherwise quietly correct, so isValid() catches
    // it.
    const QUrl url(text, QUrl::StrictMode);
    QString reason;
    if (text.trimmed().isEmpty())
        reason = QStringLiteral("it is empty");
    else if (!url.isValid())
        reason = QStringLiteral("it is not a valid address");
    else if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        reason = QStringLiteral("its scheme is not http or https");
    else if (url.host().isEmpty())
        reason = QStringLiteral("it has no host");
    else if (url.hasQuery() || url.hasFragment())
        reason = QStringLiteral("it must not carry a query or a fragment");
    if (!reason.isEmpty()) {
        if (error)
            *error = reason;
        return false;
    }
    // Every page path starts with "/", so a trailing one would double it.
    QString result = text;
    while (result.endsWith(QLatin1Char('/')))
        result.chop(1);
    if (normalised)
        *normalised = result;
    return true;
}

ServiceAddressChoice chooseServiceAddress(bool optionSet, const QString &optionValue,
                                          const QString &environmentValue)
{
    // A given option wins even when empty: --service-url= yields empty text, which is then
    // rejected as empty rather than falling back to the environment.
    if (optionSet)
        return {optionValue, QStringLiteral("--service-url")};
    if (!environmentValue.isEmpty())
        return {environmentValue, QString::fromLatin1(ServiceAddressVariable)};
    return {defaultServiceAddress(), QStringLiteral("the built-in default")};
}

void addServiceAddressOption(QCommandLineParser &parser)
{
    parser.addOption(QCommandLineOption(
        OptionName,
        QStringLiteral("Base address of the interpretation service (default: %1; the "
                       "environment variable %2 is used when the option is absent).")
            .arg(defaultServiceAddress(), QString::fromLatin1(ServiceAddressVariable)),
        QStringLiteral("URL")));
}

bool applyServiceAddress(const QCommandLineParser &parser, const QString &environmentValue,
                         QString *error)
{
    const ServiceAddressChoice choice =
        chooseServiceAddress(parser.isSet(OptionName), parser.value(OptionName), environmentValue);
    QString normalised;
    QString reason;
    if (!normaliseServiceAddress(choice.text, &normalised, &reason)) {
        if (error)
            *error = QStringLiteral("invalid service address \"%1\" from %2: %3; give "
                                    "an http or https address such as http://127.0.0.1:8411")
                         .arg(choice.text, choice.source, reason);
        return false;
    }
    // Reached only after validation, so a failure leaves whatever address was current unchanged.
    setServiceBaseAddress(normalised);
    return true;
}

} // namespace reading
