#pragma once

#include <QString>

namespace corvak {

// Where the settings keep the service passwords: never in the plain settings
// store. The program uses the platform's keychain; tests pick the in-memory one.
class CredentialStore
{
public:
    enum class Status
    {
        Found,
        NotFound,
        Failed
    };
    struct ReadResult
    {
        Status status = Status::NotFound;
        QString value;
        QString error;
    };

    virtual ~CredentialStore();

    virtual ReadResult read(const QString &key) = 0;
    // False, with a reason in error, when the store did not take the value;
    // whatever it held before then stays.
    virtual bool write(const QString &key, const QString &value, QString *error) = 0;
    virtual bool remove(const QString &key, QString *error) = 0;
};

} // namespace corvak
