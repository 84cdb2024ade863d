#pragma once

#include <QString>

class QCommandLineParser;

namespace reading {

// The base address every service page is loaded from: scheme, host and an
// optional port or path prefix, never ending in "/".
QString serviceBaseAddress();
void setServiceBaseAddress(const QString &address);

// The full address of a service page: the base address followed by the path.
QString serviceAddress(const QString &path);

// The address built into the program (a CMake cache variable).
QString defaultServiceAddress();

// Checks that the text is an http or https address with a host and no query
// or fragment. On success returns true and puts the address without its
// trailing "/" in normalised; otherwise returns false and puts a one-line
// reason in error.
bool normaliseServiceAddress(const QString &text, QString *normalised, QString *error);

// Where the address came from, for the message of a bad one.
struct ServiceAddressChoice
{
    QString text;
    QString source;
};

// The option when it was given (even empty), else the environment variable
// when it is not empty, else the built-in default.
ServiceAddressChoice chooseServiceAddress(bool optionSet, const QString &optionValue,
                                          const QString &environmentValue);

// The command-line side: adds --service-url to a parser, and after parsing
// chooses and validates the address, making it the current one. Returns false
// with a one-line message for stderr when the chosen address is bad.
void addServiceAddressOption(QCommandLineParser &parser);
bool applyServiceAddress(const QCommandLineParser &parser, const QString &environmentValue,
                         QString *error);

constexpr const char *ServiceAddressVariable = "TESSARINE_SERVICE_URL";

} // namespace reading
