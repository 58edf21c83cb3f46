#pragma once
// The exception family the module raises and catches. Messages are QString; what()
// gives them UTF-8 encoded so that test failures and logs read naturally.
#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(const QString& message = QString());
    ~Exception() override = default;

    const QString& Message() const { return message_; }
    void SetMessage(const QString& message);
    // Class name as the module tests it ("EAbort", "EDatabaseError"...).
    virtual const char* ClassName() const { return "Exception"; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// Silent refusal: the application handler shows nothing for it.
class EAbort : public Exception {
public:
    explicit EAbort(const QString& message = QStringLiteral("Operation aborted")) : Exception(message) {}
    const char* ClassName() const override { return "EAbort"; }
};

// A printer that cannot be found, set up or written to.
class EPrinterError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EPrinterError"; }
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EConvertError"; }
};

// A database failure. Message() is the server's own text ("ORA-20001: ..."),
// so that the exception dialog can translate it through the database.
class EDatabaseError : public Exception {
public:
    explicit EDatabaseError(const QString& message, int errorCode = 0)
        : Exception(message), errorCode_(errorCode) {}
    const char* ClassName() const override { return "EDatabaseError"; }
    int ErrorCode() const { return errorCode_; }

private:
    int errorCode_ = 0;
};

// Raised when an index or range check fails (list index out of bounds...).
class EListError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EListError"; }
};

class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EInvalidOperation"; }
};

// Raises EAbort: the caller has already told the user why.
[[noreturn]] void Abort();

// A file that could not be opened for reading ("Cannot open file "x". ...").
class EFOpenError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EFOpenError"; }
};

// A file that could not be created or written ("Cannot create file "x". ...").
class EFCreateError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EFCreateError"; }
};
