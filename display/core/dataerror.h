#pragma once
// Errors of the data layer: every message names the file (and the record where there is one),
// so that a window can show it as it stands.

#include <QString>
#include <stdexcept>

class DataError : public std::runtime_error {
public:
    explicit DataError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};
