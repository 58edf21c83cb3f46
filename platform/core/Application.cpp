#include "platform/core/Application.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QtDebug>
#include <typeinfo>

namespace {
TApplication g_application;
}

// The address of a global is a constant: the pointer is valid before any other
// global of the module is constructed.
TApplication* const Application = &g_application;

TApplication::TApplication() = default;

TApplication::~TApplication()
{
    // Objects still owned at exit are not destroyed here: the libraries their hooks
    // reach may already be gone. DestroyComponents is the orderly way out.
}

void TApplication::InsertComponent(const void* object, std::function<void()> destroy, const QString& className)
{
    if (!object || Owns(object)) return;
    owned_.push_back(Owned{object, std::move(destroy), className});
}

void TApplication::RemoveComponent(const void* object)
{
    for (auto it = owned_.begin(); it != owned_.end(); ++it) {
        if (it->object == object) {
            owned_.erase(it);
            return;
        }
    }
}

bool TApplication::Owns(const void* object) const
{
    for (const Owned& o : owned_)
        if (o.object == object) return true;
    return false;
}

const void* TApplication::Components(int index) const
{
    if (index < 0 || index >= ComponentCount())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return owned_[index].object;
}

QString TApplication::ComponentClassName(int index) const
{
    if (index < 0 || index >= ComponentCount())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    return owned_[index].className;
}

void TApplication::DestroyComponents()
{
    // A destroy hook may remove or add others; always take the current last one.
    while (!owned_.empty()) {
        Owned o = std::move(owned_.back());
        owned_.pop_back();
        if (o.destroy) o.destroy();
    }
}

void TApplication::Dispatch(const Exception& e)
{
    if (OnException) {
        const auto hook = OnException; // the hook may replace itself
        try {
            hook(e);
            return;
        } catch (...) {
            // The hook itself failed (its database gone, say): nothing may leave the
            // event loop from here, and the user still sees the original message.
        }
    }
    if (ShowException) {
        const auto show = ShowException;
        show(e);
    } else {
        qWarning().noquote() << e.ClassName() << ":" << e.Message();
    }
}

void TApplication::HandleException(std::exception_ptr error)
{
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        // silent by design
    } catch (const Exception& e) {
        Dispatch(e);
    } catch (const std::exception& e) {
        Dispatch(Exception(QString::fromUtf8(e.what())));
    } catch (...) {
        Dispatch(Exception(QStringLiteral("Unknown exception")));
    }
}

void TApplication::HandleException(const std::exception& error)
{
    if (dynamic_cast<const EAbort*>(&error)) return;
    if (const auto* e = dynamic_cast<const Exception*>(&error)) {
        Dispatch(*e);
        return;
    }
    Dispatch(Exception(QString::fromUtf8(error.what())));
}

bool TApplication::Run(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

void TApplication::ProcessMessages()
{
    if (!QCoreApplication::instance()) return;
    QCoreApplication::processEvents(excludeUserInput_ > 0 ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}

TExcludeUserInput::TExcludeUserInput() { ++Application->excludeUserInput_; }

TExcludeUserInput::~TExcludeUserInput() { --Application->excludeUserInput_; }

QString TApplication::ExeName() const
{
    if (!exeName_.isEmpty()) return exeName_;
    if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
    return QString();
}

QString TApplication::ExePath() const
{
    const QString exe = ExeName();
    if (exe.isEmpty()) return QString();
    QString dir = QFileInfo(exe).absolutePath();
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    return dir;
}

void TApplication::Reset()
{
    DestroyComponents();
    OnException = nullptr;
    ShowException = nullptr;
    terminated_ = false;
    exeName_.clear();
    Title.clear();
}
